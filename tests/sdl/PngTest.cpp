/*
 * Checks the plain PNG decoder against SDL_image on baked pictures, then checks that it gives no
 * bytes for a file with one changed bit or a cut end.
 */
#include <cstring>

#include <SDL_image.h>
#include <gtest/gtest.h>

#include "engine/core/Files.h"
#include "engine/resources/Png.h"
#include "engine/resources/Resources.h"
#include "engine/sdl/Owned.h"

namespace hexwick {
namespace {

using Surface = Owned<SDL_Surface, SDL_FreeSurface>;

TEST(PlainPng, BakedPicturesDecodeAsTheGeneralDecoderReadsThem) {
    for (const char* name : {"/bg/main.png", "/plist/level_scene.png"}) {  // Without alpha, and with.
        const std::string path = Resources::besideProgram() + name;
        const Pixels plain = decodePlainPng(readFile(path));
        // Both sides must be RGBA in byte order for memcmp to be fair. The loaded surface is a
        // temporary that is freed once the conversion is done.
        const Surface general(
            SDL_ConvertSurfaceFormat(Surface(IMG_Load(path.c_str())).get(), SDL_PIXELFORMAT_RGBA32, 0));
        ASSERT_TRUE(plain.bytes) << name;
        ASSERT_EQ(std::pair(plain.width, plain.height), std::pair(general->w, general->h));
        EXPECT_EQ(std::memcmp(plain.bytes.get(), general->pixels, general->h * general->pitch), 0) << name;
    }
}

TEST(PlainPng, ADamagedFileGivesNothing) {
    const std::string whole = readFile(Resources::besideProgram() + "/levelScene/icon_skarrow.png");
    // Offsets into a PNG file: 8 bytes of signature and 8 of chunk header put the width at 16.
    // Numbers are big-endian, so WIDTH is the highest byte and WIDTH + 3 the lowest.
    constexpr std::size_t WIDTH = 16, HEIGHT = 20, COLOUR_TYPE = 25, DATA_LENGTH = 33, DATA = 500;
    for (const std::size_t at : {WIDTH, WIDTH + 3, HEIGHT + 3, COLOUR_TYPE, DATA_LENGTH, DATA}) {
        std::string damaged = whole;
        // Flips one bit: in the lowest byte of the width that is a change of 4, in the highest one
        // of 67,108,864.
        damaged[at] ^= 4;
        EXPECT_FALSE(decodePlainPng(damaged).bytes) << at;
        EXPECT_FALSE(decodePlainPng(whole.substr(0, at)).bytes) << at;
    }
}

}  // namespace
}  // namespace hexwick
