/*
 * Builds a level's start card and carries the play button through to the level. Hearts are looked
 * at twice: once on the tap, to offer a refill while the card stays, and again when one is really
 * taken as the card leaves.
 */
#include "app/views/popUp/ChooseLevelPopUp.h"

#include "app/data/HeartClock.h"
#include "app/data/LevelData.h"
#include "app/data/PlayerData.h"
#include "app/utils/App.h"
#include "app/views/popUp/GoalPlate.h"
#include "engine/Engine.h"

namespace hexwick {

ChooseLevelPopUp::ChooseLevelPopUp(CardHost& scene, int level, Callback onComplete)
    : BaseHengNormalPopUp(scene, {430, 580}),
      level(level),
      boosters(add<BoosterStrip>({.at = {0, -115}, .z = BoosterStrip::ZORDER}, scene, level, BOOSTER_ITEMS)) {
    setUpTitleTwo(level);
    setUpClose();
    setUpMainBgImage({0, 60});
    setUpMainImage(getGoalPicture(levelData().getLevelTable(level).levelType), {0, 60});
    setUpStars(playerData().getLevelData(level)->star);
    addIconButton("play", -230, [this] { startGame(); });
    nodeStartAnimation({.onComplete = std::move(onComplete)});
}

void ChooseLevelPopUp::startGame() {
    if (playerData().getHeart() == 0) return scene.fillHeartPopUpStart();
    leave([this] {
        // The heart is taken before the boosters, so if that fails no booster is spent and no
        // level starts. One save then covers both, ahead of the change of scene.
        if (!HeartClock::useHeart(playerData(), engine().clock().now())) return;
        const BoosterTable table = boosters.useBoosterItem();
        playerData().save();
        app().enterPlayLevelScene(level, table);
    });
}

}  // namespace hexwick
