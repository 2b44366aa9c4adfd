/*
 * Holds a number, a text, or a word that is both, and decides how each is printed and compared.
 */
#include "bake/art/Value.h"

#include <cmath>

#include <fmt/core.h>

#include "bake/core/Files.h"
#include "bake/core/Text.h"

namespace hexwick::bake {
namespace {

/// Numbers print to four decimals, far finer than a pixel.
constexpr double PRINTED_STEPS = 10000;

}  // namespace

Value::Value(std::string_view word) : number(parseNumber(word)), text(word) {}

double Value::getNumber() const {
    if (!number) throw BakeError(fmt::format("'{}' is not a number", text));
    return *number;
}

// A computed number has no text and is formatted here: 0.123456 gives 0.1235. Tiny negatives round
// to -0, which the comparison with 0 prints as "0".
std::string Value::getText() const {
    if (!number || !text.empty()) return text;
    if (!std::isfinite(*number)) throw BakeError("the result is not a finite number");
    const double rounded = std::round(*number * PRINTED_STEPS) / PRINTED_STEPS;
    return rounded == 0 ? "0" : fmt::format("{}", rounded);
}

// So "01" equals 1, while a number and a text are compared as printed.
bool Value::operator==(const Value& other) const {
    return number && other.number ? *number == *other.number : getText() == other.getText();
}

}  // namespace hexwick::bake
