/*
 * Follows one touch at a time: `begin()` stores the rectangle and sets the held flag, and the
 * first outcome clears it.
 */
#include "app/views/button/ButtonTouch.h"

#include "app/utils/AudioEx.h"

namespace hexwick {

void ButtonTouch::begin(const Rect& touchRect) {
    playSound(AudioSoundName::buttonClick);
    boundingBox = touchRect;
    isHeld = true;
}

ButtonTouch::Outcome ButtonTouch::follow(const Touch& touch) {
    const bool isInside = touch.phase != TouchPhase::Cancelled && boundingBox.contains(touch.point);
    // Once the finger has left, the flag is down, so coming back and lifting inside gives Nothing.
    if (!isHeld || (isInside && touch.phase == TouchPhase::Moved)) return Outcome::Nothing;
    isHeld = false;
    return isInside ? Outcome::Click : Outcome::Cancel;
}

}  // namespace hexwick
