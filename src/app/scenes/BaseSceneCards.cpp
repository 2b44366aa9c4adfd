// The cards that can open on any scene, and what follows each.
#include "app/data/PlayerData.h"
#include "app/scenes/BaseScene.h"
#include "app/views/popUp/AddDiamondPopUp.h"
#include "app/views/popUp/InstructionPopUp.h"
#include "app/views/popUp/MessagePopUp.h"
#include "app/views/popUp/RateMePopUp.h"

namespace hexwick {

void BaseScene::buyItemPopUpStart(Goods /*key*/) {}

void BaseScene::fillHeartPopUpStart() {}

void BaseScene::teachNodeStart(std::string_view /*key*/) {}

void BaseScene::rateMePopUpStart() {
    open<RateMePopUp>(*this);
}

void BaseScene::addDiamondPopUpStart(int gem, int index) {
    open<AddDiamondPopUp>(*this, gem, index);
}

void BaseScene::messagePopUpStart(int index) {
    if (const Message* message = MessageData::getData(index)) open<MessagePopUp>(*this, *message, index);
}

bool BaseScene::instructionPopUpStart(const InstructionCard& card, Callback then) {
    if (find<InstructionPopUp>() || playerData().getInstructionUnlockData(card.tableType, card.key))
        return false;
    blackLayerStart(POPUP_ZORDER);
    open<InstructionPopUp>(*this, card)->setCloseFunc([this, card, then = std::move(then)] {
        playerData().setInstructionUnlockData(card.tableType, card.key, true);
        playerData().save();
        blackLayerClose();
        if (then) then();
    });
    return true;
}

}  // namespace hexwick
