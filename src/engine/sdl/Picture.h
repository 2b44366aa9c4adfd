// Pixels in memory: a decoded picture file on its way to the graphics card, or a camera's shot.
#pragma once

#include <memory>
#include <string>

#include "engine/core/Color.h"
#include "engine/core/Geometry.h"

struct SDL_Surface;

namespace hexwick {

class Picture {
public:
    /// A clear picture.
    explicit Picture(Size pixels);

    /// Decodes a PNG file; safe on any thread. Throws FileError.
    static Picture load(const std::string& path);

    /// Writes a PNG file. Throws FileError.
    void save(const std::string& path) const;

    int getWidth() const;
    int getHeight() const;

    /// Counted from the top left. Outside the picture all is clear.
    Color getPixel(int x, int y) const;

    /// The rows from the top down, with no gaps between them.
    Color* getPixels() const;

private:
    explicit Picture(SDL_Surface* adopted);

    std::unique_ptr<SDL_Surface, void (*)(SDL_Surface*)> surface;
};

}  // namespace hexwick
