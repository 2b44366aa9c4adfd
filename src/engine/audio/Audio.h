// Sound effects and the one music track, by resource name. A name without a file is reported as missing
// and plays nothing. The engine owns it.
#pragma once

#include <map>
#include <string>
#include <string_view>

#include "engine/audio/AudioDevice.h"

namespace hexwick {

class MissingAssets;
class Resources;

class Audio {
public:
    Audio(AudioDevice& device, const Resources& resources, MissingAssets& missing);

    void preloadSound(std::string_view name);
    SoundHandle playSound(std::string_view name, bool loop = false);
    void stopSound(SoundHandle handle) { device.stopSound(handle); }
    void stopAllSounds() { device.stopAllSounds(); }
    void pauseAllSounds() { device.setAllSoundsPaused(true); }
    void resumeAllSounds() { device.setAllSoundsPaused(false); }

    void playMusic(std::string_view name, bool loop = true);
    void stopMusic() { device.stopMusic(); }
    void pauseMusic() { device.setMusicPaused(true); }
    void resumeMusic() { device.setMusicPaused(false); }
    bool isMusicPlaying() const { return device.isMusicPlaying(); }

private:
    const SoundFile* find(std::string_view name);

    AudioDevice& device;
    const Resources& resources;
    MissingAssets& missing;
    std::map<std::string, SoundFile, std::less<>> found;
    std::uint64_t soundsStarted = 0;
};

}  // namespace hexwick
