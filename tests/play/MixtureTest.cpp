// Every kind of bubble at once, on the real scenes, under a player who fires shots and items at random and
// waits for nothing. HEXWICK_MIXTURE_SEEDS=500 makes a long run of it, best under the sanitizers.
#include <cstdlib>

#include "app/boards/BubbleBoard.h"
#include "app/data/LevelData.h"
#include "app/data/PlayerData.h"
#include "app/scenes/EndlessSceneBoss.h"
#include "app/scenes/EndlessSceneDuo.h"
#include "app/scenes/EndlessSceneTime.h"
#include "app/scenes/PlayLevelScene.h"
#include "app/views/endlessScene/Treasure.h"
#include "app/views/endlessScene/TreasurePopUp.h"
#include "app/views/playLevelScene/ButtonPlayItem.h"
#include "app/views/playLevelScene/ControlItem.h"
#include "app/views/playLevelScene/ItemBoard.h"
#include "app/views/popUp/PausePopUp.h"
#include "play/BoardAudit.h"
#include "support/game/TestGame.h"

namespace hexwick {
namespace {

constexpr int USUAL_SEEDS = 3;
constexpr int BUDGET = 30;
constexpr int ITEM_STOCK = 999;
constexpr double LEVEL_SECONDS = 300;
constexpr double RUSH_SECONDS = 45;
/// Longer than the longest chain of blasts, beams and farewells.
constexpr int STEPS_TO_REST = 15 * STEPS_PER_SECOND;

// Without the variable three seeds are played. Text that atoi cannot read counts as 0, and then
// the seed loops play no game.
int countSeeds() {
    const char* wanted = std::getenv("HEXWICK_MIXTURE_SEEDS");
    return wanted ? std::atoi(wanted) : USUAL_SEEDS;
}

// A draw above 1 replaces the bubble with a special kind and drops its colour; a draw of 1 keeps
// the colour and puts a cover over it.
BubbleTypeCode drawKind(BubbleTypeCode color, Random& random) {
    if (random.between(1, 4) > 1) return random.pick(std::string_view("OPQRSTUWYZ"));
    const std::array covers{Level::getHardBubbleTable(), Level::getYunBubbleTable(),
                            Level::getIceBubbleTable()};
    return Level::coverWith(random.pick(covers), color);
}

/// One of the game's levels of that type, with up to half of its plain bubbles changed into anything else.
LevelDataTable drawMixture(LevelType type, Random& random) {
    std::vector<int> levels;
    for (int level = 1; level <= LEVEL_MAX; ++level) {
        if (levelData().getLevelTable(level).levelType == type) levels.push_back(level);
    }
    LevelDataTable record = levelData().getLevelTable(random.pick(levels));
    const double share = random.real(0.1, 0.5);
    for (BubbleTypeCode& code : record.gameBubbleTable) {
        // Only plain bubbles are exchanged, so the level's own special bubbles stay where they
        // are. The share is drawn once for the whole board, and each plain bubble is then drawn
        // against it.
        if (Level::isNormalBubble(code) && random.real() < share) code = drawKind(code, random);
    }
    record.equipBubble = BUDGET;
    return record;
}

/// A game that audits its board after every step.
class WildGame : public TestGame {
public:
    // One seed feeds both the game and the player's separate generator, so a failing seed number
    // brings back the same board and the same touches.
    explicit WildGame(int seed)
        : TestGame({.seed = static_cast<std::uint64_t>(seed)}), random(static_cast<std::uint64_t>(seed)) {
        sim::markLessonsSeen();
        for (const Goods item : PLAY_ITEMS) {
            playerData().setItemUnlockByIndex(GoodsType[item].Index, true);
            playerData().addGoods(item, ITEM_STOCK);
        }
    }

    /// Until there is a result or the time is over.
    void play(std::unique_ptr<BasePlayScene> made, double seconds) {
        // The scene is owned by the game; this pointer only watches it. It must be set before the
        // first act, because acting, auditing and looking for a result all go through it.
        scene = &show(std::move(made));
        while (!hasResult() && getSeconds() < seconds && !testing::Test::HasFailure()) act();
    }

    // Any card on top other than the pause menu or the treasure chests counts as the result. A new
    // card that can appear in the middle of play has to be excluded here too, or play would stop
    // at it.
    bool hasResult() const {
        const PopUp* card = scene->getTopPopUp();
        return card && !dynamic_cast<const PausePopUp*>(card) && !dynamic_cast<const TreasurePopUp*>(card);
    }

    void watch(int steps) {
        for (; steps > 0 && !testing::Test::HasFailure(); --steps) {
            step();
            audit();
        }
    }

