// The two feels of a button. Both shrink under the finger, spring back when it leaves, click after a bounce
// and then refuse touches for a moment. The jelly one also wobbles while it waits. Subclasses add the
// pictures, and `setTouchEnabled` switches a button off and on.
#pragma once

#include "app/views/button/ButtonTouch.h"
#include "engine/scene/Node.h"

namespace hexwick {

class ButtonBase : public Node {
public:
    bool onTouchEvent(const Touch& touch) override;

    /// The lock-out, from the lift of the finger until a while after the bounce.
    bool isOnClick() const { return sequenceReleaseClick.isRunning(); }

protected:
    struct Feel {
        double lockTime;  ///< After the bounce.
        bool wobbles = false;
        bool firstClick = false;
    };

    ButtonBase(Callback onClick, Feel feel);

private:
    void douDongAnimation();
    void onClickAnimation();
    void cancelClickAnimation();
    void releaseClickAnimation();

    Callback onClick;
    Feel feel;
    ButtonTouch finger;
    ActionHandle myRepeat;
    ActionHandle sequenceOnClick;
    ActionHandle sequenceCancelClick;
    ActionHandle sequenceReleaseClick;
};

class ButtonBaseGuoDong : public ButtonBase {
public:
    /// With `firstClick` it clicks as the finger is lifted, before the bounce.
    explicit ButtonBaseGuoDong(Callback onClick, bool firstClick = false);
};

class ButtonBaseSmall : public ButtonBase {
public:
    /// It always clicks after the bounce; the flag is there so that both bases are built alike.
    explicit ButtonBaseSmall(Callback onClick, bool firstClick = false);
};

}  // namespace hexwick
