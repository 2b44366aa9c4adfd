// One level of the boss rush. A field of bubbles hangs from a root row and scrolls like any hanging board;
// above it, out of sight, a big boss waits in its frame. When little of the field is left the board slides
// down to the boss, the rest falls away, and the fight begins.
#pragma once

#include "app/boardEndless/Generators.h"
#include "app/boards/BubbleBoardBigBoss.h"

namespace hexwick {

class BubbleBoardEndlessBoss final : public BubbleBoardBigBoss_Base {
public:
    BubbleBoardEndlessBoss(PlayScene& scene, GeneratedBossLevel level);

    void initialBoard() override;
    double initialMoveDown() override;
    std::optional<double> getTopPosition() const override;
    std::optional<CellBox> getFrameBox() const override;
    void hitBossBubble(RowCol cell, const AroundParams* shot) override;

    bool isOnBoss() const { return phase == Phase::Boss; }

private:
    enum class Phase { Field, Sliding, Boss };
    using Fight = BubbleBoardBigBoss_Base;

    bool detectOnBoard(ProbeBand band) const override;
    bool canLandIn(RowCol cell) const override;
    RowColTable getTopPutTable() const override;
    void beforeAddBubble(const Piece& shot) override;
    void onCellFilled(RowCol cell) override;
    void triggerEveryTurnEffect() override;
    void uniqueUpdate() override;
    void onMoveUpdate(double dt) override;
    void checkLastRowAndMoveDown() override;

    void startBoss();
    void afterStartBoss();

    GeneratedBossLevel level;
    Phase phase = Phase::Field;
};

}  // namespace hexwick
