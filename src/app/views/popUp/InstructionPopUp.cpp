/*
 * Fills a drop-in card from one InstructionCard; it has no close button in the corner, so "ok" is
 * the button that closes it.
 */
#include "app/views/popUp/InstructionPopUp.h"

namespace hexwick {

InstructionPopUp::InstructionPopUp(CardHost& scene, const InstructionCard& card)
    : BaseShuNormalPopUp(scene, {430, 340}) {
    setUpMainImage(card.PicturePath);
    // Only a card about goods carries this label, at 20 so that it lies over the picture at 10.
    if (card.isOfGoods()) add<CustomLabel>({.at = {80, 210}, .z = 20}, AllFont::Yellow_Blue, "X2");
    add<CustomLabel>({.at = {0, 68}}, AllFont::Instruction_Big, card.Title);
    add<CustomLabel>({.at = {0, 5}}, AllFont::Instruction_Small.sized(18).wrappedAt(350), card.Word);
    addLine(-48);
    addWordButton("ok", -102, [this] { close(); });
    nodeStartAnimation();
}

}  // namespace hexwick
