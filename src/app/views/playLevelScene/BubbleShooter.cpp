/*
 * Keeps the loaded shots packed from slot 0 between moves, and moves them by rotating the slot
 * array first and sliding the pieces to match. A shot leaves through `moveForwardSquence`; the
 * refill comes when that slide ends, from the pieces put aside earlier or else from the dealer.
 * While a slide runs, `onMove` holds off shots and swaps, and requests wait in `actionTable`.
 * `initial` must come first, since until then there are no slots to fill.
 */
#include "app/views/playLevelScene/BubbleShooter.h"

#include <algorithm>

#include "app/bubbles/Bubble.h"
#include "app/items/Item.h"
#include "app/string/CustomLabel.h"
#include "app/utils/AudioEx.h"
#include "app/views/button/SceneHost.h"
#include "app/views/playLevelScene/HudScene.h"
#include "app/views/playLevelScene/PhysicalWorldNode.h"
#include "app/views/playLevelScene/ScoreBase.h"

namespace hexwick {
namespace {

constexpr double BUBBLE_SWITCH_TIME = 0.2;
constexpr double CARD_WAIT_TIME = 0.5;
constexpr int THROW_SPEED = 600;
constexpr Color FEVER_TINT{255, 0, 0};

}  // namespace

BubbleShooter::BubbleShooter(HudScene& scene) : ShooterBody(scene.getNode()), scene(scene) {
    bubbleAmountLabel.setVisible(scene.score->hasBudget());
    updateBubbleAmount();
}

// ---- Loading

void BubbleShooter::initial(int num, bool isStart) {
    scene.getHost().blackLayerStart();
    initialAnimation([this, num, isStart] {
        scene.getHost().blackLayerClose();
        maxShootBubble = num;
        load(isStart);
    });
}

// A budget smaller than the slots fills only as many, so that no more is shot than it holds.
void BubbleShooter::load(bool isStart) {
    setUpSlots(maxShootBubble);
    const int count = std::clamp(scene.score->getBubbleAmount(), 0, maxShootBubble);
    for (int slot = 0; slot < count; ++slot) setBubble(newRandomBubble(), slot);
    scene.score->changeBubbleAmount(-count);
    // `isStart` is tested first, so a later load does not ask for the lessons.
    if (isStart && scene.checkLessons()) {
        after(CARD_WAIT_TIME, [this] { scene.setAllTouchEnabled(true); });
    } else {
        scene.setAllTouchEnabled(true);
    }
}

/// Once the goal is reached the board empties, so the level's first colours are dealt again.
const BubbleTypeTable& BubbleShooter::getColors() const {
    const PlayBoard& board = *scene.getBoard();
    return scene.score->isTargetComplete() ? board.getInitialBubbleTypeTable() : board.getColorsToDraw();
}

Piece& BubbleShooter::newRandomBubble() {
    // Pieces that `useItem` and `startHeroMode` put aside return to play before a new colour is
    // dealt.
    if (Piece* restored = restoreBubbleTable.get()) return *restored;
    // Between two boards of a rush any colour will do: the next board has it checked.
    const BubbleTypeCode color =
        scene.getBoard() ? dealer.deal(getColors(), engine().random()) : Level::BUBBLE_HONG;
    return addChild(Bubble::make(color), {.z = BUBBLE_ZORDER});
}

Piece& BubbleShooter::newItem(ItemType type) {
    return addChild(Item::make(type), {.z = BUBBLE_ZORDER});
}

void BubbleShooter::setBubble(Piece& shot, int slot) {
    popIn(shot, slot);
    shootBox.at(static_cast<std::size_t>(slot)) = shot;
}

int BubbleShooter::countLoaded() const {
    return static_cast<int>(
        std::ranges::count_if(shootBox, [](const Piece* shot) { return shot != nullptr; }));
}

void BubbleShooter::updateBubbleAmount() {
    const int amount = scene.score->getBubbleAmount();
    if (scene.isHeroMode()) return bubbleAmountLabel.setText(amount);
    if (!scene.score->hasBudget()) return;

    // Loaded shots are already charged to the budget, so they are added back: 20 left with 3
    // loaded shows 23.
    const int total = amount + countLoaded();
    bubbleAmountLabel.setText(total);
    if (total > BUBBLE_WARNING) {
        closeRedWarning();
    } else if (!scene.score->isTargetComplete()) {
        startRedWarning();
    }
}

void BubbleShooter::checkShootBubble() {
    if (onMove) return addToActionTable([this] { checkShootBubble(); });
    if (!scene.getBoard()) return;
    const BubbleTypeTable& colors = scene.getBoard()->getBubbleTypeTable();
    for (Piece* shot : shootBox) {
        // Items are left as they are, and so is every shot when the table is empty, as it has no
        // colour to draw.
        if (!shot || shot->isItem() || colors.isEmpty() || colors.check(shot->getValue())) continue;
        shot->setNewValue(colors.draw(engine().random()));
    }
}

// ---- Moving

bool BubbleShooter::isReady() const {
    return !mustWait() && !scene.score->isTargetComplete();
}

/// Slides every shot to the slot that it has been given. The launcher keeps the time itself, so the move
/// ends whatever becomes of the shots on the way.
void BubbleShooter::moveToSlots(Callback onArrival) {
    onMove = true;
    for (int slot = 0; slot < maxShootBubble; ++slot) {
        if (shootBox[slot]) shootBox[slot]->run(moveTo(BUBBLE_SWITCH_TIME, getSlotPosition(slot)));
    }
    after(BUBBLE_SWITCH_TIME, [this, onArrival = std::move(onArrival)] {
        // Cleared before the callback, which may start the next move at once. A request that then
        // finds the launcher moving can queue itself again.
        onMove = false;
        if (onArrival) onArrival();
        runActionTable();
    });
}

void BubbleShooter::runActionTable() {
    // The table is emptied first, so a request that queues itself again lands in the new table and
    // does not change the one being walked.
    const std::vector<Callback> requests = std::exchange(actionTable, {});
    std::for_each(requests.rbegin(), requests.rend(), [](const Callback& request) { request(); });
}

/// Hands over the first shot, and shifts the others forward.
std::unique_ptr<Piece> BubbleShooter::moveForwardSquence(Callback afterRefill) {
    playSound(AudioSoundName::bubbleShoot);
    // Slot 0 must be loaded here. With three slots, A, B, C becomes B, C and an empty last slot.
    std::unique_ptr<Piece> first = detach(*std::exchange(shootBox[0], nullptr));
    std::rotate(shootBox.begin(), shootBox.begin() + 1, shootBox.begin() + maxShootBubble);
    // An empty first slot means that the last shot has just left: nothing slides or refills, and
    // `afterRefill` is not run.
    if (shootBox[0]) {
        moveToSlots([this, afterRefill = std::move(afterRefill)] {
            refill();
            if (afterRefill) afterRefill();
        });
    } else {
        updateBubbleAmount();
        scene.score->onBubbleUsedUp();
    }
    return first;
}

void BubbleShooter::refill() {
    if (scene.score->getBubbleAmount() <= 0) return updateBubbleAmount();
    // The shots are packed to the front, so their number is also the index of the first empty
    // slot.
    setBubble(newRandomBubble(), countLoaded());
    scene.score->changeBubbleAmount(-1);
}

std::unique_ptr<Piece> BubbleShooter::shoot() {
    // The throws after a won level call `moveForwardSquence` directly, so they are not counted as
    // shots.
    scene.score->countShot();
    return moveForwardSquence({});
}

bool BubbleShooter::onTouchEvent(const Touch& /*touch*/) {
    if (!isReady()) return false;
    playSound(AudioSoundName::bubbleShooterSwitch);
    // Only the loaded slots turn: A, B, C becomes B, C, A, and A, B with an empty third slot
    // becomes B, A. An item among them prevents the swap.
    const auto loadedEnd = shootBox.begin() + countLoaded();
    if (countLoaded() > 1 &&
        std::none_of(shootBox.begin(), loadedEnd, [](const Piece* shot) { return shot->isItem(); })) {
        std::rotate(shootBox.begin(), shootBox.begin() + 1, loadedEnd);
        moveToSlots({});
    }
    return false;
}

// ---- Items, fever time and poison

void BubbleShooter::useItem(ItemType type) {
    // The last shot makes room for the item. Its charge is returned because the refill that brings
    // it back will charge it again.
    if (Piece* last = shootBox[getLastSlot()]) {
        restoreBubbleTable.add(*last);
        scene.score->changeBubbleAmount(1);
    }
    // A, B, C turns into C, A, B. Slot 0 is then cleared for the item, as C already lies in the
    // restore table.
    std::rotate(shootBox.begin(), shootBox.begin() + getLastSlot(), shootBox.begin() + maxShootBubble);
    shootBox[0] = nullptr;
    moveToSlots([this, type] { setBubble(newItem(type), 0); });
}

void BubbleShooter::startHeroMode() {
    if (scene.score->isTargetComplete() || scene.isHeroMode()) return;
    if (mustWait()) return addToActionTable([this] { startHeroMode(); });

    scene.heroModeAnimation();
    const ItemType kind = engine().random().pick(std::array{ItemType::BAIDA, ItemType::ZHADAN});
    // The shots must be put aside before the loop below overwrites their slots.
    for (int slot = getLastSlot(); slot >= 0; --slot) {
        if (shootBox[slot]) restoreBubbleTable.add(*shootBox[slot]);
    }
    // Together with the items loaded into the slots below, these bring the total to
    // `HERO_MODE_BUBBLE_AMOUNT`.
    for (int i = maxShootBubble; i < HERO_MODE_BUBBLE_AMOUNT; ++i) restoreBubbleTable.add(newItem(kind));
    for (int slot = 0; slot < maxShootBubble; ++slot) setBubble(newItem(kind), slot);
    bubbleAmountLabel.setTextColor(FEVER_TINT);
    updateBubbleAmount();
}

void BubbleShooter::endHeroMode() {
    bubbleAmountLabel.setTextColor(WHITE);
}

void BubbleShooter::removeBubbleInShootBox(int count) {
    for (int slot = getLastSlot(); slot >= 0 && count > 0; --slot) {
        // The slot is emptied before the label is updated, so the count no longer includes this
        // shot. Empty slots do not use up `count`.
        Piece* shot = std::exchange(shootBox[slot], nullptr);
        if (!shot) continue;
        --count;
        shot->onRemoveAnimation(scene, false);
        updateBubbleAmount();
        if (slot == 0) scene.score->onBubbleUsedUp();
    }
}

// ---- The end of a won level

void BubbleShooter::dropAlltheBubble() {
    if (!onMove) return dropBubble();
    // Twice the slide time, 0.4 seconds, covers the rest of this move and one more that its end
    // may start.
    after(2 * BUBBLE_SWITCH_TIME, [this] { dropBubble(); });
}

void BubbleShooter::dropBubble() {
    if (!shootBox[0]) return scene.score->onBubbleUsedUp();
    // Read before the call below detaches the shot from the launcher.
    const Vec2 from = shootBox[0]->getWorldPosition();
    // Each refill leads to the next throw, so the remaining budget passes through the slots too.
    // After the last shot `moveForwardSquence` reports the end itself.
    scene.physicalWorldNode->throwUp(moveForwardSquence([this] { dropBubble(); }), from, THROW_SPEED);
}

}  // namespace hexwick
