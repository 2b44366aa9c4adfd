// Draws plain SVG with librsvg.
#pragma once

#include "bake/picture/Image.h"

namespace hexwick::bake {

/// The document, filling a picture of the given size in pixels.
Image renderSvg(std::string_view svg, int width, int height);

}  // namespace hexwick::bake
