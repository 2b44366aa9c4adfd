#include "app/views/popUp/RateMePopUp.h"

#include "app/data/PlayerData.h"
#include "app/utils/App.h"

namespace hexwick {
namespace {

void neverAskAgain() {
    playerData().setNoRate(true);
    playerData().save();
}

}  // namespace

RateMePopUp::RateMePopUp(CardHost& scene) : BaseHengNormalPopUp(scene, {430, 330}) {
    setUpTitleOne(_i18n("Rate"));
    setUpClose();
    add<CustomLabel>({.at = {0, 55}}, AllFont::Instruction_Big, _i18n("Like Hexwick?"));
    add<CustomLabel>({.at = {0, 8}}, AllFont::Instruction_Small, _i18n("Please leave a rating"));
    addLine(-35);
    addIconButton(
        "review", -95, [this] { rate(); }, -60, "#button_icon_rate.png");
    setCloseFunc(neverAskAgain);
    nodeStartAnimation();
}

// The game is about to leave the screen, so the card goes without its movement.
void RateMePopUp::rate() {
    app().setIsRate(!playerData().getRate());  // The reward may have been paid since it opened.
    neverAskAgain();
    remove();
    app().rateUs();
}

}  // namespace hexwick
