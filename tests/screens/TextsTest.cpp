// Every text has its Chinese and fits its card, and every character of it has a glyph. TestGame fails on
// whatever is missing.
#include <filesystem>
#include <fstream>
#include <regex>

#include "CardFixture.h"
#include "app/data/EndlessData.h"
#include "app/data/InstructionData.h"
#include "app/data/LevelDataTable.h"
#include "app/views/endlessScene/EndlessCards.h"
#include "app/views/endlessScene/EndlessChooseLevelPopUp.h"
#include "app/views/endlessScene/RewardBoard.h"
#include "app/views/popUp/BuyItemPopUp.h"
#include "app/views/popUp/FillHeartPopUp.h"
#include "app/views/popUp/HelpNoobPopUp.h"
#include "app/views/popUp/InstructionPopUp.h"
#include "app/views/popUp/LoseHeartPopUp.h"
#include "app/views/popUp/NotEnoughPopUp.h"
#include "app/views/popUp/RateMePopUp.h"

namespace hexwick {
namespace {

// Reads the sources line by line, so it finds only a call whose single literal and both brackets
// stand on one line. A call that is given a variable does not match.
std::vector<std::string> findTranslatedLiterals() {
    // A backslash is taken together with the character after it, so an escaped quote inside the
    // literal does not end the match.
    const std::regex call(R"re(_i18n\("((?:[^"\\]|\\.)*)"\))re");
    std::vector<std::string> texts;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(HEXWICK_SOURCE_DIR)) {
        std::ifstream source(entry.path());
        for (std::string line; entry.is_regular_file() && std::getline(source, line);) {
            // The source spells a line break as a backslash and an n. The lookup needs the real
            // character, so the two are turned into one.
            for (std::sregex_iterator match(line.begin(), line.end(), call), end; match != end; ++match)
                texts.push_back(std::regex_replace((*match)[1].str(), std::regex(R"(\\n)"), "\n"));
        }
    }
    return texts;
}

/// Between the panel's edges, and clear of the card's other texts.
void expectTextsFit(const Node& card) {
    constexpr double HALF_PANEL = 200;
    std::vector<const CustomLabel*> earlier;
    for (const CustomLabel* label : findAll<CustomLabel>(card)) {
        // Positions are relative to the parent, so only the card's own labels can be measured
        // against the panel and each other.
        if (label->getParent() != &card) continue;
        const Size size = label->getTextSize();
        EXPECT_LE(std::abs(label->getPosition().x) + size.width / 2, HALF_PANEL) << label->getText();
        for (const CustomLabel* other : earlier) {
            const Vec2 apart = label->getPosition() - other->getPosition();
            // Positions are taken as centres, so two texts are clear once they lie half their
            // summed sizes apart on either axis: widths of 100 and 60 need 80. Touching is
            // allowed.
            EXPECT_TRUE(2 * std::abs(apart.x) >= size.width + other->getTextSize().width ||
                        2 * std::abs(apart.y) >= size.height + other->getTextSize().height)
                << label->getText() << " runs into " << other->getText();
        }
        earlier.push_back(label);
    }
}

class Texts : public testing::TestWithParam<const char*> {
protected:
    // Asserts nothing itself: building and narrowing a throwaway label is enough to bring a gap to
    // light.
    static void show(const std::string& text) { CustomLabel(AllFont::Instruction_Small, text).narrow(); }

    template <class Card>
    void check(auto... arguments) {
        Card& card = *game.scene.open<Card>(game.scene, arguments...);
        expectTextsFit(card);
        card.remove();
    }

    // The test's parameter is set before the fixture is built, so the game starts in the language
    // under test.
    CardGame game{{.language = GetParam()}};
};

TEST_P(Texts, InTheCodeAreComplete) {
    const std::vector<std::string> texts = findTranslatedLiterals();
    // Without this, a wrong directory or pattern would leave the loop empty and the test would
    // pass.
    EXPECT_GT(texts.size(), 50);
    for (const std::string& text : texts) show(_i18n(text));
}

TEST_P(Texts, OfTheInstructionsAndTutorialsAreComplete) {
    using namespace InstructionData;
    for (const auto& table :
         {getLevelTable(), getPlayItemTable(), getSpeBubbleTable(), getBoosterItemTable()}) {
        for (const InstructionCard& card : table) check<InstructionPopUp>(card);
    }
    // Captions are only shown here; their height is checked where the tutorials are played.
    for (const std::string_view key : getKeys(InstructionType::Teach)) {
        for (const TeachStage& stage : getTeachNode(key, DESIGN_HEIGHT)) show(stage.word);
    }
    for (const Goods item : PLAY_ITEMS) check<BuyItemPopUp>(item);
    for (const Goods item : BOOSTER_ITEMS) check<BuyItemPopUp>(item);
}

// The cards are opened, measured and removed but never pressed, so null arguments and an empty
// level table will do.
TEST_P(Texts, OfTheOffersAndQuestionsFit) {
    check<FillHeartPopUp>();
    check<HelpNoobPopUp>();
    check<RateMePopUp>();
    check<LoseHeartPopUp>(true, nullptr, nullptr);
    check<NotEnoughPopUp>(NotEnoughParams{Goods::COIN});
    check<EndlessSaveMePopUp>(EndlessMode::TIMERUSH, nullptr);
    check<SaveMePopUp>(LevelDataTable{}, 0, nullptr);
}

TEST_P(Texts, OfTheRushesAreComplete) {
    for (const EndlessMode mode : ENDLESS_MODES) {
        check<EndlessChooseLevelPopUp>(mode);
        check<EndlessTargetPopUp>(mode);
        check<EndlessQuitPopUp>(mode, true);
        // Goes straight into the scene instead of through check(), so its texts are not measured
        // for fit.
        game.scene.add<RewardBoard>({}, mode, RewardList{});
        for (const EndlessRank& rank : EndlessData::getEndlessRankTable(mode)) show(rank.Name());
    }
}

INSTANTIATE_TEST_SUITE_P(BothLanguages, Texts, testing::Values("en", "cn"));

}  // namespace
}  // namespace hexwick
