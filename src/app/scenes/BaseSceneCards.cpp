// The cards that can open on any scene, and what follows each.
#include "app/data/PlayerData.h"
#include "app/scenes/BaseScene.h"
#include "app/views/popUp/AddDiamondPopUp.h"
#include "app/views/popUp/BoosterStrip.h"
#include "app/views/popUp/BuyItemPopUp.h"
#include "app/views/popUp/FillHeartPopUp.h"
#include "app/views/popUp/HelpNoobPopUp.h"
#include "app/views/popUp/InstructionPopUp.h"
#include "app/views/popUp/MessagePopUp.h"
#include "app/views/popUp/NotEnoughPopUp.h"
#include "app/views/popUp/RateMePopUp.h"
#include "app/views/purchasePopUp/PurchasePopUp.h"
#include "app/views/teachNode/BaseTeachNode.h"

namespace hexwick {

void BaseScene::buyItemPopUpStart(Goods key) {
    open<BuyItemPopUp>(*this, key);
}

void BaseScene::purchasePopUpStart(Goods input) {
    // When the shop is already open, `open` answers null and the existing card turns to the wanted
    // tab instead.
    if (!open<PurchasePopUp>(*this, input)) find<PurchasePopUp>()->clickOnTab(input);
}

void BaseScene::notEnoughPopUpStart(Goods currency, Callback onReject) {
    // If a card of this kind is already up, no second one is made and the new `onReject` is
    // dropped uncalled.
    open<NotEnoughPopUp>(*this,
                         NotEnoughParams{.itemName = currency,
                                         .acceptFunction = [this, currency] { purchasePopUpStart(currency); },
                                         .rejectFunction = std::move(onReject)});
}

PlayedLevel BaseScene::getPurchaseLevel(Goods goods) const {
    const std::vector<BoosterStrip*> strips = findAll<BoosterStrip>(*this);
    // A booster bought while a booster strip is on the scene counts for the level that the strip
    // belongs to, which need not be the player's current one. Other goods, or a scene without a
    // strip, fall through to the current level.
    if (!strips.empty() && GoodsType[goods].Kind == GoodsKind::BoosterItem) return strips.front()->getLevel();
    return playerData().getCurrentLevel();
}

void BaseScene::fillHeartPopUpStart() {
    open<FillHeartPopUp>(*this);
}

void BaseScene::helpNoobPopUpStart() {
    open<HelpNoobPopUp>(*this);
}

void BaseScene::teachNodeStart(std::string_view key) {
    if (find<BaseTeachNode>() || playerData().getInstructionUnlockData(InstructionType::Teach, key)) return;
    backButtonLock = true;
    // The back key stays locked until this callback runs. The key is copied into a string because
    // the view's text may be gone by then, and the tutorial is marked as seen only on completion,
    // so one that is cut short comes again.
    add<BaseTeachNode>({.z = TEACH_ZORDER}, key, [this, key = std::string(key)] {
        playerData().setInstructionUnlockData(InstructionType::Teach, key, true);
        playerData().save();
        backButtonLock = false;
    });
}

void BaseScene::rateMePopUpStart() {
    open<RateMePopUp>(*this);
}

void BaseScene::addDiamondPopUpStart(int gem, int index) {
    open<AddDiamondPopUp>(*this, gem, index);
}

void BaseScene::messagePopUpStart(int index) {
    // An index without a message opens nothing.
    if (const Message* message = MessageData::getData(index)) open<MessagePopUp>(*this, *message, index);
}

bool BaseScene::instructionPopUpStart(const InstructionCard& card, Callback then) {
    // Both tests come before the dim layer goes up, so a refusal leaves the scene as it was and
    // `then` is not called. Callers use the false answer to go on by themselves.
    if (find<InstructionPopUp>() || playerData().getInstructionUnlockData(card.tableType, card.key))
        return false;
    blackLayerStart(POPUP_ZORDER);
    // The card and `then` are captured by value, since the caller's may be gone at closing time.
    // `then` runs last, when the card is saved as seen and the dim is off, so it finds the scene
    // ready for another card.
    open<InstructionPopUp>(*this, card)->setCloseFunc([this, card, then = std::move(then)] {
        playerData().setInstructionUnlockData(card.tableType, card.key, true);
        playerData().save();
        blackLayerClose();
        if (then) then();
    });
    return true;
}

}  // namespace hexwick
