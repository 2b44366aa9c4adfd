/*
 * Bakes the chosen drawings through the cache, lays them out in rows and writes one labelled PNG.
 * The cells are filled in parallel, each pointing to its picture for the caption. Layout then sets
 * their positions, which both captions and painting read. The background and captions are rendered
 * together as one SVG, and the pictures are blended over the result.
 */
#include "bake/art/ContactSheet.h"

#include <algorithm>
#include <cmath>

#include <fmt/core.h>

#include "bake/art/ArtJobs.h"
#include "bake/art/Kit.h"
#include "bake/art/Renderer.h"
#include "bake/core/Cache.h"
#include "bake/core/Parallel.h"

namespace hexwick::bake {
namespace {

// In pixels.
constexpr int GAP = 12;
// Room for the caption's strip, 30 high, and 2 pixels below it.
constexpr int LABEL_HEIGHT = 32;
// An estimate used to widen cells for long names; the text isn't measured.
constexpr int LETTER_WIDTH = 7;
constexpr int NARROWEST_CELL = 70;
constexpr int NARROWEST_SHEET = 900;
constexpr double SHEET_ASPECT = 1.6;

struct Cell {
    const Picture* picture = nullptr;
    Image image{0, 0};
    int x = 0;
    int y = 0;

    int getWidth() const {
        // A picture 40 wide named with 12 letters gets 84, from 12 * 7; with 5 letters it gets the
        // minimum of 70.
        return std::max({image.getWidth(), LETTER_WIDTH * int(picture->name.size()), NARROWEST_CELL});
    }
    int getHeight() const { return LABEL_HEIGHT + image.getHeight(); }
};

/// The assets folder that holds the first path, or else the one of the working folder.
Path findAssets(const Path& first) {
    for (const Path& start : {std::filesystem::weakly_canonical(first), std::filesystem::current_path()}) {
        // Climbs one parent at a time. The root has no relative path, which ends the loop before
        // the root itself is tried.
        for (Path folder = start; folder.has_relative_path(); folder = folder.parent_path()) {
            if (std::filesystem::is_directory(folder / "assets" / KIT_FOLDER)) return folder / "assets";
        }
    }
    throw BakeError(first.string() + ": there is no assets/art/kit above it");
}

std::vector<Path> drawingsAt(const std::vector<Path>& paths) {
    std::vector<Path> files;
    for (const Path& path : paths) {
        const bool isFolder = std::filesystem::is_directory(path);
        // A file named directly is taken as it is, even one of the kit's; only folders go through
        // the filter of listDrawings.
        std::ranges::copy(isFolder ? listDrawings(path) : std::vector{path}, std::back_inserter(files));
    }
    return files;
}

/// Sets the cells in rows, and returns the size of the sheet.
std::pair<int, int> layOut(std::vector<Cell>& cells) {
    double area = 0;
    for (const Cell& cell : cells) area += double(cell.getWidth() + GAP) * (cell.getHeight() + GAP);
    // A sheet of this area that is 1.6 times as wide as high has the width sqrt(area * 1.6): an
    // area of 1000000 gives 1264. Few or small pictures get 900.
    const int rowLength = std::max(NARROWEST_SHEET, int(std::sqrt(area * SHEET_ASPECT)));
    int x = GAP, y = GAP, width = GAP, height = GAP;
    for (Cell& cell : cells) {
        // The first cell of a row never wraps, so one wider than the row still gets a place. The
        // new row starts at the sheet's height so far, which lies a gap below the tallest cell
        // above.
        if (x > GAP && x + cell.getWidth() > rowLength) x = GAP, y = height;
        cell.x = x;
        cell.y = y;
        x += cell.getWidth() + GAP;
        width = std::max(width, x);
        height = std::max(height, y + cell.getHeight() + GAP);
    }
    return {width, height};
}

/// The name, the size in points and the bounds of a picture.
std::string captionOf(const Cell& cell) {
    Markup name;
    name.addContent(cell.picture->name);
    // The outline is centred half a pixel outside the picture, so its stroke, one pixel wide,
    // surrounds the picture without covering its edge.
    return fmt::format(
        R"svg(<g transform="translate({} {})"><rect width="{}" height="30" fill="#151036" opacity=".7"/>)svg"
        R"svg(<text x="2" y="13">{}</text><text x="2" y="26" opacity=".7">{:g} x {:g}</text>)svg"
        R"svg(<rect x="-.5" y="{}" width="{}" height="{}" fill="none" stroke="#000" opacity=".18"/></g>)svg",
        cell.x, cell.y, cell.getWidth(), name.text, cell.picture->width, cell.picture->height,
        LABEL_HEIGHT - 0.5, cell.image.getWidth() + 1, cell.image.getHeight() + 1);
}

void paint(const Cell& cell, Image& sheet) {
    for (int y = 0; y < cell.image.getHeight(); ++y) {
        for (int x = 0; x < cell.image.getWidth(); ++x) {
            const Pixel over = cell.image.at(x, y);
            Pixel& under = sheet.at(cell.x + x, cell.y + LABEL_HEIGHT + y);
            // The usual blend for colours not multiplied by their alpha: 200 over 100 at alpha 128
            // gives 100 + 100 * 128 / 255 = 150. The sheet's pixel ends up opaque.
            const auto blend = [&](int top, int bottom) {
                return uint8_t(bottom + (top - bottom) * over.a / 255);
            };
            under = {blend(over.r, under.r), blend(over.g, under.g), blend(over.b, under.b), 255};
        }
    }
}

Image compose(std::vector<Cell>& cells, const std::string& background) {
    // Has to come first: it sets the positions that captionOf and paint use, and the size that
    // keeps paint within the sheet.
    const auto [width, height] = layOut(cells);
    std::string svg = fmt::format(
        R"(<svg xmlns="http://www.w3.org/2000/svg" width="{0}" height="{1}" font-family="Dosis" font-size="13")"
        R"( font-weight="600" fill="#fff"><rect width="{0}" height="{1}" fill="{2}"/>)",
        width, height, background);
    for (const Cell& cell : cells) svg += captionOf(cell);
    Image sheet = renderSvg(svg + "</svg>", width, height);
    for (const Cell& cell : cells) paint(cell, sheet);
    return sheet;
}

}  // namespace

size_t writeContactSheet(const SheetOrder& order) {
    // The first path decides which assets folder, and so which kit, serves them all. An empty list
    // throws here.
    const Path assets = findAssets(order.paths.at(0));
    const Cache cache(Cache::chooseFolder(assets.parent_path() / "build/bake-cache"));
    const std::vector<Picture> pictures = readDrawings(drawingsAt(order.paths), Kit(assets / KIT_FOLDER));
    if (pictures.empty()) throw BakeError("there are no drawings there");
    std::vector<Cell> cells(pictures.size());
    inParallel(pictures.size(), [&](size_t i) {
        const Picture& picture = pictures[i];
        // The cell points into `pictures`, which must stay unchanged until the sheet is composed.
        // The job gets a copy of the picture, since the caption and the kept file still need this
        // one.
        cells[i] = {&picture, Image::fromPng(cache.get(pictureJob(picture, order.zoom)).at(0))};
        if (order.keep.empty()) return;
        // Baked again without the zoom, so the kept file has its normal size whatever the sheet
        // shows.
        writeFile(order.keep / destinationOf(picture, assets).name, cache.get(pictureJob(picture)).at(0));
    });
    writeFile(order.output, compose(cells, order.background).toPng());
    return pictures.size();
}

}  // namespace hexwick::bake
