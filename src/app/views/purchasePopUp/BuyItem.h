// A row of the item shop: a bundle's picture and count, and a button with its price. The card that owns it
// says what a press does.
#pragma once

#include "app/views/popUp/Checkout.h"
#include "engine/scene/Node.h"

namespace hexwick {

class CustomLabel;

class BuyItem : public Node {
public:
    BuyItem(Goods itemType, const StoreRow& bundle, Callback purchaseItem);

    void setMyScale(double scale);

protected:
    /// Only the line above it, for a row with a look of its own.
    explicit BuyItem(double lineY);

    Handle<CustomLabel> countNumber;
};

}  // namespace hexwick
