/*
 * Parses SVG from memory with librsvg, draws it scaled to a canvas of the requested size, and
 * turns a failure of either step into a BakeError.
 */
#include "bake/art/Renderer.h"

#include <librsvg/rsvg.h>

#include "bake/core/Files.h"
#include "bake/core/Text.h"
#include "bake/picture/Canvas.h"

namespace hexwick::bake {
namespace {

[[noreturn]] void fail(GError* error) {
    // Copied before g_clear_error frees the original. A null error is allowed and gives the stock
    // text.
    const std::string message(trim(error ? error->message : "cannot be drawn"));
    g_clear_error(&error);
    throw BakeError(message);
}

}  // namespace

Image renderSvg(std::string_view svg, int width, int height) {
    GError* error = nullptr;
    // Drops the reference on every way out, including when fail throws.
    const std::unique_ptr<RsvgHandle, decltype(&g_object_unref)> handle(
        rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(svg.data()), svg.size(), &error),
        g_object_unref);
    if (!handle) fail(error);
    const Canvas canvas(width, height);
    const RsvgRectangle viewport{0, 0, double(width), double(height)};
    if (!rsvg_handle_render_document(handle.get(), canvas.getPen(), &viewport, &error)) fail(error);
    return canvas.toImage();
}

}  // namespace hexwick::bake
