// A picture of sounds, for judging them by eye: each one's waveform, spectrogram and figures.
#pragma once

#include <string>
#include <vector>

namespace hexwick::bake::audio {

/// Draws the sound files at `soundPaths` into one PNG.
void drawSoundSheet(const std::vector<std::string>& soundPaths, const std::string& picturePath);

}  // namespace hexwick::bake::audio
