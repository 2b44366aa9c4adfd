// The ways in which a layout gets new colours before it is played. Shells, clouds and ice keep their
// covers, and whatever has no colour stays as it is.
#pragma once

#include <vector>

#include "app/data/LevelDataTable.h"

namespace hexwick {

class Random;

/// Adds plain colours that `chosen` lacks, each drawn from those left, until it holds `count`.
std::vector<BubbleTypeCode> drawColors(int count, Random& random, std::vector<BubbleTypeCode> chosen = {});

/// The seven colours swap places.
Layout newColorTable(Layout layout, Random& random);

/// Every coloured cell takes one of `typeNumber` drawn colours.
Layout newRandomTable(Layout layout, int typeNumber, Random& random);

/// The record as its `randomType` asks for it to be played.
LevelDataTable recolor(LevelDataTable record, Random& random);

}  // namespace hexwick
