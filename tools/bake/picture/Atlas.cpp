/*
 * Finds a place for every frame with a margin round it, paints the frames into one sheet and lists
 * their positions. The box at index i belongs to the frame at index i throughout, so the packing
 * must keep the order it was given. A box includes the margin: painting fills the whole box, while
 * the list adds PADDING to point at the picture itself.
 */
#include "bake/picture/Atlas.h"

#include <algorithm>
#include <sstream>

#include <fmt/core.h>
#include <pugixml.hpp>

#include "bake/core/Files.h"
#include "bake/picture/Packer.h"

namespace hexwick::bake {
namespace {

// In pixels.
constexpr int MAX_WIDTH = 2048;
constexpr int MAX_HEIGHT = 4096;
constexpr int PADDING = 2;

Packing placeFrames(const std::vector<Frame>& frames) {
    std::vector<Box> boxes;
    double area = 0;
    for (const Frame& frame : frames) {
        boxes.push_back({0, 0, frame.image.getWidth() + 2 * PADDING, frame.image.getHeight() + 2 * PADDING});
        area += boxes.back().width * boxes.back().height;
    }
    if (std::optional<Packing> packing = pack(boxes, MAX_WIDTH, MAX_HEIGHT)) return std::move(*packing);
    // The area includes the margins. It can be below 100% here, since boxes seldom fill a sheet
    // without gaps.
    throw BakeError(fmt::format("its {} frames don't fit {} x {} pixels (their area is {:.0f}% of that)",
                                frames.size(), MAX_WIDTH, MAX_HEIGHT, 100 * area / MAX_WIDTH / MAX_HEIGHT));
}

void paintExtruded(const Image& image, const Box& box, Image& sheet) {
    for (int y = 0; y < box.height; ++y) {
        // Clamping repeats the edge in the margin. For a picture 10 pixels high, y from 0 to 2
        // reads row 0, y = 3 reads row 1, and y from 11 to 13 reads row 9.
        const int row = std::clamp(y - PADDING, 0, image.getHeight() - 1);
        for (int x = 0; x < box.width; ++x) {
            sheet.at(box.x + x, box.y + y) = image.at(std::clamp(x - PADDING, 0, image.getWidth() - 1), row);
        }
    }
}

// A property list keeps a key and its value side by side, not nested, so the value's node is
// returned for the caller to fill.
pugi::xml_node addEntry(pugi::xml_node dictionary, const std::string& key, const char* type) {
    dictionary.append_child("key").text() = key.c_str();
    return dictionary.append_child(type);
}

std::string propertyList(const std::vector<Frame>& frames, const Packing& packing) {
    pugi::xml_document document;
    pugi::xml_node plist = document.append_child("plist");
    plist.append_attribute("version") = "1.0";
    const pugi::xml_node entries = addEntry(plist.append_child("dict"), "frames", "dict");
    for (size_t i = 0; i < frames.size(); ++i) {
        const pugi::xml_node entry = addEntry(entries, frames[i].name, "dict");
        addEntry(entry, "x", "integer").text() = packing.boxes[i].x + PADDING;
        addEntry(entry, "y", "integer").text() = packing.boxes[i].y + PADDING;
        addEntry(entry, "width", "integer").text() = frames[i].image.getWidth();
        addEntry(entry, "height", "integer").text() = frames[i].image.getHeight();
    }
    std::ostringstream text;
    document.save(text);
    return text.str();
}

}  // namespace

Products packAtlas(const std::vector<Frame>& frames) {
    const Packing packing = placeFrames(frames);
    Image sheet(packing.width, packing.height);
    for (size_t i = 0; i < frames.size(); ++i) paintExtruded(frames[i].image, packing.boxes[i], sheet);
    return {propertyList(frames, packing), sheet.toPng()};
}

}  // namespace hexwick::bake
