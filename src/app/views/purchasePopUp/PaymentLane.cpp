/*
 * Shows a payment method as an icon with a name, to which makeSelectable() adds a toggle and a
 * line below. A lane is plain until that call is made. Each call adds new children, so it belongs
 * once to a lane.
 */
#include "app/views/purchasePopUp/PaymentLane.h"

#include "app/data/StoreTypes.h"
#include "app/string/CustomLabel.h"
#include "app/string/LangEx.h"
#include "app/views/button/ButtonChange.h"
#include "engine/scene/Sprite.h"

namespace hexwick {
namespace {

struct LaneLook {
    const char* icon;
    Phrase name;
};

// Only the first type is recognised by its value. For any other the language decides, so the same
// type can show either of the two remaining looks.
LaneLook getLook(std::string_view paymentType) {
    if (paymentType == WP8PaymentType::Microsoft) return {"#purchase_method_windows.png", "Microsoft"};
    if (isChinese()) return {"#purchase_method_zhifubao.png", "ZhiFuBao"};
    return {"#purchase_method_paypal.png", "PayPal"};
}

}  // namespace

PaymentLane::PaymentLane(std::string_view paymentType) {
    const LaneLook look = getLook(paymentType);
    add<Sprite>({.at = {-130, 0}}, look.icon);
    add<CustomLabel>({.at = {-50, 0}}, AllFont::Instruction_Small_White, look.name());
}

void PaymentLane::makeSelectable(bool enable, Callback onSelect) {
    auto& button = add<ButtonChangeGuoDong>({.at = {100, 0}},
                                            ButtonChangeParams{.onClick = std::move(onSelect),
                                                               .mainImage = "button_puchase_select.png",
                                                               .changeImage = "button_puchase_select_2.png"});
    // The value goes in first: setImage() takes no argument, so the picture it shows can only come
    // from what the button already holds.
    button.setValue(enable);
    button.setImage();
    add<Sprite>({.at = {0, -35}}, "#popup_line_2.png");
}

}  // namespace hexwick
