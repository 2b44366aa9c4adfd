/*
 * Shows a big boss as layered sprites and a health label on one node, with a Look for what differs
 * between the hexagon and triangle frames. The idle blink restarts itself through an action
 * callback, so code that must hold a face stops the boss sprite's actions first. The colour plate
 * has no picture until setNewValue is first called.
 */
#include "app/creatures/BigBossBubble.h"

#include "app/model/AnimationFrame.h"
#include "app/model/Motions.h"
#include "app/play/PlayScene.h"
#include "app/string/AllFont.h"
#include "app/string/CustomLabel.h"

namespace hexwick {
namespace {

constexpr int BG_ZORDER = 100;
constexpr int BOSS_ZORDER = 200;
constexpr int BUBBLE_ZORDER = 300;
constexpr int LABEL_ZORDER = 400;
constexpr int DYING_ZORDER = 1300;

constexpr int CALM_FACE = 1;
constexpr int IDLE_FACE = 2;
constexpr int HURT_FACE = 3;

constexpr Vec2 WHIRLWIND_OFFSET{0, 50};
constexpr double DYING_SCALE = 1.2;

}  // namespace

struct BigBossBubble::Look {
    const char* frame;
    const char* platePrefix;
    int centerHalves;  ///< The centre cell lies a row below the first, and this many half cells right.
    Vec2 offset;       ///< From the centre cell.
    Vec2 picture;
    Vec2 label;
};

// A shape other than the triangle gets the hexagon's look. Both looks are static, so the reference
// kept in the boss stays valid.
const BigBossBubble::Look& BigBossBubble::getLook(Footprint shape) {
    static constexpr Look HEXAGON{"bubble_boss_hexgon.png", "playLevelScene/6bianpao_", 1, {}, {}, {18, -33}};
    static constexpr Look TRIANGLE{
        "bubble_boss_triangle.png", "playLevelScene/3bianpao_", 3, {0, -10}, {0, 15}, {0, -46}};
    return shape == Footprint::Triangle ? TRIANGLE : HEXAGON;
}

// look must stay declared before centerBubble, which is worked out from it: one row down, and one
// half cell right for a hexagon or three for a triangle.
BigBossBubble::BigBossBubble(RowCol first, Footprint shape, const BossEntry& entry, const Grid& grid)
    : look(getLook(shape)),
      entry(entry),
      bossBubbleTable(getFootprintCells(shape, first)),
      centerBubble(offsetCell(first, 1, look.centerHalves)),
      framePrefix("bigboss_" + std::to_string(entry.BossType)),
      boss(add<Sprite>({.at = look.picture, .z = BOSS_ZORDER}, framePrefix + "_1.png")),
      healthLabel(
          add<CustomLabel>({.at = look.label, .z = LABEL_ZORDER}, AllFont::White_Blue_Num, entry.BossHealth)),
      bubble(add<Sprite>({.z = BUBBLE_ZORDER}, look.frame)),
      colorBg(add<Sprite>({.z = BG_ZORDER})),
      health(entry.BossHealth) {
    setPosition(grid.getCenter(centerBubble) + look.offset);
    normalAnimation();
    scheduleUpdate();
}

// The number stays upright on a board that turns, or a 9 would read as a 6.
void BigBossBubble::onFrameUpdate(double /*dt*/) {
    healthLabel.setRotation(-getParent()->getRotation());
}

void BigBossBubble::setNewValue(const BubbleTypeTable& colors) {
    value = colors.drawOtherThan(value, engine().random());
    colorBg->setFrame(look.platePrefix + std::string(Level::getColorWord(value)) + ".png");
}

void BigBossBubble::setHealth(int amount) {
    // The cap is the starting health: a boss that began with 20 and is given 25 stores 20.
    health = std::min(amount, entry.BossHealth);
    healthLabel.setText(health);
}

Action BigBossBubble::showFaces(const std::vector<int>& faces, double secondsEach) const {
    return AnimationFrame::createAnimation("", framePrefix, faces, secondsEach);
}

void BigBossBubble::normalAnimation() {
    // A pause of 4 to 10 s, then five faces of 0.1 s; the callback queues the next round.
    boss.run(sequence(wait(engine().random().between(4, 10)),
                      showFaces({CALM_FACE, IDLE_FACE, CALM_FACE, IDLE_FACE, CALM_FACE}, 0.1),
                      call([this] { normalAnimation(); })));
}

// The idle loop starts afresh, so that no blink cuts the hurt face short.
void BigBossBubble::hitAnimation() {
    boss.stopAllActions();
    boss.run(showFaces({HURT_FACE, CALM_FACE}, 1));
    // The new idle round waits at least 4 s, longer than the 2 s that the hurt and calm faces
    // take, so the two do not clash.
    normalAnimation();
}

void BigBossBubble::spellAnimation() {
    if (whirlwind) return;
    // The whirlwind hangs on the boss's parent, so its position is the boss's own plus the offset.
    whirlwind =
        AnimationFrame::createSingleAnimation(*getParent(), {.frameName = "animation_xuanfeng",
                                                             .frameTable = AnimationFrame::upTo(10),
                                                             .duration = 0.05,
                                                             .position = getPosition() + WHIRLWIND_OFFSET});
}

void BigBossBubble::startRemoveAnimation(PlayScene& scene) {
    // A blink still waiting would otherwise replace the face set next.
    boss.stopAllActions();
    boss.setFrame(framePrefix + "_3.png");
    bubble->remove();
    colorBg->remove();
    liftOntoScene(*this, scene, DYING_ZORDER);
    run(sequence(scaleTo(0.2, DYING_SCALE), wait(0.1), shake(DYING_SCALE), spinAway(engine().random()),
                 removeSelf()));
}

}  // namespace hexwick
