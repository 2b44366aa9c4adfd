// The boosters of a start card, three to a page between two arrows and two lines. Its origin is the
// middle of the strip. Owned by the card.
#pragma once

#include <span>
#include <vector>

#include "app/data/BoosterTable.h"
#include "app/data/PlayedLevel.h"
#include "engine/scene/Node.h"

namespace hexwick {

class ButtonBoosterItem;
class SceneHost;

class BoosterStrip final : public Node {
public:
    /// Its upper line lies over the edge of the card's picture.
    static constexpr int ZORDER = 11;

    BoosterStrip(SceneHost& scene, PlayedLevel level, std::span<const Goods> boosters);

    /// What the boosters are chosen, or bought, for.
    PlayedLevel getLevel() const { return level; }

    /// Spends one of each chosen booster, and answers which. The caller saves.
    BoosterTable useBoosterItem() const;

private:
    PlayedLevel level;

    /// Not handles: a start card asks for the choice as it is removed, when handles are already empty.
    std::vector<const ButtonBoosterItem*> gameBoosterItemButtons;
};

}  // namespace hexwick
