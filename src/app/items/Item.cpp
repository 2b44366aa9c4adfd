/*
 * Turns an item type into a newly made piece that the caller owns, with one case for each concrete
 * item class.
 */
#include "app/items/Item.h"

#include <stdexcept>

#include "app/items/ItemBaiDa.h"
#include "app/items/ItemDianCi.h"
#include "app/items/ItemTongSe.h"
#include "app/items/ItemYuLei.h"
#include "app/items/ItemZhaDan.h"

namespace hexwick {

std::unique_ptr<Piece> Item::make(ItemType type) {
    switch (type) {
        case ItemType::BAIDA: return std::make_unique<ItemBaiDa>();
        case ItemType::ZHADAN: return std::make_unique<ItemZhaDan>();
        case ItemType::YULEI: return std::make_unique<ItemYuLei>();
        case ItemType::TONGSE: return std::make_unique<ItemTongSe>();
        case ItemType::DIANCI: return std::make_unique<ItemDianCi>();
    }
    // Reached only by a value outside the five cases, such as a stray number cast to ItemType.
    throw std::invalid_argument("there is no such play item");
}

}  // namespace hexwick
