/*
 * Lays out short texts in a tiny font written out below and compares the place of each glyph with
 * values worked out by hand. The description is parsed once into a shared constant font, which the
 * layout tests only read. They cover wrapping, kerning, unknown characters and alignment, while
 * the last tests cover frame names and damaged descriptions. A change to any number in the
 * description changes the expected values throughout.
 */
#include <gmock/gmock.h>

#include "app/string/Font.h"
#include "app/string/TextLayout.h"
#include "engine/core/Log.h"

namespace hexwick {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// A letter moves the pen by 1 + 7 + 2 = 10 and a space by 5; a line steps down by 23.
constexpr std::string_view DESCRIPTION = R"({
    "plist": "tiny.plist", "info": {"size": 20, "spacing": "2,3"}, "common": {"lineHeight": 20},
    "chars": {" ": {"width": 0, "xoffset": 0, "yoffset": 0, "xadvance": 3},
              "a": {"width": 8, "xoffset": 1, "yoffset": 4, "xadvance": 7},
              "T": {"width": 8, "xoffset": 1, "yoffset": 0, "xadvance": 7},
              "￥": {"width": 8, "xoffset": 1, "yoffset": 0, "xadvance": 7}},
    "kernings": {"T": {"a": -3}}})";

const Font FONT = parseFont(DESCRIPTION, "fonts/tiny");

std::vector<double> leftEdges(const TextLayout& layout) {
    std::vector<double> edges;
    for (const PlacedGlyph& placed : layout.glyphs) edges.push_back(placed.topLeft.x);
    return edges;
}

TEST(TextLayout, SetsLinesInBothModes) {
    constexpr bool WORDS = true, CHARACTERS = false;
    // In "aTa" the pen stands at 20 after T, kerning takes 3, and the last letter's edge is 17 + 1
    // = 18. A line of 43 fits a width of 44 but not 43. Word mode drops an unknown character and
    // kerns across the gap, so "T?a" puts its last letter at 8; character mode does not kern and
    // puts it at 11.
    const struct {
        std::string_view text;
        bool wordWrap;
        std::optional<double> width;
        std::vector<double> edges, lineWidths;
    } cases[] = {
        {" \t\n", WORDS, {}, {}, {}},
        {"aTa", WORDS, {}, {1, 11, 18}, {25}},
        {"a  a", WORDS, {}, {1, 21}, {28}},
        {" a ", WORDS, {}, {6}, {13}},
        {" a ", CHARACTERS, {}, {6}, {18}},
        {"a  \na", WORDS, {}, {1, 1}, {15, 8}},
        {"aa aa", WORDS, 44, {1, 11, 26, 36}, {43}},
        {"aa aa", WORDS, 43, {1, 11, 1, 11}, {20, 18}},
        {"aaaa a", WORDS, 15, {1, 11, 21, 31, 1}, {40, 8}},
        {"aa aa", CHARACTERS, 43, {1, 11, 26, 1}, {35, 8}},
        {"aa a", CHARACTERS, 19, {1, 11, 6}, {20, 13}},
        {"aTa", CHARACTERS, 20, {1, 11, 1}, {20, 8}},
        {"¥a", CHARACTERS, {}, {1, 11}, {18}},
        {"¥a", WORDS, {}, {1}, {8}},
        {"T?a", WORDS, {}, {1, 8}, {15}},
        {"T?a", CHARACTERS, {}, {1, 11}, {18}},
        {"\x80\xFF"
         "a\xE5",
         WORDS,
         {},
         {1},
         {8}},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(testing::Message()
                     << "'" << each.text << "' by " << (each.wordWrap ? "words" : "characters"));
        const TextLayout layout =
            layOutText(FONT, each.text, {.width = each.width, .wordWrap = each.wordWrap});
        EXPECT_EQ(leftEdges(layout), each.edges);
        EXPECT_EQ(layout.lineWidths, each.lineWidths);
    }
}

TEST(TextLayout, AlignsEachLineOnItsOwnWidth) {
    const auto corners = [](std::string_view text, TextRules rules) {
        std::vector<Vec2> result;
        for (const PlacedGlyph& placed : layOutText(FONT, text, rules).glyphs)
            result.push_back(placed.topLeft);
        return result;
    };
    EXPECT_THAT(corners("T\na", {}), ElementsAre(Vec2{1, 0}, Vec2{1, -27}));
    // Two lines are 20 + 23 = 43 high, so the top is at 21.5. The first line keeps the 2 of
    // spacing after its letter and is 10 wide, the last is 8, hence the edges 1 - 5 and 1 - 4.
    EXPECT_THAT(corners("T\na", {.align = CENTERED_TEXT}), ElementsAre(Vec2{-4, 21.5}, Vec2{-3, -5.5}));
    EXPECT_THAT(corners("T\na", {.space = {.word = 4, .line = 5}, .align = {HAlign::Right, VAlign::Bottom}}),
                ElementsAre(Vec2{-13, 48}, Vec2{-7, 16}));
    // The empty line after the break still counts towards the height.
    EXPECT_THAT(corners("T\n", {.align = CENTERED_TEXT}), ElementsAre(Vec2{-4, 21.5}));
}

TEST(Font, NamesFramesByTheirBytes) {
    // The name is the bytes in hexadecimal, and the font need not contain the character.
    EXPECT_EQ(FONT.frameNameOf("A"), "tiny41.png");
    EXPECT_EQ(FONT.frameNameOf("关"), "tinyE585B3.png");
}

TEST(Font, ADamagedDescriptionIsAnErrorThatNamesIt) {
    const std::pair<std::string_view, std::string_view> damages[] = {
        {"}}}", ""}, {"2,3", "2"}, {R"("size": 20)", R"("size": 0)"}, {R"(" ":)", R"("b":)"}, {"-3", "[]"}};
    for (const auto& damage : damages) {
        // Each case damages a fresh copy, in one place.
        std::string description(DESCRIPTION);
        description.replace(description.find(damage.first), damage.first.size(), damage.second);
        EXPECT_THAT([&] { parseFont(description, "fonts/tiny"); },
                    testing::ThrowsMessage<FileError>(HasSubstr("fonts/tiny")))
            << damage.first;
    }
}

}  // namespace
}  // namespace hexwick
