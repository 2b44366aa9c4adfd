// Takes pictures of a game that runs with no window, exactly as a window would show it. It needs no
// display. For tests and tools; all the cameras of a program must be on one thread.
//
//     Camera(engine()).shoot().save("title.png");
#pragma once

#include <memory>

#include "engine/sdl/Picture.h"

namespace hexwick {

class Engine;
class Renderer;
class Video;

class Camera {
public:
    /// Setting up takes a moment, and so does each texture's first shot: keep the camera for a series.
    explicit Camera(const Engine& subject, double pixelsPerPoint = 1);

    /// As through a window of that many pixels.
    Camera(const Engine& subject, Size pixels);
    ~Camera();

    Picture shoot();

    /// The colour that a shot of this camera has at a point of the screen.
    Color colorAt(const Picture& shot, Vec2 point) const;

private:
    const Engine& subject;
    std::unique_ptr<Video> video;
    std::unique_ptr<Renderer> renderer;
};

}  // namespace hexwick
