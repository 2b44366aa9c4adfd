// What is sold for gems and used on the spot, at a price that moves along a daily discount ladder.
#pragma once

#include <array>
#include <string_view>

#include "app/data/Tables.h"

namespace hexwick {

enum class Offer { SAVEME, SAVEMEENDLESS, HEART };

inline constexpr std::array OFFERS{Offer::SAVEME, Offer::SAVEMEENDLESS, Offer::HEART};

/// The words in the saved game.
inline constexpr EnumTable<Offer, std::string_view, OFFERS.size()> OfferName{
    {"SAVEME", "SAVEMEENDLESS", "HEART"}};

inline constexpr int DISCOUNT_STAGES = 3;

/// An offer on one step of its ladder, from 1.
struct OfferAtStage {
    Offer offer;
    int stage;
};

}  // namespace hexwick
