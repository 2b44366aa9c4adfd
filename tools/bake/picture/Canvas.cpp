/*
 * Owns a cairo surface and the pen that draws on it, and turns cairo's premultiplied pixels into
 * the straight alpha of Image. toImage makes a copy and leaves the drawing as it was.
 */
#include "bake/picture/Canvas.h"

#include <algorithm>

#include <fmt/core.h>

#include "bake/core/Files.h"

namespace hexwick::bake {
namespace {

Pixel straighten(uint32_t premultiplied) {
    const uint32_t alpha = premultiplied >> 24;
    if (alpha == 0) return {};
    const auto channel = [&](int shift) {
        // Half of alpha is added to round to the nearest: 64 at alpha 128 gives (64 * 255 + 64) /
        // 128 = 128.
        return uint8_t(std::min(255U, ((premultiplied >> shift & 255) * 255 + alpha / 2) / alpha));
    };
    return {channel(16), channel(8), channel(0), uint8_t(alpha)};
}

}  // namespace

Canvas::Canvas(int width, int height)
    : surface(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height), cairo_surface_destroy),
      pen(cairo_create(surface.get()), cairo_destroy) {
    // A context made for a failed surface carries that surface's error, so one check covers both.
    if (cairo_status(pen.get()) != CAIRO_STATUS_SUCCESS) {
        throw BakeError(fmt::format("no picture can be {} x {} pixels", width, height));
    }
}

Image Canvas::toImage() const {
    cairo_surface_flush(surface.get());
    Image image(cairo_image_surface_get_width(surface.get()), cairo_image_surface_get_height(surface.get()));
    const unsigned char* row = cairo_image_surface_get_data(surface.get());
    for (int y = 0; y < image.getHeight(); ++y, row += cairo_image_surface_get_stride(surface.get())) {
        const auto* source = reinterpret_cast<const uint32_t*>(row);
        for (int x = 0; x < image.getWidth(); ++x) image.at(x, y) = straighten(source[x]);
    }
    image.bleed();
    return image;
}

}  // namespace hexwick::bake