    /// A board that moves may be carrying a bubble into a wall at any one moment.
    void expectRest() {
        // Looks once per second of game time, for up to 15 seconds, and is content with the first
        // moment of rest. A rush between two boards has no board and counts as rested.
        for (int steps = 0; steps < STEPS_TO_REST; steps += STEPS_PER_SECOND) {
            watch(STEPS_PER_SECOND);
            if (!scene->board || isAtRest(*scene->board)) return;
        }
        // Reached only when no look found rest. The board still exists here, since the last look
        // would have returned without one.
        EXPECT_TRUE(isAtRest(*scene->board));
    }

    Random random;
    BasePlayScene* scene = nullptr;

private:
    void act() {
        // Waits are mostly short, up to 15 steps, so that touches fall into effects still under
        // way; now and then one may last up to 90.
        watch(random.between(1, random.between(1, 4) == 1 ? 90 : 15));
        // The steps just watched may have ended the game or blocked touches, so this is asked
        // after the wait and not before it.
        if (hasResult() || scene->isTouchBlocked()) return;
        if (const auto* chests = dynamic_cast<const TreasurePopUp*>(scene->getTopPopUp()))
            return openChest(*chests);
        // Closing the pause menu switches a rush's controls on, even between two boards.
        if (scene->getTopPopUp() || random.between(1, 40) == 1) return backKey();
        useControls(*scene->controlItem);
    }

    // Touches a chest and then a button with no step between them. If the card is still on top
    // afterwards, the next act comes back here.
    void openChest(const TreasurePopUp& card) {
        touch(random.pick(findAll<Treasure>(card))->getWorldPosition());
        touch(random.pick(findAll<ButtonBase>(card))->getWorldPosition());
    }

    // Of the draws from 1 to 12, 1 touches the shooter, 2 and 3 go to the items, and 4 and up fire
    // at a random point.
    void useControls(const ControlItem& controls) {
        const std::vector items = findAll<ButtonPlayItem>(controls);
        const int choice = random.between(1, 12);
        if (choice == 1) return touch(controls.getBubbleShooter().getWorldPosition());
        if (choice > 3) return touch({random.real(0, 480), random.real(330, 600)});
        // The first button stands for the whole row of items. While it is disabled, the touch goes
        // to the item button instead, and a later draw may then find the items enabled.
        if (items[0]->isTouchEnabled()) return touch(random.pick(items)->getWorldPosition());
        touch(controls.getItemButton().getWorldPosition());
    }

    // The board is audited after the press and again after the release, since either may change it
    // without a step being run.
    void touch(Vec2 point) {
        press(point);
        audit();
        release(point);
        audit();
    }

    void audit() {
        if (!scene->board) return;
        // A failed ASSERT leaves only this function, not its callers. That is why the loops in
        // play and watch ask HasFailure themselves.
        ASSERT_TRUE(cellsAndNodesAgree(*scene->board)) << "after " << getSeconds() << " s";
    }
};

class Mixture : public testing::TestWithParam<int> {};

TEST_P(Mixture, ReachesAResultWithItsBoardInOrder) {
    const auto type = static_cast<LevelType>(GetParam());
    for (int seed = 1; seed <= countSeeds() && !HasFailure(); ++seed) {
        // Keeps the seeds of the level types apart: with types 1 to 8, seed 1 gives 9 to 16 and
        // seed 2 gives 17 to 24.
        WildGame game(seed * 8 + GetParam());
        const LevelDataTable record = drawMixture(type, game.random);
        SCOPED_TRACE(testing::Message() << "seed " << seed << ", level " << record.level);
        game.play(std::make_unique<PlayLevelScene>(record, BoosterTable{}), LEVEL_SECONDS);
        // Running out of the 300 seconds without a result fails here, before anything below is
        // looked at.
        ASSERT_TRUE(game.hasResult());
        // Noted while blasts may still be running. Once the board has come to rest the answer must
        // be the same, or the result card was shown before the outcome was settled.
        const bool wasWon = game.scene->getScore().isTargetComplete();
        game.expectRest();
        EXPECT_FALSE(game.scene->isTouchBlocked());
        EXPECT_EQ(game.scene->getScore().isTargetComplete(), wasWon) << "the result came too early";
    }
}

// The end of Range is exclusive, so the types are 1 to 8.
INSTANTIATE_TEST_SUITE_P(LevelType, Mixture, testing::Range(1, 9), testing::PrintToStringParamName());

template <class Rush>
class WildRush : public testing::Test {};
using Rushes = testing::Types<EndlessSceneBoss, EndlessSceneTime, EndlessSceneDuo>;
TYPED_TEST_SUITE(WildRush, Rushes, );

// Unlike the levels, a rush need not reach a result in its 45 seconds; only the audits and the
// final rest are checked.
TYPED_TEST(WildRush, KeepsItsBoardsInOrder) {
    for (int seed = 1; seed <= countSeeds() && !this->HasFailure(); ++seed) {
        SCOPED_TRACE(testing::Message() << "seed " << seed);
        WildGame game(seed);
        game.play(std::make_unique<TypeParam>(BoosterTable{}), RUSH_SECONDS);
        game.expectRest();
    }
}

}  // namespace
}  // namespace hexwick
