// The measured difficulty curve, as a chart for the documentation.
#pragma once

#include <string>

#include "sim/measure/Survey.h"

namespace hexwick::sim {

/// An SVG of both players' win rates and the intended one. The samples start at level 1.
std::string drawCurve(const BothSamples& samples);

}  // namespace hexwick::sim
