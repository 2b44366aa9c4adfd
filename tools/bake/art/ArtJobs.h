// Where each drawing goes: a picture of its own, a frame of an atlas, or a part of a skeleton.
#pragma once

#include "bake/art/Drawing.h"

namespace hexwick::bake {

/// From the assets folder.
constexpr std::string_view KIT_FOLDER = "art/kit";

struct Destination {
    /// The frame's name in its atlas, or with no atlas the file's path from res/.
    std::string name;
    /// The path of the atlas's property list from res/.
    std::string atlas;
};

Destination destinationOf(const Picture& picture, const Path& assets);

/// The SVG files under a folder, but for the kit's.
std::vector<Path> listDrawings(const Path& folder);

/// The jobs for every drawing under art/ and skeletons/, and for the icon.
Jobs artJobs(const Path& assets);

}  // namespace hexwick::bake
