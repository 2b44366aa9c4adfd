// The fight with the big bosses. Every bubble hangs on a boss; a shot of a boss's colour, a Joker or any
// blast takes one health, and any other shot makes it laugh. The goal counts the beaten ones.
//
// The spells are in BubbleBoardBigBossSpells.cpp.
#pragma once

#include <vector>

#include "app/boards/FrameBoard.h"

namespace hexwick {

class BigBossBubble;

class BubbleBoardBigBoss_Base : public FrameBoard {
public:
    int checkTarget() const final;
    void hitBossBubble(RowCol cell, const AroundParams* shot) override;

    /// Those not yet beaten.
    std::vector<const BigBossBubble*> getBosses() const;

protected:
    /// `bossTable` is a row of BossData, and so outlasts the board.
    BubbleBoardBigBoss_Base(PlayScene& scene, const BossDataRow& bossTable);

    /// Puts a boss on every whole footprint of boss cells, and makes those cells roots.
    void addBigBossBubbles();
    /// Each boss takes its first colour, and laughs.
    void initialBoss();

    void uniqueUpdate() override;
    /// The spell step.
    void triggerEveryTurnEffect() override;

    const BossDataRow& bossTable;

private:
    BigBossBubble* getBossBubble(RowCol cell) const;
    void addBigBossBubble(RowCol first);
    void damageBossBubble(BigBossBubble& boss);
    void removeBossBubble(BigBossBubble& boss);

    void cast(const BossSpell& spell, BigBossBubble& caster);
    void spellRemoveAround(const SpellParams& params, const BigBossBubble& caster);
    RowColTable getAroundTable(const BigBossBubble& caster, int size, Cells which) const;
    RowColTable getTargetTable(const SpellParams& params, const BigBossBubble& caster) const;
    void putTargetTable(const RowColTable& cells, SpellWord word);

    std::vector<Handle<BigBossBubble>> bossBubbles;  ///< A beaten boss leaves its slot empty.
    int turn = 0;                                    ///< Of the fight; every spell is timed by it.
};

/// The board of a big-boss level.
class BubbleBoardBigBoss final : public BubbleBoardBigBoss_Base {
public:
    /// Throws for a level in which no boss is fought.
    BubbleBoardBigBoss(const LevelDataTable& record, PlayScene& scene);

    void initialBoard() override;

private:
    Layout layout;
};

}  // namespace hexwick
