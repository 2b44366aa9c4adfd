/*
 * Builds the rescue card and runs its count-down and its sale. The public constructor fills in a
 * Rescue and delegates to the protected one, which lays out the card and starts a repeating action
 * on the digit. Each round of that action calls tick(), which lowers the number or closes the
 * card. A purchase leaves with onContinue; a failed one pauses the digit while the shortage card
 * is up, so that the offer does not run out behind it.
 */
#include "app/views/popUp/SaveMePopUp.h"

#include "app/data/LevelDataTable.h"
#include "app/data/PlayerData.h"
#include "app/utils/AudioEx.h"
#include "app/views/button/ButtonImageWordGuoDong.h"
#include "app/views/popUp/GoalPlate.h"

namespace hexwick {
namespace {

constexpr double TEXT_X = 45;  // The parrot stands to the left of everything else.
constexpr Vec2 COUNT_DOWN_POSITION{128, 168};

std::string getDigitPicture(int time) {
    return "#popup_time_" + std::to_string(time) + ".png";
}

}  // namespace

SaveMePopUp::SaveMePopUp(CardHost& scene, const LevelDataTable& record, int currentTarget,
                         Callback onContinue)
    : SaveMePopUp(scene,
                  {.offer = Offer::SAVEME,
                   .level = record.level,
                   .title = _i18n("Almost there! Add Bubbles?"),
                   .line = _i18n("Play on with 5 extra bubbles!"),
                   .picture = getBigPicture(Goods::JIAWU),
                   .rowY = -32},
                  std::move(onContinue)) {
    // Added after the delegated constructor has built the card, so a card made from a Rescue alone
    // has no goal plate.
    add<GoalPlate>({.at = {TEXT_X, 40}}, record, currentTarget);
}

SaveMePopUp::SaveMePopUp(CardHost& scene, const Rescue& rescue, Callback onContinue)
    : BaseShuNormalPopUp(scene, {500, 300}),
      offer(rescue.offer),
      level(rescue.level),
      onContinue(std::move(onContinue)) {
    setUpClose(10);
    addNarrowLabel(AllFont::Instruction_Big, rescue.title, {0, 96});
    addLine(72);
    addLine(-82);
    addNarrowLabel(AllFont::Instruction_Small, rescue.line, {0, -106});
    add<Sprite>({.at = {-160, -4}, .scale = 0.9}, "#popup_saveme_ji.png");
    setUpButton(rescue);
    setTimeCount();
    nodeStartAnimation({.onComplete = [] { playSound(AudioSoundName::popUpSaveMe); },
                        .restOffset = {0, -180},
                        .noBlack = true});
}

void SaveMePopUp::setUpButton(const Rescue& rescue) {
    addGoodsPicture(*this, rescue.picture, {TEXT_X - 85, rescue.rowY});
    const Vec2 place{TEXT_X + 48, rescue.rowY};
    ButtonImageWordParams button =
        makePriceButton(Goods::DIAMOND, offer.getPrice(), whileResting([this] { buy(); }));
    button.firstClick = true;
    add<ButtonImageWordGuoDong>({.at = place}, button);
    offer.addBadge(*this, place + Vec2{88, 18});
}

void SaveMePopUp::setTimeCount() {
    add<Sprite>({.at = COUNT_DOWN_POSITION}, "#popup_time_bg.png");
    setTimeCountNum = add<Sprite>({.at = COUNT_DOWN_POSITION}, getDigitPicture(time));
    // A round takes 0.8 + 0.1 + 0.1 = 1 second, and tick() comes 0.9 into it, so the digit changes
    // while it is at its largest.
    setTimeCountNum->run(
        repeatForever(sequence(wait(0.8), scaleTo(0.1, 1.2), call([this] { tick(); }), scaleTo(0.1, 1))));
}

void SaveMePopUp::tick() {
    // A round that ends while the card is not at rest lowers nothing, and cannot close it a second
    // time.
    if (!isResting()) return;
    // Zero is tested before the number is lowered, so 0 stays on view for a round: from 5, five
    // ticks lead down to 0 and the sixth closes the card. It also keeps the number from going
    // below the last digit picture.
    if (time == 0) return close();
    setTimeCountNum->setFrame(getDigitPicture(--time));
    playSound(AudioSoundName::popUpSaveMeCount);
}

void SaveMePopUp::buy() {
    // The use of the item is recorded from inside the purchase, through the callback, and a false
    // result is treated as a lack of gems.
    if (offer.buy([this] { playerData().addUseItemData({offer.getSale(), level}); }))
        return leave(onContinue);
    setTimeCountNum->setPaused(true);
    // The callback holds its own handle to the digit, not the card, and tests it first, because
    // the card may be gone when it is called.
    scene.notEnoughPopUpStart(Goods::DIAMOND, [digit = setTimeCountNum] {
        if (digit) digit->setPaused(false);
    });
}

}  // namespace hexwick
