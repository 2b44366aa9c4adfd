/*
 * Turns a text into placed glyphs and shows them with a pool of child sprites. Layout works in
 * font units, and the node's scale brings the result to the style's size in points. A changed text
 * goes through setText, layOut and show in turn.
 */
#include "app/string/CustomLabel.h"

#include <algorithm>

#include "app/string/FontCache.h"
#include "app/string/LangEx.h"
#include "app/string/Language.h"
#include "engine/Engine.h"
#include "engine/resources/MissingAssets.h"
#include "engine/scene/Sprite.h"

namespace hexwick {
namespace {

const Font& loadFont(const FontPath& path) {
    const std::string suffix = path.byLanguage ? FONT_LANG() : "";
    return engine().service<Language>().getFonts().loadFont(std::string(path.stem) + suffix);
}

TextRules rulesOf(const LabelStyle& style, double fontScale) {
    // A font of size 30 drawn at 20 has the scale 2/3, so a width of 200 points becomes 300 font
    // units.
    return {.width = style.width ? std::optional(*style.width / fontScale) : std::nullopt,
            .wordWrap = style.wordwrap && !isChinese(),
            .space = style.space,
            .align = style.align};
}

}  // namespace

CustomLabel::CustomLabel(const LabelStyle& style, std::string_view text)
    : font(loadFont(style.font)),
      fontScale(style.size.value_or(font.size) / font.size),
      rules(rulesOf(style, fontScale)),
      isCache(style.cache) {
    setText(text);
    setScale(fontScale);
    setCascadeColor(true);
    setCascadeOpacity(true);
    setColor(style.color.value_or(WHITE));
}

void CustomLabel::setText(std::string_view value) {
    if (value == text) return;
    text = value;
    layOut();
}

void CustomLabel::layOut() {
    const TextLayout layout = layOutText(font, text, rules);
    for (const std::string_view character : layout.missing) {
        engine().missingAssets().report(font.path + " '" + std::string(character) + "'");
    }
    textSize = {layout.lineWidths.empty() ? 0 : std::ranges::max(layout.lineWidths), layout.height};
    show(layout.glyphs);
}

/// The sprites of the last text show the new one, so a counter that runs up makes no nodes.
void CustomLabel::show(const std::vector<PlacedGlyph>& glyphs) {
    sprites.resize(std::max(sprites.size(), glyphs.size()));
    for (size_t i = 0; i < glyphs.size(); ++i) {
        // A slot is empty when it is new or when its sprite was removed after a longer text.
        if (!sprites[i]) sprites[i] = &add<Sprite>({.anchor = Anchor::TOP_LEFT});
        sprites[i]->setFrame(glyphs[i].glyph->frame);
        sprites[i]->setPosition(glyphs[i].topLeft);
        sprites[i]->setVisible(true);
    }
    for (size_t i = glyphs.size(); i < sprites.size(); ++i) {
        // The list itself never shrinks. Going from 5 glyphs to 3 leaves two slots, whose sprites
        // are hidden for reuse if the style caches, and removed if not.
        if (sprites[i]) isCache ? sprites[i]->setVisible(false) : sprites[i]->remove();
    }
}

}  // namespace hexwick
