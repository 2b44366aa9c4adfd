// The one way to make a bubble.
#pragma once

#include <memory>

#include "app/play/Piece.h"

namespace hexwick::Bubble {

/// A bubble of the kind that `code` names; a plain one if it names none.
std::unique_ptr<Piece> make(BubbleTypeCode code);

}  // namespace hexwick::Bubble
