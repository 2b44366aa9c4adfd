// The sound card. Without one it plays into nothing, and the game cannot tell. There is one at a time, and
// the program's entry point owns it.
#pragma once

#include <map>
#include <queue>
#include <string>

#include <SDL_mixer.h>

#include "engine/audio/AudioDevice.h"
#include "engine/audio/Limiter.h"
#include "engine/audio/Voices.h"
#include "engine/sdl/Owned.h"

namespace hexwick {

class MixerAudio final : public AudioDevice {
public:
    MixerAudio();
    ~MixerAudio() override;

    void preloadSound(const SoundFile& file) override { toPreload.push(file); }
    /// Loads one sound, so that neither the start nor any frame waits for them all.
    void step() override;

    void playSound(SoundHandle handle, const SoundFile& file, bool loop) override;
    void stopSound(SoundHandle handle) override;
    void stopAllSounds() override;
    void setAllSoundsPaused(bool paused) override;

    void playMusic(const SoundFile& file, bool loop) override;
    void stopMusic() override;
    void setMusicPaused(bool paused) override;
    bool isMusicPlaying() const override;

private:
    /// Null for a file that cannot be decoded, which is logged once.
    Mix_Chunk* load(const SoundFile& file);

    bool open;
    Limiter limiter;
    Voices voices;
    std::queue<SoundFile> toPreload;
    std::map<std::string, Owned<Mix_Chunk, Mix_FreeChunk>> sounds;
    Owned<Mix_Music, Mix_FreeMusic> music;
};

}  // namespace hexwick
