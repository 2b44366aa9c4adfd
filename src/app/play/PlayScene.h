// The level in play, as the board and its pieces see it. The play scenes implement it.
#pragma once

#include <memory>

#include "app/play/PlayBoard.h"
#include "app/play/ScoreKeeper.h"

namespace hexwick {

/// Where the top bar shows the goal, and where what has been won flies to.
inline Vec2 getGoalIconPosition() {
    return {30, screenSize().height - 30};
}

class Launcher {
public:
    /// Recolours the loaded bubbles whose colour has left the board.
    virtual void checkShootBubble() = 0;
    /// Pops `count` loaded bubbles, the last first.
    virtual void removeBubbleInShootBox(int count) = 0;

protected:
    ~Launcher() = default;
};

class Shots {
public:
    /// The shot flies no further. It stays where it is, a child of the shot control.
    virtual void removeShootingBubble(const Piece& shot) = 0;
    virtual void destroyAllShootingBubble() = 0;

protected:
    ~Shots() = default;
};

class DropField {
public:
    /// Lets a bubble fall from a screen point.
    virtual void addBubbleToPhysicalWorld(std::unique_ptr<Piece> bubble, Vec2 at,
                                          DropDirection direction) = 0;

protected:
    ~DropField() = default;
};

class PlayScene {
public:
    /// A rush has none before its first board and between two. An effect that outlasts the call that
    /// began it keeps a Handle to its own board, so that it never reaches the next one.
    virtual PlayBoard* getBoard() const = 0;

    virtual ScoreKeeper& getScore() const = 0;
    virtual Launcher& getLauncher() const = 0;
    virtual Shots& getShots() const = 0;
    virtual DropField& getDropField() const = 0;

    /// The scene itself, for effects above the board.
    virtual Node& getNode() = 0;

    /// Fever time.
    virtual bool isHeroMode() const = 0;
    /// In a play against the clock that has no result yet.
    virtual bool canGainTime() const { return false; }

    /// Aiming, swapping and the item panel.
    virtual void setAllTouchEnabled(bool enable) = 0;

protected:
    ~PlayScene() = default;
};

/// Lifts a node off the board and onto the scene, where it stays on the screen, and ends its actions.
inline void liftOntoScene(Node& node, PlayScene& scene, int z) {
    const Vec2 place = node.getWorldPosition();
    node.stopAllActions();
    scene.getNode().addChild(detach(node), {.at = place, .z = z});
}

}  // namespace hexwick
