// The bubbles that have left their cells and wait to be seen off: three removal queues that each pop one
// a frame, and the drops, which go together once those are empty. Owned by a BubbleBoard.
#pragma once

#include <array>
#include <deque>
#include <functional>
#include <vector>

#include "app/play/Piece.h"

namespace hexwick {

class BoardQueues {
public:
    void addRemoval(Piece& bubble, RemoveQueue queue);
    void addDrop(Piece& bubble, DropDirection direction) { myDropTable.push_back({bubble, direction}); }

    /// While this is off the drops wait.
    void setDropFlag(bool on) { dropFlag = on; }
    bool getDropFlag() const { return dropFlag; }

    /// One frame. `onPopped` hears of each bubble whose removal animation has just begun.
    void play(PlayScene& scene, const std::function<void(RowCol)>& onPopped);

    bool isEmpty() const { return !isRemoving() && myDropTable.empty(); }

private:
    struct Drop {
        Handle<Piece> bubble;
        DropDirection direction;
    };

    bool isRemoving() const;
    void playDrops(PlayScene& scene);

    std::array<std::deque<Handle<Piece>>, 3> removals;  ///< By RemoveQueue.
    std::vector<Drop> myDropTable;
    bool dropFlag = true;
};

}  // namespace hexwick
