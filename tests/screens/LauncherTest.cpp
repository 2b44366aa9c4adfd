// The launcher in a real level: its taps, the colours it deals, its warning, and how it empties itself
// when the goal is reached.
#include "LevelFixture.h"
#include "app/items/Item.h"
#include "app/string/LangEx.h"
#include "app/views/playLevelScene/PhysicalWorldNode.h"
#include "app/views/popUp/WinPopUp.h"

namespace hexwick {
namespace {

const std::string PLANKS = "RRRRRRRRRRR";
/// A red pair at the left end of the top row and an orange one at its right end; bursting either one
/// reaches the goal of nine empty cells.
const std::string TWO_PAIRS = "hh.......ii";
constexpr int TWO_PAIRS_GOAL = 9;

// On the launcher's shoot point, which lies in neither band.
constexpr Vec2 ON_THE_LAUNCHER{240, 235};

/// Where the first slot's bubble bursts its pair.
Vec2 getPairFor(const LevelGame& game) {
    return game.launcher().getShootBubble()->getType() == 'h' ? Vec2{60, 700} : Vec2{420, 700};
}

std::vector<const Piece*> getSlots(const LevelGame& game) {
    std::vector<const Piece*> slots;
    for (int slot = 0; slot < 3; ++slot) slots.push_back(game.launcher().getShootBubble(slot));
    return slots;
}

TEST(Launcher, ATapSwapsTwoBubblesAndTurnsThree) {
    constexpr Vec2 SLOTS[] = {{240, 235}, {277, 168}, {203, 168}};
    const struct {
        const char* what;
        BoosterTable boosters;
        int budget;
        int shotsFirst;
        bool withItem;
        std::vector<int> from;  ///< For each slot after the tap, the slot that its bubble came from.
    } cases[] = {
        {"two slots", {}, 30, 0, false, {1, 0, -1}},
        {"three slots", {Goods::SANQIU}, 30, 0, false, {1, 2, 0}},
        {"three slots, the last one empty", {Goods::SANQIU}, 3, 1, false, {1, 0, -1}},
        {"an item first", {}, 30, 0, true, {0, 1, -1}},
    };
    for (const auto& [what, boosters, budget, shotsFirst, withItem, from] : cases) {
        SCOPED_TRACE(what);
        LevelGame game(makeLevel(PLANKS, budget), boosters);
        for (int shot = 0; shot < shotsFirst; ++shot) game.shootAt({240, 600});
        if (withItem) game.launcher().useItem(ItemType::BAIDA);
        ASSERT_TRUE(game.runUntil([&] { return game.launcher().isReady(); }));
        const std::vector<const Piece*> before = getSlots(game);
        const int sounds = game.countPlayed(AudioSoundName::bubbleShooterSwitch);
        const int fired = game.scene.score->getTally().useBubble;

        game.tap(ON_THE_LAUNCHER);
        game.runFor(0.3);
        EXPECT_EQ(game.countPlayed(AudioSoundName::bubbleShooterSwitch), sounds + 1);
        EXPECT_EQ(game.scene.score->getTally().useBubble, fired);
        for (std::size_t slot = 0; slot < from.size(); ++slot) {
            const Piece* expected =
                from[slot] < 0 ? nullptr : before.at(static_cast<std::size_t>(from[slot]));
            ASSERT_EQ(game.launcher().getShootBubble(static_cast<int>(slot)), expected) << "slot " << slot;
            if (expected) {
                EXPECT_EQ(expected->getWorldPosition(), SLOTS[slot]) << "slot " << slot;
            }
        }
    }
}

// The item goes first and every shot moves back a slot; what the last slot held comes back at the next
// refill.
TEST(Launcher, AnItemPushesEachShotBackOneSlot) {
    for (const BoosterTable& boosters : {BoosterTable{}, BoosterTable{Goods::SANQIU}}) {
        LevelGame game(makeLevel(PLANKS, 30), boosters);
        const int last = game.scene.gameConfig.shootBubbleNumber - 1;
        SCOPED_TRACE(last + 1);
        const std::vector<const Piece*> before = getSlots(game);
        game.launcher().useItem(ItemType::BAIDA);
        ASSERT_TRUE(game.runUntil([&] { return game.launcher().isReady(); }));
        EXPECT_EQ(game.launcher().getShootBubble()->getItemType(), ItemType::BAIDA);
        for (int slot = 1; slot <= last; ++slot) {
            const Piece* moved = game.launcher().getShootBubble(slot);
            EXPECT_EQ(moved, before.at(static_cast<std::size_t>(slot - 1))) << "slot " << slot;
            EXPECT_TRUE(moved && moved->isVisible()) << "slot " << slot;
        }
        game.shootAt({240, 600});
        ASSERT_TRUE(game.runUntil([&] { return game.launcher().isReady(); }));
        EXPECT_EQ(game.launcher().getShootBubble(last), before.at(static_cast<std::size_t>(last)));
    }
}

// Poison that takes one shot takes the one loaded last, and leaves the first to be fired.
TEST(Launcher, PoisonTakesTheLastLoadedShotFirst) {
    LevelGame game(makeLevel(PLANKS, 30));
    const std::vector<const Piece*> before = getSlots(game);
    game.launcher().removeBubbleInShootBox(1);
    EXPECT_EQ(game.launcher().getShootBubble(0), before[0]);
    EXPECT_EQ(game.launcher().getShootBubble(1), nullptr);
    EXPECT_FALSE(game.scene.score->isBubbleUsedUp());
}

TEST(Launcher, AColourThatLeavesTheBoardLeavesTheSlots) {
    LevelGame game(makeLevel(TWO_PAIRS, 30));
    for (const Piece* loaded : getSlots(game)) {
        if (loaded) const_cast<Piece*>(loaded)->setNewValue('h');
    }
    game.shootAt(getPairFor(game));
    game.runFor(1);
    ASSERT_FALSE(game.scene.board->getBubbleTypeTable().check('h'));
    for (const Piece* loaded : getSlots(game)) {
        if (loaded) {
            EXPECT_EQ(loaded->getType(), 'i');
        }
    }
}

TEST(Launcher, WarnsOnceAsTheShotsLeftComeDownToFive) {
    LevelGame game(makeLevel(PLANKS, 8));
    const auto countRedPlates = [&] {
        return std::ranges::count_if(findAll<Sprite>(game.launcher()), [](const Sprite* plate) {
            return plate->shows("bubble_shooter_bubble_bg_red.png");
        });
    };
    const auto isWordShown = [&] {
        return std::ranges::any_of(findAll<Sprite>(game.scene),
                                   [](const Sprite* word) { return word->shows(T_LANG() + "left5.png"); });
    };
    for (const int left : {7, 6, 5, 4}) {
        game.shootAt({100 + 30 * left, 600});
        game.runFor(0.3);
        SCOPED_TRACE(left);
        EXPECT_EQ(game.countPlayed(AudioSoundName::bubbleLeftFive), left <= 5 ? 1 : 0);
        EXPECT_EQ(countRedPlates(), left <= 5 ? 2 : 0);
        if (left > 4) {
            EXPECT_EQ(isWordShown(), left == 5);
        }
    }
}

/// What a level that is won with its first shot leaves behind: the colour of every bubble that the
/// launcher has dealt, in order, the game time of every throw into the drop field and the speed at which
/// each rises in its first steps there, and its warnings.
struct Emptying {
    std::string dealt;
    std::vector<double> throws;
    std::vector<double> rises;
    int warnings = 0;
    bool isWarningAfterTheGoal = false;
};

bool showsRedPlates(const LevelGame& game) {
    return std::ranges::any_of(findAll<Sprite>(game.launcher()), [](const Sprite* plate) {
        return plate->shows("bubble_shooter_bubble_bg_red.png");
    });
}

Emptying winAtOnce(int budget) {
    LevelGame game(makeLevel(TWO_PAIRS, budget, TWO_PAIRS_GOAL));
    Emptying seen;
    std::vector<Handle<const Piece>> known;
    const auto noteDealt = [&] {
        for (const Piece* loaded : getSlots(game)) {
            const auto isLoaded = [&](const Handle<const Piece>& old) { return old == loaded; };
            if (!loaded || std::ranges::any_of(known, isLoaded)) continue;
            known.emplace_back(loaded);
            seen.dealt += loaded->getType();
        }
    };
    // What the launcher dealt and is now falling has been thrown.
    std::vector<Handle<const Piece>> thrown;
    std::vector<std::pair<Handle<const Piece>, double>> rising;
    const auto noteRises = [&] {
        for (const auto& [piece, before] : std::exchange(rising, {})) {
            if (piece) seen.rises.push_back((piece->getPosition().y - before) / STEP_TIME);
        }
        for (const Piece* falling : game.scene.physicalWorldNode->listFalling()) {
            const auto isIt = [&](const Handle<const Piece>& old) { return old == falling; };
            if (std::ranges::none_of(known, isIt) || std::ranges::any_of(thrown, isIt)) continue;
            thrown.emplace_back(falling);
            rising.emplace_back(falling, falling->getPosition().y);
        }
    };
    noteDealt();
    game.tap(getPairFor(game));
    int sounds = game.countPlayed(AudioSoundName::bubbleShoot);
    while (!game.find<WinPopUp>() && game.getSeconds() < 60) {
        game.step();
        noteRises();
        noteDealt();
        if (game.scene.score->isTargetComplete() && showsRedPlates(game)) seen.isWarningAfterTheGoal = true;
        if (game.countPlayed(AudioSoundName::bubbleShoot) == sounds) continue;
        sounds = game.countPlayed(AudioSoundName::bubbleShoot);
        seen.throws.push_back(game.getSeconds());
    }
    EXPECT_TRUE(game.scene.score->isTargetComplete());
    seen.warnings = game.countPlayed(AudioSoundName::bubbleLeftFive);
    return seen;
}

int getLongestRun(const std::string& colours) {
    int longest = 0;
    for (std::size_t start = 0; start < colours.size();) {
        const std::size_t end = std::min(colours.find_first_not_of(colours[start], start), colours.size());
        longest = std::max(longest, static_cast<int>(end - start));
        start = end;
    }
    return longest;
}

// Every refill of the emptying is a fresh draw from the level's first two colours, though the board is bare.
TEST(Launcher, NeverDealsOneColourFourTimesInARow) {
    const Emptying emptying = winAtOnce(99);
    ASSERT_GT(emptying.dealt.size(), 90);
    EXPECT_EQ(getLongestRun(emptying.dealt), 3) << emptying.dealt;
    EXPECT_EQ(emptying.dealt.find_first_not_of("hi"), std::string::npos) << emptying.dealt;
}

// The warning that five are left comes as the winning shot flies, and ends with the goal.
TEST(Launcher, AWonLevelThrowsWhatIsLeftAFifthOfASecondApart) {
    // Two loaded after the winning shot, and three left in the budget.
    const Emptying emptying = winAtOnce(6);
    EXPECT_EQ(emptying.warnings, 1);
    EXPECT_FALSE(emptying.isWarningAfterTheGoal);
    ASSERT_EQ(emptying.throws.size(), 5);
    for (std::size_t i = 1; i < emptying.throws.size(); ++i) {
        EXPECT_NEAR(emptying.throws[i] - emptying.throws[i - 1], 0.2, STEP_TIME / 2) << i;
    }

    // Each sets off upwards at 400 to 600 points a second, which gravity lowers by 400 a second; over a
    // long emptying some come close to the top speed.
    const Emptying longer = winAtOnce(99);
    ASSERT_GT(longer.rises.size(), 90);
    std::vector<double> setOff;
    for (const double rise : longer.rises) setOff.push_back(rise + 2 * 400 * STEP_TIME);
    EXPECT_GE(std::ranges::min(setOff), 400 - 0.1);
    EXPECT_LE(std::ranges::max(setOff), 600 + 0.1);
    EXPECT_GT(std::ranges::max(setOff), 580);
}

}  // namespace
}  // namespace hexwick
