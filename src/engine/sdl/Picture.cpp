#include "engine/sdl/Picture.h"

#include <SDL_image.h>

#include "engine/core/Log.h"
#include "engine/sdl/Video.h"

namespace hexwick {

static_assert(sizeof(Color) == SDL_BYTESPERPIXEL(SDL_PIXELFORMAT_RGBA32));

Picture::Picture(SDL_Surface* adopted) : surface(require(adopted, "make a picture"), SDL_FreeSurface) {}

Picture::Picture(Size pixels)
    : Picture(SDL_CreateRGBSurfaceWithFormat(0, static_cast<int>(pixels.width),
                                             static_cast<int>(pixels.height), 0, SDL_PIXELFORMAT_RGBA32)) {}

Picture Picture::load(const std::string& path) {
    // The decoder sets itself up on first use, which two threads must not do at once.
    [[maybe_unused]] static const int formats = IMG_Init(IMG_INIT_PNG);
    SDL_Surface* decoded = IMG_Load(path.c_str());
    if (!decoded) throw FileError(path, IMG_GetError());
    Picture picture(decoded);
    if (decoded->format->format == SDL_PIXELFORMAT_RGBA32) return picture;
    return Picture(SDL_ConvertSurfaceFormat(decoded, SDL_PIXELFORMAT_RGBA32, 0));
}

void Picture::save(const std::string& path) const {
    if (IMG_SavePNG(surface.get(), path.c_str()) != 0) throw FileError(path, IMG_GetError());
}

int Picture::getWidth() const {
    return surface->w;
}

int Picture::getHeight() const {
    return surface->h;
}

Color Picture::getPixel(int x, int y) const {
    if (x < 0 || y < 0 || x >= getWidth() || y >= getHeight()) return WHITE.withOpacity(0);
    return getPixels()[y * getWidth() + x];
}

Color* Picture::getPixels() const {
    return static_cast<Color*>(surface->pixels);
}

}  // namespace hexwick
