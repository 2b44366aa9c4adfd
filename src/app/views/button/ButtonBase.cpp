/*
 * Runs a button through press, cancel and release, each with its own scale animation. A touch that
 * begins records the rectangle and shrinks the button; later phases go to finger, whose outcome
 * picks the bounce back or the click. The release sequence is also the lock: while it runs, new
 * touches are refused.
 */
#include "app/views/button/ButtonBase.h"

#include "app/model/Motions.h"

namespace hexwick {
namespace {

constexpr double JELLY_LOCK_TIME = 0.4;
constexpr double SMALL_LOCK_TIME = 0.3;

/// Overshoots by less and less on the way to the last scale.
Action spring(double first, double second, double third, double last) {
    return sequence(scaleTo(0.08, first), scaleTo(0.09, second), scaleTo(0.10, third), scaleTo(0.11, last));
}

Action springBack() {
    return spring(1.1, 0.95, 1.05, 1);
}

}  // namespace

ButtonBase::ButtonBase(Callback onClick, Feel feel) : onClick(std::move(onClick)), feel(feel) {
    setTouchEnabled(true);
    douDongAnimation();
}

bool ButtonBase::onTouchEvent(const Touch& touch) {
    if (touch.phase == TouchPhase::Began) {
        if (isOnClick()) return false;
        // Full scale comes before the rectangle is read, so a wobble or bounce under way does not
        // carry into it.
        setScale(1);
        finger.begin(getTouchRect());
        onClickAnimation();
        return true;
    }
    const auto outcome = finger.follow(touch);
    if (outcome == ButtonTouch::Outcome::Cancel) cancelClickAnimation();
    if (outcome == ButtonTouch::Outcome::Click) releaseClickAnimation();
    return false;
}

void ButtonBase::douDongAnimation() {
    if (feel.wobbles) myRepeat = run(idleWobble());
}

void ButtonBase::onClickAnimation() {
    myRepeat.stop();
    sequenceCancelClick.stop();
    sequenceOnClick = run(spring(0.7, 0.9, 0.8, 0.85));
}

void ButtonBase::cancelClickAnimation() {
    sequenceOnClick.stop();
    sequenceCancelClick = run(springBack());
    douDongAnimation();
}

void ButtonBase::releaseClickAnimation() {
    sequenceOnClick.stop();
    // The lock lasts the bounce and the wait: 0.38 + 0.3 = 0.68 seconds for a small button, 0.78
    // for a jelly one.
    sequenceReleaseClick =
        run(sequence(springBack(), call(feel.firstClick ? nullptr : onClick), wait(feel.lockTime)));
    douDongAnimation();
    // Last, so this method does nothing more to the button after the callback.
    if (feel.firstClick && onClick) onClick();
}

ButtonBaseGuoDong::ButtonBaseGuoDong(Callback onClick, bool firstClick)
    : ButtonBase(std::move(onClick),
                 {.lockTime = JELLY_LOCK_TIME, .wobbles = true, .firstClick = firstClick}) {}

ButtonBaseSmall::ButtonBaseSmall(Callback onClick, bool /*firstClick*/)
    : ButtonBase(std::move(onClick), {.lockTime = SMALL_LOCK_TIME}) {}

}  // namespace hexwick
