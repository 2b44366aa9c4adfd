/*
 * Offers a refill at the price that DailyOffer fixes as the card is made; `offer` is a member, so
 * it is ready before the constructor's body prints its price. The card closes once hearts are
 * bought or found to be full.
 */
#include "app/views/popUp/FillHeartPopUp.h"

#include "app/data/PlayerData.h"
#include "app/views/button/ButtonImageWordGuoDong.h"

namespace hexwick {

FillHeartPopUp::FillHeartPopUp(CardHost& scene) : BaseShuNormalPopUp(scene, {430, 330}) {
    setUpQuestion(
        "popUp/icon_heart_big.png",
        playerData().getHeart() > 0 ? _i18n("Your Heart is not full.") : _i18n("Oops! Your heart is empty."),
        _i18n("Refill it now?"));
    add<ButtonImageWordGuoDong>(
        {.at = {0, ANSWER_Y}},
        makeGemButton("X" + std::to_string(offer.getPrice()), -40, whileResting([this] { accept(); })));
    offer.addBadge(*this, {112, ANSWER_Y + 26});
    nodeStartAnimation();
}

void FillHeartPopUp::accept() {
    if (playerData().getHeart() == HEART_MAX) return close();  // They came back while it was open.
    // The callback only credits and reports, since buy has already charged and saves afterwards.
    const bool isBought = offer.buy([this] {
        playerData().addHeart(HEART_MAX);
        playerData().addPurchaseItemData(
            {offer.getSale(), playerData().getCurrentLevel(), 1, Goods::DIAMOND, offer.getPrice()});
    });
    if (isBought) return close();
    // Reached only when the gems are short; this card stays open beneath the offer of the shop.
    scene.notEnoughPopUpStart(Goods::DIAMOND, {});
}

}  // namespace hexwick
