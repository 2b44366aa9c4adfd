/*
 * Turns touches into aiming and shots, and drives the aiming line and the flying bubbles on each
 * frame. A touch passes from the touch layer to `onTouchShooting`, which takes the shot from the
 * launcher and hands it to `shootingBubbles` with a direction.
 */
#include "app/views/playLevelScene/ControlItem.h"

#include "app/views/button/ButtonChange.h"
#include "app/views/playLevelScene/AimingLine.h"
#include "app/views/playLevelScene/HudScene.h"
#include "app/views/playLevelScene/ItemBoard.h"

namespace hexwick {
namespace {

constexpr Vec2 LAUNCHER_POSITION{240, 220};

}  // namespace

ControlItem::ControlItem(HudScene& scene)
    : scene(scene),
      touchLayer(add<Node>({.at = screenCenter()}, screenSize())),
      bubbleShooter(add<BubbleShooter>({.at = LAUNCHER_POSITION}, scene)),
      itemBoard(add<ItemBoard>({}, scene)),
      itemButton(add<ButtonChangeSmall>({.at = ItemBoard::getTogglePosition()},
                                        ButtonChangeParams{.onClick = [this] { itemBoard.useItemBoard(); },
                                                           .mainImage = "button_item_board_up.png",
                                                           .changeImage = "button_item_board_down.png"})),
      shootingBubbles(add<ShootingBubbles>({}, scene)) {
    touchLayer.setTouchHandler([this](const Touch& touch) { return onTouchShooting(touch); });
    scheduleUpdate();
}

void ControlItem::setAllTouchEnabled(bool enable) {
    bubbleShooter.setTouchEnabled(enable);
    itemButton.setTouchEnabled(enable);
    touchLayer.setTouchEnabled(enable);
    // The line is hidden here as well, since a finger still down may send no further touch to hide
    // it.
    if (!enable) scene.aimingLine->disableAimingLine();
}

bool ControlItem::canShoot() const {
    return touchLayer.isTouchEnabled() && scene.board && bubbleShooter.isReady();
}

bool ControlItem::onTouchShooting(const Touch& touch) {
    const std::optional<ShootArea> here = inShootArea(touch.point, screenSize().height);
    // The area is fixed when the touch begins. A finger that starts outside, or slides into a
    // different area, neither aims nor shoots there.
    if (touch.phase == TouchPhase::Began) area = here;
    // Hidden first, so that every way out below leaves no line behind; only aiming shows it again.
    scene.aimingLine->disableAimingLine();
    if (!here || here != area || !canShoot()) return false;

    const Vec2 direction = getAimDirection(touch.point, *here);
    if (touch.phase == TouchPhase::Ended) {
        shootingBubbles.shootBubble(bubbleShooter.shoot(), direction);
    } else if (touch.phase != TouchPhase::Cancelled) {
        // `canShoot` has made sure through `isReady` that the first slot is loaded.
        scene.aimingLine->enableAimingLine(bubbleShooter.getShootBubble()->getType());
        scene.aimingLine->setDestination(direction);
    }
    return true;
}

void ControlItem::onFrameUpdate(double dt) {
    scene.aimingLine->updatePoints();
    shootingBubbles.onMoveUpdate(dt);
}

}  // namespace hexwick
