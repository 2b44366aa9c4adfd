// What every kind of bubble shares: its look by code, and the pop with its sound.
#pragma once

#include "app/play/Piece.h"

namespace hexwick {

class BubbleBase : public Piece {
public:
    /// Swells, and pops.
    void onRemoveAnimation(PlayScene& scene, bool withScore) override;

protected:
    static constexpr int COVER_ZORDER = 5;
    static constexpr int CREATURE_ZORDER = 10;

    explicit BubbleBase(BubbleTypeCode code);

    /// Lays a picture over the middle of the body.
    Sprite& addCover(std::string_view picture) { return add<Sprite>({.at = getSize().center()}, picture); }

    /// Plays frames 1 to `frames` of an effect beside it in the batch, where it stands.
    Sprite& playInPlace(const char* animation, int frames, double duration, int zorder);

    /// Gives the body the look of a plain colour.
    void showColor(BubbleTypeCode color);

    void popWithoutSwell(PlayScene& scene, bool withScore);
    static Action swell();
};

}  // namespace hexwick
