// Packs named pictures into one sheet, with the property list that says where each is.
#pragma once

#include "bake/core/Job.h"
#include "bake/picture/Image.h"

namespace hexwick::bake {

/// Belongs in the key of every job that packs an atlas.
constexpr std::string_view ATLAS_RECIPE = "atlas 1";

struct Frame {
    std::string name;
    Image image;
};

/// The property list, then the sheet as a PNG. Frames are neither trimmed nor turned, and each has its
/// edge pixels repeated round it, so that a stretched frame takes no colour from its neighbours.
Products packAtlas(const std::vector<Frame>& frames);

}  // namespace hexwick::bake
