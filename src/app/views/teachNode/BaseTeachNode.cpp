/*
 * Leads the player through a list of controls. For each stage the hole in the dark opens to its
 * full size, jumps to the next control and closes round it, while the caption changes in step.
 * Only then does pointAt() set `waiting`, and getTarget(), counts() and onTouchEvent() all go by
 * that pointer, so touches made during the change move nothing on. It points into `stageTable`,
 * which must not be altered after construction.
 */
#include "app/views/teachNode/BaseTeachNode.h"

#include "app/data/PlayerData.h"
#include "app/model/Motions.h"
#include "app/string/CustomLabel.h"
#include "engine/Engine.h"
#include "engine/scene/InvertedStencil.h"
#include "engine/scene/Sprite.h"

namespace hexwick {
namespace {

constexpr Color DIMMER{10, 28, 96, 158};
constexpr double ALPHA_THRESHOLD = 0.7;
constexpr double MAX_SCALE = 40;  ///< The hole is then larger than the screen.
constexpr double TOUCH_RADIUS = 30;
constexpr double LIGHT_SWELL = 1.2;

constexpr Vec2 FINGER_POSITION{-50, -50};
constexpr Vec2 FINGER_DRIFT{-10, -10};
constexpr Vec2 WORD_POSITION{0, 190};  ///< From the screen's centre.
constexpr Vec2 LABEL_POSITION{-30, -10};
constexpr Vec2 WORD_SLIDE{400, 0};
constexpr Vec2 BANNER_ROOM{0, 80};

constexpr double START_DELAY = 0.1;
constexpr double MOVE_TIME = 1;
constexpr double WORD_IN_TIME = 1;
constexpr double WORD_OUT_TIME = 0.2;
constexpr double WORD_FADE_TIME = 0.5;
constexpr double CIRCLE_TIME = 1;

/// With no banner to stay clear of, the item board and its button stand lower.
std::vector<TeachStage> getStages(std::string_view key) {
    std::vector<TeachStage> stages = InstructionData::getTeachNode(key, screenSize().height);
    const bool isPlayItem = std::ranges::count(InstructionData::getKeys(InstructionType::PlayItem), key) > 0;
    for (TeachStage& stage : stages) {
        if (isPlayItem && playerData().getNoAds() && !stage.notBlack) stage.position -= BANNER_ROOM;
    }
    return stages;
}

}  // namespace

BaseTeachNode::BaseTeachNode(std::string_view key, Callback onClose)
    : stageTable(getStages(key)),
      onClose(std::move(onClose)),
      yuan(add<InvertedStencil>({}, DIMMER, screenSize(), "#teach_yuan.png", ALPHA_THRESHOLD).getStencil()),
      pointer(add()),
      word(add({.at = screenCenter() + WORD_POSITION + WORD_SLIDE})) {
    // Starts fully open, so the screen is still undimmed when the first stage begins.
    yuan.setScale(MAX_SCALE);
    setUpTitle();
    setUpFingerAndLight();
    setTouchEnabled(true);
    // Touches must pass on to the control under the hole, which the player is to press for real.
    setSwallowing(false);
    after(START_DELAY, [this] { goToNextStage(); });
}

void BaseTeachNode::setUpTitle() {
    word.add<Sprite>({}, "bg/instruction_popup_bg_2.png");
    wordLabel =
        word.add<CustomLabel>({.at = LABEL_POSITION}, AllFont::Instruction_Small.sized(20).wrappedAt(210));
    word.run(elasticOut(moveBy(WORD_IN_TIME, -WORD_SLIDE)));
}

void BaseTeachNode::setUpFingerAndLight() {
    light = pointer.add<Sprite>({}, "#teach_light.png");
    pointer.add<Sprite>({.at = FINGER_POSITION, .rotation = -90}, "#teach_finger.png")
        .run(sway(MOVE_TIME, FINGER_DRIFT));
    pointer.setVisible(false);
}

void BaseTeachNode::goToNextStage() {
    // Cleared first, so that a second touch cannot skip a stage or start the closing twice.
    waiting = nullptr;
    if (stagesBegun == stageTable.size()) return closeAnimation();
    const TeachStage& stage = stageTable[stagesBegun++];
    pointer.setVisible(false);
    useFinger(stage);
    useWord(stage);
}

void BaseTeachNode::useFinger(const TeachStage& stage) {
    // The jump takes no time and comes while the hole is wider than the screen, so it is not seen.
    // A dark stage is ready after 2 s, a notBlack one after 1 s with the hole left open.
    yuan.run(sequence(sineIn(scaleTo(CIRCLE_TIME, MAX_SCALE)), moveTo(0, stage.position),
                      stage.notBlack ? wait(0) : sineOut(scaleTo(CIRCLE_TIME, stage.scale)),
                      call([this, &stage] { pointAt(stage); })));
}

void BaseTeachNode::pointAt(const TeachStage& stage) {
    // The last stage's pulse would otherwise go on and pull the glow back to the old scale.
    light->stopAllActions();
    light->setScale(stage.scale);
    light->run(pulse(MOVE_TIME, LIGHT_SWELL * stage.scale, stage.scale));
    pointer.setPosition(stage.position);
    pointer.setVisible(true);
    waiting = &stage;
}

void BaseTeachNode::useWord(const TeachStage& stage) {
    // The words change at the moment when the label is invisible.
    wordLabel->run(sequence(fadeOut(WORD_FADE_TIME), call([this, &stage] { wordLabel->setText(stage.word); }),
                            fadeIn(WORD_FADE_TIME)));
}

void BaseTeachNode::closeAnimation() {
    word.run(moveBy(WORD_OUT_TIME, WORD_SLIDE));
    after(WORD_OUT_TIME, [this] {
        remove();
        onClose();
    });
}

std::optional<Vec2> BaseTeachNode::getTarget() const {
    return waiting ? std::optional(waiting->position) : std::nullopt;
}

bool BaseTeachNode::counts(Vec2 point) const {
    // A notBlack stage takes a touch anywhere. Otherwise the limit is 30 whatever the hole's
    // scale: a touch 18 across and 24 up from the control is exactly 30 away and still counts.
    return waiting && (waiting->notBlack || distance(point, waiting->position) <= TOUCH_RADIUS);
}

bool BaseTeachNode::onTouchEvent(const Touch& touch) {
    if (!counts(touch.point)) return false;
    // The place is checked again for the lift, so a finger that slides out of range before it
    // rises does not move the tutorial on.
    if (touch.phase == TouchPhase::Ended) goToNextStage();
    return true;
}

}  // namespace hexwick
