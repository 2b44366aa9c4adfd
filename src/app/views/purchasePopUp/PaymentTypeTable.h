// The shop's payment chooser. Folded, it shows the chosen method and a button to unfold it; open, every
// method with a toggle. It hangs down from its origin, and the shop card builds a new one for each change.
#pragma once

#include <functional>
#include <string_view>

#include "engine/scene/Node.h"

namespace hexwick {

struct PaymentChoice {
    std::string_view chosen;
    bool isOpen;
    Callback onFold;  ///< Its one button: unfolds it, or folds it.
    std::function<void(std::string_view paymentType)> onSelect;
};

class PaymentTypeTable final : public Node {
public:
    explicit PaymentTypeTable(const PaymentChoice& choice);

private:
    void setUpFolded(const PaymentChoice& choice);
    void setUpOpen(const PaymentChoice& choice);
};

}  // namespace hexwick
