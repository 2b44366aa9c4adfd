// Bakes a few drawings onto one labelled sheet, so that they get looked at.
#pragma once

#include "bake/core/Files.h"

namespace hexwick::bake {

struct SheetOrder {
    Path output;
    /// Drawings, and folders of them.
    std::vector<Path> paths;
    double zoom = 1;
    /// The colour behind the pictures, as SVG writes it.
    std::string background = "#2a7fb8";
    /// If set, each picture is also written into this folder at its baked size.
    Path keep;
};

/// Returns the number of pictures on the sheet.
size_t writeContactSheet(const SheetOrder& order);

}  // namespace hexwick::bake
