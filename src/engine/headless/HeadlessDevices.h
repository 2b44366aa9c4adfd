// The devices of a run with no window: a clock that stands still, a record of sounds, no network, and
// files in memory.
#pragma once

#include "engine/Devices.h"
#include "engine/audio/RecordingAudio.h"
#include "engine/core/Clock.h"
#include "engine/net/OfflineHttp.h"
#include "engine/storage/MemoryStorage.h"

namespace hexwick {

struct HeadlessDevices {
    ManualClock clock;
    RecordingAudio audio;
    OfflineHttp http;
    MemoryStorage storage;

    Devices describe(std::string resourceRoot, DeviceInfo info = {}, std::uint64_t seed = 1) {
        return {std::move(info), std::move(resourceRoot), seed, clock, audio, http, storage};
    }
};

}  // namespace hexwick
