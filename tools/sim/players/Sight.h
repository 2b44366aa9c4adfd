// All that a player knows when it aims: what the screen shows. A cloud or a starfish hides its colour, the
// rows above the screen are not in it, and of the board's motion it holds only the present pace.
#pragma once

#include <optional>
#include <vector>

#include "app/play/Piece.h"
#include "sim/players/Window.h"

namespace hexwick {
class HudScene;
}

namespace hexwick::sim {

/// What a turn can change.
struct Position {
    CellSet occupied;
    std::array<CellSet, BUBBLE_TOTAL_TYPE> colors;  ///< Where each is to be seen, under ice too.
    CellSet shells;
    CellSet frozen;
    CellSet clouds;
    CellSet startled;  ///< The cells of the bosses that have been touched, and so have a new colour.

    CellSet& getColor(BubbleTypeCode color) { return colors.at(indexOf(color)); }
    const CellSet& getColor(BubbleTypeCode color) const { return colors.at(indexOf(color)); }

private:
    static std::size_t indexOf(BubbleTypeCode color) {
        return static_cast<std::size_t>(color - Level::BUBBLE_HONG);
    }
};

/// A sea monster or a big boss.
struct SeenBoss {
    CellSet cells;
    BubbleTypeCode color;
    int health;
};

/// A shot in the launcher: a colour, or an item.
struct Ball {
    BubbleTypeCode color = Level::BUBBLE_NULL;
    std::optional<ItemType> item{};

    bool operator==(const Ball&) const = default;
};

/// Where the board's batch is on the screen, or how much that changes in a second.
struct Pose {
    Vec2 position;
    double rotation = 0;
};

struct Sight {
    /// The scene has a board and a loaded launcher.
    Sight(const HudScene& scene, Pose pace);

    /// From the board to the screen, that many seconds from now.
    Transform foresee(double seconds) const;

    Window window;
    Position position;
    Pose pose;
    Pose pace;
    std::optional<double> ceiling;  ///< On the screen or above it. A floating board has none.

    /// What holds the rest up. The highest row in view counts, when the board goes on above it.
    CellSet roots;
    CellSet ceilingCells;
    CellSet topTargets;
    CellSet hub;
    CellSet animals;
    std::vector<SeenBoss> bosses;

    CellSet planks;
    CellSet poison;
    CellSet chameleons;
    CellSet electric;
    CellSet puffers;
    CellSet whirlpools;
    CellSet starfish;
    CellSet pests;  ///< Squids and clams.

    Ball loaded;
    std::optional<Ball> reserve;
    bool canSwap = false;
};

}  // namespace hexwick::sim
