/*
 * Splits the animal or boss cells of a board into whole footprints, or throws at a cell that
 * doesn't fit. findFigures takes the first cell left, lets fitFigure find the first listed shape
 * whose cells all hold its code, and strikes those cells off. The finders then look around each
 * figure for more of its code, which catches what the fitting alone lets through.
 */
#include "bake/levels/Figures.h"

#include <algorithm>
#include <span>

#include <fmt/core.h>

#include "bake/core/Files.h"

namespace hexwick::bake::levels {
namespace {

// Largest first, as the boards try them.
constexpr std::array ANIMAL_SHAPES{Footprint::Hexagon, Footprint::PointUp, Footprint::PointDown,
                                   Footprint::Single};
constexpr std::array BOSS_SHAPES{Footprint::Triangle, Footprint::Hexagon};

// The first shape that fits wins, so a larger one must come before any that it contains.
std::optional<Figure> fitFigure(const Grid& grid, RowCol first, std::span<const Footprint> shapes) {
    const auto isAlike = [&](RowCol cell) {
        // contains goes first, since a footprint may reach past the board.
        return grid.contains(cell) && grid[cell].value == grid[first].value;
    };
    for (const Footprint shape : shapes) {
        const RowColTable cells = getFootprintCells(shape, first);
        if (std::ranges::all_of(cells, isAlike)) return Figure{shape, cells};
    }
    return std::nullopt;
}

std::vector<Figure> findFigures(const Grid& grid, RowColTable cells, std::span<const Footprint> shapes) {
    std::vector<Figure> figures;
    while (!cells.isEmpty()) {
        // Fitting looks at the grid and not at the cells left, so a figure may take in cells of an
        // earlier one. The callers' search for twins is what refuses touching figures of one code.
        const auto figure = fitFigure(grid, cells[0], shapes);
        if (!figure) refuseCell(cells[0], "is part of a broken footprint");
        cells.minusTable(figure->cells);
        figures.push_back(*figure);
    }
    return figures;
}

/// A cell of the figure's own code that lies in the given rings around it.
std::optional<RowCol> findTwinNear(const Grid& grid, const Figure& figure, int rings) {
    for (int ring = 1; ring <= rings; ++ring) {
        for (const RowCol cell : getRingCells(figure.cells, ring)) {
            if (grid.contains(cell) && grid[cell].value == grid[figure.cells[0]].value) return cell;
        }
    }
    return std::nullopt;
}

}  // namespace

Grid layOut(const Layout& layout) {
    Grid grid(BUBBLE_MAX_ROW);
    for (const RowCol cell : grid.list(Cells::Any)) grid[cell].value = layout.at(cell.row, cell.col);
    return grid;
}

RowColTable findCells(const Grid& grid, bool (*isWanted)(BubbleTypeCode)) {
    RowColTable cells = grid.list(Cells::Occupied);
    cells.keepIf([&](RowCol cell) { return isWanted(grid[cell].value); });
    return cells;
}

std::vector<Figure> findAnimals(const Grid& grid) {
    std::vector<Figure> animals = findFigures(grid, findCells(grid, Level::isAnimalBubble), ANIMAL_SHAPES);
    // A stray cell beside a hexagon of its kind can pass as a Single, and is refused only here.
    for (const Figure& animal : animals) {
        if (const auto twin = findTwinNear(grid, animal, 1))
            refuseCell(*twin, "is part of a broken footprint");
    }
    return animals;
}

std::vector<Figure> findBosses(const Grid& grid, int clearRings) {
    std::vector<Figure> bosses = findFigures(grid, findCells(grid, Level::isBossBubble), BOSS_SHAPES);
    for (const Figure& boss : bosses) {
        if (const auto twin = findTwinNear(grid, boss, clearRings))
            refuseCell(*twin, "is too close to another boss");
    }
    return bosses;
}

void refuseCell(RowCol cell, std::string_view fault) {
    throw BakeError(fmt::format("row {}, column {} {}", cell.row, cell.col, fault));
}

}  // namespace hexwick::bake::levels
