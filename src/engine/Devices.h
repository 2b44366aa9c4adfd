// Everything that the engine takes from the world outside. Whoever makes the Engine owns the devices,
// and keeps them for as long as it lives.
#pragma once

#include <cstdint>
#include <string>

#include "engine/core/DeviceInfo.h"

namespace hexwick {

class AudioDevice;
class Clock;
class HttpClient;
class Storage;

struct Devices {
    DeviceInfo info;
    std::string resourceRoot;
    std::uint64_t seed;
    Clock& clock;
    AudioDevice& audio;
    HttpClient& http;
    Storage& storage;
};

}  // namespace hexwick
