// The size of a picture without the cost of decoding it.
#pragma once

#include <string>

#include "engine/core/Geometry.h"

namespace hexwick {

/// In pixels. Throws FileError when the file is missing, is not a PNG or has been cut short.
Size readPictureSize(const std::string& path);

}  // namespace hexwick
