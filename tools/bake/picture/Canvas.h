// A cairo surface to draw on, which gives up its picture with straight alpha.
#pragma once

#include <memory>

#include <cairo.h>

#include "bake/picture/Image.h"

namespace hexwick::bake {

class Canvas {
public:
    /// In pixels.
    Canvas(int width, int height);

    cairo_t* getPen() const { return pen.get(); }

    /// What has been drawn, with its colour bled under the transparent edges.
    Image toImage() const;

private:
    std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)> surface;
    std::unique_ptr<cairo_t, decltype(&cairo_destroy)> pen;
};

}  // namespace hexwick::bake
