// What every scene has: a stack of cards that the back key unwinds, the dim and no-touch layers, and the
// cards that can open anywhere. Owned by the engine's stage.
#pragma once

#include <vector>

#include "app/views/popUp/CardHost.h"
#include "app/views/popUp/PopUp.h"
#include "engine/scene/Scene.h"

namespace hexwick {

struct InstructionCard;

class BaseScene : public Scene, public CardHost {
public:
    void blackLayerStart(int zorder = BLACK_ZORDER) final;
    void blackLayerClose() final;
    void noTouchLayerStart() final;
    void noTouchLayerClose() final;

    void buyItemPopUpStart(Goods key) override;
    void purchasePopUpStart(Goods input) final;
    void notEnoughPopUpStart(Goods currency, Callback onReject) final;
    PlayedLevel getPurchaseLevel(Goods goods) const override;
    void fillHeartPopUpStart() final;
    void helpNoobPopUpStart();
    void rateMePopUpStart() final;
    void addDiamondPopUpStart(int gem, int index);
    void messagePopUpStart(int index);

    /// Opens the card unless it has been shown before, and answers whether it did. `then` follows its close.
    bool instructionPopUpStart(const InstructionCard& card, Callback then = {});
    /// Starts a tutorial unless it has been completed before.
    void teachNodeStart(std::string_view key);

    void onBackKey() final;

    /// The card that the back key would close, if any.
    PopUp* getTopPopUp() const;
    /// Calls `action` at once when no card is open, else on the first frame on which the last has gone.
    void whenNoPopUp(Callback action);
    bool isTouchBlocked() const { return noTouchCount > 0; }

    /// The open card of this kind, if there is one.
    template <class Card>
    Card* find() const {
        for (const auto& child : getChildren()) {
            if (auto* card = dynamic_cast<Card*>(child.get())) return card;
        }
        return nullptr;
    }

protected:
    BaseScene();

    /// The back key, with no card open.
    virtual void sceneClose() = 0;

    /// Makes a card and stacks it, unless one of its kind is open: then it answers null.
    template <class Card, class... Arguments>
    Card* open(Arguments&&... arguments) {
        if (find<Card>()) return nullptr;
        auto& card = add<Card>({.z = POPUP_ZORDER}, std::forward<Arguments>(arguments)...);
        addToPopUpTable(card);
        return &card;
    }

    /// A menu's banner and, `timesInTen` when `needAd`, a full-screen ad; neither for who has paid.
    void setUpAds(bool needAd, int timesInTen);

    /// Seeds the generator from the clock's last six digits, read backwards.
    static void seedFromReversedTime();

    bool backButtonLock = false;

private:
    void addToPopUpTable(PopUp& card);

    std::vector<Handle<PopUp>> popUpTable;  ///< The top is last. A card that has gone leaves an empty handle.
    Handle<Node> blackLayer;
    Handle<Node> noTouchLayer;
    int noTouchCount = 0;
};

}  // namespace hexwick
