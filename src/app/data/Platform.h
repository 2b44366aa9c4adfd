// The two phones that have behaviour of their own, and everything else.
#pragma once

#include <string_view>

namespace hexwick {

enum class Platform { Generic, Android, WP8 };

/// From the name that the device reports.
constexpr Platform toPlatform(std::string_view name) {
    if (name == "android") return Platform::Android;
    return name == "wp8" ? Platform::WP8 : Platform::Generic;
}

}  // namespace hexwick
