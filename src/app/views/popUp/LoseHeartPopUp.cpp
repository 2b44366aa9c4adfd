/*
 * Builds the retry question and the quit question out of one card, the flag choosing only the last
 * line of text, and its ok button runs onAccept to its end before the card begins to leave.
 */
#include "app/views/popUp/LoseHeartPopUp.h"

namespace hexwick {

LoseHeartPopUp::LoseHeartPopUp(CardHost& scene, bool isRetry, Callback onAccept, Callback onLeft)
    : BaseShuNormalPopUp(scene, {430, 330}) {
    setUpQuestion("popUp/icon_heart_big.png", _i18n("You will lose one heart!"),
                  isRetry ? _i18n("Retry?") : _i18n("Quit?"));
    addIconButton("ok", ANSWER_Y, [this, onAccept = std::move(onAccept), onLeft = std::move(onLeft)] {
        onAccept();
        leave(onLeft);
    });
    nodeStartAnimation();
}

}  // namespace hexwick
