// The rudder: a wheel of bubbles that hangs on its hub and turns about it. The goal is to clear the six
// cells around the hub.
#pragma once

#include "app/boards/FrameBoard.h"

namespace hexwick {

class BubbleBoardSaveDuo : public FrameBoard {
public:
    /// `constantRotation` is in degrees a second, clockwise.
    BubbleBoardSaveDuo(const LevelDataTable& record, PlayScene& scene, double constantRotation = 0);

    void initialBoard() final;
    int checkTarget() const final;

private:
    void beforeAddBubble(const Piece& shot) final;

    Layout layout;
};

class BubbleBoardSaveDuoConstant final : public BubbleBoardSaveDuo {
public:
    BubbleBoardSaveDuoConstant(const LevelDataTable& record, PlayScene& scene);
};

}  // namespace hexwick
