/*
 * Fills three cards with the picture and texts of a rush. The goal card gets no button here, the
 * quit card leads to the endless scene, and the offer of more time only hands its contents and the
 * callback to its base.
 */
#include "app/views/endlessScene/EndlessCards.h"

#include "app/utils/App.h"

namespace hexwick {

EndlessTargetPopUp::EndlessTargetPopUp(CardHost& scene, EndlessMode mode)
    : BaseShuNormalPopUp(scene, {500, 230}) {
    setUpMainImage(EndlessModeTable[mode].BigImage);
    addNarrowLabel(AllFont::Instruction_Big.wrappedAt(350), EndlessModeTable[mode].TargetWord(), {0, -25});
    nodeStartAnimation({.noBlack = true});
}

EndlessQuitPopUp::EndlessQuitPopUp(CardHost& scene, EndlessMode mode, bool isRetry)
    : BaseShuNormalPopUp(scene, {430, 330}) {
    setUpQuestion(EndlessModeTable[mode].BigImage, _i18n("Abandon current challenge?"),
                  isRetry ? _i18n("Retry?") : _i18n("Quit?"));
    EndlessSceneParams params{.needAd = true};
    // Set for a retry alone, so a plain quit names no rush to start.
    if (isRetry) params.autoStartMode = mode;
    // `params` is captured by value in both lambdas, because the local is gone by the time of the
    // click.
    addWordButton("ok", ANSWER_Y, [this, params] { leave([params] { app().enterEndlessScene(params); }); });
    nodeStartAnimation();
}

// The 30 seconds stand in the text only and don't follow the amount that is really added, so the
// two must be kept in step.
EndlessSaveMePopUp::EndlessSaveMePopUp(CardHost& scene, EndlessMode mode, Callback onContinue)
    : SaveMePopUp(scene,
                  {.offer = Offer::SAVEMEENDLESS,
                   .level = mode,
                   .title = _i18n("Time Up! Add Time?"),
                   .line = _i18n("Add 30s times to continue the game!"),
                   .picture = "popUp/item_big_ADDTIME.png",
                   .rowY = -5},
                  std::move(onContinue)) {}

}  // namespace hexwick
