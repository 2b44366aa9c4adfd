// The audio device of a run with no window: it makes no sound, and remembers what it was asked to play.
#pragma once

#include <deque>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/AudioDevice.h"

namespace hexwick {

class RecordingAudio final : public AudioDevice {
public:
    /// How many effects are remembered, so that a long simulation does not grow.
    static constexpr std::size_t CAPACITY = 4096;

    void preloadSound(const SoundFile& file) override { preloaded.push_back(file.name); }
    void playSound(SoundHandle handle, const SoundFile& file, bool loop) override;
    void stopSound(SoundHandle handle) override { loops.erase(handle); }
    void stopAllSounds() override { loops.clear(); }
    void setAllSoundsPaused(bool paused) override;

    void playMusic(const SoundFile& file, bool loop) override;
    void stopMusic() override { music.clear(); }
    void setMusicPaused(bool paused) override { musicPaused = paused; }
    bool isMusicPlaying() const override { return !music.empty() && !musicPaused; }

    const std::vector<std::string>& getPreloaded() const { return preloaded; }

    /// The names of the latest effects, oldest first.
    const std::deque<std::string>& getPlayed() const { return played; }

    /// How many of them have `part` in their name.
    int countPlayed(std::string_view part) const;
    void clearPlayed() { played.clear(); }

    /// The looped effects that would be heard now.
    std::vector<std::string> getLoops() const;

    /// The track's name; empty when there is none.
    const std::string& getMusic() const { return music; }

    /// How often a track has begun from its top.
    int getMusicStarts() const { return musicStarts; }

private:
    struct Loop {
        std::string name;
        bool paused = false;
    };

    std::vector<std::string> preloaded;
    std::deque<std::string> played;
    std::map<SoundHandle, Loop> loops;
    std::string music;
    bool musicPaused = false;
    int musicStarts = 0;
};

}  // namespace hexwick
