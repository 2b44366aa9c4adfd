// A picture in memory, with straight alpha, and its PNG form.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace hexwick::bake {

constexpr double PIXELS_PER_POINT = 2;

struct Pixel {
    uint8_t r = 0, g = 0, b = 0, a = 0;

    bool operator==(const Pixel&) const = default;
};

class Image {
public:
    /// A transparent picture.
    Image(int width, int height) : width(width), height(height), pixels(size_t(width) * height) {}

    static Image fromPng(std::string_view png);
    /// An opaque picture is written without its alpha.
    std::string toPng() const;

    int getWidth() const { return width; }
    int getHeight() const { return height; }
    Pixel& at(int x, int y) { return pixels[size_t(y) * width + x]; }
    const Pixel& at(int x, int y) const { return pixels[size_t(y) * width + x]; }

    /// Gives the transparent pixels round each shape the colour beside them, so that filtering blends
    /// the edge with that and not with black.
    void bleed();

private:
    int width;
    int height;
    std::vector<Pixel> pixels;
};

}  // namespace hexwick::bake
