/*
 * Catches shots and lets them orbit into the centre, leaving what happens next to the last orbit
 * that ends. hit counts the shots caught and sets the speed, while orbiting counts those still
 * circling. A removal asked for meanwhile is kept in removeFlag and carried out by that last
 * orbit.
 */
#include "app/bubbles/BubbleXuanWo.h"

#include <cmath>
#include <numbers>

#include "app/play/PlayScene.h"
#include "app/utils/AudioEx.h"

namespace hexwick {
namespace {

constexpr double FIRST_ROTATE_TIME = 2.1;
constexpr double RADIUS = 25;
constexpr int SHOTS_TO_FILL = 3;

/// One turn around `whirlpool`, shrinking into its eye. The shot is lost if the whirlpool goes first.
Action orbit(const Handle<Node>& whirlpool, double startAngle, double seconds) {
    // The handle is copied into the tween, so a step can tell that the whirlpool has gone.
    return tween(seconds, [=](Node& shot, double progress) {
        if (!whirlpool) return shot.remove();
        const double angle = startAngle + 2 * std::numbers::pi * progress;
        shot.setPosition(whirlpool->getWorldPosition() +
                         Vec2{std::sin(angle), std::cos(angle)} * (RADIUS * (1 - progress)));
        shot.setRotation(toDegrees(angle));
        shot.setScale(1 - progress);
    });
}

}  // namespace

BubbleXuanWo::BubbleXuanWo(BubbleTypeCode code) : BubbleBase(code) {
    setMyRotation();
}

double BubbleXuanWo::getRotateTime() const {
    // A turn takes 2.1 s at first, then 1.05, 0.7 and 0.525 s after one, two and three hits.
    return FIRST_ROTATE_TIME / (hit + 1);
}

void BubbleXuanWo::setMyRotation() {
    spin.stop();
    spin = run(repeatForever(rotateBy(getRotateTime(), 360)));
}

bool BubbleXuanWo::onHitted(PlayScene& scene, Piece& shot) {
    playSound(AudioSoundName::bubbleXuanWoXiRu);
    ++hit;
    setMyRotation();
    absorbAnimation(scene, shot);
    scene.getScore().updateComboCount(false);
    return false;
}

void BubbleXuanWo::absorbAnimation(PlayScene& scene, Piece& shot) {
    scene.getShots().removeShootingBubble(shot);
    scene.getBoard()->addEffect(shot);
    ++orbiting;
    // atan2 takes x first, so the angle runs clockwise from straight up, as the sine and cosine in
    // orbit expect.
    const Vec2 away = shot.getPosition() - getWorldPosition();
    shot.run(sequence(orbit(*this, std::atan2(away.x, away.y), getRotateTime()), call([this, &scene, &shot] {
                          shot.onDestory(scene);
                          onOrbitEnded(scene);
                      })));
}

void BubbleXuanWo::onOrbitEnded(PlayScene& scene) {
    if (--orbiting > 0) return;
    // leave() was called while shots were in orbit; with none left, it can now shrink the
    // whirlpool.
    if (std::exchange(removeFlag, false)) return leave();
    if (hit < SHOTS_TO_FILL || !holdsCell(scene)) return;
    onRemove(scene, RemoveQueue::Scored);
    scene.getScore().updateComboCount(true);
    scene.getBoard()->settleChange();
}

void BubbleXuanWo::leave() {
    removeFlag = orbiting > 0;
    if (!removeFlag) run(sequence(scaleTo(0.4, 0.1), removeSelf()));
}

}  // namespace hexwick
