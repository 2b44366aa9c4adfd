// Reads a drawing into the pictures that it stands for, one for each of its variants.
#pragma once

#include "bake/core/Files.h"
#include "bake/core/Job.h"

namespace hexwick::bake {

class Kit;

struct Picture {
    Path source;
    /// Without ".png". One that starts with '/' is a path from res/.
    std::string name;
    /// In points.
    double width = 0;
    double height = 0;
    /// Plain SVG that needs nothing else.
    std::string svg;
};

std::vector<Picture> readDrawings(const std::vector<Path>& files, const Kit& kit);

/// The job whose one product is the picture as a PNG, `zoom` times its usual size.
Job pictureJob(Picture picture, double zoom = 1);

}  // namespace hexwick::bake
