// What must be true of any board, whatever has been played on it.
#pragma once

#include <gtest/gtest.h>

namespace hexwick {

class BubbleBoard;

/// At every step: each cell names the bubble and the starfish that name it, and holds their value.
testing::AssertionResult cellsAndNodesAgree(BubbleBoard& board);

/// Once all has played out: no lock is held, and every bubble and starfish stands in a cell that holds it.
testing::AssertionResult isAtRest(BubbleBoard& board);

}  // namespace hexwick
