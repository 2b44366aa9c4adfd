// Makes the two chapter maps, each with its own decorations.
#pragma once

#include <memory>

#include "app/views/levelScene/ScrollMapBase.h"

namespace hexwick::ScrollMap {

/// `index` is the chapter, 1 or 2.
std::unique_ptr<ScrollMapBase> make(int index, const MapVisit& visit);

}  // namespace hexwick::ScrollMap
