// The endless menu: a row for each rush, which leads to its start card.
#pragma once

#include "app/scenes/BaseScene.h"
#include "app/utils/SceneParams.h"

namespace hexwick {

class EndlessScene final : public BaseScene {
public:
    explicit EndlessScene(const EndlessSceneParams& params);

    void chooseLevelPopUpStart(EndlessMode mode);

private:
    void setUpList();
    void sceneClose() override;
};

}  // namespace hexwick
