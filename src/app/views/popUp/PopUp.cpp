/*
 * Runs the way out of a pop-up as a one-way change of state: leave() works only from Resting, so a
 * second press or a back key during the closing movement is ignored and the outcome is called
 * once.
 */
#include "app/views/popUp/PopUp.h"

namespace hexwick {

void PopUp::leave(Callback then) {
    if (!isResting()) return;
    state = State::Leaving;
    nodeCloseAnimation([this, then = std::move(then)] {
        remove();
        if (then) then();
    });
}

void PopUp::closeInPlace() {
    state = State::Leaving;
    if (closeFunc) closeFunc();
}

Callback PopUp::whileResting(Callback action) {
    return [this, action = std::move(action)] {
        if (isResting() && !isCovered()) action();
    };
}

// Goes from the parent's last child back to this one, so only pop-ups that come later in the list
// count. It needs a parent, and the walk ends because this pop-up is among that parent's children.
bool PopUp::isCovered() const {
    const auto& siblings = getParent()->getChildren();
    for (auto sibling = siblings.rbegin(); sibling->get() != this; ++sibling) {
        if (dynamic_cast<const PopUp*>(sibling->get())) return true;
    }
    return false;
}

}  // namespace hexwick
