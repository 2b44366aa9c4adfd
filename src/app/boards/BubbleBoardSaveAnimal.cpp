/*
 * Each occupied animal cell that no animal has claimed yet becomes the seed of a new one, and the
 * map then leads from every covered cell to its animal. Freeing an animal removes its cells from
 * the map, raises the count and holds back scrolling until the animation has ended.
 */
#include "app/boards/BubbleBoardSaveAnimal.h"

#include <algorithm>

#include "app/creatures/AnimalBubble.h"

namespace hexwick {
namespace {

/// Even on the wider sliding board, an animal of several cells lies within the usual columns.
bool isWithinStandardColumns(RowCol cell) {
    // Even rows have one place fewer than odd ones, so their last usual column is BUBBLE_MAX_COL -
    // 1.
    return cell.col <= (isOddRow(cell.row) ? BUBBLE_MAX_COL : BUBBLE_MAX_COL - 1);
}

}  // namespace

void BubbleBoardSaveAnimal::initialGoal() {
    for (const RowCol cell : gameTable.list(Cells::Occupied)) {
        if (Level::isAnimalBubble(gameTable[cell].value) && !getAnimal(cell)) addAnimal(cell);
    }
}

/// Takes the largest shape that the cells of this code fill.
void BubbleBoardSaveAnimal::addAnimal(RowCol first) {
    const BubbleTypeCode kind = gameTable[first].value;
    const auto fits = [&](Footprint shape) {
        const RowColTable cells = getFootprintCells(shape, first);
        return isFilledWith(cells, kind) && std::ranges::all_of(cells, isWithinStandardColumns);
    };
    // The order decides: the search stops at the first shape that fits, so a smaller shape placed
    // earlier would win over the hexagon. If none fits, the seed cell alone becomes the animal.
    constexpr std::array SHAPES{Footprint::Hexagon, Footprint::PointUp, Footprint::PointDown};
    const auto* const found = std::ranges::find_if(SHAPES, fits);
    const Footprint shape = found == SHAPES.end() ? Footprint::Single : *found;
    AnimalBubble& animal = batch.add<AnimalBubble>({.z = 1}, kind, shape, first, gameTable);
    for (const RowCol cell : animal.getAnimalTable()) animalOf[cell] = animal;
}

AnimalBubble* BubbleBoardSaveAnimal::getAnimal(RowCol cell) const {
    const auto found = animalOf.find(cell);
    return found == animalOf.end() ? nullptr : found->second.get();
}

RowColTable BubbleBoardSaveAnimal::getAnimalCells(RowCol cell) const {
    const AnimalBubble* animal = getAnimal(cell);
    // A cell without an animal gives an empty table, so callers need no null check.
    return animal ? animal->getAnimalTable() : RowColTable{};
}

void BubbleBoardSaveAnimal::removeAnimal(RowCol cell) {
    AnimalBubble* animal = getAnimal(cell);
    if (!animal) return;
    // The entries go before the animation starts. When further cells of the same animal fall, the
    // lookup finds nothing and the rescue is not counted twice.
    for (const RowCol covered : animal->getAnimalTable()) animalOf.erase(covered);
    ++rescued;
    setFlag(BoardFlag::MOVEDOWNLOCK, true);
    animal->startRemoveAnimation(scene, [this] { setFlag(BoardFlag::MOVEDOWNLOCK, false); });
    updateGoal();
}

}  // namespace hexwick
