// The launcher: two or three slots, of which the first is shot next. It deals, shifts and swaps its shots,
// takes in items, and throws what is left into the buckets when the level is won. Every load is charged
// to the score keeper's budget. Owned by the shot control.
#pragma once

#include <array>
#include <memory>

#include "app/play/PlayScene.h"
#include "app/views/playLevelScene/ColorDealer.h"
#include "app/views/playLevelScene/RestoreBubbleTable.h"
#include "app/views/playLevelScene/ShooterBody.h"

namespace hexwick {

class HudScene;

class BubbleShooter final : public ShooterBody, public Launcher {
public:
    explicit BubbleShooter(HudScene& scene);

    /// The intro, then a full load. At the start of a play the scene's lessons follow.
    void initial(int num, bool isStart);

    /// Null for an empty slot. Slots count from 0.
    const Piece* getShootBubble(int slot = 0) const { return shootBox.at(static_cast<std::size_t>(slot)); }
    int countLoaded() const;

    /// Loaded, at rest, and with a goal still to shoot for.
    bool isReady() const;
    bool isMoving() const { return onMove; }

    /// Runs `request` when the move in progress has ended, after those made later.
    void addToActionTable(Callback request) { actionTable.push_back(std::move(request)); }

    // These two need `isReady`.
    std::unique_ptr<Piece> shoot();
    void useItem(ItemType type);

    void startHeroMode();
    void endHeroMode();

    void checkShootBubble() override;
    void removeBubbleInShootBox(int count) override;
    void updateBubbleAmount();
    void dropAlltheBubble();

    /// A tap swaps the shots, and goes on to what lies behind.
    bool onTouchEvent(const Touch& touch) override;

private:
    void load(bool isStart);
    const BubbleTypeTable& getColors() const;
    Piece& newRandomBubble();
    Piece& newItem(ItemType type);
    void setBubble(Piece& shot, int slot);
    int getLastSlot() const { return maxShootBubble - 1; }
    bool mustWait() const { return onMove || !shootBox[0]; }

    std::unique_ptr<Piece> moveForwardSquence(Callback afterRefill);
    void refill();
    void dropBubble();
    void moveToSlots(Callback onArrival);
    void runActionTable();

    HudScene& scene;
    std::array<Handle<Piece>, MAX_SLOTS> shootBox;
    int maxShootBubble = 0;
    bool onMove = false;
    std::vector<Callback> actionTable;
    RestoreBubbleTable restoreBubbleTable;
    ColorDealer dealer;
};

}  // namespace hexwick
