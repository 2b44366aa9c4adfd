// The player's language: English, or Chinese on a device that speaks it.
#pragma once

#include <string>
#include <string_view>

namespace hexwick {

bool isChinese();

/// The folder of the pictures that hold words: "language/en-US/" or "language/zh-CN/".
std::string T_LANG();

/// The suffix of the fonts and frames that depend on the language: "_EN" or "_CN".
std::string FONT_LANG();

/// The frame of a word whose English picture has no suffix: `name` and ".png", with "_CN" between in Chinese.
std::string getWordFrame(std::string_view name);

/// The text to show for an English one. What has no translation comes back as it is, and is reported as
/// a missing asset.
std::string _i18n(std::string_view text);

/// A text in a constant table. It is kept in English, and calling it translates it.
class Phrase {
public:
    constexpr Phrase(const char* english) : english(english) {}

    std::string operator()() const { return _i18n(english); }

private:
    std::string_view english;
};

}  // namespace hexwick
