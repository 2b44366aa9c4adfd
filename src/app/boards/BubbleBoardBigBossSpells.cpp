// How the big bosses fight back: every so many turns a spell works on a ring of cells around its caster.
#include <algorithm>

#include "app/boards/BubbleBoardBigBoss.h"
#include "app/bubbles/Bubble.h"
#include "app/creatures/BigBossBubble.h"
#include "app/utils/AudioEx.h"

namespace hexwick {
namespace {

bool isDue(const BossSpell& spell, int turn) {
    // With a delay of 2 and a period of 3, the spell falls due on turns 5, 8 and 11: turn 2 fails
    // the first test, and turns 3 and 4 leave remainders of 1 and 2. `MaxTurn` must not be 0, as
    // it divides.
    return turn > spell.DelayTurn && (turn - spell.DelayTurn) % spell.MaxTurn == 0;
}

Level::ColorCodes getColorCodes(BubbleGroup group) {
    switch (group) {
        case BubbleGroup::HARD: return Level::getHardBubbleTable();
        case BubbleGroup::YUN: return Level::getYunBubbleTable();
        case BubbleGroup::ICE: return Level::getIceBubbleTable();
        // `ALL` and `SPE` have no table of their own and end here, so drawing from either gives a
        // normal bubble.
        default: return Level::getNormalBubbleTable();
    }
}

bool matches(SpellWord word, BubbleTypeCode type) {
    // A word is either one exact code or a group. `ALL` and `SPE` are answered before the table
    // lookup, which would treat them as the normal group.
    if (const auto* code = std::get_if<BubbleTypeCode>(&word)) return type == *code;
    const BubbleGroup group = std::get<BubbleGroup>(word);
    if (group == BubbleGroup::ALL) return true;
    if (group == BubbleGroup::SPE) return Level::isSpeBubble(type);
    return Level::indexIn(getColorCodes(group), type).has_value();
}

BubbleTypeCode drawCode(SpellWord word, const BubbleTypeTable& colors) {
    // A fixed code uses no random number. For a group, a board colour is drawn and then turned
    // into that group's code.
    if (const auto* code = std::get_if<BubbleTypeCode>(&word)) return *code;
    return Level::coverWith(getColorCodes(std::get<BubbleGroup>(word)), colors.draw(engine().random()));
}

}  // namespace

void BubbleBoardBigBoss_Base::triggerEveryTurnEffect() {
    // Counted before the spells are tested, so the first call is turn 1. Spells due together are
    // cast in table order, each on the board as the one before left it.
    ++turn;
    for (const BossSpell& spell : bossTable.SpellTable) {
        if (!isDue(spell, turn)) continue;
        const Handle<BigBossBubble>* slot = findRow(bossBubbles, spell.Params.bossIndex);
        // A beaten boss has an empty slot and casts nothing.
        if (slot && *slot) cast(spell, **slot);
        playSound(AudioSoundName::bigBossSkill);
    }
}

void BubbleBoardBigBoss_Base::cast(const BossSpell& spell, BigBossBubble& caster) {
    const SpellParams& params = spell.Params;
    switch (spell.SpellType) {
        case BossSpellType::REMOVEAROUND: spellRemoveAround(params, caster); break;
        case BossSpellType::PUTAROUND:
            // Fills only empty cells of the ring, while `CHANGEAROUND` replaces only bubbles that
            // match the spell's target words.
            putTargetTable(getAroundTable(caster, params.size, Cells::Empty), params.putType);
            break;
        case BossSpellType::CHANGEAROUND:
            putTargetTable(getTargetTable(params, caster), params.changeType);
            break;
        case BossSpellType::ADDHEALTH: caster.setHealth(caster.getHeath() + params.health); break;
    }
    caster.spellAnimation();
}

void BubbleBoardBigBoss_Base::spellRemoveAround(const SpellParams& params, const BigBossBubble& caster) {
    const RowColTable cells = getTargetTable(params, caster);
    switch (params.spellType) {
        case SpellRemoval::DROP: blowAway(cells, caster.getPosition()); break;
        case SpellRemoval::REMOVE: removeBubbleInRemoveTable(cells, RemoveQueue::NoScore); break;
        case SpellRemoval::DESTROY:
            for (const RowCol cell : cells) destoryBubble(cell);
            break;
    }
    // Removing part of the ring can cut off bubbles further out, so whatever no longer reaches a
    // root falls now. The same call recounts the colours.
    dropUnrootBubble(true);
}

RowColTable BubbleBoardBigBoss_Base::getAroundTable(const BigBossBubble& caster, int size,
                                                    Cells which) const {
    RowColTable ring = getRingCells(caster.getBossBubbleTable(), size);
    // Cells of every living boss are left out, not just the caster's, so a spell can't overwrite
    // another boss nearby.
    ring.keepIf([&](RowCol cell) { return gameTable.isKept(cell, which) && !getBossBubble(cell); });
    return ring;
}

RowColTable BubbleBoardBigBoss_Base::getTargetTable(const SpellParams& params,
                                                    const BigBossBubble& caster) const {
    RowColTable cells = getAroundTable(caster, params.size, Cells::Occupied);
    cells.keepIf([&](RowCol cell) {
        // Asks the bubble and not the cell's value, which may be a rider's fake one. An empty
        // `targetType` matches nothing.
        const BubbleTypeCode type = gameTable[cell].bubble->getType();
        return std::ranges::any_of(params.targetType, [&](SpellWord word) { return matches(word, type); });
    });
    return cells;
}

/// Whatever the cells hold makes way. The new bubbles form no matches.
void BubbleBoardBigBoss_Base::putTargetTable(const RowColTable& cells, SpellWord word) {
    for (const RowCol cell : cells) {
        // Does nothing on an empty cell, so this serves both the filling and the changing spell.
        // It must come before `placeBubble`, which overwrites the cell's handle without removing
        // the old piece.
        destoryBubble(cell);
        placeBubble(cell, Bubble::make(drawCode(word, initialBubbleTypeTable)), 0);
    }
    // Run once all the new bubbles are in place, so that any special ones among them get their
    // start as at set-up.
    initSpecialBubble(cells);
}

}  // namespace hexwick
