// What a skeleton file describes: bones, the pictures that hang on them, and looping animations.
// The format is in docs/art.md.
#pragma once

#include <array>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Geometry.h"

namespace hexwick {

struct SkeletonData {
    enum Channel { X, Y, ROTATION, SCALE_X, SCALE_Y, OPACITY, CHANNEL_COUNT };
    using Pose = std::array<double, CHANNEL_COUNT>;

    struct Bone {
        std::string name;
        std::optional<std::size_t> parent;  ///< Always an earlier bone.
        Pose rest;
    };

    struct Slot {
        std::size_t bone;
        std::string picture;
        Pose rest;
    };

    /// The keys of one channel of one bone.
    struct Track {
        std::size_t bone;
        Channel channel;
        bool isLinear;
        std::vector<std::array<double, 2>> keys;  ///< Time and value, in order of time; never empty.

        double valueAt(double time) const;
    };

    struct Animation {
        double duration;
        std::vector<Track> tracks;
    };

    /// Throws FileError, naming `fileName`.
    static SkeletonData parse(std::string_view text, std::string_view fileName);

    /// Every bone's pose within its parent at `time` of a round.
    std::vector<Pose> poseAt(const Animation& animation, double time) const;

    std::vector<Bone> bones;
    std::vector<Slot> slots;  ///< Back to front.
    std::map<std::string, Animation, std::less<>> animations;
};

}  // namespace hexwick
