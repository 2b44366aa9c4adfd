/*
 * Moves pixels between PNG files and memory. Loading tries the engine's own decoder first and
 * leaves what that declines to SDL_image. Both saving and the second way of loading reach the
 * pixels through lend, as an SDL surface over the same memory.
 */
#include "engine/sdl/Picture.h"

#include <SDL_image.h>

#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "engine/sdl/Surface.h"
#include "engine/sdl/Video.h"

namespace hexwick {

// The casts between bytes and Color, and the row lengths given to SDL, rest on this.
static_assert(sizeof(Color) == SDL_BYTESPERPIXEL(SDL_PIXELFORMAT_RGBA32));

Surface lend(const Picture& picture) {
    return Surface(require(
        SDL_CreateRGBSurfaceWithFormatFrom(picture.getPixels(), picture.getWidth(), picture.getHeight(), 0,
                                           picture.getWidth() * int{sizeof(Color)}, SDL_PIXELFORMAT_RGBA32),
        "make a picture"));
}

Picture::Picture(Size size) : pixels{static_cast<int>(size.width), static_cast<int>(size.height)} {
    // make_unique zeroes the array, which is what makes a new picture clear.
    pixels.bytes = std::make_unique<std::uint8_t[]>(sizeof(Color) * pixels.width * pixels.height);
}

Picture Picture::load(const std::string& path) {
    Pixels plain = decodePlainPng(readFile(path));
    return plain.bytes ? Picture(std::move(plain)) : loadAnyKind(path);
}

Picture Picture::loadAnyKind(const std::string& path) {
    // The decoder sets itself up on first use, which two threads must not do at once.
    [[maybe_unused]] static const int formats = IMG_Init(IMG_INIT_PNG);
    const Surface decoded(IMG_Load(path.c_str()));
    if (!decoded) throw FileError(path, IMG_GetError());
    Picture picture(Size{decoded->w, decoded->h});
    // Copies alpha as it is. Blended onto clear pixels, red 255 at alpha 128 would darken to red
    // 128.
    SDL_SetSurfaceBlendMode(decoded.get(), SDL_BLENDMODE_NONE);
    SDL_BlitSurface(decoded.get(), nullptr, lend(picture).get(), nullptr);
    return picture;
}

void Picture::save(const std::string& path) const {
    if (IMG_SavePNG(lend(*this).get(), path.c_str()) != 0) throw FileError(path, IMG_GetError());
}

Color Picture::getPixel(int x, int y) const {
    if (x < 0 || y < 0 || x >= getWidth() || y >= getHeight()) return WHITE.withOpacity(0);
    // In a picture 10 wide, the point (3, 2) is entry 23.
    return getPixels()[y * getWidth() + x];
}

}  // namespace hexwick
