// Turns a layer of a recipe into samples.
#pragma once

#include "bake/audio/Recipe.h"

namespace hexwick::bake::audio {

/// Adds every hit of the layer to `mix`. A hit peaks at the layer's gain, whatever its filters took away.
void synthesise(const Layer& layer, Noise& noise, Signal& mix);

}  // namespace hexwick::bake::audio
