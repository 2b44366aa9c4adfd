/*
 * Keeps names in place of sound: a bounded list of effects, the loops not yet stopped, and the
 * current track.
 */
#include "engine/audio/RecordingAudio.h"

#include <algorithm>

namespace hexwick {

void RecordingAudio::playSound(SoundHandle handle, const SoundFile& file, bool loop) {
    // The oldest name makes room, so `countPlayed` covers the latest 4096 effects at most.
    if (played.size() == CAPACITY) played.pop_front();
    played.push_back(file.name);
    if (loop) loops[handle] = {file.name};
}

// Touches only the loops that exist now; one started later counts as heard.
void RecordingAudio::setAllSoundsPaused(bool paused) {
    for (auto& [handle, loop] : loops) loop.paused = paused;
}

void RecordingAudio::playMusic(const SoundFile& file, bool /*loop*/) {
    music = file.name;
    musicPaused = false;
    ++musicStarts;
}

int RecordingAudio::countPlayed(std::string_view part) const {
    const auto matches = [part](const std::string& name) { return name.find(part) != std::string::npos; };
    return static_cast<int>(std::ranges::count_if(played, matches));
}

std::vector<std::string> RecordingAudio::getLoops() const {
    std::vector<std::string> names;
    for (const auto& [handle, loop] : loops) {
        if (!loop.paused) names.push_back(loop.name);
    }
    return names;
}

}  // namespace hexwick
