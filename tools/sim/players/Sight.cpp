/*
 * Turns the running scene into sets of cells, once, when a Sight is built. The Window comes first,
 * since the later steps turn cells into its spots; then the occupied cells are sorted by colour,
 * cover and kind, and roots, goal and launcher follow. seeRoots also needs the ceiling, which the
 * initialisers have set by then. Of the board's cells only those in the window get in, and a
 * Forecast works from the result without the scene.
 */
#include "sim/players/Sight.h"

#include "app/boards/BubbleBoardCleanTop.h"
#include "app/creatures/BigBossBubble.h"
#include "app/creatures/BossBubble.h"
#include "app/views/playLevelScene/ControlItem.h"
#include "app/views/playLevelScene/HudScene.h"

namespace hexwick::sim {
namespace {

/// A bubble whose centre is nearer to the top of the screen than this is hidden by the top bar.
constexpr double HIDDEN_BAND = BUBBLE_TOP_POSITION_OFF;

int findFirstRowInView(const BubbleBoard& board) {
    // One row above the frame is taken in too, but none before the first: a frame from row 5 gives
    // 4, and one from row 1 gives 1.
    if (const auto box = board.getFrameBox()) return std::max(1, box->firstRow - 1);
    int row = 1;
    while (board.getScreenPosition({row, 1}).y > screenSize().height - HIDDEN_BAND) ++row;
    return row;
}

CellSet* findKind(Sight& sight, BubbleTypeCode type) {
    if (Level::isAnimalBubble(type)) return &sight.animals;
    switch (type) {
        case Level::BUBBLE_SPE_DUO: return &sight.hub;
        case Level::BUBBLE_SPE_MUBAN: return &sight.planks;
        case Level::BUBBLE_SPE_DU: return &sight.poison;
        case Level::BUBBLE_SPE_CAISE: return &sight.chameleons;
        case Level::BUBBLE_SPE_DIANCI: return &sight.electric;
        case Level::BUBBLE_SPE_HETUN: return &sight.puffers;
        case Level::BUBBLE_SPE_XUANWO: return &sight.whirlpools;
        case Level::BUBBLE_SPE_WUZEI:
        case Level::BUBBLE_SPE_PEARL: return &sight.pests;
        default: return nullptr;
    }
}

void seeCell(Sight& sight, Spot spot, const GameTableCell& cell) {
    Position& position = sight.position;
    // Comes before the early returns, as a hidden bubble still fills its cell and can hold others
    // up. Under a starfish or a cloud nothing else is noted.
    position.occupied.add(spot);
    if (cell.attach) return sight.starfish.add(spot);
    if (Level::isYunBubble(cell.value)) return position.clouds.add(spot);

    const Piece& bubble = *cell.bubble;
    // A frozen bubble goes into both its colour and `frozen`; Forecast::findGroup takes the frozen
    // ones out again.
    if (Level::isNormalBubble(bubble.getRealValue())) position.getColor(bubble.getRealValue()).add(spot);
    if (Level::isIceBubble(cell.value)) position.frozen.add(spot);
    if (Level::isHardBubble(bubble.getType()) && bubble.isCovered()) position.shells.add(spot);
    if (CellSet* kind = findKind(sight, bubble.getType())) kind->add(spot);
}

void seeRoots(Sight& sight, const BubbleBoard& board) {
    const Window& window = sight.window;
    const CellBox& box = window.getBox();
    sight.roots = window.toSet(board.getRootTable());
    if (!sight.ceiling) return;
    const CellSet firstRow =
        window.toSet(board.getGameBoard().list({box.firstRow, box.firstRow, 1, box.lastCol}, Cells::Any));
    // Empty cells may be among these; Forecast::dropLoose keeps only the occupied ones.
    sight.roots |= firstRow;
    if (*sight.ceiling <= screenSize().height - HIDDEN_BAND) sight.ceilingCells = firstRow;
}

void seeGoal(Sight& sight, BubbleBoard& board) {
    const Window& window = sight.window;
    if (const auto* top = dynamic_cast<const BubbleBoardCleanTop*>(&board)) {
        sight.topTargets = window.toSet(board.getGameBoard().list(top->getTargetCells(), Cells::Any));
        return;
    }
    const auto seeBoss = [&](const auto& boss, int health) {
        const CellSet cells = window.toSet(boss.getBossBubbleTable());
        if (!cells.isEmpty()) sight.bosses.push_back({cells, boss.getBossBubbleValue(), health});
    };
    for (const auto& child : board.getBatch().getChildren()) {
        // With a health of 1, the first hit finishes it in Forecast::hurt.
        if (const auto* monster = dynamic_cast<const BossBubble*>(child.get())) seeBoss(*monster, 1);
        if (const auto* boss = dynamic_cast<const BigBossBubble*>(child.get()))
            seeBoss(*boss, boss->getHeath());
    }
}

Ball seeBall(const Piece& shot) {
    return shot.isItem() ? Ball{.item = shot.getItemType()} : Ball{.color = shot.getValue()};
}

void seeLauncher(Sight& sight, const BubbleShooter& launcher) {
    sight.loaded = seeBall(*launcher.getShootBubble());
    if (const Piece* second = launcher.getShootBubble(1)) sight.reserve = seeBall(*second);
    // Only two different colours are worth a swap: with red loaded and red in reserve, or with an
    // item in either place, this is false.
    sight.canSwap =
        sight.reserve && !sight.reserve->item && !sight.loaded.item && sight.reserve != sight.loaded;
}

}  // namespace

Sight::Sight(const HudScene& scene, Pose pace)
    : window(scene.board->getGameBoard(), findFirstRowInView(*scene.board)),
      pose{scene.board->getBatch().getPosition(), scene.board->getBatch().getRotation()},
      pace(pace),
      ceiling(scene.board->getTopPosition()) {
    const Grid& grid = scene.board->getGameBoard();
    for (const RowCol cell : grid.list(window.getBox(), Cells::Occupied)) {
        seeCell(*this, window.toSpot(cell), grid[cell]);
    }
    seeRoots(*this, *scene.board);
    seeGoal(*this, *scene.board);
    seeLauncher(*this, scene.controlItem->getBubbleShooter());
}

// The present pace is taken to last: from a rotation of 10, at a pace of 20 a second, half a
// second ahead gives 20.
Transform Sight::foresee(double seconds) const {
    return Transform::placing(pose.position + pace.position * seconds,
                              pose.rotation + pace.rotation * seconds, {1, 1});
}

}  // namespace hexwick::sim
