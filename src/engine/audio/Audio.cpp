/*
 * Turns resource names into files for the device, and remembers those it has found. Missing names
 * are not remembered, so each use looks again and reports again.
 */
#include "engine/audio/Audio.h"

#include "engine/resources/MissingAssets.h"
#include "engine/resources/Resources.h"

namespace hexwick {

Audio::Audio(AudioDevice& device, const Resources& resources, MissingAssets& missing)
    : device(device), resources(resources), missing(missing) {}

void Audio::preloadSound(std::string_view name) {
    if (const SoundFile* file = find(name)) device.preloadSound(*file);
}

// A missing sound still uses up a number, so the caller gets a handle of its own either way.
SoundHandle Audio::playSound(std::string_view name, bool loop) {
    const SoundHandle handle{++soundsStarted};
    if (const SoundFile* file = find(name)) device.playSound(handle, *file, loop);
    return handle;
}

void Audio::playMusic(std::string_view name, bool loop) {
    if (const SoundFile* file = find(name)) device.playMusic(*file, loop);
}

const SoundFile* Audio::find(std::string_view name) {
    if (const auto known = found.find(name); known != found.end()) return &known->second;
    if (!resources.exists(name)) {
        missing.report(name);
        return nullptr;
    }
    // Entries of a map stay in place as others are added, so the pointer remains good.
    return &found.emplace(name, SoundFile{std::string(name), resources.pathOf(name)}).first->second;
}

}  // namespace hexwick
