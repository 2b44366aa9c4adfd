// The whirlpool. It swallows every shot that touches it, faster each time, and is gone after three. It never
// falls or scores.
#pragma once

#include "app/bubbles/BubbleBase.h"

namespace hexwick {

class BubbleXuanWo final : public BubbleBase {
public:
    explicit BubbleXuanWo(BubbleTypeCode code);

    int getZorder() const override { return CREATURE_ZORDER; }
    bool onHitted(PlayScene& scene, Piece& shot) override;
    void onRemoveAnimation(PlayScene& /*scene*/, bool /*withScore*/) override { leave(); }
    void onDrop(PlayScene& /*scene*/, DropDirection /*direction*/) override { leave(); }

private:
    double getRotateTime() const;
    void setMyRotation();
    void absorbAnimation(PlayScene& scene, Piece& shot);
    void onOrbitEnded(PlayScene& scene);
    void leave();

    int hit = 0;
    int orbiting = 0;
    bool removeFlag = false;
    ActionHandle spin;
};

}  // namespace hexwick
