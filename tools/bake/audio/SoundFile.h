// Sounds to and from the bytes of WAV and Ogg Vorbis files.
#pragma once

#include <string>

#include "bake/audio/Signal.h"

namespace hexwick::bake::audio {

std::string encodeWav(const Sound& sound);
/// The same sound always gives the same bytes.
std::string encodeOgg(const Sound& sound);
/// Reads either kind, or throws a BakeError.
Sound loadSound(const std::string& path);

}  // namespace hexwick::bake::audio
