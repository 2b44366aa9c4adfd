// What makes the sound: a sound card, or a recorder in a run with no window. The game speaks to `Audio`,
// which has already found the files.
#pragma once

#include <cstdint>
#include <string>

namespace hexwick {

/// One playing of an effect. It is never reused, so it is harmless once the effect has ended.
enum class SoundHandle : std::uint64_t {};

struct SoundFile {
    std::string name;  ///< As the game asked for it.
    std::string path;
};

class AudioDevice {
public:
    virtual ~AudioDevice() = default;

    /// The device may spread the loading over the steps that follow.
    virtual void preloadSound(const SoundFile& file) = 0;
    virtual void step() {}

    virtual void playSound(SoundHandle handle, const SoundFile& file, bool loop) = 0;
    virtual void stopSound(SoundHandle handle) = 0;
    virtual void stopAllSounds() = 0;
    virtual void setAllSoundsPaused(bool paused) = 0;

    /// Takes the place of the track that was playing.
    virtual void playMusic(const SoundFile& file, bool loop) = 0;
    virtual void stopMusic() = 0;
    virtual void setMusicPaused(bool paused) = 0;
    virtual bool isMusicPlaying() const = 0;
};

}  // namespace hexwick
