/*
 * Checks the steps between a rendered SVG and a finished sprite sheet: the pixels that come out of
 * the renderer and the PNG code, the packing of boxes, and the atlas that joins both. The atlas
 * test reads the plist and the sheet back and compares them with the frames that went in.
 */
#include <gmock/gmock.h>
#include <pugixml.hpp>

#include "bake/art/Renderer.h"
#include "bake/core/Files.h"
#include "bake/picture/Atlas.h"
#include "bake/picture/Packer.h"

namespace hexwick::bake {
namespace {

Image filled(int width, int height, Pixel colour) {
    Image image(width, height);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) image.at(x, y) = colour;
    }
    return image;
}

TEST(Picture, HasStraightAlphaAndColourUnderItsEdge) {
    const Image image = Image::fromPng(renderSvg(R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 4 1">
        <rect width="1" height="1" fill="#f0f" opacity=".2"/></svg>)",
                                                 8, 2)
                                           .toPng());
    // Four units are drawn 8 pixels wide, so the rect covers columns 0 and 1. Its alpha is 0.2 *
    // 255 = 51, and the colour stays at full strength because it is not multiplied by alpha.
    EXPECT_EQ(image.at(1, 1), (Pixel{255, 0, 255, 51}));
    // Just outside the rect the pixel is transparent but carries the neighbour's colour, so
    // smoothing across the edge mixes in no black. Far away, all four values are zero.
    EXPECT_EQ(image.at(2, 1), (Pixel{255, 0, 255, 0}));
    EXPECT_EQ(image.at(7, 1), Pixel{});
}

TEST(Picture, IsWrittenWithoutAlphaOnlyWhenOpaque) {
    // In a PNG the signature takes 8 bytes, the chunk's length and name 8, the width and height 8
    // and the bit depth 1, so the colour type is byte 25. There 2 means colour alone and 6 colour
    // with alpha.
    constexpr size_t COLOUR_TYPE = 25;
    Image image = filled(3, 3, {10, 200, 30, 255});
    EXPECT_EQ(image.toPng()[COLOUR_TYPE], 2);
    EXPECT_EQ(Image::fromPng(image.toPng()).at(2, 2), image.at(2, 2));
    image.at(2, 2).a = 254;
    EXPECT_EQ(image.toPng()[COLOUR_TYPE], 6);
}

TEST(Packer, PacksTightlyWithoutOverlap) {
    std::vector<Box> boxes;
    int area = 0;
    for (int i = 0; i < 300; ++i) {
        // The sizes look mixed but are the same on each run: widths from 10 to 199 and heights
        // from 10 to 179.
        boxes.push_back({0, 0, 10 + i * 37 % 190, 10 + i * 53 % 170});
        area += boxes.back().width * boxes.back().height;
    }
    const Packing packing = pack(boxes, 2048, 4096).value();
    // At most a tenth more than the boxes' own area may be used.
    EXPECT_LT(packing.width * packing.height, area * 1.1);
    for (size_t i = 0; i < boxes.size(); ++i) {
        const Box& box = packing.boxes[i];
        // The results keep the order of the input, and no box is turned on its side.
        ASSERT_EQ(std::pair(box.width, box.height), std::pair(boxes[i].width, boxes[i].height));
        ASSERT_TRUE((Box{0, 0, packing.width, packing.height}).holds(box));
        for (size_t j = 0; j < i; ++j) ASSERT_FALSE(box.overlaps(packing.boxes[j]));
    }
}

TEST(Atlas, SurroundsEachFrameWithItsOwnEdge) {
    const std::vector<Frame> frames{{"red.png", filled(5, 3, {255, 0, 0, 255})},
                                    {"blue.png", filled(2, 7, {0, 0, 255, 128})}};
    const Products products = packAtlas(frames);
    pugi::xml_document plist;
    ASSERT_TRUE(plist.load_string(products[0].c_str()));
    const Image sheet = Image::fromPng(products[1]);
    for (const Frame& frame : frames) {
        const auto field = [&](const std::string& key) {
            // The path finds the frame's own key, then the next key with the wanted name, then the
            // integer after it. Without the first step, each frame would read the values of the
            // first.
            const std::string path =
                "//key[.='" + frame.name + "']/following::key[.='" + key + "'][1]/following-sibling::integer";
            return plist.select_node(path.c_str()).node().text().as_int();
        };
        EXPECT_EQ(field("width"), frame.image.getWidth());
        EXPECT_EQ(field("height"), frame.image.getHeight());
        // Starting at -1 and including the height itself takes in a border of one pixel on each
        // side. Each frame has a single colour, so its first pixel is right for the border as
        // well.
        for (int y = -1; y <= field("height"); ++y) {
            for (int x = -1; x <= field("width"); ++x) {
                ASSERT_EQ(sheet.at(field("x") + x, field("y") + y), frame.image.at(0, 0));
            }
        }
    }
}

TEST(Atlas, RefusesFramesThatDoNotFit) {
    // With a border pixel on each side, a frame of 2047 needs at least 2049.
    EXPECT_THROW(packAtlas({{"wide.png", Image(2047, 1)}}), BakeError);
}

}  // namespace
}  // namespace hexwick::bake
