/*
 * Checks one level record and throws at the first rule it breaks. LevelChecker lays the record out
 * on a grid, and the checks for its type and goal fill in what the later ones read: checkSliding
 * the width of the top row, the others the figures. With these, check makes sure that no bubble
 * hangs loose and that the target is neither met at the start nor out of reach.
 */
#include "bake/levels/LevelChecks.h"

#include <algorithm>

#include <fmt/core.h>

#include "app/boards/Frame.h"
#include "bake/core/Files.h"
#include "bake/levels/EdgeLines.h"
#include "bake/levels/Figures.h"
#include "bake/levels/Reach.h"

namespace hexwick::bake::levels {
namespace {

using Goal = LevelTypeNumber;

/// A beaten boss flings away the ring that touches it.
constexpr int DEATH_RINGS = 1;

bool isHub(BubbleTypeCode code) {
    return code == Level::BUBBLE_SPE_DUO;
}

class LevelChecker {
public:
    explicit LevelChecker(const LevelDataTable& record)
        : record(record),
          goal(Level::getLevelTypeNumber(record.levelType)),
          grid(layOut(record.gameBubbleTable)) {}

    // Order matters: listRoots and countGoal read width and figures, so the checks that set them
    // come before the search for loose bubbles and checkTarget.
    void check() {
        checkStars();
        checkPiecesSuitGoal();
        if (Level::isCleanMoveLevel(record.levelType) || Level::isSaveMoveLevel(record.levelType))
            checkSliding();
        if (goal == Goal::SaveAnimal) figures = findAnimals(grid);
        if (goal == Goal::Rotating) checkWheel();
        if (goal == Goal::DefeatBoss) checkMonsters();
        if (goal == Goal::BigBoss) checkBigBosses();
        if (const RowColTable loose = grid.findUnrooted(listRoots()); !loose.isEmpty()) {
            refuseCell(loose[0], "hangs on nothing");
        }
        checkTarget();
    }

private:
    void checkStars() const {
        // Finds a star that is no higher than the one before it, so 100, 200, 200 is refused as
        // well as 200, 100, 300.
        if (std::ranges::adjacent_find(record.starTable, std::greater_equal{}) != record.starTable.end()) {
            throw BakeError("the stars don't rise");
        }
    }

    bool hasBosses() const { return goal == Goal::DefeatBoss || goal == Goal::BigBoss; }

    void checkPiecesSuitGoal() const {
        for (const RowCol cell : grid.list(Cells::Occupied)) {
            const BubbleTypeCode code = grid[cell].value;
            if ((Level::isAnimalBubble(code) && goal != Goal::SaveAnimal) ||
                (isHub(code) && goal != Goal::Rotating) || (Level::isBossBubble(code) && !hasBosses())) {
                refuseCell(cell, "belongs to another goal");
            }
            if (code == Level::BUBBLE_SPE_HAIXING && goal == Goal::Rotating)
                refuseCell(cell, "could walk up to the hub, where only a blast would remove it");
        }
    }

    /// A sliding board is as wide as the run that opens its first row.
    void checkSliding() {
        // Bubbles in columns 1, 2, 3 and 5 of the first row give a width of 3, and the one in
        // column 5 is refused below.
        width = 0;
        while (grid.isOccupied({1, width + 1})) ++width;
        if (width == 0 || width == BUBBLE_MAX_COL)
            throw BakeError("the first row gives the board no room to slide");
        const Grid narrow(BUBBLE_MAX_ROW, width);
        for (const RowCol cell : grid.list(Cells::Occupied)) {
            if (!narrow.contains(cell))
                refuseCell(cell, "is outside the board, which is as wide as its first row");
        }
    }

    void checkWheel() {
        const RowColTable hubs = findCells(grid, isHub);
        if (hubs.isEmpty()) throw BakeError("the hub is missing");
        if (hubs.getLength() > 1) refuseCell(hubs[1], "is a second hub");
        checkWheelClearsEdges(grid, hubs[0]);
        // One figure makes countGoal return 0 or 1, so only a target of 1 can pass checkTarget.
        figures = {{Footprint::Single, hubs}};
    }

    void checkMonsters() {
        figures = findBosses(grid, DEATH_RINGS);
        for (const Figure& monster : figures) {
            // findBosses also accepts triangles, which only big bosses may have.
            if (monster.shape != Footprint::Hexagon) refuseCell(monster.cells[0], "must start a hexagon");
        }
    }

    void checkBigBosses() {
        const BossDataRow* fight = BossData::getAllBossTable(BossData::getBossIndex(record.level));
        if (!fight) throw BakeError("the boss row is missing from BossData");
        int rings = DEATH_RINGS;
        // The widest spell sets the clearance: sizes 0 and 2 give 2 rings, while 0 alone leaves 1.
        for (const BossSpell& spell : fight->SpellTable) rings = std::max(rings, spell.Params.size);
        figures = findBosses(grid, rings);
        const auto hasItsShape = [](const Figure& boss, const BossEntry& entry) {
            return (boss.shape == Footprint::Hexagon) == BossData::isHexgonBoss(entry.BossType);
        };
        // Pairs the figures in reading order with the entries in table order, so the two orders
        // must agree where shapes differ.
        if (!std::ranges::equal(figures, fight->BossTable, hasItsShape)) {
            throw BakeError("the bosses differ in number or shape from their boss row");
        }
        checkBossClearsEdges(grid, Frame::getCenterBubble(record.gameBubbleTable), *fight);
    }

    RowColTable listRoots() const {
        const bool isFloating = goal == Goal::Rotating || goal == Goal::BigBoss;
        // A floating board doesn't hang from its top row, so its hub or bosses are its only roots.
        RowColTable roots = isFloating ? RowColTable{} : grid.list(getTopRow(), Cells::Any);
        // Animals hold nothing up; they must hang from the top row like other bubbles.
        if (goal == Goal::SaveAnimal) return roots;
        for (const Figure& figure : figures) roots.addTable(figure.cells);
        return roots;
    }

    CellBox getTopRow() const { return {1, 1, 1, width}; }

    /// The goal count that the game would show for a later state of the board.
    int countGoal(const Grid& state) const {
        if (goal == Goal::CleanTop) return state.list(getTopRow(), Cells::Empty).getLength();
        return static_cast<int>(std::ranges::count_if(figures, [&](const Figure& figure) {
            const RowCol first = figure.cells[0];
            // The hub counts once no bubble is left around it, any other figure once its first
            // cell is empty.
            return goal == Goal::Rotating ? state.getAroundTableOne(first, Cells::Occupied).isEmpty()
                                          : !state.isOccupied(first);
        }));
    }

    void checkTarget() const {
        // The count is never below 0, so a target of 0 is refused here.
        if (countGoal(grid) >= record.levelTarget) throw BakeError("the target is already met");
        const int most = countGoal(clearWithinReach(grid, listRoots()));
        if (most < record.levelTarget) {
            throw BakeError(fmt::format("the target is out of reach: {} at most", most));
        }
    }

    const LevelDataTable& record;
    Goal goal;
    Grid grid;
    // The full board, unless checkSliding narrows it.
    int width = BUBBLE_MAX_COL;
    std::vector<Figure> figures;  ///< What the goal is about: the animals, the bosses or the hub.
};

}  // namespace

void checkLevel(const LevelDataTable& record) {
    LevelChecker(record).check();
}

}  // namespace hexwick::bake::levels
