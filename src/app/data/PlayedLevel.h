// A level's number, or the rush that is played in its place.
#pragma once

#include <variant>

#include "app/data/EndlessMode.h"

namespace hexwick {

using PlayedLevel = std::variant<int, EndlessMode>;

}  // namespace hexwick
