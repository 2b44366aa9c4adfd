// Wheels and big bosses float, and burst whatever they carry to an edge line. Left alone, none of them may
// reach one on any screen that the game accepts: the boards were made for the design's height and taller.
#include "app/boardEndless/BoardEndless.h"
#include "app/boardEndless/BubbleBoardEndlessBoss.h"
#include "app/boardEndless/BubbleBoardEndlessDuo.h"
#include "app/boards/Board.h"
#include "app/data/LevelData.h"
#include "engine/core/Environment.h"
#include "play/Play.h"

namespace hexwick {
namespace {

constexpr double LEFT_ALONE = 12;
/// A steady turn that in the time left alone brings every side of a duo wheel to every line.
constexpr SpeedPattern FULL_TURN{{30, 0, SpeedSegment::FOREVER}};

/// Plays boards without a shot, on the screen that a window 480 points wide and this high gives.
class Unplayed : public Play {
public:
    explicit Unplayed(double windowHeight)
        : Play({.screenHeight = screenFor({SCREEN_WIDTH, windowHeight}).height}) {}

    void expectKeepsItsBubbles(std::unique_ptr<BubbleBoard> made, const std::string& name) {
        start(std::move(made));
        expectKeepsItsBubbles(countBubbles(), name);
    }

    /// The field falls as if shot away, and once the board has slid down to the boss the fight is left alone.
    void expectFightKeepsItsBubbles(GeneratedBossLevel level, const std::string& name) {
        start(std::make_unique<BubbleBoardEndlessBoss>(scene, std::move(level)));
        runFor(1.1);
        cutFrom(*this, Frame::SIZE);
        const int bubbles = countBubbles();
        const auto& rush = static_cast<const BubbleBoardEndlessBoss&>(board());
        ASSERT_TRUE(runUntil([&] { return rush.isOnBoss(); })) << name;
        expectKeepsItsBubbles(bubbles, name);
    }

private:
    int countBubbles() const { return board().getGameBoard().list(Cells::Occupied).getLength(); }

    void expectKeepsItsBubbles(int bubbles, const std::string& name) {
        runFor(LEFT_ALONE);
        EXPECT_EQ(countBubbles(), bubbles) << name << " on a screen " << screenSize().height << " high";
        board().remove();
    }
};

class ScreenShape : public testing::TestWithParam<double> {};

TEST_P(ScreenShape, NoLevelLosesABubbleBeforeAShot) {
    Unplayed play(GetParam());
    for (int level = 1; level <= LEVEL_MAX; ++level) {
        play.expectKeepsItsBubbles(Board::make(play.scene, levelData().getLevelTable(level)),
                                   "level " + std::to_string(level));
    }
}

TEST_P(ScreenShape, NoRushBoardLosesABubbleBeforeAShot) {
    Unplayed play(GetParam());
    for (int index = 1; const BossDataRow* fight = BossData::getEndlessBossTable(index); ++index) {
        Random random;
        play.expectFightKeepsItsBubbles(generateBossLevel(1, *fight, random),
                                        "fight " + std::to_string(index));
    }
    play.expectKeepsItsBubbles(BoardEndless::make(play.scene, EndlessMode::TIMERUSH, 1), "the time rush");
    for (int wheel = 1; wheel <= LevelData::DUO_LAYOUTS; ++wheel) {
        const GeneratedDuoLevel level{levelData().getDuoTable(wheel), FULL_TURN};
        play.expectKeepsItsBubbles(std::make_unique<BubbleBoardEndlessDuo>(play.scene, level),
                                   "duo wheel " + std::to_string(wheel));
    }
}

// Window heights, from a tablet's 4:3 to the tallest phone's.
INSTANTIATE_TEST_SUITE_P(Heights, ScreenShape,
                         testing::Values(640, 720, 768, 800, 854, 1067, MAX_SCREEN_HEIGHT),
                         [](const auto& info) { return std::to_string(static_cast<int>(info.param)); });

}  // namespace
}  // namespace hexwick
