// The plus button beside a balance. Disabled, it turns grey and neither sounds nor moves.
#pragma once

#include "app/views/button/ButtonBase.h"

namespace hexwick {

class Sprite;

class ButtonAdd : public ButtonBaseSmall {
public:
    explicit ButtonAdd(Callback onClick);

    void setEnabled(bool value);

private:
    Handle<Sprite> bg;
    bool enable = true;
};

}  // namespace hexwick
