// How loud a sound seems, by which all levels are set.
#pragma once

#include "bake/audio/Signal.h"

namespace hexwick::bake::audio {

/// The power of the loudest fifth of a second in LUFS: weighted for the ear as in ITU-R BS.1770, but over
/// a window short enough to judge a pop. Channels are averaged, since a mono effect plays on both sides.
double loudnessOf(const Sound& sound);

}  // namespace hexwick::bake::audio
