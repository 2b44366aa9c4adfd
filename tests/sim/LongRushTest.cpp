// Whole runs of the rushes. Only an optimised build is quick enough for these.
#ifdef NDEBUG

#include <malloc.h>

#include "app/scenes/BaseEndlessTimeScene.h"
#include "app/views/endlessScene/EndlessScoreTime.h"
#include "sim/measure/RushTrial.h"
#include "sim/players/PlayThrough.h"
#include "support/game/TestGame.h"

namespace hexwick::sim {
namespace {

struct Load {
    std::size_t nodes = SIZE_MAX;
    std::size_t bytes = SIZE_MAX;
};

/// Plays on with a clock that is kept wound, and answers the least load that was seen: what never goes away.
Load playFor(double seconds, PlayThrough& play, BaseEndlessTimeScene& scene) {
    constexpr double SPELL = 5;
    Load least;
    for (double played = 0; played < seconds; played += SPELL) {
        if (scene.getTimer().getCurrentTime() < 10 * SPELL) scene.getTimer().addTime(10 * SPELL);
        if (play.playToResult(SPELL)) throw std::runtime_error("the run has ended");
        least = {std::min(least.nodes, findAll<Node>(scene).size()),
                 std::min(least.bytes, mallinfo2().uordblks)};
    }
    return least;
}

class LongRush : public testing::TestWithParam<EndlessMode> {};

TEST_P(LongRush, TakesTheCarefulPlayerToLevelThreeInMostRuns) {
    int farRuns = 0;
    for (std::uint64_t seed = 1; seed <= 3; ++seed) farRuns += playRush(GetParam(), seed).level >= 3 ? 1 : 0;
    EXPECT_GE(farRuns, 2);
}

TEST_P(LongRush, HoldsItsNodesAndMemoryLevelForHalfAnHour) {
    TestGame game;
    BaseEndlessTimeScene& scene = enterRush(game, GetParam());
    PlayThrough play(game, scene, Skill::Careful);
    playFor(LONGEST_RUSH / 3, play, scene);
    const Load middle = playFor(LONGEST_RUSH / 3, play, scene);
    const Load end = playFor(LONGEST_RUSH / 3, play, scene);
    EXPECT_GE(scene.getEndlessLevel(), 5);
    EXPECT_LE(end.nodes, middle.nodes + 150);
    EXPECT_LE(end.bytes, middle.bytes + 1'000'000);
}

INSTANTIATE_TEST_SUITE_P(Each, LongRush, testing::ValuesIn(ENDLESS_MODES),
                         [](const auto& mode) { return std::string(EndlessModeTable[mode.param].Mode); });

}  // namespace
}  // namespace hexwick::sim

#endif
