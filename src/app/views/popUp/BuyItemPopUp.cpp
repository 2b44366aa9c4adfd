/*
 * Shows one kind of goods with a row for each bundle and sells them through buyGoods. A purchase
 * neither closes the card nor touches its label: onFrameUpdate compares the owned amount with the
 * last one shown, so a change from elsewhere appears too.
 */
#include "app/views/popUp/BuyItemPopUp.h"

#include "app/data/PlayerData.h"
#include "app/views/purchasePopUp/BuyItem.h"

namespace hexwick {
namespace {

constexpr double FIRST_ROW_Y = -84;
constexpr double ROW_SPACING = 72;

}  // namespace

// The amount is read in the initializer list because setUpMain prints it, and setUpMain creates
// the label that onFrameUpdate writes to.
BuyItemPopUp::BuyItemPopUp(CardHost& scene, Goods key)
    : BaseHengNormalPopUp(scene, {430, 600}), itemType(key), currentItemAmount(playerData().getAmount(key)) {
    setUpTitleOne(_i18n("Purchase"));
    setUpClose();
    setUpMain();
    addAllItemRow();
    scheduleUpdate();
    nodeStartAnimation();
}

void BuyItemPopUp::setUpMain() {
    constexpr Vec2 PICTURE{-60, 108};
    addNarrowLabel(AllFont::Instruction_Big, GoodsType[itemType].PrintName(), {0, 212});
    addLine(186);
    setUpMainBgImageFang(PICTURE, {180, 130});
    setUpMainImage(getBigPicture(itemType), PICTURE).setScale(0.7);
    amountLabel = add<CustomLabel>({.at = {110, PICTURE.y}}, AllFont::Yellow_Blue,
                                   "X" + std::to_string(currentItemAmount));
    add<CustomLabel>({.at = {0, -2}}, AllFont::Instruction_Small.sized(20).wrappedAt(300),
                     InstructionData::getItemCard(itemType).BuyInstruction);
}

void BuyItemPopUp::addAllItemRow() {
    // Rows go downwards from -84 in steps of 72. Three of them lie at -84, -156 and -228, above
    // the panel's lower edge at -300; a fourth would lie at that edge.
    double y = FIRST_ROW_Y;
    for (const StoreRow& bundle : myStoreData().getItemTable(itemType)) {
        // The bundle is captured by value, so the tap handler does not depend on the loop's
        // reference. The result of buyGoods is ignored because the card stays open either way.
        add<BuyItem>({.at = {0, y}}, itemType, bundle,
                     whileResting([this, bundle] { buyGoods(scene, itemType, bundle); }))
            .setMyScale(0.9);
        y -= ROW_SPACING;
    }
}

void BuyItemPopUp::onFrameUpdate(double /*dt*/) {
    const int amount = playerData().getAmount(itemType);
    // exchange stores the new amount and returns the old one, so the text is set only on a change:
    // going from 2 to 5 compares 2 with 5 and rewrites it, and the next frame compares 5 with 5
    // and does nothing.
    if (std::exchange(currentItemAmount, amount) != amount)
        amountLabel->setText("X " + std::to_string(amount));
}

}  // namespace hexwick
