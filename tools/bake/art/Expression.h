// The little language of a drawing, as docs/art.md describes it.
#pragma once

#include "bake/art/Value.h"

namespace hexwick::bake {

Value evaluate(std::string_view expression, const Scope& scope);

/// The text with each {{expression}} replaced by its value.
std::string interpolate(std::string_view text, const Scope& scope);

/// A variable and the values it takes in turn, written "a|b|c" or "1..6".
struct ValueList {
    std::string name;
    std::string values;
};

/// The variables of each turn through lists that go in step.
std::vector<Scope> inStep(const std::vector<ValueList>& lists, const Scope& scope);

}  // namespace hexwick::bake
