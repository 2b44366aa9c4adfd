// A little room around a dry sound.
#pragma once

#include "bake/audio/Recipe.h"

namespace hexwick::bake::audio {

/// Adds the room's echoes, which lengthens the sound. Two channels get different echoes, and so width.
void reverberate(Sound& sound, const Room& room);

}  // namespace hexwick::bake::audio
