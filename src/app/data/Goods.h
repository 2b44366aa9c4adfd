// Everything the player can own: two currencies, five play items and six boosters.
#pragma once

#include <array>
#include <string_view>

#include "app/data/Tables.h"
#include "app/string/LangEx.h"

namespace hexwick {

enum class GoodsKind { Currency = 1, PlayItem, BoosterItem };

enum class Goods {
    COIN,
    DIAMOND,
    BAIDA,
    ZHADAN,
    YULEI,
    TONGSE,
    DIANCI,
    MIAOZHUNXIAN,
    SANQIU,
    JIAWU,
    JINZHANGYU,
    DUNZHANGYU,
    XINGYUNZHANGYU,
};

struct GoodsRow {
    std::string_view Name;  ///< The word in the saved game, in picture names and in reports.
    GoodsKind Kind;
    Phrase PrintName;
    int Index = 0;  ///< Its place, from 1, among the play items or among the boosters.
    int UnlockLevel = 0;
};

inline constexpr EnumTable<Goods, GoodsRow, 13> GoodsType{{{
    {"COIN", GoodsKind::Currency, "Coin"},
    {"DIAMOND", GoodsKind::Currency, "Gem"},
    {"BAIDA", GoodsKind::PlayItem, "Joker Bubble", 1, 9},
    {"ZHADAN", GoodsKind::PlayItem, "Bomb", 2, 13},
    {"YULEI", GoodsKind::PlayItem, "Torpedo", 3, 19},
    {"TONGSE", GoodsKind::PlayItem, "Magic Bubble", 4, 21},
    {"DIANCI", GoodsKind::PlayItem, "Blitz Bubble", 5, 27},
    {"MIAOZHUNXIAN", GoodsKind::BoosterItem, "Guide Line", 1, 2},
    {"SANQIU", GoodsKind::BoosterItem, "Bubble Exchange", 2, 4},
    {"JIAWU", GoodsKind::BoosterItem, "Bonus Bubbles", 3, 6},
    {"JINZHANGYU", GoodsKind::BoosterItem, "Bonus Squid", 4, 15},
    {"DUNZHANGYU", GoodsKind::BoosterItem, "Squid Shield", 5, 18},
    {"XINGYUNZHANGYU", GoodsKind::BoosterItem, "Lucky Squid", 6, 24},
}}};

/// In the order of their `Index`.
inline constexpr std::array PLAY_ITEMS{Goods::BAIDA, Goods::ZHADAN, Goods::YULEI, Goods::TONGSE,
                                       Goods::DIANCI};
inline constexpr std::array BOOSTER_ITEMS{Goods::MIAOZHUNXIAN, Goods::SANQIU,     Goods::JIAWU,
                                          Goods::JINZHANGYU,   Goods::DUNZHANGYU, Goods::XINGYUNZHANGYU};

/// The picture of cards and buttons.
inline std::string getBigPicture(Goods goods) {
    return "popUp/item_big_" + std::string(GoodsType[goods].Name) + ".png";
}

}  // namespace hexwick
