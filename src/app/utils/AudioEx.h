// The sound gate. Everything that the game plays goes through here, and obeys the player's two switches,
// which are those of the saved game.
#pragma once

#include <optional>

#include "app/data/AudioNames.h"
#include "engine/audio/AudioDevice.h"

namespace hexwick {

void preloadSounds();

/// With sounds off there is no handle.
std::optional<SoundHandle> playSound(AudioSoundName sound, bool loop = false);
void stopSound(std::optional<SoundHandle> handle);

void playMusic(AudioMusicName music, bool loop = true);
void stopMusic();
bool isMusicPlaying();

}  // namespace hexwick
