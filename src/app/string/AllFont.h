// The game's fonts and its nine label styles. assets/fonts/fonts.xml says what they look like.
#pragma once

#include "app/string/LabelStyle.h"

namespace hexwick::AllFont {

// These four are Chinese on a Chinese device.
inline constexpr FontPath font_instruction_big_EN{"fonts/font_instruction_big", true};
inline constexpr FontPath font_instruction_small_EN{"fonts/font_instruction_small", true};
inline constexpr FontPath font_instruction_small_white_EN{"fonts/font_instruction_small_white", true};
inline constexpr FontPath font_white_blue_EN{"fonts/font_white_blue", true};

// The number fonts have only the digits, the space and $ + - . / : = X _
inline constexpr FontPath font_small_brown_num_EN{"fonts/font_small_brown_num_EN"};
inline constexpr FontPath font_white_blue_num_EN{"fonts/font_white_blue_num_EN"};
inline constexpr FontPath font_white_brown_num_EN{"fonts/font_white_brown_num_EN"};
inline constexpr FontPath font_white_green_num_EN{"fonts/font_white_green_num_EN"};

inline constexpr FontPath font_yellow_blue_EN{"fonts/font_yellow_blue_EN"};

constexpr LabelStyle centered(FontPath font, std::optional<double> size = {}) {
    return {.font = font, .size = size, .wordwrap = true, .align = CENTERED_TEXT};
}

/// Card titles.
inline constexpr LabelStyle White_Blue_36 = centered(font_white_blue_EN, 42);
/// Stocks, shots left, floating scores and boss health.
inline constexpr LabelStyle White_Blue_Num = centered(font_white_blue_num_EN, 35);
/// Headings and short statements.
inline constexpr LabelStyle Instruction_Big = centered(font_instruction_big_EN, 30);
/// Body texts.
inline constexpr LabelStyle Instruction_Small = centered(font_instruction_small_EN);
/// Captions and counts on a dark or busy ground.
inline constexpr LabelStyle Instruction_Small_White = centered(font_instruction_small_white_EN, 20);
/// Balances and the heart timer.
inline constexpr LabelStyle Small_Brown_Num = centered(font_small_brown_num_EN, 20);
/// Prices and chest amounts.
inline constexpr LabelStyle White_Brown_Num = centered(font_white_brown_num_EN, 45);
/// Prices on green buttons.
inline constexpr LabelStyle White_Green_Num = centered(font_white_green_num_EN, 36);
/// Large numbers.
inline constexpr LabelStyle Yellow_Blue = centered(font_yellow_blue_EN, 60);

}  // namespace hexwick::AllFont
