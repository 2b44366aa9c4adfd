// A real board on a bare scene, whose score keeper, launcher and drop field only take notes.
//
//     Play play{"Ah"};
//     play.land('h', {1, 3});
//     EXPECT_EQ(play.rows(), "A");
#pragma once

#include <string>
#include <vector>

#include "app/boards/BubbleBoard.h"
#include "app/data/LevelDataTable.h"
#include "support/game/TestGame.h"

namespace hexwick {

class NotingScene final : public Scene, public PlayScene, ScoreKeeper, Launcher, Shots, DropField {
public:
    NotingScene();

    PlayBoard* getBoard() const override { return board; }
    ScoreKeeper& getScore() const override { return self(); }
    Launcher& getLauncher() const override { return self(); }
    Shots& getShots() const override { return self(); }
    DropField& getDropField() const override { return self(); }
    Node& getNode() override { return *this; }
    bool isHeroMode() const override { return heroMode; }
    bool canGainTime() const override { return isTimed; }
    void setAllTouchEnabled(bool enable) override { touchesOn = enable; }

    Handle<BubbleBoard> board;
    PlayTally tally;
    int combo = 0;
    int budget = 20;
    int takenFromLauncher = 0;
    double addedTime = 0;
    bool heroMode = false;
    bool isTimed = false;
    bool touchesOn = true;
    int shotWipes = 0;    ///< How often every shot in flight was taken away.
    std::string dropped;  ///< The type of each bubble that fell, in order.
    std::vector<DropDirection> dropDirections;

private:
    NotingScene& self() const { return const_cast<NotingScene&>(*this); }

    const PlayTally& getTally() const override { return tally; }
    void addScore(int points, Vec2 /*at*/) override { tally.currentScore += points; }
    int getComboCount() const override { return combo; }
    void updateComboCount(bool add) override { combo = add ? combo + 1 : 0; }
    void updateTarget() override { tally.currentTarget = board->checkTarget(); }
    bool isTargetComplete() const override { return false; }
    int getBubbleAmount() const override { return budget; }
    void changeBubbleAmount(int by) override { budget += by; }
    void addTime(double seconds) override { addedTime += seconds; }
    void checkShootBubble() override {}
    void removeBubbleInShootBox(int count) override { takenFromLauncher += count; }
    void removeShootingBubble(const Piece& /*shot*/) override {}
    void destroyAllShootingBubble() override { ++shotWipes; }
    void addBubbleToPhysicalWorld(std::unique_ptr<Piece> bubble, Vec2 at, DropDirection direction) override;
};

class Play : public TestGame {
public:
    /// With no board yet.
    Play() = default;
    explicit Play(const sim::GameOptions& options) : TestGame(options) {}
    /// Rows are separated by ';', and '.' is an empty cell.
    explicit Play(std::string layout, LevelType type = LevelType::CleanTop, int level = 1);

    /// Lays a board out and waits until it is in play.
    void start(std::unique_ptr<BubbleBoard> made);

    /// Runs the turn of a shot, and nothing after it.
    void put(std::unique_ptr<Piece> shot, RowCol cell);
    void put(BubbleTypeCode code, RowCol cell);
    /// Runs the turn and all that follows from it.
    void land(BubbleTypeCode code, RowCol cell);
    /// A shot touches the bubble of `cell`, as the shot control would have it, and does not land.
    Piece& touch(std::unique_ptr<Piece> made, RowCol cell);
    void settle() { runFor(4); }

    /// The bubbles' types in the form of a layout, less the empty cells at the ends.
    std::string rows() const;
    int score() const { return scene.tally.currentScore; }
    int target() const { return scene.tally.currentTarget; }
    BubbleBoard& board() const { return *scene.board; }

    NotingScene& scene = show(std::make_unique<NotingScene>());
};

/// Lets every bubble from `row` down fall, as a turn might.
void cutFrom(Play& play, int row);

}  // namespace hexwick
