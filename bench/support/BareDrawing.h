// The baseline of drawing: SDL alone, with textures of its own, given a frame's vertices ready made.
#pragma once

#include <map>
#include <string>
#include <vector>

#include <SDL.h>

#include "engine/sdl/Owned.h"
#include "engine/sdl/Quads.h"

namespace hexwick {
class DrawList;
}

namespace hexwick::bench {

class BareDrawing {
public:
    explicit BareDrawing(SDL_Renderer& renderer) : renderer(&renderer) {}

    /// Decodes and uploads a picture file, the first time that it is asked for.
    SDL_Texture* load(const std::string& path);

    /// Does all that can be done beforehand to draw this frame at one pixel a point.
    void prepare(const DrawList& list);

    void draw() const;

private:
    struct Call {
        SDL_Texture* texture;
        Quads quads;
    };

    SDL_Renderer* renderer;
    std::map<std::string, Owned<SDL_Texture, SDL_DestroyTexture>> textures;
    std::vector<Call> calls;
};

}  // namespace hexwick::bench
