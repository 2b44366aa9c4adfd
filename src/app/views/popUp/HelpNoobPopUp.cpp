/*
 * Draws one pack when the card is made and keeps a copy, so that the picture, the prices and the
 * charge all speak of the same goods. The purchase itself goes through buyGoods.
 */
#include "app/views/popUp/HelpNoobPopUp.h"

#include "app/views/button/ButtonImageWordGuoDong.h"
#include "app/views/popUp/Checkout.h"
#include "engine/Engine.h"

namespace hexwick {

HelpNoobPopUp::HelpNoobPopUp(CardHost& scene)
    : BaseHengNormalPopUp(scene, {430, 480}),
      pack(engine().random().pick(DiscountData::getNoobHelpDiscountTable())) {
    setUpTitleOne(_i18n("Need Help?"));
    setUpClose();
    addNarrowLabel(AllFont::Instruction_Big, _i18n("Have problems on this level?"), {0, 138});
    addNarrowLabel(AllFont::Instruction_Small, _i18n("Try these power ups with super discount!"), {0, 100});
    setUpItems();
    addLine(-100);
    setUpButton();
    // Replaces the place to the left of the screen that the base class chose. The card thus starts
    // at the centre and only sways 30 to each side before it settles, and this must come before
    // nodeStartAnimation.
    setPosition(screenCenter());
    nodeStartAnimation();
}

void HelpNoobPopUp::setUpItems() {
    constexpr Vec2 PICTURE{-55, -10};
    setUpMainBgImageFang(PICTURE, {180, 130});
    add<Sprite>({.at = PICTURE, .scale = 1.4}, "#popup_bg_item.png");
    setUpMainImage(getBigPicture(pack.Item), PICTURE).setScale(0.7);
    add<CustomLabel>({.at = {90, PICTURE.y}}, AllFont::Yellow_Blue, " X" + std::to_string(pack.Count));
    // The badge lands at {-139, 44}, just inside the upper left corner of the frame, which lies at
    // {-145, 55}.
    addDiscountBadge(*this, pack.Discount, PICTURE + Vec2{-84, 54});
}

void HelpNoobPopUp::setUpButton() {
    // Both prices share one word: 90 before and 30 now gives "X 90 30". The fields set below add a
    // red line to the plain gem button.
    const std::string prices = "X " + std::to_string(pack.PrePrice) + " " + std::to_string(pack.Price);
    ButtonImageWordParams button = makeGemButton(prices, -70, whileResting([this] { accept(); }));
    button.attach = "#icon_red_line.png";
    button.third = {24, 2};
    button.attachScale = {0.8, 1};
    add<ButtonImageWordGuoDong>({.at = {0, -160}}, button);
}

void HelpNoobPopUp::accept() {
    // The pack is recast as a store row of count, price and currency; PrePrice is for show and is
    // not charged. With too few gems buyGoods opens the not-enough card and this one stays.
    if (buyGoods(scene, pack.Item, {pack.Count, pack.Price, Goods::DIAMOND})) close();
}

}  // namespace hexwick
