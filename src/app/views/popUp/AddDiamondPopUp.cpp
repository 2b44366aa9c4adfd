/*
 * Pays back lost gems with a bonus and tells the player so, with the payment made and saved before
 * the pop-up is shown.
 */
#include "app/views/popUp/AddDiamondPopUp.h"

#include "app/data/PlayerData.h"
#include "engine/Engine.h"

namespace hexwick {

AddDiamondPopUp::AddDiamondPopUp(CardHost& scene, int lostGems, int index)
    : BaseShuNormalPopUp(scene, {430, 330}) {
    // Whole-number division rounds down: 5 lost gems give 15 / 2 = 7.
    const int gem = lostGems * 3 / 2;
    playerData().addDiamond(gem);
    playerData().setMessage(index);
    playerData().save();

    setUpMainImage(getBigPicture(Goods::DIAMOND));
    setUpClose();
    addNarrowLabel(AllFont::Instruction_Small, "Sorry for the lost. Your gem is back!", {0, 50});
    addNarrowLabel(AllFont::Instruction_Small, "Get 150% of the lost gem:" + std::to_string(gem), {0, 10});
    addLine(-40);
    addWordButton("ok", -100, [this] { close(); });
    setPosition({screenCenter().x, screenSize().height});
    nodeStartAnimation();
}

}  // namespace hexwick
