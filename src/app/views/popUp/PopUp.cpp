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

Callback PopUp::whileResting(Callback action) {
    return [this, action = std::move(action)] {
        if (isResting()) action();
    };
}

}  // namespace hexwick
