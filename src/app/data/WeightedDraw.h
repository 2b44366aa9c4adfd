// Draws from the tables: a row by its weight, and a number from a span.
#pragma once

#include <iterator>

#include "app/data/Tables.h"
#include "engine/core/Random.h"

namespace hexwick {

/// One of `rows`, each with the chance of its `Rate` in their sum, which must be above 0.
const auto& drawWeighted(const auto& rows, Random& random) {
    int total = 0;
    for (const auto& row : rows) total += row.Rate;

    auto row = std::begin(rows);
    for (int ticket = random.between(1, total); ticket > row->Rate; ++row) ticket -= row->Rate;
    return *row;
}

inline int drawFrom(Span span, Random& random) {
    return random.between(span.least, span.most);
}

}  // namespace hexwick
