/*
 * Shows a monster over coral in the colour that hurts it, and plays its death as one timed
 * sequence. The death lifts the node onto the scene first, so that the slash and the falling coral
 * can be placed there at the monster's position. Two callbacks mark its progress: one after the
 * slash, one after the monster has spun away.
 */
#include "app/creatures/BossBubble.h"

#include <string>

#include "app/model/AnimationFrame.h"
#include "app/model/Motions.h"
#include "app/play/Footprint.h"
#include "app/play/PlayScene.h"
#include "app/utils/AudioEx.h"

namespace hexwick {
namespace {

constexpr int CORAL_ZORDER = 790;
constexpr int DYING_ZORDER = 1300;
constexpr int SLASH_ZORDER = 1500;
constexpr int SLASH_FRAMES = 4;
constexpr double SLASH_FRAME_TIME = 0.15;

}  // namespace

BossBubble::BossBubble(RowCol first, const Grid& grid, const BubbleTypeTable& colors)
    : bossBubbleTable(getFootprintCells(Footprint::Hexagon, first)),
      centerBubble(neighbour(first, Direction::BOTTOMRIGHT)),
      boss(add<Sprite>({.z = 200}, "boss_1.png")),
      shanHu(add<Sprite>({.z = 100})) {
    setPosition(grid.getCenter(centerBubble));
    // This gives the coral its first picture, so the sprite must exist by now.
    setNewValue(colors);
    boss.run(repeatForever(AnimationFrame::createAnimation("", "boss", AnimationFrame::upTo(3), 0.3)));
}

void BossBubble::setNewValue(const BubbleTypeTable& colors) {
    value = colors.drawOtherThan(value, engine().random());
    shanHu.setFrame("shanhu_" + std::string(Level::getColorWord(value)) + ".png");
}

void BossBubble::startRemoveAnimation(PlayScene& scene, Callback onSlashed, Callback onGone) {
    // Set at once, while the node itself lives on until the sequence ends.
    dying = true;
    playSound(AudioSoundName::bossKill);
    // The idle loop repeats forever and would soon replace the frame set below.
    boss.stopAllActions();
    boss.setFrame("boss_4.png");
    liftOntoScene(*this, scene, DYING_ZORDER);
    Sprite& slash = AnimationFrame::createSingleAnimation(scene.getNode(),
                                                          {.frameName = "animation_dao",
                                                           .frameTable = AnimationFrame::upTo(SLASH_FRAMES),
                                                           .duration = SLASH_FRAME_TIME,
                                                           .position = getPosition(),
                                                           .zorder = SLASH_ZORDER});
    scene.getBoard()->addEffect(slash);  // The kill counts only when it ends, and may yet win the level.
    // The slash runs 4 * 0.15 = 0.6 s; onSlashed is called then, before the coral drops, and
    // onGone just before the node removes itself.
    run(sequence(wait(SLASH_FRAMES * SLASH_FRAME_TIME), call(std::move(onSlashed)),
                 call([this] { dropCoral(*getParent()); }), spinAway(engine().random()),
                 call(std::move(onGone)), removeSelf()));
}

void BossBubble::dropCoral(Node& scene) {
    shanHu.setVisible(false);
    // The pieces belong to the scene, so they fall straight down while the monster spins. isRemove
    // is false because the four frames end after 0.8 s and the fall takes 1.5 s.
    Sprite& pieces = AnimationFrame::createSingleAnimation(scene, {.frameName = "animation_shanhu",
                                                                   .frameTable = AnimationFrame::upTo(4),
                                                                   .duration = 0.2,
                                                                   .position = getPosition(),
                                                                   .zorder = CORAL_ZORDER,
                                                                   .isRemove = false});
    pieces.run(sequence(spawn(moveBy(1.5, {0, -600}), fadeOut(1.5)), removeSelf()));
}

}  // namespace hexwick
