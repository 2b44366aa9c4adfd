/*
 * Turns environment variables into a description of the device, a window size and a data folder.
 * The variables are copied once into a map, and later answers are read from that copy. A malformed
 * window size or platform raises SetupError, while a FileError in keeping the device id is only
 * logged.
 */
#include "engine/core/Environment.h"

#include <algorithm>
#include <charconv>
#include <random>

#include <fmt/core.h>
#include <unistd.h>

#include "engine/core/Log.h"
#include "engine/storage/Storage.h"

namespace hexwick {
namespace {

constexpr int MIN_WINDOW_SIDE = 120;
constexpr int MAX_WINDOW_SIDE = 8192;

constexpr const char* ID_FILE = "device-id";
constexpr std::size_t ID_LENGTH = 32;

std::optional<int> parseSide(std::string_view text) {
    int side = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), side);
    // The whole text must be a number, so "854x2" or "480 " is refused rather than cut short.
    if (error != std::errc{} || end != text.data() + text.size()) return std::nullopt;
    if (side < MIN_WINDOW_SIDE || side > MAX_WINDOW_SIDE) return std::nullopt;
    return side;
}

std::optional<Size> parseWindowSize(std::string_view text) {
    const std::size_t cross = text.find('x');
    if (cross == std::string_view::npos) return std::nullopt;
    const auto width = parseSide(text.substr(0, cross));
    const auto height = parseSide(text.substr(cross + 1));
    if (!width || !height) return std::nullopt;
    return Size{*width, *height};
}

bool isDeviceId(std::string_view text) {
    return text.size() == ID_LENGTH && text.find_first_not_of("0123456789abcdef") == std::string_view::npos;
}

// Four draws of 32 bits, each padded to eight digits, make up the 32 that `isDeviceId` demands.
std::string drawDeviceId() {
    std::random_device entropy;
    std::string id;
    while (id.size() < ID_LENGTH) id += fmt::format("{:08x}", entropy());
    return id;
}

// A kept id that is damaged is replaced by a fresh one. When storage fails, the fresh id still
// serves this run, but the next run may draw another.
std::string lastingDeviceId(Storage& storage) {
    std::string id = drawDeviceId();
    try {
        std::string kept = storage.exists(ID_FILE) ? storage.read(ID_FILE) : "";
        if (isDeviceId(kept)) return kept;
        storage.write(ID_FILE, id);
    } catch (const FileError& error) {
        logLine(fmt::format("cannot keep {}", error.what()));
    }
    return id;
}

}  // namespace

// The game was made for screens from the design's height up, so a window squatter than that shows the design
// between bars at its sides.
Size screenFor(Size window) {
    // The window's shape at a width of 480: 1080x2400 gives 1067, and 800x600 gives 360, which is
    // raised to 800.
    const double height =
        std::clamp(SCREEN_WIDTH * window.height / window.width, MIN_SCREEN_HEIGHT, MAX_SCREEN_HEIGHT);
    return {SCREEN_WIDTH, std::round(height)};
}

Environment Environment::ofProcess() {
    Variables variables;
    for (char** entry = environ; *entry; ++entry) {
        const std::string_view text = *entry;
        // Only the first equals sign splits, so a value may itself contain one.
        const std::size_t equals = text.find('=');
        if (equals != std::string_view::npos)
            variables.emplace(text.substr(0, equals), text.substr(equals + 1));
    }
    return Environment(std::move(variables));
}

std::optional<std::string> Environment::find(std::string_view name) const {
    const auto variable = variables.find(name);
    if (variable == variables.end()) return std::nullopt;
    return variable->second;
}

std::string Environment::getDataFolder() const {
    // By the desktop's convention a relative path here is to be ignored.
    if (const std::string data = get("XDG_DATA_HOME"); data.starts_with('/')) return data + "/hexwick";
    if (const std::string home = get("HOME"); !home.empty()) return home + "/.local/share/hexwick";
    throw SetupError("there is nowhere to keep the saved game: set HOME or XDG_DATA_HOME");
}

std::optional<Size> Environment::getWindowSize() const {
    // A variable that is set but empty counts as not set.
    const std::string text = get("HEXWICK_SCREEN");
    if (text.empty()) return std::nullopt;
    if (const auto size = parseWindowSize(text)) return size;
    throw SetupError(
        fmt::format("HEXWICK_SCREEN is \"{}\", but must be a size like 480x854 with sides of {} to {}", text,
                    MIN_WINDOW_SIDE, MAX_WINDOW_SIDE));
}

DeviceInfo Environment::describeDevice(Storage& storage) const {
    // The settings are checked before the id is touched, so a bad one throws without writing to
    // storage.
    DeviceInfo device{.platform = getPlatform(), .language = getLanguage()};
    if (const auto window = getWindowSize()) device.screen = screenFor(*window);
    device.id = lastingDeviceId(storage);
    return device;
}

std::string Environment::getPlatform() const {
    std::string platform = get("HEXWICK_PLATFORM");
    if (platform.empty()) return DeviceInfo{}.platform;
    if (platform == "android" || platform == "wp8") return platform;
    throw SetupError(fmt::format("HEXWICK_PLATFORM is \"{}\", but must be android, wp8 or empty", platform));
}

std::string Environment::getLanguage() const {
    // The first of these that is not empty decides alone: with LANGUAGE at "de", a Chinese LANG
    // still gives "en".
    for (const char* name : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"}) {
        const std::string locale = get(name);
        if (!locale.empty()) return locale.starts_with("zh") ? "cn" : "en";
    }
    return "en";
}

}  // namespace hexwick
