/*
 * Loads a skeleton with one of its animations and draws it as pictures hung on a tree of bones.
 * Each frame only moves the time on; drawing asks the data for the poses at that time, turns them
 * into screen transforms from parent to child, and then places the slots' pictures on their bones.
 * Names of the animation and the frames are settled in the constructor, so a missing one fails
 * there and not while playing.
 */
#include "engine/effects/Skeleton.h"

#include "engine/Engine.h"
#include "engine/core/Log.h"
#include "engine/render/Atlas.h"
#include "engine/render/DrawList.h"
#include "engine/render/FrameCache.h"
#include "engine/resources/Resources.h"

namespace hexwick {
namespace {

/// Where a bone or a picture has ended up on the screen.
struct Joint {
    Transform toWorld;
    double opacity;

    // Places a pose inside this joint. The names unpack the array in the order of
    // SkeletonData::Channel, and opacity multiplies down the chain: 0.5 inside 0.5 gives 0.25.
    Joint then(const SkeletonData::Pose& pose) const {
        const auto [x, y, rotation, scaleX, scaleY, share] = pose;
        return {toWorld * Transform::placing({x, y}, rotation, {scaleX, scaleY}), opacity * share};
    }
};

}  // namespace

Skeleton::Skeleton(std::string_view file, std::string_view atlasFile, std::string_view animationName)
    : data(SkeletonData::parse(engine().resources().read(file), file)) {
    const auto found = data.animations.find(animationName);
    if (found == data.animations.end())
        throw FileError(file, "it has no animation " + std::string(animationName));
    animation = found->second;

    const auto atlas = engine().frames().loadAtlas(atlasFile);
    // One frame is added per slot, in order, so that the same index serves both lists in draw.
    for (const SkeletonData::Slot& slot : data.slots) {
        const SpriteFrame* frame = atlas->find(slot.picture);
        if (!frame) throw FileError(atlasFile, "it has no frame " + slot.picture);
        slotFrames.push_back(*frame);
    }
    scheduleUpdate();
}

void Skeleton::onFrameUpdate(double dt) {
    // The remainder carries over into the next round: with a duration of 2, 1.9 + 0.3 becomes 0.2.
    // The parser has made sure that the duration is above 0.
    time = std::fmod(time + dt, animation.duration);
}

void Skeleton::draw(DrawList& list, const Transform& toWorld, Color tint) const {
    const Joint root{toWorld, static_cast<double>(tint.a)};
    std::vector<Joint> joints;
    for (const SkeletonData::Pose& pose : data.poseAt(animation, time)) {
        // The number of joints made so far is the index of the bone at hand. A parent is an
        // earlier bone, so its joint is already there.
        const auto parentBone = data.bones[joints.size()].parent;
        joints.push_back((parentBone ? joints[*parentBone] : root).then(pose));
    }
    for (std::size_t i = 0; i < slotFrames.size(); ++i) {
        const Joint joint = joints[data.slots[i].bone].then(data.slots[i].rest);
        const Size area = slotFrames[i].getSize();
        // The root joint started from the tint's alpha, so the joint's opacity already contains
        // it. The area is centred on the joint.
        list.draw(joint.toWorld, {-area.center(), area}, slotFrames[i], tint.withOpacity(joint.opacity));
    }
}

}  // namespace hexwick
