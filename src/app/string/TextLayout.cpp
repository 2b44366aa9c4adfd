/*
 * Splits the text into UTF-8 characters and walks a pen over them in font units, placing one glyph
 * after another. Lines are first set from x 0, and closing a line shifts its glyphs for the
 * horizontal alignment. The vertical shift waits until the last line has given the block's height.
 * Wrapping is by character or by word, and both ways share the pen, the kerning and the placing.
 */
#include "app/string/TextLayout.h"

#include "app/string/Font.h"

namespace hexwick {
namespace {

using Characters = std::vector<std::string_view>;

constexpr std::string_view SPACE = " ";
constexpr std::string_view LINE_FEED = "\n";
constexpr std::string_view YEN = "\u00A5";
constexpr std::string_view FULL_WIDTH_YEN = "\uFFE5";

bool isLeadByte(unsigned char byte) {
    return byte <= 0x7F || (byte >= 0xC2 && byte <= 0xF4);
}

bool isContinuationByte(unsigned char byte) {
    return byte >= 0x80 && byte <= 0xBF;
}

/// A byte that belongs to no character is passed over.
Characters splitCharacters(std::string_view text) {
    Characters characters;
    characters.reserve(text.size());
    for (size_t end = 0; end < text.size();) {
        const size_t start = end++;
        if (!isLeadByte(text[start])) continue;
        while (end < text.size() && isContinuationByte(text[end])) ++end;
        characters.push_back(text.substr(start, end - start));
    }
    return characters;
}

/// How much of a line's width lies left of the origin.
double shareLeft(HAlign align) {
    return align == HAlign::Left ? 0 : align == HAlign::Center ? 0.5 : 1;
}

/// How much of the block's height lies above the origin.
double shareAbove(VAlign align) {
    return align == VAlign::Top ? 0 : align == VAlign::Center ? 0.5 : 1;
}

class Typesetter {
public:
    Typesetter(const Font& font, const TextRules& rules)
        : font(font), rules(rules), gap(font.spacing.x + rules.space.word) {}

    // Good for one text: the pen and lineStart are not reset, and the layout is moved out.
    TextLayout set(const Characters& text) {
        layout.glyphs.reserve(text.size());
        rules.wordWrap ? setWords(text) : setCharacters(text);
        // Only the last line is measured without the gap after its last character.
        closeLine(pen.x - gap);
        // pen.y has gone down by one step per line break. With a lineHeight of 30 and no extra
        // spacing, two lines leave it at -30 and the height is 60.
        layout.height = font.lineHeight - pen.y;
        for (PlacedGlyph& placed : layout.glyphs)
            placed.topLeft.y += layout.height * shareAbove(rules.align.v);
        return std::move(layout);
    }

private:
    void setCharacters(const Characters& text) {
        for (size_t i = 0; i < text.size(); ++i) {
            const double kern = kerningBefore(text, i);
            const Glyph* glyph = font.find(text[i]);
            // The test uses the glyph's width, not its advance, so blank space after it may pass
            // the edge.
            if (text[i] == LINE_FEED || (glyph && overruns(glyph->xoffset + kern + glyph->width))) newLine();
            const std::string_view shown = text[i] == YEN ? FULL_WIDTH_YEN : text[i];
            if (shown != LINE_FEED && checkGlyph(shown)) place(shown, kern);
        }
    }

    void setWords(const Characters& text) {
        for (size_t i = 0; i < text.size(); ++i) {
            if (text[i] == LINE_FEED) {
                putWord();
                newLine();
            } else if (text[i] == SPACE) {
                putWord();
                putSpaceBefore(i + 1 < text.size() ? text[i + 1] : LINE_FEED);
            } else if (checkGlyph(text[i])) {
                word.push_back(text[i]);
            }
        }
        putWord();
    }

    /// The last space of a run waits for the next word, and is lost if that word starts a line.
    void putSpaceBefore(std::string_view next) {
        // In a run of spaces each one but the last is set as a word of its own, so the run keeps
        // its width.
        if (next == SPACE) {
            word.push_back(SPACE);
            putWord();
        } else if (next != LINE_FEED) {
            spacePending = true;
        }
    }

    void putWord() {
        if (word.empty()) return;
        if (spacePending) word.insert(word.begin(), SPACE);
        spacePending = false;
        // At a line's start there is no break, so a word wider than the line runs past the edge
        // instead of leaving an empty line above it.
        if (pen.x > 0 && overruns(wordWidth())) {
            newLine();
            if (word.front() == SPACE) word.erase(word.begin());
        }
        for (size_t i = 0; i < word.size(); ++i) place(word[i], kerningBefore(word, i));
        word.clear();
    }

    /// To the right edge of its last glyph.
    double wordWidth() const {
        // Two glyphs with an advance of 10, a width of 8 and a gap of 1, without offsets or
        // kerning, measure 11 + 8 = 19.
        double width = 0;
        for (size_t i = 0; i < word.size(); ++i) {
            const Glyph& glyph = *font.find(word[i]);
            const bool isLast = i + 1 == word.size();
            width += kerningBefore(word, i) + glyph.xoffset + (isLast ? glyph.width : glyph.xadvance + gap);
        }
        return width;
    }

    void place(std::string_view character, double kern) {
        const Glyph& glyph = *font.find(character);
        // Kerning belongs to a pair on one line, so the first character of a line gets none.
        if (pen.x != 0) pen.x += kern;
        pen.x += glyph.xoffset;
        if (character != SPACE) layout.glyphs.push_back({&glyph, {pen.x, pen.y - glyph.yoffset}});
        pen.x += glyph.xadvance + gap;
    }

    void newLine() {
        closeLine(pen.x);
        pen = {0, pen.y - (font.lineHeight + font.spacing.y + rules.space.line)};
    }

    void closeLine(double width) {
        layout.lineWidths.push_back(width);
        for (; lineStart < layout.glyphs.size(); ++lineStart) {
            layout.glyphs[lineStart].topLeft.x -= width * shareLeft(rules.align.h);
        }
    }

    // A line that ends exactly at the limit fits; without a limit nothing overruns.
    bool overruns(double extent) const { return rules.width && pen.x + extent > *rules.width; }

    /// Whether the font has the character; if not, it is noted.
    bool checkGlyph(std::string_view character) {
        if (font.find(character)) return true;
        layout.missing.push_back(character);
        return false;
    }

    // Pairs are stored with the left glyph, under the character that follows it.
    double kerningBefore(const Characters& characters, size_t i) const {
        const Glyph* previous = i > 0 ? font.find(characters[i - 1]) : nullptr;
        if (!previous) return 0;
        const auto pair = previous->kernings.find(characters[i]);
        return pair == previous->kernings.end() ? 0 : pair->second;
    }

    const Font& font;
    const TextRules& rules;
    const double gap;
    TextLayout layout;
    /// Its y is the top of the line.
    Vec2 pen;
    size_t lineStart = 0;
    Characters word;
    bool spacePending = false;
};

}  // namespace

TextLayout layOutText(const Font& font, std::string_view text, const TextRules& rules) {
    if (text.find_first_not_of(" \t\r\n") == text.npos) return {};
    return Typesetter(font, rules).set(splitCharacters(text));
}

}  // namespace hexwick
