/*
 * Checks the readers of resource files: plain files, JSON, property lists, PNG headers and
 * compiled catalogues. Good input must give exact values, and damaged input must fail in a
 * controlled way. parseJson reports failure by an empty result, the others by a FileError that
 * names the file. Much of the damage is made by cutting a good file at every length or by
 * overwriting one field.
 */
#include <cstdlib>

#include <gmock/gmock.h>

#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "engine/resources/Catalogue.h"
#include "engine/resources/Json.h"
#include "engine/resources/Png.h"
#include "engine/resources/PropertyList.h"
#include "engine/resources/Resources.h"
#include "support/ScratchFolder.h"

namespace hexwick {
namespace {

using namespace std::string_literals;

// Matches a FileError whose message has the file's name followed by a colon.
auto blames(const std::string& file) {
    return testing::ThrowsMessage<FileError>(testing::HasSubstr(file + ": "));
}

std::string repeated(std::string_view text, int times) {
    std::string all;
    while (times-- > 0) all += text;
    return all;
}

TEST(Resources, FindsFilesWithOrWithoutTheFolderInTheirName) {
    const ScratchFolder folder;
    folder.write("i18n/words", "ahoy");
    const Resources resources(folder.getPath());
    EXPECT_EQ(resources.read("i18n/words"), "ahoy");
    EXPECT_EQ(resources.read("res/i18n/words"), "ahoy");
    // A folder is not a file, so its name is refused just as an absent one is.
    for (const char* name : {"i18n", "i18n/absent"}) {
        EXPECT_FALSE(resources.exists(name));
        EXPECT_THAT([&] { resources.read(name); }, blames(name));
    }
}

TEST(Json, YieldsNothingOnBadInput) {
    // Nothing, an unclosed object, text after the value, a number beyond a double, a byte that is
    // not UTF-8, and nesting deep enough to exhaust the stack of a parser that recurses without a
    // limit.
    const std::string texts[] = {"",        "{",        "{} x",
                                 "[1e999]", "\"\xff\"", repeated("[", 100'000) + repeated("]", 100'000)};
    for (const std::string& text : texts) EXPECT_FALSE(parseJson(text)) << text.substr(0, 20);
}

TEST(Json, BracketsInATextAreNotNesting) {
    // The text begins with an escaped quote. A nesting count that took it for the end of the text
    // would go on to count 500 brackets.
    const std::string brackets = repeated("[", 500);
    EXPECT_EQ(parseJson("[\"\\\"" + brackets + "\"]").value().at(0), '"' + brackets);
}

TEST(PropertyList, ReadsEveryKindOfValue) {
    const auto list = parsePropertyList(R"(<?xml version="1.0"?>
        <plist version="1.0"><dict>
            <key>frames</key> <dict><key>a &amp; b</key><integer>-3</integer></dict>
            <!-- A comment. -->
            <key>rest</key> <array><real>1.5</real><true/><false/><string>x</string><string/></array>
        </dict></plist>)",
                                        "a.plist");
    EXPECT_EQ(list, R"({"frames": {"a & b": -3}, "rest": [1.5, true, false, "x", ""]})"_json);
}

TEST(PropertyList, NamesADamagedFile) {
    // Among these are a key without a value, a value where a key belongs, a fraction given as an
    // integer, and an unknown element.
    const std::string bodies[] = {
        "",
        "<dict>",
        "<dict><key>a</key></dict>",
        "<dict><true/><true/></dict>",
        "<integer>1.5</integer>",
        "<real>nan</real>",
        "<real/>",
        "<colour/>",
        repeated("<array>", 50'000) + repeated("</array>", 50'000),
    };
    for (const std::string& body : bodies) {
        EXPECT_THAT([&] { parsePropertyList("<plist>" + body + "</plist>", "a.plist"); }, blames("a.plist"))
            << body.substr(0, 40);
    }
}

TEST(PictureHeader, GivesTheSizeOfAWholePictureOnly) {
    // The s suffix keeps the zero bytes. The width is the four bytes at offset 16, 0x190 = 400,
    // and the height the four after it.
    const std::string picture =
        "\x89PNG\r\n\x1a\n\0\0\0\x0dIHDR\0\0\x01\x90\0\0\0\x02 pixels \0\0\0\0IEND\xae\x42\x60\x82"s;
    const ScratchFolder folder;
    EXPECT_EQ(readPictureSize(folder.write("a.png", picture)), Size(400, 2));
    // Even a cut that leaves the size readable must fail, so the end of the file is checked as
    // well.
    for (std::size_t length = 0; length < picture.size(); ++length) {
        EXPECT_THAT([&] { readPictureSize(folder.write("a.png", picture.substr(0, length))); },
                    blames("a.png"));
    }
    // This makes the width 0xff000190, more than a PNG may have or a signed 32-bit number can
    // hold.
    EXPECT_THAT([&] { readPictureSize(folder.write("a.png", std::string(picture).replace(16, 1, "\xff"))); },
                blames("a.png"));
}

// Compiles a small catalogue with the msgfmt tool, which must be installed, and returns its bytes
// in the given byte order. The entry with the empty msgid is the catalogue's header.
std::string compileCatalogue(const std::string& byteOrder) {
    const ScratchFolder folder;
    const std::string source = folder.write("zh.po", R"(
msgid ""
msgstr "Content-Type: text/plain; charset=UTF-8\n"
msgid "Level"
msgstr "关卡"
msgid "two\nlines "
msgstr "两\n行"
msgid "Untranslated"
msgstr ""
)");
    const std::string command =
        "msgfmt --endianness=" + byteOrder + " -o '" + source + ".mo' '" + source + "'";
    EXPECT_EQ(std::system(command.c_str()), 0);
    return readFile(source + ".mo");
}

TEST(Catalogue, ReadsWhatMsgfmtWrites) {
    // A text without a translation comes back as it is. That holds for the empty text too, though
    // the file has the header under that key.
    for (const char* byteOrder : {"little", "big"}) {
        const Catalogue catalogue(compileCatalogue(byteOrder), "zh.mo");
        EXPECT_EQ(catalogue.translate("Level"), "关卡");
        EXPECT_EQ(catalogue.translate("two\nlines "), "两\n行");
        for (const char* lacking : {"Untranslated", "level", ""})
            EXPECT_EQ(catalogue.translate(lacking), lacking);
    }
}

TEST(Catalogue, NamesADamagedFileAndStaysInsideIt) {
    const std::string whole = compileCatalogue("little");
    for (std::size_t length = 0; length < whole.size(); ++length) {
        // The constructor must find the damage itself, before any text is looked up.
        EXPECT_THAT([&] { Catalogue(whole.substr(0, length), "zh.mo"); }, blames("zh.mo")) << length;
    }
    // The magic number, the count, the two tables' places, and the first text's length and place.
    for (const std::size_t word : {0, 8, 12, 16, 28, 32}) {
        // Four 0xff bytes read as 4294967295 in either byte order. Adding even 1 to that in 32
        // bits wraps to 0, so a careless range check would let it pass.
        const std::string damaged = std::string(whole).replace(word, 4, "\xff\xff\xff\xff");
        EXPECT_THAT([&] { Catalogue(damaged, "zh.mo"); }, blames("zh.mo")) << word;
    }
}

}  // namespace
}  // namespace hexwick
