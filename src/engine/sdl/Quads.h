// One batch in the form that SDL draws. Keep it from batch to batch: it reuses its memory.
#pragma once

#include <vector>

#include <SDL.h>

namespace hexwick {

struct Batch;
struct Transform;

class Quads {
public:
    void assign(const Batch& batch, const Transform& toPixels);

    /// One draw call. With no texture they are plain colour.
    void draw(SDL_Renderer* renderer, SDL_Texture* texture) const;

private:
    SDL_BlendMode blend = SDL_BLENDMODE_BLEND;
    SDL_Rect clip{};
    std::vector<SDL_Vertex> vertices;
    std::vector<int> indices;
};

}  // namespace hexwick
