// The constant tables: their look-ups, and what the boards rely on in their rows.
#include <map>
#include <optional>
#include <span>
#include <utility>
#include <vector>

#include "app/data/BossData.h"
#include "app/data/EndlessData.h"
#include "app/data/InstructionData.h"
#include "app/data/WeightedDraw.h"
#include "support/game/TestGame.h"

namespace hexwick {
namespace {

using testing::ElementsAre;

TEST(Level, EveryCodeIsOfAtMostOneKind) {
    // The predicate's bool becomes the count of characters to append, so a code joins the string
    // once when it is of the kind and not at all otherwise. The codes come out in ascending order,
    // and as the six expected strings share no letter, no code can be of two kinds.
    const auto codesOf = [](bool (*isOfKind)(BubbleTypeCode)) {
        std::string codes;
        // It stops before 127, which keeps the counter within a signed char, and leaves out code
        // 0.
        for (char code = 1; code < 127; ++code) codes.append(isOfKind(code), code);
        return codes;
    };
    EXPECT_EQ(codesOf(Level::isNormalBubble), "hijklmn");
    EXPECT_EQ(codesOf(Level::isYunBubble), "abcdefg");
    EXPECT_EQ(codesOf(Level::isHardBubble), "ABCDEFG");
    // Ice breaks the run of letters: V stands where N would follow M. V is the ice form of n, as
    // the conversions in the next test show.
    EXPECT_EQ(codesOf(Level::isIceBubble), "HIJKLMV");
    EXPECT_EQ(codesOf(Level::isSpeBubble), "OPQRSTUWXYZ");
    EXPECT_EQ(codesOf(Level::isAnimalBubble), "opqrst");
}

TEST(Level, EachConversionKnowsOnlyItsOwnKind) {
    EXPECT_EQ(Level::valueIn(Level::getIceBubbleTable(), 'V'), 'n');
    // A code outside the table gives no value at all instead of some default code, so callers have
    // to handle the empty case.
    EXPECT_EQ(Level::valueIn(Level::getIceBubbleTable(), Level::BUBBLE_NULL), std::nullopt);
    EXPECT_EQ(Level::getHardBubbleValue('a'), std::nullopt);
    // The opposite direction of the look-up above: V holds n, and covering n with ice gives V
    // back.
    EXPECT_EQ(Level::coverWith(Level::getIceBubbleTable(), 'n'), 'V');
}

TEST(GlobalData, StoriesAndBackgroundsBeginAtTheirLevels) {
    // A story belongs to the exact level where it begins, not to the range after it. Level 13
    // gives story 2 while 14 gives none, and 80 gives none just before story 6 at 81.
    for (const auto& [level, story] : std::map<int, std::optional<int>>{
             {1, 1}, {13, 2}, {14, std::nullopt}, {30, 3}, {46, 4}, {61, 5}, {80, std::nullopt}, {81, 6}}) {
        EXPECT_EQ(StoryData::getStory(level), story) << level;
    }
    // The reverse look-up has no level for story 7, though there is a seventh background from
    // level 101 on.
    EXPECT_EQ(StoryData::getStoryLevel(7), std::nullopt);
    // The first and the last level of each background.
    const std::map<int, int> backgrounds{{1, 1},  {12, 1}, {13, 2}, {29, 2}, {30, 3},  {45, 3},  {46, 4},
                                         {60, 4}, {61, 5}, {80, 5}, {81, 6}, {100, 6}, {101, 7}, {160, 7}};
    for (const auto& [level, background] : backgrounds) {
        EXPECT_EQ(getBackgroundNumber(level), background) << level;
    }
}

TEST(WeightedDraw, RowsComeByTheirWeightAndAmountsCoverTheirSpan) {
    // The weights add up to 4. Coins have 3 of them, spread over the amounts 1 to 3, so each of
    // those amounts has one chance in four, the same as the single amount 5. The rows of weight 0
    // stand first and between the others, where a draw that compares wrongly at a boundary would
    // hit them.
    const RewardRow rows[] = {{Goods::JIAWU, {9, 9}, 0},
                              {Goods::COIN, {1, 3}, 3},
                              {Goods::YULEI, {9, 9}, 0},
                              {Goods::BAIDA, {5, 5}, 1}};
    Random random;
    std::map<int, int> draws;
    for (int i = 0; i < 4000; ++i) ++draws[drawReward(rows, random).amount];
    // Each amount is expected 1000 times in 4000 draws, and the bounds leave 100 either way for
    // chance.
    const auto often = [](int amount) {
        return testing::Pair(amount, testing::AllOf(testing::Gt(900), testing::Lt(1100)));
    };
    // The match covers the whole map, so a single 9 from a row of weight 0 would add a key and
    // fail.
    EXPECT_THAT(draws, ElementsAre(often(1), often(2), often(3), often(5)));
}

TEST(Rewards, MergeByNameInTheOrderFirstWon) {
    RewardList list;
    // The second JIAWU adds its 2 to the entry that is already there, giving 3, and leaves that
    // entry ahead of the coins. The first element names its type so that the list's type can be
    // deduced; the bare braces after it could not supply one.
    for (const Reward reward : {Reward{Goods::JIAWU, 1}, {Goods::COIN, 5}, {Goods::JIAWU, 2}})
        mergeReward(list, reward);
    EXPECT_THAT(list, ElementsAre(Reward{Goods::JIAWU, 3}, Reward{Goods::COIN, 5}));
}

TEST(EndlessData, ALevelBetweenTwoRanksEarnsTheHigher) {
    // The rank that each level earns, from level 0 on.
    const std::vector<int> bossRanks{1, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 11, 12, 12, 12, 12};
    // Levels 11 and 12 share rank 11, and rank 12 begins at 13. The index is the level itself, so
    // an entry added in the middle shifts every later expectation.
    for (int level = 0; level < std::ssize(bossRanks); ++level)
        EXPECT_EQ(EndlessData::getEndlessRank(EndlessMode::BOSSRUSH, level), bossRanks[level]) << level;
    // A level far beyond the list stays at the top rank.
    EXPECT_EQ(EndlessData::getEndlessRank(EndlessMode::BOSSRUSH, 99), 12);
    const std::vector<int> otherRanks{1, 1, 2, 3, 4, 5, 6, 6, 7, 8, 8, 9, 9, 10, 11, 11, 12, 12, 12, 12};
    // These two modes share one ladder, which climbs more slowly than that of the boss rush: level
    // 10 earns rank 8 here and 10 there.
    for (const EndlessMode mode : {EndlessMode::TIMERUSH, EndlessMode::DUORUSH}) {
        for (int level = 0; level < std::ssize(otherRanks); ++level)
            EXPECT_EQ(EndlessData::getEndlessRank(mode, level), otherRanks[level]) << level;
    }
}

// One expected row of a reward table: a name, the inclusive span of its amounts, and its weight,
// which is 1 unless given.
struct Prize {
    Goods name;
    int least, most;
    int rate = 1;
};

/// How near a share drawn by `rate` in `total` must come to tell it from a rate one more or one less.
double getWeightBand(int rate, int total) {
    const double share = static_cast<double>(rate) / total;
    // A change of one row's weight changes the total too, so both parts of the fraction move. For
    // rate 2 in 10 the share is 0.2, its neighbours are 1/9 and 3/11, and half the smaller gap is
    // about 0.036. A total of 1 would divide by zero here.
    const double oneLess = (rate - 1.0) / (total - 1);
    const double oneMore = (rate + 1.0) / (total + 1);
    return std::min(share - oneLess, oneMore - share) / 2;
}

/// Draws from `rows` and expects each prize over its whole span, with a share nearer its own weight
/// than a weight one more or one less. Gives the draws that each prize won.
std::vector<int> expectDrawnAsListed(std::span<const RewardRow> rows, const std::vector<Prize>& prizes,
                                     int draws, Random& random) {
    // The least and the most amount seen so far, by the row's index in the expected list.
    std::map<std::size_t, std::pair<int, int>> spans;
    std::vector<int> counts(prizes.size());
    for (int draw = 0; draw < draws; ++draw) {
        const Reward reward = drawReward(rows, random);
        // The first row that fits takes the draw. Two rows may share a name, as the coins of the
        // boss chests do, but their spans must not overlap, or the earlier row would take the
        // draws of both.
        const auto prize = std::ranges::find_if(prizes, [&](const Prize& row) {
            return row.name == reward.name && reward.amount >= row.least && reward.amount <= row.most;
        });
        // A prize that no row lists ends the drawing at once, so a wrong table gives one message
        // instead of thousands. The counts returned are then incomplete.
        if (prize == prizes.end()) {
            ADD_FAILURE() << GoodsType[reward.name].Name << " " << reward.amount;
            return counts;
        }
        // The first win of a row starts its span at that one amount; later wins find the entry in
        // place and widen it through these references.
        auto& [least, most] =
            spans.try_emplace(prize - prizes.begin(), reward.amount, reward.amount).first->second;
        least = std::min(least, reward.amount);
        most = std::max(most, reward.amount);
        ++counts[prize - prizes.begin()];
    }
    int total = 0;
    for (const Prize& prize : prizes) total += prize.rate;
    for (std::size_t row = 0; row < prizes.size(); ++row) {
        // The span must match exactly, so both ends have to turn up in the draws. A row that was
        // never won gets a fresh pair of zeros here, which fails against any span that starts at 1
        // or more.
        EXPECT_EQ(spans[row], std::pair(prizes[row].least, prizes[row].most)) << "row " << row;
        // A lone row wins every draw, so its share is exactly 1 and needs no band. Its neighbours
        // would also be 1, or 0/0 for a weight of 1.
        const double band = prizes.size() == 1 ? 0 : getWeightBand(prizes[row].rate, total);
        EXPECT_NEAR(static_cast<double>(counts[row]) / draws, static_cast<double>(prizes[row].rate) / total,
                    band)
            << "row " << row;
    }
    return counts;
}

TEST(EndlessData, ARewardTierGivesWhatItListsOverEachWholeSpan) {
    using enum Goods;
    const std::vector<Prize> octopus{{JINZHANGYU, 1, 1}, {DUNZHANGYU, 1, 1}, {XINGYUNZHANGYU, 1, 1}};
    // Takes the leading rows by value, so each tier builds its own list and the shared three stay
    // as they are. In every tier made this way the weights add up to 10: 7 for coins and 3 for the
    // rest, or 1, 6 and 3.
    const auto withCoins = [&](std::vector<Prize> before, Prize coins) {
        before.push_back(coins);
        before.insert(before.end(), octopus.begin(), octopus.end());
        return before;
    };
    const std::vector<Prize> squids{
        {MIAOZHUNXIAN, 1, 1}, {JINZHANGYU, 1, 2}, {DUNZHANGYU, 1, 2}, {XINGYUNZHANGYU, 1, 2}, {COIN, 35, 45}};
    // These weights add up to 188, so a row of 30 comes in about 16% of the draws and the
    // diamond's 3 in about 1.6%.
    const std::vector<Prize> lastTier{
        {MIAOZHUNXIAN, 1, 2, 30}, {JINZHANGYU, 1, 2, 30}, {DUNZHANGYU, 1, 2, 30}, {XINGYUNZHANGYU, 1, 2, 30},
        {COIN, 45, 50, 20},       {SANQIU, 1, 1, 10},     {JIAWU, 1, 1, 5},       {DIAMOND, 1, 1, 3},
        {DIANCI, 1, 1, 3},        {TONGSE, 1, 1, 5},      {YULEI, 1, 1, 2},       {ZHADAN, 1, 1, 10},
        {BAIDA, 1, 1, 10}};
    const std::map<int, std::vector<Prize>> tiers{{1, {{COIN, 1, 5}}},
                                                  {2, withCoins({}, {COIN, 10, 15, 7})},
                                                  {3, withCoins({}, {COIN, 5, 10, 7})},
                                                  {4, withCoins({}, {COIN, 10, 20, 7})},
                                                  {5, withCoins({{MIAOZHUNXIAN, 1, 1}}, {COIN, 15, 25, 6})},
                                                  {6, withCoins({{MIAOZHUNXIAN, 1, 1}}, {COIN, 25, 30, 6})},
                                                  {7, {{MIAOZHUNXIAN, 1, 1}, {COIN, 30, 40}}},
                                                  {8, squids},
                                                  {9, squids},
                                                  {10, lastTier},
                                                  {11, lastTier}};
    // The count follows from the narrowest bands. Weight 30 in 188 has a band of about 0.0022,
    // while chance moves its share by about 0.0006 over this many draws. With far fewer draws the
    // test would fail now and then on a correct table.
    constexpr int DRAWS = 400'000;
    Random random;
    for (const auto& [level, prizes] : tiers) {
        SCOPED_TRACE(testing::Message() << "level " << level);
        const std::vector<int> counts =
            expectDrawnAsListed(EndlessData::getEndlessNormalRewardTable(level), prizes, DRAWS, random);
        int gems = 0;
        for (std::size_t row = 0; row < prizes.size(); ++row)
            gems += prizes[row].name == DIAMOND ? counts[row] : 0;
        // A bound apart from the listed weights: 3 in 188 gives about 6400 gems, well under the
        // 13,333 allowed. Tiers without a diamond row count none.
        EXPECT_LT(gems, DRAWS / 30);  // Gems come in about one draw in sixty.
    }
}

// What the chest after each of the first boss levels may hold, and how often.
TEST(EndlessData, ABossLevelsChestsHoldWhatItListsByWeight) {
    using enum Goods;
    // The weights of each chest add up to 10. Each chest has two coin rows, told apart by the gap
    // between their spans: at level 1 an amount of 7 belongs to the first, 17 to the second, and
    // 12 would be a failure.
    const std::map<int, std::vector<Prize>> chests{
        {1, {{COIN, 5, 10, 5}, {COIN, 15, 20, 3}, {MIAOZHUNXIAN, 1, 1, 2}}},
        {2, {{COIN, 10, 20, 5}, {COIN, 30, 40, 2}, {MIAOZHUNXIAN, 1, 1, 3}}},
        {3, {{COIN, 10, 25, 2}, {COIN, 30, 50, 4}, {JINZHANGYU, 1, 1, 2}, {MIAOZHUNXIAN, 1, 1, 2}}}};
    Random random;
    for (const auto& [level, prizes] : chests) {
        SCOPED_TRACE(testing::Message() << "boss level " << level);
        // A total of 10 leaves much wider bands than the 188 of the last reward tier, so a quarter
        // of the draws is enough: weight 5 may be off by about 0.023.
        expectDrawnAsListed(EndlessData::getEndlessBossTable(level).RewardTable, prizes, 100'000, random);
    }
}

TEST(EndlessData, EachRushLevelBringsItsSecondsAndColours) {
    Random random;
    // Level 13 lies beyond the fixed rows and gets one at random, so its 75 seconds and 5 colours
    // must hold for whichever row is drawn.
    for (const auto& [level, secondsAndColours] : std::map<int, std::pair<int, int>>{{1, {100, 3}},
                                                                                     {2, {60, 3}},
                                                                                     {3, {60, 3}},
                                                                                     {4, {65, 4}},
                                                                                     {5, {65, 4}},
                                                                                     {6, {65, 4}},
                                                                                     {7, {70, 4}},
                                                                                     {8, {70, 4}},
                                                                                     {9, {70, 4}},
                                                                                     {10, {75, 5}},
                                                                                     {11, {75, 5}},
                                                                                     {12, {75, 5}},
                                                                                     {13, {75, 5}}}) {
        const EndlessDuoLevel& row = EndlessData::getEndlessDuoTable(level, random);
        EXPECT_EQ(std::pair(row.Time, row.BubbleType), secondsAndColours) << "duo level " << level;
    }
    for (const auto& [level, secondsAndColours] :
         std::map<int, std::pair<int, int>>{{1, {120, 3}}, {2, {80, 3}}, {3, {70, 4}}}) {
        const EndlessBossLevel& row = EndlessData::getEndlessBossTable(level);
        EXPECT_EQ(std::pair(row.Time, row.BubbleType), secondsAndColours) << "boss level " << level;
    }
    for (int stage = 1; stage <= 17; ++stage) {  // Each time-rush stage: its rows and its colours.
        // Three colours up to stage 5, four from 6 to 15 and five from 16 on. Stage 17 has no row
        // of its own and repeats the last one.
        const int colours = stage <= 5 ? 3 : stage <= 15 ? 4 : 5;
        const EndlessTimeStage& row = EndlessData::getEndlessTimeTable(stage);
        EXPECT_EQ(std::pair(row.Row, row.BubbleType), std::pair(stage == 1 ? 20 : 16, colours)) << stage;
    }
}

TEST(EndlessData, TheLastRowsServeForEver) {
    // The addresses are compared, not the contents, so the look-ups must hand out references to
    // the stored rows. A copy would fail even with equal values.
    EXPECT_EQ(&EndlessData::getEndlessBossTable(99), &EndlessData::getEndlessBossTable(15));
    EXPECT_EQ(&EndlessData::getEndlessTimeTable(17), &EndlessData::getEndlessTimeTable(16));
    Random random;
    std::set<const EndlessDuoLevel*> duoRows;
    std::set<std::size_t> patternLengths;
    // Fifty draws make it next to certain that each of the three rows and both pattern lengths
    // turn up at least once.
    for (int i = 0; i < 50; ++i) {
        duoRows.insert(&EndlessData::getEndlessDuoTable(13, random));
        patternLengths.insert(EndlessData::getEndlessDuoSpeedTable(11, random).size());
    }
    const EndlessDuoLevel* tenth = &EndlessData::getEndlessDuoTable(10, random);
    // Beyond the end, a duo level draws from the tenth row and the two after it. The set orders
    // pointers by address, so this also needs the three rows to lie side by side in one table.
    EXPECT_THAT(duoRows, ElementsAre(tenth, tenth + 1, tenth + 2));
    EXPECT_THAT(patternLengths, ElementsAre(1, 7));
}

// Each rudder of a duo stage stands still half the time, whatever pattern its stage names.
TEST(EndlessData, HalfTheDuoRuddersStandStill) {
    // A fixed seed gives the same draws on every run.
    Random random(7);
    int still = 0;
    for (int draw = 0; draw < 2000; ++draw)
        still += EndlessData::getEndlessDuoSpeedTable(11, random).size() == 1;
    // A pattern with a single entry counts as standing still. Half of 2000 is 1000, and the bounds
    // allow 100 either way.
    EXPECT_THAT(still, testing::AllOf(testing::Ge(900), testing::Le(1100)));
}

TEST(EndlessData, AStageDrawsItsOwnKindsInTheBoardsColours) {
    constexpr int DRAWS = 200'000;
    Random random;
    std::map<char, int> codes;
    for (int i = 0; i < DRAWS; ++i)
        ++codes[createRandomBubble(EndlessData::getEndlessTimeTable(3).BubbleRateTable, std::array{'h', 'n'},
                                   random)];
    std::string kinds;
    // The codes are gathered before the shares are checked, because reading a missing code with []
    // below would add it to the map.
    for (const auto& [code, count] : codes) kinds += code;
    // The map is in code order, so capitals come first. With only h and n on the board, the ice
    // that appears is H and V, their two covered forms, and no other.
    EXPECT_EQ(kinds, "HNQRUVYhn");
    // Of the weights 105, ice has 50 and plain bubbles 30.
    EXPECT_NEAR(static_cast<double>(codes['H'] + codes['V']) / DRAWS, 50.0 / 105, getWeightBand(50, 105));
    // The two colours share the weight of their kind, so their counts are added before the
    // comparison with 30 in 105.
    EXPECT_NEAR(static_cast<double>(codes['h'] + codes['n']) / DRAWS, 30.0 / 105, getWeightBand(30, 105));
}

TEST(EndlessData, EveryBossRushLevelCanBeBuilt) {
    for (int level = 1; level <= 15; ++level) {
        const EndlessBossLevel& row = EndlessData::getEndlessBossTable(level);
        for (const int index : row.BossIndex) {
            // This one asserts, since the next line reads through the pointer and must not be
            // reached with null.
            ASSERT_NE(BossData::getEndlessBossTable(index), nullptr) << level;
            EXPECT_EQ(BossData::getEndlessBossTable(index)->BossTable.size(), 1u);
        }
        for (const CellRate& rate : row.BubbleRateTable) {
            EXPECT_TRUE(rate.kind != CellKind::ICE && rate.kind != CellKind::WUZEI) << level;
        }
    }
}

/// It comes back to where it started, and never carries its outer ring into a side wall.
void expectPathFits(const BossDataRow& row) {
    constexpr double PITCH = 2 * BUBBLE_LENGTH + BUBBLE_NODE_INTERVAL;
    // How far the boss extends sideways from its centre, in bubble pitches. The shape is taken
    // from the first boss of the row, so the table must not be empty.
    const double reach = (BossData::isHexgonBoss(row.BossTable[0].BossType) ? 3 : 3.5) * PITCH;
    Vec2 place;
    // Each leg is a step from the last place, not a position. A straight leg is furthest out at
    // one of its ends, so checking the ends covers the whole way.
    for (const Vec2 leg : row.MoveTable.MovePath) {
        EXPECT_GT(leg.length(), 0);
        place += leg;
        EXPECT_LT(std::abs(place.x) + reach, CONFIG_SCREEN_WIDTH / 2 - BUBBLE_LENGTH);
    }
    // The legs must cancel out exactly, or a path that is repeated would drift a little with each
    // round.
    EXPECT_EQ(place, Vec2());
}

TEST(BossData, EveryFightIsPlayable) {
    for (const auto getRow : {BossData::getAllBossTable, BossData::getEndlessBossTable}) {
        // Rows count from 1 and the first null ends the table, so a gap in the numbering would
        // hide the rows behind it.
        for (int index = 1; const BossDataRow* row = getRow(index); ++index) {
            SCOPED_TRACE(index);
            expectPathFits(*row);
            for (const BossSpell& spell : row->SpellTable) {
                EXPECT_NE(findRow(row->BossTable, spell.Params.bossIndex), nullptr);
                // A spell may have size 2 when the boss fights alone, but no more than 1 when it
                // shares the board.
                EXPECT_LE(spell.Params.size, row->BossTable.size() == 1 ? 2 : 1);
            }
        }
    }
}

TEST(BossData, OnlyTheSevenBossLevelsHaveARow) {
    std::vector<int> levels;
    for (int level = 0; level <= LEVEL_MAX; ++level) {
        if (BossData::isNormalBoss(BossData::getBossIndex(level))) levels.push_back(level);
    }
    EXPECT_THAT(levels, ElementsAre(29, 45, 60, 80, 100, 130, 160));
}

TEST(InstructionData, ItemCardsAreBuiltFromTheGoods) {
    TestGame game;
    const InstructionCard card = InstructionData::getBoosterItemTable().at(2);
    EXPECT_EQ(std::tuple(card.tableType, card.key, card.UnlockLevel),
              std::tuple(InstructionType::BoosterItem, "JIAWU", 6));
    EXPECT_EQ(card.PicturePath, "popUp/item_big_JIAWU.png");
    // The card's text is put together from the item's display name and the number given free, here
    // 2.
    EXPECT_EQ(card.Word, "Congratulations!\n You have unlocked Bonus Bubbles\n2 free for you!");

    // Each item's card comes at the level that unlocks it, under the item's own name.
    const std::pair<Goods, std::pair<int, std::string>> items[] = {
        {Goods::BAIDA, {9, "Joker Bubble"}},
        {Goods::ZHADAN, {13, "Bomb"}},
        {Goods::YULEI, {19, "Torpedo"}},
        {Goods::TONGSE, {21, "Magic Bubble"}},
        {Goods::DIANCI, {27, "Blitz Bubble"}},
        {Goods::MIAOZHUNXIAN, {2, "Guide Line"}},
        {Goods::SANQIU, {4, "Bubble Exchange"}},
        {Goods::JIAWU, {6, "Bonus Bubbles"}},
        {Goods::JINZHANGYU, {15, "Bonus Squid"}},
        {Goods::DUNZHANGYU, {18, "Squid Shield"}},
        {Goods::XINGYUNZHANGYU, {24, "Lucky Squid"}},
    };
    for (const auto& [item, shown] : items) {
        const InstructionCard itemCard = InstructionData::getItemCard(item);
        EXPECT_EQ(std::pair(itemCard.UnlockLevel, itemCard.Title), shown) << GoodsType[item].Name;
    }
}

TEST(InstructionData, TutorialsPointAtTheirButtons) {
    TestGame game;
    const auto pointsOf = [](std::string_view key, double screenHeight) {
        std::vector<Vec2> points;
        for (const TeachStage& stage : InstructionData::getTeachNode(key, screenHeight))
            points.push_back(stage.position);
        return points;
    };
    EXPECT_THAT(pointsOf("DIANCI", 800), ElementsAre(Vec2(445, 118), Vec2(360, 115), Vec2(470, 380)));
    EXPECT_THAT(pointsOf("JIAWU", 800), ElementsAre(Vec2(350, 285), Vec2(240, 170)));
    // The booster strip and the play button stand as far below the card's centre at every height.
    EXPECT_THAT(pointsOf("JINZHANGYU", 800), ElementsAre(Vec2(418, 285), Vec2(130, 285), Vec2(240, 170)));
    // The screen is 352 taller than 800, so its centre is 176 higher: 285 becomes 461 and 170
    // becomes 346. Both stay 115 and 230 below the centre.
    EXPECT_THAT(pointsOf("JINZHANGYU", 1152), ElementsAre(Vec2(418, 461), Vec2(130, 461), Vec2(240, 346)));
    // A key without a tutorial gives an empty list, while each key that is listed must have at
    // least one step.
    EXPECT_THAT(pointsOf("COIN", 800), testing::IsEmpty());
    for (const auto key : InstructionData::getKeys(InstructionType::Teach))
        EXPECT_FALSE(pointsOf(key, 800).empty()) << key;
}

}  // namespace
}  // namespace hexwick
