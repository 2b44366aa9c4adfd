// Every text has its Chinese, and every character of it a glyph. TestGame fails on whatever is missing.
#include <filesystem>
#include <fstream>
#include <regex>

#include "CardFixture.h"
#include "app/data/EndlessData.h"
#include "app/data/InstructionData.h"
#include "app/views/endlessScene/EndlessCards.h"
#include "app/views/endlessScene/EndlessChooseLevelPopUp.h"
#include "app/views/endlessScene/RewardBoard.h"
#include "app/views/popUp/BuyItemPopUp.h"
#include "app/views/popUp/InstructionPopUp.h"

namespace hexwick {
namespace {

std::vector<std::string> findTranslatedLiterals() {
    const std::regex call(R"re(_i18n\("((?:[^"\\]|\\.)*)"\))re");
    std::vector<std::string> texts;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(HEXWICK_SOURCE_DIR)) {
        std::ifstream source(entry.path());
        for (std::string line; entry.is_regular_file() && std::getline(source, line);) {
            for (std::sregex_iterator match(line.begin(), line.end(), call), end; match != end; ++match)
                texts.push_back(std::regex_replace((*match)[1].str(), std::regex(R"(\\n)"), "\n"));
        }
    }
    return texts;
}

class Texts : public testing::TestWithParam<const char*> {
protected:
    static void show(const std::string& text) { CustomLabel(AllFont::Instruction_Small, text).narrow(); }

    CardGame game{{.language = GetParam()}};
};

TEST_P(Texts, InTheCodeAreComplete) {
    const std::vector<std::string> texts = findTranslatedLiterals();
    EXPECT_GT(texts.size(), 50);
    for (const std::string& text : texts) show(_i18n(text));
}

TEST_P(Texts, OfTheInstructionsAndTutorialsAreComplete) {
    using namespace InstructionData;
    for (const auto& table :
         {getLevelTable(), getPlayItemTable(), getSpeBubbleTable(), getBoosterItemTable()}) {
        for (const InstructionCard& card : table)
            game.scene.open<InstructionPopUp>(game.scene, card)->remove();
    }
    for (const std::string_view key : getKeys(InstructionType::Teach)) {
        for (const TeachStage& stage : getTeachNode(key, DESIGN_HEIGHT)) show(stage.word);
    }
    for (const Goods item : PLAY_ITEMS) game.scene.open<BuyItemPopUp>(game.scene, item)->remove();
    for (const Goods item : BOOSTER_ITEMS) game.scene.open<BuyItemPopUp>(game.scene, item)->remove();
}

TEST_P(Texts, OfTheRushesAreComplete) {
    for (const EndlessMode mode : ENDLESS_MODES) {
        game.scene.open<EndlessChooseLevelPopUp>(game.scene, mode)->remove();
        game.scene.open<EndlessTargetPopUp>(game.scene, mode)->remove();
        game.scene.add<RewardBoard>({}, mode, RewardList{});
        for (const EndlessRank& rank : EndlessData::getEndlessRankTable(mode)) show(rank.Name());
    }
}

INSTANTIATE_TEST_SUITE_P(BothLanguages, Texts, testing::Values("en", "cn"));

}  // namespace
}  // namespace hexwick
