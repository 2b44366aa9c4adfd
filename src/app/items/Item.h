// The one way to make a play item.
#pragma once

#include <memory>

#include "app/play/Piece.h"

namespace hexwick::Item {

std::unique_ptr<Piece> make(ItemType type);

}  // namespace hexwick::Item
