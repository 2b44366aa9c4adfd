// Pixels in memory: a decoded picture file on its way to the graphics card, or a camera's shot.
#pragma once

#include <string>

#include "engine/core/Color.h"
#include "engine/resources/Png.h"

namespace hexwick {

class Picture {
public:
    /// A clear picture.
    explicit Picture(Size size);

    /// Decodes a PNG file; safe on any thread. Throws FileError.
    static Picture load(const std::string& path);

    /// Writes a PNG file. Throws FileError.
    void save(const std::string& path) const;

    int getWidth() const { return pixels.width; }
    int getHeight() const { return pixels.height; }

    /// Counted from the top left. Outside the picture all is clear.
    Color getPixel(int x, int y) const;

    /// The rows from the top down, with no gaps between them.
    Color* getPixels() const { return reinterpret_cast<Color*>(pixels.bytes.get()); }

private:
    explicit Picture(Pixels decoded) : pixels(std::move(decoded)) {}

    static Picture loadAnyKind(const std::string& path);

    Pixels pixels;
};

}  // namespace hexwick
