/*
 * Draws a reward for each chest as the card is built, pops the chests in once the card has opened,
 * and lets the first touch decide. The win is reported at once; the other chests and the OK button
 * follow after a delay.
 */
#include "app/views/endlessScene/TreasurePopUp.h"

#include "app/data/EndlessData.h"
#include "app/utils/AudioEx.h"
#include "app/views/endlessScene/Treasure.h"
#include "engine/Engine.h"

namespace hexwick {
namespace {

constexpr std::array TREASURE_POSITION_TABLE{-130, 0, 130};
constexpr double TREASURE_POSITION_Y = -30;
constexpr double TITLE_POSITION_Y = 100;
constexpr double BUTTON_POSITION_Y = -165;
constexpr double POP_IN_INTERVAL = 0.3;
constexpr double REVEAL_DELAY = 2;

}  // namespace

TreasurePopUp::TreasurePopUp(CardHost& scene, int level, std::function<void(Reward)> onWin)
    : BaseHengNormalPopUp(scene, {430, 440}), onWin(std::move(onWin)) {
    setUpTitleTwo(level);
    setUpTreasure(level);
    button = addWordButton("ok", BUTTON_POSITION_Y, [this] { close(); });
    button->setVisible(false);
    add<CustomLabel>({.at = {0, TITLE_POSITION_Y}}, AllFont::Instruction_Big, _i18n("Select Your Reward!"));
    nodeStartAnimation({.onComplete = [this] { startAnimation(); }});
}

void TreasurePopUp::setUpTreasure(int level) {
    for (const int x : TREASURE_POSITION_TABLE) {
        // Drawn before the choice, so the chests opened later show what they really held. Each
        // chest has its own draw, and nothing here keeps two from being alike.
        const Reward reward =
            drawReward(EndlessData::getEndlessBossTable(level).RewardTable, engine().random());
        // The size before the insertion is the index this chest is about to get.
        const Callback choose = [this, index = treasureTable.size()] { chooseTreasure(index); };
        treasureTable.emplace_back(add<Treasure>({.at = {x, TREASURE_POSITION_Y}}, reward, choose));
    }
}

void TreasurePopUp::startAnimation() {
    playSound(AudioSoundName::popUpTreasure);
    double delay = 0;
    // The delay grows before it's used, so the chests start at 0.3, 0.6 and 0.9 seconds.
    for (const Handle<Treasure>& chest : treasureTable)
        after(delay += POP_IN_INTERVAL, [chest] { chest->startAnimation(); });
}

void TreasurePopUp::chooseTreasure(std::size_t index) {
    // The chests still take touches after the choice; this lets only the first one count.
    if (std::exchange(isChosen, true)) return;
    Treasure* chosen = treasureTable[index];
    chosen->setZ(100);
    chosen->douDongAnimation();
    onWin(chosen->getReward());
    // The chosen chest's prize starts to show after 1 second and takes 0.5 to fade in, so it's
    // seen before the others open.
    after(REVEAL_DELAY, [this, chosen] {
        for (Treasure* chest : treasureTable) {
            if (chest != chosen) chest->openTreasure();
        }
        button->setVisible(true);
    });
}

}  // namespace hexwick
