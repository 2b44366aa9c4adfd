// The motions that many things share. Each is an action for any node.
#pragma once

#include "engine/action/Action.h"

namespace hexwick {

class Random;

/// Squashes and stretches like a jelly for 0.53 s, and ends at scale 1.
Action jellyWobble();

/// A jelly wobble after every 3 s of rest, without end.
Action idleWobble();

/// Throws the node from side to side, ever faster and wider, for half a second. It pulses around `restScale`
/// and ends where it began.
Action shake(double restScale = 1);

/// Moves by `offset` in `seconds` and back in as many, without end.
Action sway(double seconds, Vec2 offset);

/// Scales to `peak` in `seconds` and back to `rest` in as many, without end.
Action pulse(double seconds, double peak, double rest = 1);

/// Fades out in `seconds` and in again in as many, without end.
Action blink(double seconds);

/// How a beaten boss leaves: it whirls off, shrinking, to one of the upper corners.
Action spinAway(Random& random);

/// For a node that starts large and transparent: it comes down to `scale` as it fades in.
Action stampIn(double seconds = 0.3, double scale = 1);

}  // namespace hexwick
