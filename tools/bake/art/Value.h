// What a drawing's expressions work on: numbers and texts, and the variables that hold them.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace hexwick::bake {

class Value {
public:
    Value(double number = 0) : number(number) {}
    /// A word that spells a number counts as that number, yet prints as it was written ("01").
    explicit Value(std::string_view word);

    bool isNumber() const { return number.has_value(); }
    /// An error if the value is a text.
    double getNumber() const;
    std::string getText() const;
    /// Everything but zero and the empty text.
    bool isTrue() const { return number ? *number != 0 : !text.empty(); }

    bool operator==(const Value& other) const;

private:
    std::optional<double> number;
    std::string text;
};

/// The variables in force. A later one hides an earlier one of the same name.
using Scope = std::vector<std::pair<std::string, Value>>;

}  // namespace hexwick::bake
