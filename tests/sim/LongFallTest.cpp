// Whole plays in which bubbles are caught beside a bumper. Only an optimised build is quick enough for these.
#ifdef NDEBUG

#include "app/data/PlayerData.h"
#include "app/scenes/BaseEndlessTimeScene.h"
#include "app/views/endlessScene/EndlessLosePopUp.h"
#include "app/views/endlessScene/EndlessScoreTime.h"
#include "app/views/playLevelScene/PhysicalWorldNode.h"
#include "sim/measure/RushTrial.h"
#include "sim/measure/Trial.h"
#include "sim/players/PlayThrough.h"
#include "sim/travel/FallWatch.h"
#include "support/game/TestGame.h"

namespace hexwick::sim {
namespace {

/// The quiet second before a result, and the card's coming.
constexpr double RESULT_TIME = 2;

// Here 39 bubbles once lay caught by the left wall, and the win card waited 46 s after the last shot.
TEST(LongFalls, EndSoonEnoughForTheLevelsCardToComeWithinTwentySecondsOfTheLastShot) {
    const TrialResult result = play({.level = 134, .skill = Skill::Careful, .seed = 300});
    EXPECT_TRUE(result.isWon);
    EXPECT_GE(result.longestFall, LONGEST_FALL - 1);  // It is still a play in which bubbles are caught.
    EXPECT_LE(result.longestFall, LONGEST_FALL + STEP_TIME);
    EXPECT_LE(result.seconds - result.outOfShotsSeconds, LONGEST_FALL + RESULT_TIME);
}

// Runs whose bubbles are caught again and again: in the first some are still caught at the end, and in the
// second a burst comes after the card.
TEST(LongFalls, EndInARushAndAddNothingToItsScoreOnceTheCardHasShownIt) {
    const struct {
        EndlessMode mode;
        std::uint64_t seed;
    } cases[] = {{EndlessMode::TIMERUSH, 6}, {EndlessMode::BOSSRUSH, 1}};
    for (const auto& [mode, seed] : cases) {
        SCOPED_TRACE(EndlessModeTable[mode].Mode);
        TestGame game({.seed = seed});
        BaseEndlessTimeScene& scene = enterRush(game, mode);
        PlayThrough play(game, scene, Skill::Careful, seed);
        FallWatch falls;
        ASSERT_TRUE(play.playUntil(
            [&] {
                falls.look(*scene.physicalWorldNode, game.getSeconds());
                return scene.find<EndlessLosePopUp>() != nullptr;
            },
            LONGEST_RUSH));
        EXPECT_GE(falls.getLongest(), LONGEST_FALL - 1);
        EXPECT_LE(falls.getLongest(), LONGEST_FALL + STEP_TIME);

        const int shown = scene.getScore().getTally().currentScore;
        game.runFor(2 * LONGEST_FALL);
        EXPECT_EQ(scene.getScore().getTally().currentScore, shown);
        EXPECT_EQ(playerData().getEndlessDataByKey(mode).score, shown);
    }
}

}  // namespace
}  // namespace hexwick::sim

#endif
