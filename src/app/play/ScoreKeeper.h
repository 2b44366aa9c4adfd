// What the board, its pieces and the result cards may ask of the level's score keeper.
#pragma once

#include "engine/core/Geometry.h"

namespace hexwick {

/// The figures of a play so far.
struct PlayTally {
    int currentScore = 0;
    int currentStar = 0;
    int currentTarget = 0;
    int useBubble = 0;     ///< Shots fired.
    bool useItem = false;  ///< An item, a booster or a continue was used.
};

class ScoreKeeper {
public:
    virtual const PlayTally& getTally() const = 0;

    /// The points of a popped bubble, shown at a screen point.
    virtual void addScore(int points, Vec2 at) = 0;

    virtual int getComboCount() const = 0;
    /// One more bursting shot in a row, or the end of the row.
    virtual void updateComboCount(bool add) = 0;

    /// Reads the goal from the board, and ends the level when it is reached.
    virtual void updateTarget() = 0;
    virtual bool isTargetComplete() const = 0;

    /// The shots not yet loaded into the launcher.
    virtual int getBubbleAmount() const = 0;
    virtual void changeBubbleAmount(int by) = 0;

    /// Only a play against the clock has anything to add to.
    virtual void addTime(double /*seconds*/) {}

protected:
    ~ScoreKeeper() = default;
};

}  // namespace hexwick
