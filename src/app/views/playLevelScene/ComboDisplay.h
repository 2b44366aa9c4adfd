// The word that counts bursting shots in a row. It rises, fades and removes itself.
#pragma once

#include "engine/scene/Node.h"

namespace hexwick {

class ComboDisplay final : public Node {
public:
    explicit ComboDisplay(int count);
};

}  // namespace hexwick
