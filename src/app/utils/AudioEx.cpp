/*
 * Turns each sound or music name into this platform's file and hands it to the engine, asking the
 * saved switches at every start.
 */
#include "app/utils/AudioEx.h"

#include "app/data/PlayerData.h"
#include "app/utils/CommonEx.h"
#include "engine/Engine.h"
#include "engine/audio/Audio.h"

namespace hexwick {

void preloadSounds() {
    // The switch is not asked here, so a sound turned on later in the run is already loaded.
    for (const auto sound : getAllSounds()) engine().audio().preloadSound(getAudioFile(sound, getPlatform()));
}

std::optional<SoundHandle> playSound(AudioSoundName sound, bool loop) {
    if (!playerData().getSound()) return std::nullopt;
    return engine().audio().playSound(getAudioFile(sound, getPlatform()), loop);
}

void stopSound(std::optional<SoundHandle> handle) {
    if (handle) engine().audio().stopSound(*handle);
}

void playMusic(AudioMusicName music, bool loop) {
    if (playerData().getMusic()) engine().audio().playMusic(getAudioFile(music, getPlatform()), loop);
}

void stopMusic() {
    engine().audio().stopMusic();
}

bool isMusicPlaying() {
    return engine().audio().isMusicPlaying();
}

}  // namespace hexwick
