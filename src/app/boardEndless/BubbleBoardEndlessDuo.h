// One wheel of the duo rush: a rudder that also turns by itself, to a pattern of speeds.
#pragma once

#include "app/boardEndless/Generators.h"
#include "app/boards/BubbleBoardSaveDuo.h"

namespace hexwick {

class BubbleBoardEndlessDuo final : public BubbleBoardSaveDuo {
public:
    BubbleBoardEndlessDuo(PlayScene& scene, const GeneratedDuoLevel& level);

    /// The hub fades out first.
    double removeAnimation() override;

private:
    void onMoveUpdate(double dt) override;
    void resetSpeed();

    SpeedPattern speedTable;
    std::size_t speedIndex = 0;
    SpeedSegment segment;  ///< The running one, with its present speed and the time that it has left.
};

}  // namespace hexwick
