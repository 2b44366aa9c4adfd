#include "engine/sdl/TextureUploader.h"

#include <malloc.h>

#include <algorithm>
#include <future>

#include "engine/render/DrawList.h"
#include "engine/sdl/Picture.h"
#include "engine/sdl/Video.h"

namespace hexwick {
namespace {

/// Bounds the decoded pictures that wait in memory.
constexpr std::size_t DECODERS = 6;

/// A Texture may outlive the renderer that drew it, which then has freed the copy already.
struct SdlUpload final : Texture::Upload {
    SdlUpload(const std::shared_ptr<SDL_Renderer>& renderer, const Picture& picture)
        : owner(renderer),
          copy(require(SDL_CreateTexture(renderer.get(), SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC,
                                         picture.getWidth(), picture.getHeight()),
                       "make a texture")) {
        SDL_UpdateTexture(copy, nullptr, picture.getPixels(), picture.getWidth() * int{sizeof(Color)});
        SDL_SetTextureScaleMode(copy, SDL_ScaleModeLinear);
    }

    ~SdlUpload() override {
        if (!owner.expired()) SDL_DestroyTexture(copy);
    }

    std::weak_ptr<SDL_Renderer> owner;
    SDL_Texture* copy;
};

Picture cutMask(const Picture& source, const Texture::InvertedMask& mask) {
    Picture cut(mask.region.size());
    const auto left = static_cast<int>(mask.region.x);
    const auto top = static_cast<int>(mask.region.y);
    Color* pixel = cut.getPixels();
    for (int y = 0; y < cut.getHeight(); ++y) {
        for (int x = 0; x < cut.getWidth(); ++x) {
            const bool covered = source.getPixel(left + x, top + y).a < mask.threshold * OPAQUE;
            *pixel++ = WHITE.withOpacity(covered ? OPAQUE : 0);
        }
    }
    return cut;
}

/// SDL keeps its last error for each thread, and frees it only on the threads that it started itself.
struct ForeignThread {
    ~ForeignThread() { SDL_TLSCleanup(); }
};

Picture decode(const Texture* texture) {
    const ForeignThread thread;
    Picture picture = Picture::load(texture->path);
    return texture->mask ? cutMask(picture, *texture->mask) : std::move(picture);
}

/// Left alone, the allocator learns from the first freed picture to keep blocks of that size, in a pool for each
/// decoding thread, and the game grows by hundreds of megabytes that it does not use.
void returnLargeBlocksToSystem() {
#ifdef __GLIBC__
    constexpr int LARGE_BLOCK = 512 * 1024;
    constexpr int SPARE_HEAP = 8 * 1024 * 1024;  // A frame's worth, which would otherwise come and go each frame.
    mallopt(M_MMAP_THRESHOLD, LARGE_BLOCK);
    mallopt(M_TRIM_THRESHOLD, SPARE_HEAP);
#endif
}

}  // namespace

TextureUploader::TextureUploader(std::shared_ptr<SDL_Renderer> renderer) : renderer(std::move(renderer)) {
    returnLargeBlocksToSystem();
}

void TextureUploader::uploadNew(std::span<const Batch> batches) const {
    std::vector<const Texture*> wanted;
    for (const Batch& batch : batches) {
        if (batch.texture && !find(*batch.texture) && !std::ranges::count(wanted, batch.texture)) {
            wanted.push_back(batch.texture);
        }
    }
    // The largest takes longest, so it starts first.
    std::ranges::sort(wanted, {},
                      [](const Texture* texture) { return -texture->pixels.width * texture->pixels.height; });

    std::vector<std::future<Picture>> decoding;
    for (std::size_t i = 0; i < wanted.size(); ++i) {
        while (decoding.size() < std::min(wanted.size(), i + DECODERS)) {
            decoding.push_back(std::async(std::launch::async, decode, wanted[decoding.size()]));
        }
        wanted[i]->upload = std::make_unique<SdlUpload>(renderer, decoding[i].get());
    }
}

SDL_Texture* TextureUploader::find(const Texture& texture) const {
    const auto* upload = dynamic_cast<const SdlUpload*>(texture.upload.get());
    return upload && upload->owner.lock() == renderer ? upload->copy : nullptr;
}

}  // namespace hexwick
