/*
 * Checks how text becomes sprites: the scale and place of each preset, wrapping, reuse of sprites,
 * tint and characters that a font lacks. Labels get their fonts and translations from the running
 * engine, so every test starts a game before it makes a label, and those about language start one
 * game for each. Checks then read the sprites, the measured size, the draw list or the engine's
 * record of missing assets.
 */
#include "app/string/CustomLabel.h"
#include "app/string/FontCache.h"
#include "app/string/LangEx.h"
#include "app/string/Language.h"
#include "app/string/MyString.h"
#include "engine/render/DrawList.h"
#include "engine/render/FrameCache.h"
#include "engine/resources/MissingAssets.h"
#include "engine/scene/Sprite.h"
#include "support/game/TestGame.h"

namespace hexwick {
namespace {

using testing::ElementsAre;

// A label may keep spare sprites hidden for a longer text, so counting sprites without this filter
// would count those too.
std::vector<Sprite*> shownSprites(const Node& node) {
    std::vector<Sprite*> sprites = findAll<Sprite>(node);
    std::erase_if(sprites, [](const Sprite* sprite) { return !sprite->isVisible(); });
    return sprites;
}

TEST(CustomLabel, EveryPresetDrawsAtItsSizeInBothLanguages) {
    // The numbers are the expected scales, not sizes: 1 draws the font as it is stored, and 30.0 /
    // 35 shrinks it to about 0.86.
    const struct {
        LabelStyle style;
        double english, chinese;
    } presets[] = {{AllFont::White_Blue_36, 42.0 / 45, 42.0 / 45},
                   {AllFont::White_Blue_Num, 35.0 / 30, 35.0 / 30},
                   {AllFont::Instruction_Big, 1, 30.0 / 35},
                   {AllFont::Instruction_Small, 1, 1},
                   {AllFont::Instruction_Small_White, 1, 20.0 / 25},
                   {AllFont::Small_Brown_Num, 1, 1},
                   {AllFont::White_Brown_Num, 1, 1},
                   {AllFont::White_Green_Num, 1, 1},
                   {AllFont::Yellow_Blue, 1, 1}};
    for (const char* language : {"en", "cn"}) {
        TestGame game({.language = language});
        for (const auto& preset : presets) {
            SCOPED_TRACE(std::string(preset.style.font.stem) + " in " + language);
            // Fonts that exist for each language are tried with a translated word, the others with
            // the characters of a price.
            const CustomLabel label(preset.style, preset.style.font.byLanguage ? _i18n("Level") : "$1.99 X2");
            EXPECT_DOUBLE_EQ(label.getScale().x, isChinese() ? preset.chinese : preset.english);
            EXPECT_NEAR(label.getTouchRect().center().x, 0, 1.5);
            EXPECT_NEAR(label.getTouchRect().center().y, 0, 2.5);
            EXPECT_GT(label.getTouchRect().height, 10);
        }
    }
}

TEST(CustomLabel, NarrowsToNineTenthsOfItsWidthInBothLanguages) {
    for (const char* language : {"en", "cn"}) {
        TestGame game({.language = language});
        for (const LabelStyle& style : {AllFont::Instruction_Big, AllFont::Instruction_Small_White}) {
            CustomLabel label(style, _i18n("Target"));
            // Taken before narrow(), which changes the label itself. A text 100 wide has to become
            // 90 wide at the same height.
            const Size wide = label.getTextSize();
            label.narrow();
            EXPECT_DOUBLE_EQ(label.getTextSize().width, 0.9 * wide.width) << language;
            EXPECT_DOUBLE_EQ(label.getTextSize().height, wide.height) << language;
        }
    }
}

TEST(CustomLabel, TheChineseTextFontsHaveEveryTranslation) {
    TestGame game({.language = "cn"});
    // Makes sure that the Chinese catalogue is in use; otherwise the loop below would prove
    // nothing about it.
    EXPECT_EQ(_i18n("Target"), "目标");
    for (const LabelStyle& style :
         {AllFont::Instruction_Big, AllFont::Instruction_Small, AllFont::Instruction_Small_White}) {
        CustomLabel label(style, "¥6");
        for (const auto& entry : engine().service<Language>().getCatalogue().getEntries())
            label.setText(entry.second);
    }
    // A missing character is recorded and doesn't stop setText(), so one check at the end covers
    // all three fonts and every entry.
    EXPECT_THAT(engine().missingAssets().getNames(), testing::IsEmpty());
}

TEST(CustomLabel, TheWhiteCaptionsMeasureAsTheReadingFontInEnglish) {
    TestGame game;
    FontCache& fonts = engine().service<Language>().getFonts();
    const Font& white = fonts.loadFont("fonts/font_instruction_small_white_EN");
    const Font& reading = fonts.loadFont("fonts/font_instruction_small_EN");
    EXPECT_EQ(white.size, reading.size);
    EXPECT_EQ(white.lineHeight, reading.lineHeight);
    EXPECT_EQ(white.spacing, reading.spacing);
    // With equal counts, finding each character of one font in the other means that both hold the
    // same set. It is fatal because the loop dereferences what it finds.
    ASSERT_EQ(white.chars.size(), reading.chars.size());
    for (const auto& [character, glyph] : reading.chars) {
        const Glyph& other = *white.find(character);
        EXPECT_EQ(std::tuple(other.width, other.xoffset, other.yoffset, other.xadvance, other.kernings),
                  std::tuple(glyph.width, glyph.xoffset, glyph.yoffset, glyph.xadvance, glyph.kernings))
            << character;
    }
}

TEST(CustomLabel, WrapsInPointsAndInChineseInsideWords) {
    // Sixty letters without a space, far wider than the limit of 100, so only a break inside the
    // word could make it fit.
    const std::string word(60, 'm');
    for (const char* language : {"en", "cn"}) {
        TestGame game({.language = language});
        const CustomLabel label(AllFont::Instruction_Small.sized(10).wrappedAt(100), word);
        if (isChinese()) {
            // Chinese breaks the word, and its widest line comes close to the limit of 100.
            EXPECT_NEAR(label.getTextSize().width, 96, 5);
        } else {
            // English keeps the word whole: the height is that of a single line of size 10.
            EXPECT_EQ(label.getTextSize().height, 10);
        }
    }
}

TEST(CustomLabel, ReusesItsSpritesForANewText) {
    TestGame game;
    for (const bool cache : {false, true}) {
        auto& label = game.getScene().add<CustomLabel>(
            {}, LabelStyle{.font = AllFont::font_white_blue_num_EN, .cache = cache}, 1234);
        const std::vector<Sprite*> first = shownSprites(label);
        // Copied now, because without the cache the fourth sprite is gone once the text gets
        // shorter.
        const Rect four = first[3]->getFrame().region;
        label.setText("4 1");
        // The space takes no sprite, so "4 1" needs two, and they are the first two of "1234". The
        // first now shows the 4.
        EXPECT_THAT(shownSprites(label), ElementsAre(first[0], first[1]));
        EXPECT_EQ(first[0]->getFrame().region, four);
        // With the cache the two spare sprites stay as hidden children; without it they are
        // removed.
        EXPECT_EQ(label.getChildren().size(), cache ? 4 : 2);
        label.setText("  ");
        EXPECT_THAT(shownSprites(label), testing::IsEmpty());
        label.setText(-100);
        // The minus sign and three digits make four sprites, even after a text that showed none.
        EXPECT_EQ(shownSprites(label).size(), 4);
    }
}

TEST(CustomLabel, DrawsTintedAndFadedInOneBatchEvenAfterAPurge) {
    TestGame game;
    CustomLabel label(AllFont::White_Blue_Num);
    // The purge comes between making the label and giving it a text, so the glyph frames have to
    // be found again.
    engine().frames().purge();
    label.setText(25);
    label.setPosition(screenCenter());
    label.setTextColor({255, 0, 0});
    label.setOpacity(100);
    DrawList list;
    list.reset(screenSize());
    label.drawTree(list);
    ASSERT_EQ(list.getBatches().size(), 1);
    // Two digits at four vertices each. One batch means that both are drawn in a single call.
    ASSERT_EQ(list.getBatches()[0].vertices.size(), 8);
    // The tint gives the colour and the label's opacity the alpha.
    EXPECT_EQ(list.getBatches()[0].vertices[7].color, (Color{255, 0, 0, 100}));
}

TEST(CustomLabel, ReportsACharacterThatItsFontLacks) {
    sim::HeadlessGame game;
    const CustomLabel label(AllFont::Small_Brown_Num, "1%2");
    // The '%' is left out and its neighbours still appear. The report names the font and the
    // character.
    EXPECT_EQ(label.getChildren().size(), 2);
    EXPECT_THAT(engine().missingAssets().getNames(), ElementsAre("fonts/font_small_brown_num_EN '%'"));
}

TEST(MyString, SetsOneFrameACharacterAtAFixedAdvance) {
    TestGame game;
    const auto centres = [](const Node& string) {
        std::vector<double> xs;
        for (const Sprite* sprite : shownSprites(string)) xs.push_back(sprite->getPosition().x);
        return xs;
    };
    auto& target =
        game.getScene().add<MyString>({}, MyString::Style::NumLevel, MyString::Align::Left, "12/30");
    // Left aligned with an advance of 18, the first centre is half an advance in, at 9. The slash
    // takes a full place and has a frame of its own.
    EXPECT_THAT(centres(target), ElementsAre(9, 27, 45, 63, 81));
    EXPECT_TRUE(shownSprites(target)[2]->shows("#num_level_gang.png"));

    auto& score = game.getScene().add<MyString>({}, MyString::Style::NumScore, MyString::Align::Center, "7");
    score.setText(4096);
    // A handle can tell whether its sprite still exists. Setting the same text again, this time as
    // a string, must keep the sprite.
    const Handle<Sprite> four = shownSprites(score)[0];
    score.setText("4096");
    // Four digits at 15 each are 60 wide, so they start at -30 and the first centre is at -22.5.
    EXPECT_THAT(centres(score), ElementsAre(-22.5, -7.5, 7.5, 22.5));
    ASSERT_TRUE(four);
    EXPECT_TRUE(four->shows("#num_score_4.png"));
}

}  // namespace
}  // namespace hexwick
