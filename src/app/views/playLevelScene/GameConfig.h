// What the chosen boosters change about a play.
#pragma once

#include "app/data/BoosterTable.h"
#include "app/views/playLevelScene/ZhangYuType.h"

namespace hexwick {

struct GameConfig {
    explicit GameConfig(const BoosterTable& boosters = {})
        : useBoosterItem(boosters.isAnyUsed()),
          startZhangYuType(boosters.isUsed(Goods::JINZHANGYU) ? ZhangYuType::JIN : ZhangYuType::HONG),
          dunZhangYu(boosters.isUsed(Goods::DUNZHANGYU)),
          zhangYuRemove(boosters.isUsed(Goods::XINGYUNZHANGYU) ? 1 : 2),
          isAim(boosters.isUsed(Goods::MIAOZHUNXIAN)),
          shootBubbleNumber(boosters.isUsed(Goods::SANQIU) ? 3 : 2),
          addBubbleNumber(boosters.isUsed(Goods::JIAWU) ? 5 : 0) {}

    bool useBoosterItem;
    ZhangYuType startZhangYuType;  ///< Of the two bumpers that a play starts with.
    bool dunZhangYu;               ///< Those two are shielded.
    int zhangYuRemove;             ///< Bumpers lost by a shot that bursts nothing.
    bool isAim;                    ///< The aim line follows every bounce.
    int shootBubbleNumber;         ///< The launcher's slots.
    int addBubbleNumber;           ///< On top of the level's budget.
};

}  // namespace hexwick
