// The functions that a drawing's expressions may call.
#pragma once

#include "bake/art/Value.h"

namespace hexwick::bake {

/// An unknown name or the wrong number of arguments is an error.
Value callFunction(std::string_view name, const std::vector<Value>& arguments);

}  // namespace hexwick::bake
