/*
 * Raises the logic_error that stops a dereference of an empty Handle.
 */
#include "engine/core/Handle.h"

#include <stdexcept>

namespace hexwick {

void throwEmptyHandle() {
    throw std::logic_error("a handle was used while empty or after its object had gone");
}

}  // namespace hexwick
