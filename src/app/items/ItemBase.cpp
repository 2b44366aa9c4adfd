/*
 * Gives a play item the piece type and the picture that go with its item type.
 */
#include "app/items/ItemBase.h"

#include <string>

#include "app/data/Goods.h"

namespace hexwick {
namespace {

std::string getItemFrame(ItemType type) {
    // Item types count from 1 and the table from 0: type 1 reads entry 0.
    const Goods goods = PLAY_ITEMS.at(static_cast<std::size_t>(type) - 1);
    return "item_" + std::string(GoodsType[goods].Name) + ".png";
}

}  // namespace

ItemBase::ItemBase(ItemType itemType)
    : Piece(static_cast<BubbleTypeCode>(itemType), getItemFrame(itemType)) {}

}  // namespace hexwick
