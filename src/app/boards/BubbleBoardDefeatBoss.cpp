/*
 * Gathers the monsters from the laid cells and makes their cells roots, so that bubbles can hang
 * from a monster as they do from the top row. A hit either changes a monster's colour or starts
 * its death. The kill is counted only when the death animation calls back to drop the cells, and a
 * second callback lets the board scroll again.
 */
#include "app/boards/BubbleBoardDefeatBoss.h"

#include "app/creatures/BossBubble.h"
#include "app/utils/AudioEx.h"

namespace hexwick {
namespace {

bool kills(const Piece& shot, const BossBubble& monster) {
    return shot.getType() == monster.getBossBubbleValue() || shot.getItemType() == ItemType::BAIDA ||
           shot.getItemType() == ItemType::ZHADAN;
}

}  // namespace

void BubbleBoardDefeatBoss::initialGoal() {
    for (const RowCol cell : gameTable.list(Cells::Occupied)) {
        // A monster covers several cells, so a cell that an earlier one in this loop already
        // covers must not create another.
        if (!Level::isBossBubble(gameTable[cell].value) || getBossBubble(cell)) continue;
        auto& monster = batch.add<BossBubble>({}, cell, gameTable, bubbleTypeTable);
        bossBubbles.emplace_back(monster);
        rootTable.addTable(monster.getBossBubbleTable());
    }
}

BossBubble* BubbleBoardDefeatBoss::getBossBubble(RowCol cell) const {
    for (BossBubble* monster : bossBubbles) {
        if (monster->getBossBubbleTable().check(cell)) return monster;
    }
    return nullptr;
}

void BubbleBoardDefeatBoss::hitBossBubble(RowCol cell, const AroundParams* shot) {
    BossBubble* monster = getBossBubble(cell);
    // A shot can touch several cells of one monster, and each touch calls this. The flag lets only
    // the first wrong touch count; otherwise the next would be judged against the new colour. A
    // null shot ignores the flag and kills outright.
    if (!monster || (shot && monster->getHitFlag())) return;
    if (!shot || kills(shot->bubble, *monster)) return removeBossBubble(*monster);
    playSound(AudioSoundName::bossIncorrect);
    monster->setNewValue(bubbleTypeTable);
    monster->setHitFlag(true);
}

void BubbleBoardDefeatBoss::removeBossBubble(BossBubble& monster) {
    setFlag(BoardFlag::MOVEDOWNLOCK, true);
    setUpdateFlag();
    // A monster hit again while dying starts no second animation, so it is counted once.
    if (monster.isDying()) return;
    monster.startRemoveAnimation(
        scene, [this, &monster] { dropSurroundBubble(monster); },
        [this] { setFlag(BoardFlag::MOVEDOWNLOCK, false); });
}

void BubbleBoardDefeatBoss::dropSurroundBubble(const BossBubble& monster) {
    for (const RowCol cell : monster.getBossBubbleTable()) {
        // A pufferfish may have blown the cell off, and a shot have taken its place.
        if (isFilledWith({cell}, Level::BUBBLE_SPE_BOSS)) destoryBubble(cell);
    }
    const RowCol center = monster.getCenterBubble();
    blowAway(gameTable.getAroundTableTwo(center, Cells::Occupied), gameTable.getCenter(center));
    dropUnrootBubble(true);
    // Until this point a dying monster stays in the list, and its cells still lead to it. The
    // reference comes from the caller, so the entry is matched by address.
    std::erase_if(bossBubbles, [&](const Handle<BossBubble>& entry) { return entry == &monster; });
    ++killed;
    updateState();
}

// The launcher can always deal the colour that hurts a monster.
void BubbleBoardDefeatBoss::uniqueUpdate() {
    for (BossBubble* monster : bossBubbles) {
        if (monster->isDying()) continue;
        // Reopens each living monster to one more wrong hit.
        monster->setHitFlag(false);
        bubbleTypeTable.add(monster->getBossBubbleValue());
    }
    HangingBoard::uniqueUpdate();
}

}  // namespace hexwick
