// A play item: a shot with a rule of its own. None stays in a cell after it has landed.
#pragma once

#include "app/play/Piece.h"

namespace hexwick {

class ItemBase : public Piece {
public:
    std::optional<ItemType> getItemType() const final { return static_cast<ItemType>(getType()); }

protected:
    explicit ItemBase(ItemType itemType);
};

}  // namespace hexwick
