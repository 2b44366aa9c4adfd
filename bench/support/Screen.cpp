/*
 * Draws the engine's frames in an offscreen window, and ends each with a readback so that timings
 * include the drawing itself.
 */
#include "bench/support/Screen.h"

#include "bench/support/FinishDrawing.h"
#include "engine/Engine.h"

namespace hexwick::bench {

Screen::Screen()
    : video(Video::offscreen()),
      window(video.openWindow("", {SCREEN_WIDTH, DESIGN_HEIGHT}, 0)),
      renderer(window, 0) {}

void Screen::show() {
    renderer.draw(engine());
    finish();
}

void Screen::finish() const {
    finishDrawing(&getSdlRenderer());
}

}  // namespace hexwick::bench
