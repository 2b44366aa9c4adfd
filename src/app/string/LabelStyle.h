// How a CustomLabel draws its text. AllFont.h has the usual styles.
#pragma once

#include <optional>
#include <string_view>

#include "engine/core/Color.h"

namespace hexwick {

struct FontPath {
    /// From the resource folder, with no extension.
    std::string_view stem;
    /// Whether FONT_LANG follows the stem.
    bool byLanguage = false;
};

/// In font units: more advance after every character, and more gap between lines.
struct TextSpace {
    double word = 0;
    double line = 0;
};

enum class HAlign { Left, Center, Right };
enum class VAlign { Top, Center, Bottom };

/// Which point of each line, and of the block of lines, stands at the label's position.
struct TextAlign {
    HAlign h = HAlign::Left;
    VAlign v = VAlign::Top;
};

inline constexpr TextAlign CENTERED_TEXT{HAlign::Center, VAlign::Center};

struct LabelStyle {
    FontPath font;
    /// In points; without one, the font's own.
    std::optional<double> size;
    std::optional<Color> color;
    /// Where lines wrap, in points; without one they break only at line feeds.
    std::optional<double> width;
    /// Wraps between words, not between any two characters. Chinese never does.
    bool wordwrap = false;
    /// Keeps spare sprites hidden for a later, longer text.
    bool cache = false;
    TextSpace space;
    TextAlign align;

    constexpr LabelStyle wrappedAt(double points) const {
        LabelStyle style = *this;
        style.width = std::optional(points);
        return style;
    }

    constexpr LabelStyle sized(double points) const {
        LabelStyle style = *this;
        style.size = std::optional(points);
        return style;
    }
};

}  // namespace hexwick
