#include "engine/core/Pacer.h"

#include <algorithm>

#include "engine/core/Clock.h"

namespace hexwick {
namespace {

/// Frames come a little early or late. Within this part of a step the stride is kept, or a 60 Hz display
/// would stutter between no step and two. The difference is carried on, so no time is gained or lost.
constexpr double SLACK = 0.25;

}  // namespace

int Pacer::advance(double seconds) {
    owed = std::min<double>(owed + seconds * STEPS_PER_SECOND, MAX_STEPS);
    const bool inStride = owed >= stride - SLACK && owed < stride + 1 + SLACK;
    const int steps = inStride ? stride : static_cast<int>(owed);
    if (steps > 0) stride = steps;
    owed -= steps;
    return steps;
}

double Pacer::getSecondsToNextStep() const {
    return std::max(0.0, 1 - owed) * STEP_TIME;
}

}  // namespace hexwick
