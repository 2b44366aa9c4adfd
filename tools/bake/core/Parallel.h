// Spreads work over the cores.
#pragma once

#include <cstddef>
#include <functional>

namespace hexwick::bake {

/// Calls `work` with every index below `count`. A failure stops nothing else: all the errors are raised
/// together at the end, so that an author sees them in one run.
void inParallel(size_t count, const std::function<void(size_t)>& work);

}  // namespace hexwick::bake
