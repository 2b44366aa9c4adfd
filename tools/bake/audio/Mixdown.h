// From a recipe to the finished sound.
#pragma once

#include "bake/audio/Recipe.h"

namespace hexwick::bake::audio {

/// No sound peaks above this many decibels, which leaves the game room to play several at once.
constexpr double PEAK_CEILING = -3;

/// A sound at the recipe's loudness (or as near as the ceiling allows) that either loops without a seam
/// or starts and ends in silence. The same recipe always gives the same samples.
Sound mixDown(const Recipe& recipe);

}  // namespace hexwick::bake::audio
