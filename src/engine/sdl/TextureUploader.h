// Brings textures to the graphics card when they are first drawn. The copy there is freed with its
// Texture, and none stays in main memory. Owned by the Renderer.
#pragma once

#include <memory>
#include <span>

struct SDL_Renderer;
struct SDL_Texture;

namespace hexwick {

struct Batch;
struct Texture;

class TextureUploader {
public:
    explicit TextureUploader(std::shared_ptr<SDL_Renderer> renderer) : renderer(std::move(renderer)) {}

    /// Starts to decode the batches' textures for a renderer that is still being made.
    static void decodeAhead(std::span<const Batch> batches);

    /// Decodes, side by side, those of the batches' textures that are new. Throws FileError.
    void uploadNew(std::span<const Batch> batches) const;

    /// Null until it has been uploaded.
    SDL_Texture* find(const Texture& texture) const;

private:
    std::shared_ptr<SDL_Renderer> renderer;
};

}  // namespace hexwick
