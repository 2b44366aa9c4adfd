// What every kind of bubble shares: its look by code, and the pop with its sound.
#pragma once

#include "app/play/Piece.h"

namespace hexwick {

class BubbleBase : public Piece {
public:
    /// Swells, and pops.
    void onRemoveAnimation(PlayScene& scene, bool withScore) override;

protected:
    explicit BubbleBase(BubbleTypeCode code);

    /// Gives the body the look of a plain colour.
    void showColor(BubbleTypeCode color);

    void popWithoutSwell(PlayScene& scene, bool withScore);
    static Action swell();
};

}  // namespace hexwick
