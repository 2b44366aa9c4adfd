// Anything on a scene's pop-up stack. It has no size, so its parts are placed from its centre. A child of
// the scene, which opens it and says what its closing leads to.
//
// A card has exactly one outcome: only while it rests does it answer its buttons or the back key.
#pragma once

#include "engine/scene/Node.h"

namespace hexwick {

class PopUp : public Node {
public:
    /// What follows when it has left by its close button or the back key, besides its removal.
    void setCloseFunc(Callback value) { closeFunc = std::move(value); }

    /// The close button, and the back key.
    void close() { leave(closeFunc); }
    virtual void onBackKey() { close(); }

    bool isResting() const { return state == State::Resting; }

protected:
    enum class State { Entering, Resting, Leaving };

    /// Leaves, unless it is not at rest; it is then removed, and `then` is called.
    void leave(Callback then);

    /// Does what follows its close, but stays where it is: for a card that goes with its scene.
    void closeInPlace();

    /// For a button: `action`, but only while the card rests and no other has opened over it. A click comes
    /// a moment after its touch, and much can happen in between.
    Callback whileResting(Callback action);

    /// The way out. Without a movement it is gone at once.
    virtual void nodeCloseAnimation(const Callback& onComplete) { onComplete(); }

    State state = State::Resting;

private:
    bool isCovered() const;

    Callback closeFunc;
};

}  // namespace hexwick
