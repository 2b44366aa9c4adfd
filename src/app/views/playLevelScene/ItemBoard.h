// The panel of play items that slides up from the bottom of the screen. Its buttons work only while it
// stands fully open. Owned by the shot control.
#pragma once

#include <vector>

#include "engine/scene/Node.h"

namespace hexwick {

class HudScene;

class ItemBoard final : public Node {
public:
    explicit ItemBoard(HudScene& scene);

    /// Where its toggle button belongs.
    static Vec2 getTogglePosition();

    /// Opens it if it is closed, and closes it if it is open.
    void useItemBoard();
    void closeItemBoardAnimation();

private:
    void openItemBoardAnimation();
    void slideTo(double y, Callback onArrival);
    void setButtonEnabled(bool enable);

    std::vector<Handle<Node>> buttons;
    bool isWantedOpen = false;
};

}  // namespace hexwick
