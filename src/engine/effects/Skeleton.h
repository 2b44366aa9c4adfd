// A jointed figure that plays one animation of a skeleton file in a loop.
#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "engine/effects/SkeletonData.h"
#include "engine/render/Texture.h"
#include "engine/scene/Node.h"

namespace hexwick {

class Skeleton : public Node {
public:
    /// As ("ui/skeleton.json", "ui/skeleton.atlas", "animation"). Throws FileError.
    Skeleton(std::string_view file, std::string_view atlasFile, std::string_view animationName);

    void onFrameUpdate(double dt) override;

protected:
    void draw(DrawList& list, const Transform& toWorld, Color tint) const override;

private:
    SkeletonData data;
    SkeletonData::Animation animation;
    std::vector<SpriteFrame> slotFrames;
    double time = 0;
};

}  // namespace hexwick
