// A short row of digits and slashes, drawn from atlas frames at a fixed advance: the top bars' scores and
// counts. Its sprites are its children.
#pragma once

#include <concepts>
#include <string>
#include <string_view>

#include "engine/scene/Node.h"

namespace hexwick {

class MyString : public Node {
public:
    enum class Style { NumLevel, NumScore };
    /// Whether the row begins at the node's position or is centred on it.
    enum class Align { Left, Center };

    MyString(Style style, Align myAlign, std::string_view text = {});

    /// The value on show costs only a comparison.
    void setText(std::string_view text);
    void setText(std::integral auto number) { setText(std::to_string(number)); }
    const std::string& getText() const { return value; }

private:
    Style style;
    Align myAlign;
    std::string value;
};

}  // namespace hexwick
