// The shots that an item or fever time pushed out of the launcher's slots, hidden until a refill takes
// them again, the last first. They stay children of the launcher, which owns the stack.
#pragma once

#include <vector>

#include "app/play/Piece.h"

namespace hexwick {

class RestoreBubbleTable {
public:
    void add(Piece& shot) {
        shot.setVisible(false);
        stack.emplace_back(shot);
    }

    /// Null when it is empty.
    Piece* get() {
        if (stack.empty()) return nullptr;
        Piece* top = stack.back();
        stack.pop_back();
        return top;
    }

private:
    std::vector<Handle<Piece>> stack;
};

}  // namespace hexwick
