/*
 * Reads a skeleton file and works out the poses of its bones at a given time. Bones are read
 * first, because slots and animation tracks refer to them by name and are stored with the bone's
 * index instead. What the readers refuse is thrown as a standard exception, which parse turns into
 * a FileError. For playing, poseAt starts from the rest poses and lets each track change one
 * channel of one bone.
 */
#include "engine/effects/SkeletonData.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/resources/Json.h"

namespace hexwick {
namespace {

using nlohmann::json;
using Data = SkeletonData;

// In the order of SkeletonData::Channel, because an index into this list is cast to a channel.
constexpr std::array CHANNEL_NAMES{"x", "y", "rotation", "scaleX", "scaleY", "opacity"};
// Offsets that add nothing and factors that change nothing, for the channels that an entry leaves
// out.
constexpr Data::Pose NEUTRAL{0, 0, 0, 1, 1, 1};

Data::Pose readPose(const json& entry) {
    Data::Pose pose;
    for (std::size_t i = 0; i < pose.size(); ++i) pose[i] = entry.value(CHANNEL_NAMES[i], NEUTRAL[i]);
    return pose;
}

// Searches the bones read so far. While bones are still being read, this forces a parent to be
// listed before its children, which also rules out cycles. Of two bones with the same name, the
// first is found.
std::size_t findBone(const Data& data, const std::string& name) {
    const auto bone = std::ranges::find(data.bones, name, &Data::Bone::name);
    if (bone == data.bones.end()) throw std::invalid_argument("no bone \"" + name + "\" has been listed");
    return bone - data.bones.begin();
}

Data::Animation readAnimation(const Data& data, const json& entry) {
    Data::Animation animation{entry.at("duration").get<double>(), {}};
    if (animation.duration <= 0) throw std::invalid_argument("a duration must be above 0");
    for (const auto& [bone, channels] : entry.at("bones").items()) {
        for (int i = 0; i < Data::CHANNEL_COUNT; ++i) {
            // A channel without keys gets no track, so the bone keeps its rest value there.
            if (!channels.contains(CHANNEL_NAMES[i])) continue;
            Data::Track track{
                findBone(data, bone), static_cast<Data::Channel>(i), channels.value("linear", false), {}};
            channels.at(CHANNEL_NAMES[i]).get_to(track.keys);
            // Track::valueAt needs at least one key and searches them by halves, which works only
            // in order of time. Two keys may share a time.
            if (track.keys.empty() ||
                !std::ranges::is_sorted(track.keys, {}, [](auto key) { return key[0]; })) {
                throw std::invalid_argument("the keys of \"" + bone + "\" are missing or out of order");
            }
            animation.tracks.push_back(std::move(track));
        }
    }
    return animation;
}

Data read(const json& file) {
    Data data;
    for (const json& bone : file.at("bones")) {
        std::optional<std::size_t> parent;
        if (bone.contains("parent")) parent = findBone(data, bone.at("parent").get<std::string>());
        data.bones.push_back({bone.at("name").get<std::string>(), parent, readPose(bone)});
    }
    for (const json& slot : file.at("slots")) {
        data.slots.push_back({findBone(data, slot.at("bone").get<std::string>()),
                              slot.at("picture").get<std::string>(), readPose(slot)});
    }
    for (const auto& [name, animation] : file.at("animations").items()) {
        data.animations.emplace(name, readAnimation(data, animation));
    }
    return data;
}

}  // namespace

SkeletonData SkeletonData::parse(std::string_view text, std::string_view fileName) {
    const std::optional<json> file = parseJson(text);
    if (!file) throw FileError(fileName, "it is not JSON");
    try {
        return read(*file);
    } catch (const std::exception& error) {
        throw FileError(fileName, error.what());
    }
}

// Before the first key its value holds, and after the last key the last one's; between two keys
// the value is blended.
double SkeletonData::Track::valueAt(double time) const {
    // The first key later than `time`. The key before it is not later, so the division below never
    // has a zero divisor. Where two keys share a time, the value jumps to the second at that
    // moment.
    const auto next = std::ranges::upper_bound(keys, time, {}, [](auto key) { return key[0]; });
    if (next == keys.begin()) return keys.front()[1];
    if (next == keys.end()) return keys.back()[1];
    const auto [startTime, startValue] = *std::prev(next);
    const double share = (time - startTime) / ((*next)[0] - startTime);
    // Without `linear` the blend eases in and out. For keys (0, 0) and (2, 10) at time 0.5 the
    // share is 0.25: linear gives 2.5, eased about 1.46.
    return std::lerp(startValue, (*next)[1], isLinear ? share : (1 - std::cos(share * std::numbers::pi)) / 2);
}

std::vector<SkeletonData::Pose> SkeletonData::poseAt(const Animation& animation, double time) const {
    std::vector<Pose> poses;
    for (const Bone& bone : bones) poses.push_back(bone.rest);
    for (const Track& track : animation.tracks) {
        double& value = poses[track.bone][track.channel];
        // Relies on x, y and rotation coming first in Channel: they are added to the rest value,
        // while scales and opacity multiply it. A rest x of 10 with a key of 5 gives 15; a rest
        // scale of 2 with a key of 0.5 gives 1.
        value = track.channel <= ROTATION ? value + track.valueAt(time) : value * track.valueAt(time);
    }
    return poses;
}

}  // namespace hexwick
