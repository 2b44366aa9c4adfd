// Plays a part of a score on the sound font, through FluidSynth.
#pragma once

#include "bake/audio/Recipe.h"

namespace hexwick::bake::audio {

/// The part alone and dry, until its last note has died away. `noise` unsettles the touch, as a hand would.
Signal perform(const Part& part, Noise& noise);

}  // namespace hexwick::bake::audio
