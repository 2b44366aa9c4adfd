// Sole ownership of something that a C library made and that its function `release` frees.
#pragma once

#include <memory>

namespace hexwick {

template <auto release>
struct Releaser {
    void operator()(auto* object) const { release(object); }
};

template <class T, auto release>
using Owned = std::unique_ptr<T, Releaser<release>>;

}  // namespace hexwick
