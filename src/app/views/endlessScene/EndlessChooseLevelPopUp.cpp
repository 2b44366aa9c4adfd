/*
 * Lays out the start card of one rush and, once play is pressed, collects the chosen boosters and
 * enters the scene of that mode.
 */
#include "app/views/endlessScene/EndlessChooseLevelPopUp.h"

#include "app/data/PlayerData.h"
#include "app/utils/App.h"
#include "app/views/popUp/BoosterStrip.h"

namespace hexwick {
namespace {

/// Shots never run out in a rush, so there are no bonus bubbles.
constexpr std::array ENDLESS_BOOSTERS{Goods::MIAOZHUNXIAN, Goods::SANQIU, Goods::JINZHANGYU,
                                      Goods::DUNZHANGYU, Goods::XINGYUNZHANGYU};
// Shared by the picture and its background, so the two move together.
constexpr Vec2 PICTURE_POSITION{0, 98};

}  // namespace

EndlessChooseLevelPopUp::EndlessChooseLevelPopUp(CardHost& scene, EndlessMode mode)
    : BaseHengNormalPopUp(scene, {430, 540}),
      mode(mode),
      boosters(
          add<BoosterStrip>({.at = {0, -85}, .z = BoosterStrip::ZORDER}, scene, mode, ENDLESS_BOOSTERS)) {
    setUpTitleOne(EndlessModeTable[mode].PrintName());
    setUpClose();
    setUpMainBgImage(PICTURE_POSITION);
    setUpMainImage(EndlessModeTable[mode].BigImage, PICTURE_POSITION);
    // `startGame` is handed to `leave()` rather than called, so the card must still exist when
    // `leave()` runs it.
    addIconButton("play", -204, [this] { leave([this] { startGame(); }); });
    nodeStartAnimation();
}

void EndlessChooseLevelPopUp::startGame() const {
    // The boosters are taken before the save, so that what this changes in the player's data is
    // stored before the next scene begins.
    const BoosterTable table = boosters.useBoosterItem();
    playerData().save();
    // A new mode needs a case of its own, or the card would leave without entering any scene.
    switch (mode) {
        case EndlessMode::BOSSRUSH: return app().enterEndlessSceneBoss(table);
        case EndlessMode::TIMERUSH: return app().enterEndlessSceneTime(table);
        case EndlessMode::DUORUSH: return app().enterEndlessSceneDuo(table);
    }
}

}  // namespace hexwick
