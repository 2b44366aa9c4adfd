// Makes the boards of the three rushes.
#pragma once

#include <functional>
#include <memory>

#include "app/boards/BubbleBoard.h"
#include "app/data/EndlessMode.h"

namespace hexwick::BoardEndless {

/// Drawn for `level` but not yet laid out: the scene adds it and then calls `initialBoard`. The time rush
/// tells `onStage`, after each scroll, in which stage its lowest row lies.
std::unique_ptr<BubbleBoard> make(PlayScene& scene, EndlessMode mode, int level,
                                  std::function<void(int)> onStage = {});

}  // namespace hexwick::BoardEndless
