// What the score keeper of a real level does with a combo and a miss, and what its top bar shows.
#include <cctype>

#include "LevelFixture.h"
#include "app/views/playLevelScene/ComboDisplay.h"
#include "app/views/playLevelScene/PhysicalWorldNode.h"
#include "app/views/playLevelScene/ProgressFill.h"
#include "app/views/playLevelScene/StarProgressBar.h"
#include "app/views/playLevelScene/TopScoreBar.h"

namespace hexwick {
namespace {

const std::string PLANKS = "RRRRRRRRRRR";

/// Bumper kinds by their first letters: red, gold and blue.
ZhangYuType kindOf(char letter) {
    return letter == 'r' ? ZhangYuType::HONG : letter == 'g' ? ZhangYuType::JIN : ZhangYuType::LAN;
}

char letterOf(ZhangYuType kind) {
    return kind == ZhangYuType::HONG ? 'r' : kind == ZhangYuType::JIN ? 'g' : 'b';
}

/// The six slots: '.' for an empty one, else the kind, in capitals for a shielded bumper.
std::string showBumpers(const LevelGame& game) {
    std::string slots;
    for (int slot = 0; slot < MAX_ZHANGYU_NUM; ++slot) {
        const ZhangYu* bumper = game.scene.physicalWorldNode->getZhangYuTable().at(slot);
        const char letter = bumper ? letterOf(bumper->getType()) : '.';
        slots += bumper && bumper->hasDun() ? static_cast<char>(std::toupper(letter)) : letter;
    }
    return slots;
}

/// Clears the field of unshielded bumpers, and adds one of each kind given, in order.
void putBumpers(LevelGame& game, const std::string& kinds) {
    PhysicalWorldNode& field = *game.scene.physicalWorldNode;
    field.removeZhangYu(MAX_ZHANGYU_NUM);
    for (const char letter : kinds) field.addZhangYu(kindOf(letter), false);
}

TEST(Bumpers, TheComboCountPicksTheKindOfEachNewOne) {
    // Gold at each third bursting shot, blue at each fifth that is not a third, red otherwise.
    const std::string kinds = "rrgrbgrrgbrgrrg";
    LevelGame game(makeLevel(PLANKS, 30));
    for (std::size_t combo = 1; combo <= kinds.size(); ++combo) {
        putBumpers(game, "");
        game.scene.score->updateComboCount(true);
        EXPECT_EQ(showBumpers(game), std::string(1, kinds[combo - 1]) + ".....") << "combo " << combo;
        // One combo pop-up and its sound for each from the third on, as none has had time to go.
        EXPECT_EQ(findAll<ComboDisplay>(game.scene).size(), combo < 3 ? 0 : combo - 2) << "combo " << combo;
        EXPECT_EQ(game.countPlayed(AudioSoundName::combo), combo < 3 ? 0 : combo - 2) << "combo " << combo;
    }
}

// However the sides are drawn: three a side at most, and more than 55 points apart.
TEST(Bumpers, SixStandThreeASideWellApart) {
    LevelGame game(makeLevel(PLANKS, 30));
    for (int round = 0; round < 10; ++round) {
        putBumpers(game, "rrrrrr");
        std::vector<Vec2> places;
        for (int slot = 0; slot < MAX_ZHANGYU_NUM; ++slot)
            places.push_back(game.scene.physicalWorldNode->getZhangYuTable().at(slot)->getPosition());
        EXPECT_EQ(std::ranges::count_if(places, [](Vec2 place) { return place.x < 240; }), 3) << round;
        for (std::size_t i = 0; i < places.size(); ++i) {
            for (std::size_t j = i + 1; j < places.size(); ++j) EXPECT_GT(distance(places[i], places[j]), 55);
        }
    }
}

// The kind given is the kind asked for, but at least one above the lowest kind present and at most blue.
TEST(Bumpers, WithSixOutTheFirstBelowTheGivenKindIsRaised) {
    const struct {
        std::string out;
        char asked;
        std::string after;
    } cases[] = {
        {"rrrrrr", 'r', "grrrrr"}, {"rrrrrr", 'g', "grrrrr"}, {"rrrrrr", 'b', "brrrrr"},
        {"grrrrr", 'r', "ggrrrr"}, {"grgggg", 'b', "brgggg"}, {"gggggg", 'r', "bggggg"},
        {"bbgbbb", 'g', "bbbbbb"}, {"bbbbbb", 'r', "bbbbbb"},
    };
    LevelGame game(makeLevel(PLANKS, 30));
    for (const auto& [out, asked, after] : cases) {
        putBumpers(game, out);
        game.scene.physicalWorldNode->addZhangYu(kindOf(asked), false);
        EXPECT_EQ(showBumpers(game), after) << out << " and " << asked;
    }
}

TEST(Bumpers, AMissLosesTheUnshieldedOnesInTheHighestSlots) {
    const struct {
        const char* what;
        BoosterTable boosters;
        std::string added;
        std::vector<std::string> afterEachMiss;
    } cases[] = {
        {"two a miss", {}, "rrrr", {"rrrr..", "rr...."}},
        {"one with the Lucky Squid", {Goods::XINGYUNZHANGYU}, "rrrr", {"rrrrr.", "rrrr.."}},
        {"never a shielded one", {Goods::DUNZHANGYU}, "rgb", {"RRr...", "RR....", "RR...."}},
        {"the first two gold with the Bonus Squid", {Goods::JINZHANGYU}, "r", {"g....."}},
    };
    for (const auto& [what, boosters, added, afterEachMiss] : cases) {
        SCOPED_TRACE(what);
        LevelGame game(makeLevel(PLANKS, 30), boosters);
        for (const char letter : added) game.scene.physicalWorldNode->addZhangYu(kindOf(letter), false);
        // Every bumper of a play with the Lucky Squid wears its mark, and only those.
        const auto marks =
            std::ranges::count_if(findAll<Sprite>(*game.scene.physicalWorldNode),
                                  [](const Sprite* mark) { return mark->shows("zhangyu_xingyun.png"); });
        EXPECT_EQ(marks, boosters.isUsed(Goods::XINGYUNZHANGYU) ? 2 + std::ssize(added) : 0);
        for (std::size_t miss = 0; miss < afterEachMiss.size(); ++miss) {
            game.shootAt({60 + 180 * static_cast<double>(miss), 600});
            EXPECT_EQ(showBumpers(game), afterEachMiss[miss]) << "miss " << miss + 1;
        }
    }
}

// One picture for each of the five goals; the moving boards and the turning wheel share theirs.
TEST(TopScoreBar, ShowsThePictureOfTheLevelsGoal) {
    const std::pair<LevelType, int> goals[] = {
        {LevelType::CleanTop, 1},         {LevelType::SaveAnimal, 2},   {LevelType::Rotating, 3},
        {LevelType::DefeatBoss, 4},       {LevelType::CleanTopMove, 1}, {LevelType::SaveAnimalMove, 2},
        {LevelType::RotatingConstant, 3}, {LevelType::BigBoss, 5},
    };
    CardGame game;
    for (const auto& [type, picture] : goals) {
        LevelDataTable record = makeLevel(PLANKS, 30);
        record.levelType = type;
        auto& bar = game.scene.add<TopScoreBar>(
            {}, [] {}, record);
        const std::string wanted = "target_normal_" + std::to_string(picture) + ".png";
        EXPECT_TRUE(std::ranges::any_of(findAll<Sprite>(bar), [&](const Sprite* shown) {
            return shown->shows(wanted);
        })) << static_cast<int>(type);
        bar.remove();
    }
}

TEST(TopScoreBar, FliesInOneStarForEachScoreAndFillsTowardsTheThird) {
    LevelDataTable record = makeLevel(PLANKS, 30);
    record.starTable = {100, 200, 400};
    LevelGame game(record);
    const StarProgressBar& bar = *game.find<StarProgressBar>();
    std::vector<Vec2> marks;
    for (const Sprite* mark : findAll<Sprite>(bar)) {
        if (mark->shows("star_bar.png")) marks.push_back(mark->getPosition());
    }
    EXPECT_THAT(marks, testing::ElementsAre(Vec2{59.5, -16}, Vec2{92, -16}, Vec2{157, -16}));

    const ProgressFill& fill = *findAll<ProgressFill>(bar).at(0);
    const auto countFlown = [&] {
        return std::ranges::count_if(findAll<Sprite>(*game.find<TopScoreBar>()), [](const Sprite* star) {
            return star->shows("star_bar_small.png") || star->shows("star_bar_small_2.png");
        });
    };
    // The fill shows its end caps, 27 points, and 130 more at the third star's score.
    EXPECT_FALSE(fill.isVisible());
    const struct {
        int added;
        double width;
        int flown;
        int earned;
    } steps[] = {
        {1, 27.325, 0, 0}, {249, 108.25, 1, 2}, {1, 108.575, 2, 2}, {149, 157, 3, 3}, {600, 157, 3, 3},
    };
    for (const auto& [added, width, flown, earned] : steps) {
        game.scene.score->addScore(added, {240, 400});
        const int score = game.scene.score->getTally().currentScore;
        EXPECT_TRUE(fill.isVisible()) << score;
        EXPECT_DOUBLE_EQ(fill.getSize().width, width) << score;
        EXPECT_EQ(countFlown(), flown) << score;
        EXPECT_EQ(game.scene.score->getTally().currentStar, earned) << score;
    }

    // Each has landed on its mark 1.2 s after it set off.
    game.runFor(1.2 + STEP_TIME);
    std::vector<Vec2> landed;
    for (const Sprite* star : findAll<Sprite>(*game.find<TopScoreBar>())) {
        if (star->shows("star_bar_small_2.png")) {
            landed.push_back(bar.convertToNodeSpace(star->getWorldPosition()));
        }
    }
    EXPECT_EQ(landed, marks);
}

}  // namespace
}  // namespace hexwick
