/*
 * Builds the payment chooser in one of two forms, on a frame whose height depends on the form. It
 * keeps no choice of its own: presses go out through onFold and onSelect, and the look follows
 * entirely from the PaymentChoice it was given.
 */
#include "app/views/purchasePopUp/PaymentTypeTable.h"

#include "app/data/StoreTypes.h"
#include "app/views/button/ButtonImage.h"
#include "app/views/popUp/BasePopUp.h"
#include "app/views/purchasePopUp/PaymentLane.h"

namespace hexwick {
namespace {

// The order here is the order of the open lanes from the top.
constexpr std::array METHODS{WP8PaymentType::Microsoft, WP8PaymentType::Paypal};
constexpr double FIRST_LANE_Y = -40;
// Two lanes stand at -40 and -110, which leaves room for the fold button at -155 in a frame of
// 180. A third method would land at -180, on the frame's lower edge, so the frame and the button
// would have to move with it.
constexpr double LANE_SPACING = 70;

}  // namespace

PaymentTypeTable::PaymentTypeTable(const PaymentChoice& choice) {
    Node& bg = addSquareFrame(*this, {.anchor = Anchor::TOP}, {370, choice.isOpen ? 180 : 80});
    bg.setTouchEnabled(true);  // No touch reaches the buy buttons that it covers.
    if (choice.isOpen) {
        setUpOpen(choice);
    } else {
        setUpFolded(choice);
    }
}

void PaymentTypeTable::setUpFolded(const PaymentChoice& choice) {
    for (const std::string_view method : METHODS) {
        // A chosen value that is not in METHODS matches nothing, and then only the unfold button
        // is shown.
        if (method == choice.chosen) add<PaymentLane>({.at = {0, FIRST_LANE_Y}}, method);
    }
    add<ButtonNormalGuoDong>({.at = {90, FIRST_LANE_Y}},
                             ButtonNormalParams{.onClick = choice.onFold,
                                                .bgImage = "#button_purchase_other.png",
                                                .mainImage = getWordPicture("other")});
}

void PaymentTypeTable::setUpOpen(const PaymentChoice& choice) {
    double y = FIRST_LANE_Y;
    for (const std::string_view method : METHODS) {
        // The click comes long after this constructor, so the closure copies onSelect and the
        // method instead of holding on to choice, which is only a reference.
        add<PaymentLane>({.at = {0, y}}, method)
            .makeSelectable(method == choice.chosen,
                            [onSelect = choice.onSelect, method] { onSelect(method); });
        y -= LANE_SPACING;
    }
    add<ButtonNormalSmall>({.at = {0, -155}}, ButtonNormalParams{.onClick = choice.onFold,
                                                                 .bgImage = "#button_purchase_up.png"});
}

}  // namespace hexwick
