#include "engine/sdl/TextureUploader.h"

#include <algorithm>
#include <future>

#include "engine/render/DrawList.h"
#include "engine/sdl/Picture.h"
#include "engine/sdl/Video.h"

namespace hexwick {
namespace {

/// A smaller picture is decoded in less time than a busy machine takes to start a thread.
constexpr double PIXELS_WORTH_A_THREAD = 100'000;

/// A picture that is being decoded, or will be when it is asked for.
struct Decoding final : Texture::Upload {
    explicit Decoding(std::future<Picture> picture) : picture(std::move(picture)) {}

    std::future<Picture> picture;
};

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

Picture decode(const Texture* texture) {
    Picture picture = Picture::load(texture->path);
    return texture->mask ? cutMask(picture, *texture->mask) : std::move(picture);
}

/// SDL keeps its last error for each thread, and frees it only on the threads that it started itself.
Picture decodeOnOwnThread(const Texture* texture) {
    const struct Cleanup {
        ~Cleanup() { SDL_TLSCleanup(); }
    } cleanup;
    return decode(texture);
}

double countPixels(const Texture* texture) {
    return texture->pixels.width * texture->pixels.height;
}

// A texture that ends early waits for the thread: `upload` is the first of its members to go.
void startDecoding(const Texture& texture) {
    texture.upload =
        std::make_unique<Decoding>(countPixels(&texture) < PIXELS_WORTH_A_THREAD
                                       ? std::async(std::launch::deferred, decode, &texture)
                                       : std::async(std::launch::async, decodeOnOwnThread, &texture));
}

Decoding* findDecoding(const Texture& texture) {
    return dynamic_cast<Decoding*>(texture.upload.get());
}

}  // namespace

void TextureUploader::decodeAhead(std::span<const Batch> batches) {
    for (const Batch& batch : batches) {
        if (batch.texture && !batch.texture->upload) startDecoding(*batch.texture);
    }
}

void TextureUploader::uploadNew(std::span<const Batch> batches) const {
    std::vector<const Texture*> wanted;
    for (const Batch& batch : batches) {
        if (batch.texture && !find(*batch.texture) && !std::ranges::count(wanted, batch.texture)) {
            wanted.push_back(batch.texture);
            if (!findDecoding(*batch.texture)) startDecoding(*batch.texture);
        }
    }
    // The smallest is ready first.
    std::ranges::sort(wanted, {}, countPixels);
    for (const Texture* texture : wanted) {
        std::future<Picture> picture = std::move(findDecoding(*texture)->picture);
        texture->upload.reset();
        texture->upload = std::make_unique<SdlUpload>(renderer, picture.get());
    }
}

SDL_Texture* TextureUploader::find(const Texture& texture) const {
    const auto* upload = dynamic_cast<const SdlUpload*>(texture.upload.get());
    return upload && upload->owner.lock() == renderer ? upload->copy : nullptr;
}

}  // namespace hexwick
