/*
 * Holds the functions that expressions can call, in one table with the number of arguments that
 * each takes. callFunction() finds the row by name and checks the count before it calls, so the
 * functions index their arguments without checking. A new function needs only a row here.
 */
#include "bake/art/Functions.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>

#include <fmt/core.h>

#include "bake/core/Colour.h"
#include "bake/core/Files.h"

namespace hexwick::bake {
namespace {

using Arguments = const std::vector<Value>&;

constexpr double RADIANS_PER_DEGREE = std::numbers::pi / 180;
// No argument count is greater, so the upper check never refuses.
constexpr size_t ANY = SIZE_MAX;

Value mix(Arguments a) {
    const double t = a[2].getNumber();
    // The first argument decides between numbers and colours. Numbers may go past either end:
    // mix(10, 20, 1.5) is 25.
    if (a[0].isNumber()) return std::lerp(a[0].getNumber(), a[1].getNumber(), t);
    const Colour from = parseColour(a[0].getText());
    const Colour to = parseColour(a[1].getText());
    const auto channel = [&](double Colour::*part) {
        // Colours are held within 0 to 1. Halfway from 0 to 1 gives 127.5, rounded to 128 and
        // written as 80.
        return std::lround(255 * std::clamp(std::lerp(from.*part, to.*part, t), 0.0, 1.0));
    };
    return Value(fmt::format("#{:02x}{:02x}{:02x}", channel(&Colour::red), channel(&Colour::green),
                             channel(&Colour::blue)));
}

Value pick(Arguments a) {
    const double index = a[0].getNumber();
    // Written as a negated test so that NaN is refused too. The index itself is a[0], so choices
    // count from 1, and a fraction is dropped: 2.9 picks the second.
    if (!(index >= 1 && index < double(a.size()))) {
        throw BakeError(fmt::format("pick has no choice {}, only 1 to {}", index, a.size() - 1));
    }
    return a[size_t(index)];
}

/// Integer mixing, so that every machine scatters alike.
Value noise(Arguments a) {
    // Inputs that round to the same 4096th give the same result.
    uint64_t bits = uint64_t(std::llround(a[0].getNumber() * 4096)) + 0x9e3779b97f4a7c15;
    bits = (bits ^ bits >> 30) * 0xbf58476d1ce4e5b9;
    bits = (bits ^ bits >> 27) * 0x94d049bb133111eb;
    // The shift leaves 53 bits, which a double holds exactly, so the result is at least 0 and
    // below 1.
    return std::ldexp(double((bits ^ bits >> 31) >> 11), -53);
}

Value clamp(Arguments a) {
    // The upper bound is applied last and wins if the two cross: clamp(5, 8, 3) is 3.
    return std::min(std::max(a[0].getNumber(), a[1].getNumber()), a[2].getNumber());
}

struct Function {
    std::string_view name;
    size_t fewest;
    size_t most;
    Value (*call)(Arguments);
};

constexpr Function FUNCTIONS[] = {
    {"sin", 1, 1, [](Arguments a) -> Value { return std::sin(a[0].getNumber() * RADIANS_PER_DEGREE); }},
    {"cos", 1, 1, [](Arguments a) -> Value { return std::cos(a[0].getNumber() * RADIANS_PER_DEGREE); }},
    {"abs", 1, 1, [](Arguments a) -> Value { return std::abs(a[0].getNumber()); }},
    {"floor", 1, 1, [](Arguments a) -> Value { return std::floor(a[0].getNumber()); }},
    {"round", 1, 1, [](Arguments a) -> Value { return std::round(a[0].getNumber()); }},
    {"sqrt", 1, 1, [](Arguments a) -> Value { return std::sqrt(a[0].getNumber()); }},
    {"pow", 2, 2, [](Arguments a) -> Value { return std::pow(a[0].getNumber(), a[1].getNumber()); }},
    {"min", 2, ANY, [](Arguments a) { return std::ranges::min(a, {}, &Value::getNumber); }},
    {"max", 2, ANY, [](Arguments a) { return std::ranges::max(a, {}, &Value::getNumber); }},
    {"clamp", 3, 3, clamp},
    {"mix", 3, 3, mix},
    {"pick", 2, ANY, pick},
    {"noise", 1, 1, noise},
};

}  // namespace

Value callFunction(std::string_view name, const std::vector<Value>& arguments) {
    const Function* function = std::ranges::find(FUNCTIONS, name, &Function::name);
    if (function == std::end(FUNCTIONS)) throw BakeError(fmt::format("unknown function '{}'", name));
    if (arguments.size() < function->fewest || arguments.size() > function->most) {
        throw BakeError(fmt::format("{} cannot take {} arguments", name, arguments.size()));
    }
    return function->call(arguments);
}

}  // namespace hexwick::bake
