#include "app/views/popUp/LoseHeartPopUp.h"

namespace hexwick {

LoseHeartPopUp::LoseHeartPopUp(CardHost& scene, bool isRetry, Callback onAccept, Callback onLeft)
    : BaseShuNormalPopUp(scene, {430, 330}) {
    setUpMainImage("popUp/icon_heart_big.png");
    setUpClose();
    addNarrowLabel(AllFont::Instruction_Big, _i18n("You will lose one heart!"), {0, 50});
    addNarrowLabel(AllFont::Instruction_Small, isRetry ? _i18n("Retry?") : _i18n("Quit?"), {0, 10});
    addLine(-40, 10);
    addIconButton("ok", -100, [this, onAccept = std::move(onAccept), onLeft = std::move(onLeft)] {
        onAccept();
        leave(onLeft);
    });
    nodeStartAnimation();
}

}  // namespace hexwick
