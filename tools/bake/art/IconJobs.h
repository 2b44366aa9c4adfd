// The game's icon, from one drawing: a picture at each size that a desktop asks for, and the drawing made
// whole for any other size.
#pragma once

#include "bake/art/Drawing.h"

namespace hexwick::bake {

/// From the assets folder.
constexpr std::string_view ICON_FOLDER = "icon";

/// `res/icon/<pixels>.png` for each size, and `res/icon/scalable.svg`, from the pictures of the icon's
/// folder: none, or one that is square.
Jobs iconJobs(const std::vector<Picture>& pictures);

}  // namespace hexwick::bake
