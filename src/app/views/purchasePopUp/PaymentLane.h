// One payment method in the shop's chooser: its icon, its name and, in the open chooser, its toggle.
#pragma once

#include <string_view>

#include "engine/scene/Node.h"

namespace hexwick {

class PaymentLane final : public Node {
public:
    explicit PaymentLane(std::string_view paymentType);

    void makeSelectable(bool enable, Callback onSelect);
};

}  // namespace hexwick
