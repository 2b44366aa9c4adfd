/*
 * Swaps the picture and the touch setting together when the state changes.
 */
#include "app/views/button/ButtonAdd.h"

#include "engine/scene/Sprite.h"

namespace hexwick {
namespace {

constexpr const char* ENABLED_FRAME = "#button_add_1.png";
constexpr const char* DISABLED_FRAME = "#button_add_2.png";

}  // namespace

ButtonAdd::ButtonAdd(Callback onClick)
    : ButtonBaseSmall(std::move(onClick)), bg(add<Sprite>({}, ENABLED_FRAME)) {}

void ButtonAdd::setEnabled(bool value) {
    // enable starts true, and the constructors set the picture and touch to match, so the
    // comparison holds from the first call.
    if (value == enable) return;
    enable = value;
    bg->setFrame(enable ? ENABLED_FRAME : DISABLED_FRAME);
    setTouchEnabled(enable);
}

}  // namespace hexwick
