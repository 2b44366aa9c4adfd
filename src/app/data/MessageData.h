// The news that the game can show on a card. There is none at present.
#pragma once

#include <array>
#include <string_view>

#include "app/data/Tables.h"

namespace hexwick {

struct Message {
    std::string_view Title;
    std::string_view Body;
};

namespace MessageData {

inline constexpr std::array<Message, 0> MESSAGES{};

/// From 1; null past the end.
constexpr const Message* getData(int index) {
    return findRow(MESSAGES, index);
}

}  // namespace MessageData
}  // namespace hexwick
