/*
 * Turns each stage of the table into one chain of actions: the old caption goes, pictures leave,
 * new ones enter, and after a pause the new caption fades in. `isMove` is set when a chain starts
 * and cleared by its last step, so a press in between is dropped, not queued. The chain is put
 * together at the press, but its pictures and caption are made later, through references into
 * `stageTable`, which must therefore stay unchanged while the panel lives.
 */
#include "app/views/story/BaseStoryNode.h"

#include "app/string/CustomLabel.h"
#include "app/views/button/ButtonImage.h"
#include "config.h"
#include "engine/Engine.h"

namespace hexwick {
namespace {

// Above the story's pictures, whose z values end at 500, and below the two bars and the button.
constexpr int CAPTION_ZORDER = 900;
constexpr int BAR_ZORDER = 1000;
constexpr int BUTTON_ZORDER = 1200;

constexpr Vec2 CAPTION_POSITION{0, 100};
constexpr double CAPTION_TILT = -4.5;  ///< As its scroll is drawn.
constexpr double CAPTION_FADE_TIME = 0.5;

/// To this height above its place of rest.
Action moveToHeight(double seconds, double height) {
    return moveTo(seconds, screenCenter() + Vec2{0, height});
}

}  // namespace

BaseStoryNode::BaseStoryNode(std::vector<StoryStage> stageTable, Callback onClose)
    : stageTable(std::move(stageTable)), onClose(std::move(onClose)) {
    setUpNormalElement();
    nodeStartAnimation();
}

void BaseStoryNode::setUpNormalElement() {
    add<Node>({}, screenSize());  // At rest it takes every touch.
    add<Sprite>({.at = {0, -6}}, "story/bg.png");
    add<Sprite>({.at = {0, 190}, .z = BAR_ZORDER}, "story/bg_top.png");
    add<Sprite>({.at = {0, -193}, .z = BAR_ZORDER}, "story/bg_bottom.png");
    add<ButtonNormalSmall>(
        {.at = {190, -180}, .z = BUTTON_ZORDER},
        ButtonNormalParams{.onClick = [this] { goToNextStage(); }, .bgImage = "#button_endless_play.png"});
}

// Drops from one design height above the centre, overshoots by 30 and settles in ever smaller
// swings, 0.65 s in all. The first stage then starts without a press.
void BaseStoryNode::nodeStartAnimation() {
    setPosition(screenCenter() + Vec2{0, CONFIG_SCREEN_HEIGHT});
    run(sequence(moveToHeight(0.2, -30), moveToHeight(0.07, 25), moveToHeight(0.08, -15),
                 moveToHeight(0.09, 10), moveToHeight(0.10, -5), moveToHeight(0.11, 0), call([this] {
                     setTouchEnabled(true);
                     goToNextStage();
                 })));
}

void BaseStoryNode::nodeCloseAnimation() {
    // Measured from the screen's centre, the target lies half a design height beyond half the
    // screen, so a panel of the design height ends wholly above the top edge. `isMove` is still
    // set from the press that led here, which shuts out further presses.
    run(sequence(moveToHeight(0.1, -30), moveToHeight(0.3, screenCenter().y + CONFIG_SCREEN_HEIGHT / 2),
                 call([this] {
                     remove();
                     onClose();
                 })));
}

void BaseStoryNode::goToNextStage() {
    if (std::exchange(isMove, true)) return;
    // An empty table ends here at once, so the panel lands and leaves again.
    if (currentStage == stageTable.size()) return nodeCloseAnimation();
    const StoryStage& stage = stageTable[currentStage++];
    // clearPictures() takes its list now, before this stage adds to it, so the new pictures wait
    // for a later clearing. With Never the list is kept and grows.
    const Action clearing = stage.clearing == Clearing::Never ? wait(0) : clearPictures();
    // spawn() lasts as long as its longest part and sequence() as long as their sum: a 0.5 s
    // caption fade and a 1 s exit take 1 s WithCaption, but 1.5 s AfterCaption.
    run(sequence(stage.clearing == Clearing::WithCaption ? spawn(closeCaption(), clearing)
                                                         : sequence(closeCaption(), clearing),
                 startPictures(stage), wait(stage.pause), startCaption(stage),
                 call([this] { isMove = false; })));
}

Action BaseStoryNode::closeCaption() {
    if (!caption) return wait(0);
    // The caption runs its own fade, which does not hold up the panel's chain; the wait of equal
    // length does.
    return sequence(call([this] { caption->run(sequence(fadeOut(CAPTION_FADE_TIME), removeSelf())); }),
                    wait(CAPTION_FADE_TIME));
}

Action BaseStoryNode::clearPictures() {
    std::vector<Action> exits;
    for (const Leaver& leaver : std::exchange(leavers, {})) {
        exits.push_back(
            sequence(call([leaver] { leaver.picture->run(leaver.exit); }), wait(leaver.exit.getDuration())));
    }
    return spawn(std::move(exits));
}

Action BaseStoryNode::startPictures(const StoryStage& stage) {
    std::vector<Action> entries;
    for (const StoryPicture& picture : stage.pictures) {
        // Counts the delay and the entry but not the idle loop, which may have no end. A picture
        // at 2 s with an entry of 0.3 s holds the caption back for at least 2.3 s.
        entries.push_back(sequence(wait(picture.at), call([this, &picture] { addPicture(picture); }),
                                   wait(picture.entry.action.getDuration())));
    }
    return spawn(std::move(entries));
}

Action BaseStoryNode::startCaption(const StoryStage& stage) {
    if (!stage.caption) return wait(0);
    return sequence(call([this, &stage] { addCaption(*stage.caption); }), wait(CAPTION_FADE_TIME));
}

void BaseStoryNode::addPicture(const StoryPicture& picture) {
    const StoryEntry& entry = picture.entry;
    auto& sprite = add<Sprite>({.at = picture.start,
                                .z = picture.z,
                                .anchor = picture.anchor,
                                .rotation = entry.rotation,
                                .opacity = entry.opacity},
                               "story/story_" + std::string(picture.name) + ".png");
    sprite.setScale(entry.scale);
    sprite.setFlippedX(picture.mirrored);
    sprite.run(sequence(entry.action, picture.idle.value_or(wait(0))));
    if (picture.exit) leavers.push_back({sprite, *picture.exit});
}

void BaseStoryNode::addCaption(const Phrase& text) {
    caption = add({.at = CAPTION_POSITION, .z = CAPTION_ZORDER, .opacity = 0});
    // Without this the fades, which run on the parent alone, would not reach the scroll and the
    // text.
    caption->setCascadeOpacity(true);
    caption->add<Sprite>({}, "story/story_label_bg.png");
    caption->add<CustomLabel>({.rotation = CAPTION_TILT}, AllFont::Instruction_Small.sized(20).wrappedAt(350),
                              text());
    caption->run(fadeIn(CAPTION_FADE_TIME));
}

}  // namespace hexwick
