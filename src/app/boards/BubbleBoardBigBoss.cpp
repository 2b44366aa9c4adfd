/*
 * Runs the boss fight on top of the frame board: finds the bosses in the laid cells, takes hits on
 * them and clears away the beaten. Set-up must lay the cells before looking for bosses, and build
 * the colour sets before the bosses take a colour. A hit leads to a laugh, a loss of health or the
 * boss's removal, and a flag on the boss lets only one hit count until the next `uniqueUpdate`.
 * Slots of beaten bosses stay in the list, which is how the goal is counted.
 */
#include "app/boards/BubbleBoardBigBoss.h"

#include <algorithm>
#include <stdexcept>

#include "app/creatures/BigBossBubble.h"
#include "app/utils/AudioEx.h"

namespace hexwick {
namespace {

struct Voice {
    AudioSoundName laugh;
    AudioSoundName hit;
    AudioSoundName kill;
};

Voice getVoice(const BigBossBubble& boss) {
    using enum AudioSoundName;
    if (boss.isMale()) return {bigBossMaleLaugh, bigBossMaleHit, bigBossMaleKill};
    return {bigBossFemaleLaugh, bigBossFemaleHit, bigBossFemaleKill};
}

bool hurts(const Piece& shot, const BigBossBubble& boss) {
    return shot.getType() == boss.getBossBubbleValue() || shot.getItemType() == ItemType::BAIDA;
}

void laughAndChangeColor(BigBossBubble& boss, const BubbleTypeTable& colors) {
    boss.setNewValue(colors);
    playSound(getVoice(boss).laugh);
}

const BossDataRow& getFight(int level) {
    const int index = BossData::getBossIndex(level);
    // Checked before the row is dereferenced. This runs while the base class is being initialised,
    // so a throw leaves no board behind.
    if (!BossData::isNormalBoss(index))
        throw std::invalid_argument("level " + std::to_string(level) + " has no big boss");
    return *BossData::getAllBossTable(index);
}

}  // namespace

BubbleBoardBigBoss::BubbleBoardBigBoss(const LevelDataTable& record, PlayScene& scene)
    : BubbleBoardBigBoss_Base(scene, getFight(record.level)), layout(record.gameBubbleTable) {}

void BubbleBoardBigBoss::initialBoard() {
    layAround(layout, Frame::getCenterBubble(layout));
    addBigBossBubbles();
    initBubbleTypeTable();
    initialBoss();
    initSpecialBubble(gameTable.list(Cells::Occupied));
}

BubbleBoardBigBoss_Base::BubbleBoardBigBoss_Base(PlayScene& scene, const BossDataRow& bossTable)
    : FrameBoard(scene, FrameMotion(bossTable.RotateTable, bossTable.MoveTable)), bossTable(bossTable) {}

void BubbleBoardBigBoss_Base::addBigBossBubbles() {
    for (const RowCol cell : gameTable.list(Cells::Occupied)) {
        // A boss covers several cells, so once it is found, its other cells are skipped here.
        if (Level::isBossBubble(gameTable[cell].value) && !getBossBubble(cell)) addBigBossBubble(cell);
    }
}

void BubbleBoardBigBoss_Base::addBigBossBubble(RowCol first) {
    for (const Footprint shape : {Footprint::Triangle, Footprint::Hexagon}) {
        const RowColTable cells = getFootprintCells(shape, first);
        // `first` must begin a complete footprint. If neither shape is filled with boss cells, no
        // boss is made from it.
        if (!isFilledWith(cells, Level::BUBBLE_SPE_BOSS)) continue;
        // Bosses are numbered from 1 in the order they are found; the list's size before the
        // insertion is the count so far.
        const BossEntry& entry = nearestRow(bossTable.BossTable, static_cast<int>(bossBubbles.size()) + 1);
        bossBubbles.emplace_back(batch.add<BigBossBubble>({}, first, shape, entry, gameTable));
        rootTable.addTable(cells);
        return;
    }
}

void BubbleBoardBigBoss_Base::initialBoss() {
    // Dereferences every slot, so it must run before a boss can be beaten.
    for (BigBossBubble* boss : bossBubbles) laughAndChangeColor(*boss, getColorsToDraw());
}

std::vector<const BigBossBubble*> BubbleBoardBigBoss_Base::getBosses() const {
    std::vector<const BigBossBubble*> living;
    for (const BigBossBubble* boss : bossBubbles) {
        if (boss) living.push_back(boss);
    }
    return living;
}

BigBossBubble* BubbleBoardBigBoss_Base::getBossBubble(RowCol cell) const {
    for (BigBossBubble* boss : bossBubbles) {
        if (boss && boss->getBossBubbleTable().check(cell)) return boss;
    }
    return nullptr;
}

int BubbleBoardBigBoss_Base::checkTarget() const {
    // All slots less the living: with three bosses and one still standing, 3 - 1 = 2 are beaten.
    return static_cast<int>(bossBubbles.size() - getBosses().size());
}

void BubbleBoardBigBoss_Base::hitBossBubble(RowCol cell, const AroundParams* shot) {
    BigBossBubble* boss = getBossBubble(cell);
    // A blast can reach several cells of one boss. The flag makes the first of them count and the
    // rest do nothing.
    if (!boss || boss->getHitFlag()) return;
    boss->setHitFlag(true);
    // A null `shot` means a blast, which hurts whatever the boss's colour. A shot of the wrong
    // colour is not removed here.
    if (shot && !hurts(shot->bubble, *boss)) return laughAndChangeColor(*boss, initialBubbleTypeTable);
    damageBossBubble(*boss);
    if (shot) shot->bubble.onRemove(scene, RemoveQueue::NoScore);
}

void BubbleBoardBigBoss_Base::damageBossBubble(BigBossBubble& boss) {
    setUpdateFlag();
    // The last point goes straight to removal, so health is never set to 0 here. A boss with 3
    // goes to 2 and takes a new colour.
    if (boss.getHeath() == 1) return removeBossBubble(boss);
    playSound(getVoice(boss).hit);
    boss.hitAnimation();
    boss.setHealth(boss.getHeath() - 1);
    boss.setNewValue(initialBubbleTypeTable);
}

void BubbleBoardBigBoss_Base::removeBossBubble(BigBossBubble& boss) {
    playSound(getVoice(boss).kill);
    // The boss's own cells are emptied first, so that the blast below works only on the bubbles
    // around it. They then stop being roots, and what hung on them counts as loose.
    for (const RowCol cell : boss.getBossBubbleTable()) destoryBubble(cell);
    blowAway(gameTable.getAroundTableTwo(boss.getCenterBubble(), Cells::Occupied), boss.getPosition());
    rootTable.minusTable(boss.getBossBubbleTable());
    for (Handle<BigBossBubble>& slot : bossBubbles) {
        // Emptied by hand so that the boss counts as beaten at once, without waiting for its
        // removal animation.
        if (slot == &boss) slot = nullptr;
    }
    boss.startRemoveAnimation(scene);
}

// The launcher can always deal the colour that hurts a boss.
void BubbleBoardBigBoss_Base::uniqueUpdate() {
    for (BigBossBubble* boss : bossBubbles) {
        if (!boss) continue;
        boss->setHitFlag(false);
        // A boss's colour may be on no bubble of the board, in which case the recount in
        // `dropUnrootBubble` would leave it out.
        bubbleTypeTable.add(boss->getBossBubbleValue());
    }
}

}  // namespace hexwick
