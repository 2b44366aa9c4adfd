/*
 * Draws the engine's current frame into an offscreen window and reads the pixels back, with the
 * same letterbox for finding a screen point in the shot.
 */
#include "engine/sdl/Camera.h"

#include "engine/Engine.h"
#include "engine/render/Letterbox.h"
#include "engine/sdl/Renderer.h"
#include "engine/sdl/Video.h"

namespace hexwick {
namespace {

Size scaled(Size size, double factor) {
    return {std::round(size.width * factor), std::round(size.height * factor)};
}

}  // namespace

Camera::Camera(const Engine& subject, double pixelsPerPoint)
    : Camera(subject, scaled(subject.device().screen, pixelsPerPoint)) {}

Camera::Camera(const Engine& subject, Size pixels) : subject(subject) {
    // NOLINTNEXTLINE(modernize-make-unique): that would move the Video, which can't be moved.
    video.reset(new Video(Video::offscreen()));
    // Declared after the Video whose window it draws into, the renderer is destroyed before it.
    renderer = std::make_unique<Renderer>(video->openWindow("", pixels, 0), 0);
}

Camera::~Camera() = default;

Picture Camera::shoot() {
    renderer->draw(subject);
    // Read before any present, after which SDL no longer vouches for the drawn pixels.
    return renderer->readPixels();
}

Color Camera::colorAt(const Picture& shot, Vec2 point) const {
    const Vec2 pixel = letterbox(subject.device().screen, {shot.getWidth(), shot.getHeight()})(point);
    return shot.getPixel(static_cast<int>(pixel.x), static_cast<int>(pixel.y));
}

}  // namespace hexwick
