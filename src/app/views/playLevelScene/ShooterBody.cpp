/*
 * Builds the launcher's fixed pieces and plays its entrance and its low-shots warning. The node
 * starts transparent and passes its opacity on to its children, so one fade brings the whole
 * launcher in. The warning keeps handles to its red plates for a later close, while the warning
 * word is given to the scene and removes itself.
 */
#include "app/views/playLevelScene/ShooterBody.h"

#include <array>

#include "app/model/AnimationFrame.h"
#include "app/string/CustomLabel.h"
#include "app/string/LangEx.h"
#include "app/utils/AudioEx.h"
#include "app/views/playLevelScene/ShotPath.h"

namespace hexwick {
namespace {

constexpr std::array<Vec2, 3> BUBBLE_POSITION{{{0, 15}, {37, -52}, {-37, -52}}};
constexpr Placement AMOUNT_PLACE{.at = {0, -30}, .z = 30};
constexpr Placement WARNING_WORD_PLACE{.at = {240, 300}, .z = 1500, .opacity = 0};
constexpr int INTRO_ZORDER = 2500;

}  // namespace

ShooterBody::ShooterBody(Node& sceneNode)
    : bubbleAmountLabel(add<CustomLabel>(AMOUNT_PLACE, AllFont::White_Blue_Num)), sceneNode(sceneNode) {
    add<Sprite>({.at = {0, -35}}, "bubble_shooter_bg.png");
    add<Sprite>({.at = AMOUNT_PLACE.at, .z = AMOUNT_PLACE.z - 1}, "bubble_shooter_num_bg.png");
    // Without the cascade, the opacity of 0 would hide just this node and leave the hull and the
    // label visible.
    setCascadeOpacity(true);
    setOpacity(0);
}

Vec2 ShooterBody::getSlotPosition(int slot) {
    return BUBBLE_POSITION.at(static_cast<std::size_t>(slot));
}

void ShooterBody::initialAnimation(Callback onComplete) {
    playSound(AudioSoundName::bubbleShooterStart);
    const SingleAnimationParams sparkle{.frameName = "animation_initial_bubble",
                                        .frameTable = AnimationFrame::upTo(11),
                                        .duration = 0.07,
                                        .position = SHOOT_POSITION,
                                        .zorder = INTRO_ZORDER,
                                        .onComplete = std::move(onComplete)};
    // The sparkle is held by value in the action, because it starts half a second later, when this
    // method has long returned. It goes to the scene, as its position is a screen point.
    run(sequence(fadeIn(0.5),
                 call([this, sparkle] { AnimationFrame::createSingleAnimation(sceneNode, sparkle); })));
}

void ShooterBody::setUpSlots(int count) {
    // The new count is stored on each call, but plates and lock are added just when the old count
    // was 0, so a repeated call does not stack them.
    if (std::exchange(slotCount, count) > 0) return;
    for (int slot = 0; slot < count; ++slot) {
        add<Sprite>({.at = getSlotPosition(slot)}, "bubble_shooter_bubble_bg_yellow.png");
    }
    if (count < MAX_SLOTS) popIn(add<Sprite>({.z = BUBBLE_ZORDER}, "bubbles_locked.png"), MAX_SLOTS - 1);
}

void ShooterBody::popIn(Node& node, int slot) {
    node.setPosition(getSlotPosition(slot));
    node.setVisible(true);
    node.setScale(0);
    node.run(scaleTo(0.1, 1));
}

void ShooterBody::startRedWarning() {
    // The flag lets one warning run at a time; a second call before `closeRedWarning` adds no
    // plates and plays no sound.
    if (std::exchange(warning, true)) return;
    playSound(AudioSoundName::bubbleLeftFive);
    for (int slot = 0; slot < slotCount; ++slot) {
        auto& plate = add<Sprite>({.at = getSlotPosition(slot), .z = 1, .opacity = 0},
                                  "bubble_shooter_bubble_bg_red.png");
        plate.run(repeatForever(sequence(fadeIn(1), fadeOut(1))));
        redWarning.emplace_back(plate);
    }
    sceneNode.add<Sprite>(WARNING_WORD_PLACE, std::string(T_LANG()) + "left5.png")
        .run(sequence(fadeIn(1), wait(1), fadeOut(1), removeSelf()));
}

void ShooterBody::closeRedWarning() {
    // The list is emptied before the plates go, and clearing the flag lets a later shortage warn
    // again.
    for (Node* plate : std::exchange(redWarning, {})) plate->remove();
    warning = false;
}

}  // namespace hexwick
