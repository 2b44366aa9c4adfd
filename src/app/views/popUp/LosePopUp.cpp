/*
 * Lays out the card of a failed level from top to bottom, with the goal plate between two lines,
 * and plays its sound once the entrance has ended. The retry button hands onRetry to leave(), so
 * it is called after the card has been removed. A press while the card is already leaving does not
 * call it again.
 */
#include "app/views/popUp/LosePopUp.h"

#include "app/utils/AudioEx.h"
#include "app/views/popUp/GoalPlate.h"

namespace hexwick {

LosePopUp::LosePopUp(CardHost& scene, const LevelDataTable& record, int currentTarget, Callback onRetry)
    : BaseHengNormalPopUp(scene, {430, 580}) {
    setUpTitleTwo(record.level, true);
    setUpClose();
    setUpMainImage("popUp/popup_bg_main_lose.png", {0, 80});
    addLine(-70);
    addNarrowLabel(AllFont::Instruction_Big, _i18n("YOU FAILED!!!"), {0, -100});
    add<GoalPlate>({.at = {0, -140}}, record, currentTarget, "#popup_bg_target_lose.png");
    addLine(-170);
    addIconButton("retry", -230, [this, onRetry = std::move(onRetry)] { leave(onRetry); });
    nodeStartAnimation({.onComplete = [] { playSound(AudioSoundName::popUpLose); }});
}

}  // namespace hexwick
