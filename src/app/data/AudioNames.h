// The roles of the game's sounds and music, and the files that play them.
#pragma once

#include <string>
#include <vector>

#include "app/data/Platform.h"

namespace hexwick {

enum class AudioSoundName {
    // Launcher.
    bubbleShooterStart,
    bubbleShooterSwitch,
    // Board bubbles.
    bubbleHit,
    bubbleShoot,
    bubbleRemove,
    bubbleYunRemove,
    bubbleHardRemove,
    bubbleXuanWoXiRu,
    bubbleDianCiBaoZha,
    bubbleDuHit,
    bubbleCaiSe,
    bubbleLeftFive,
    bubbleHeTun,
    bubbleAddTime,
    bubbleIceBreak,
    bubbleIceStart,
    bubbleWuZeiDie,
    bubbleWuZeiPeng,
    bubblePearl,
    // Combo and start.
    combo,
    readyGo,
    // Play items.
    itemZhaDanBaoZha,
    itemYuLeiMove,
    itemTongSeHit,
    // Goal.
    targetCollect,
    // Octopus bumpers.
    zhangYuHit1,
    zhangYuAdd,
    zhangYuRemove,
    // Buckets.
    tongHit1,
    tongHit2,
    tongWater1,
    tongWater2,
    tongWater3,
    // Rotating wheel.
    duoRotate1,
    duoRotate2,
    // Rescue animals.
    animalSave1,
    animalSave2,
    // Sea monster.
    bossKill,
    bossIncorrect,
    // Starfish.
    haiXingSplit,
    haiXingRemove,
    // Big boss.
    bigBossMaleKill,
    bigBossFemaleKill,
    bigBossMaleHit,
    bigBossFemaleHit,
    bigBossMaleLaugh,
    bigBossFemaleLaugh,
    bigBossSkill,
    // Level play.
    playSceneStarAchieve,
    levelBegin,
    heroMode,
    // Endless mode.
    endlessSceneReward,
    treasureOpen,
    timeUsedUp,
    endlessWave,
    // Pop-ups.
    popUpStart,
    popUpSaveMe,
    popUpSaveMeCount,
    popUpLose,
    popUpWinNormal,
    popUpWinBreakRecord,
    popUpAddStar1,
    popUpAddStar2,
    popUpAddStar3,
    popUpNewRecord,
    popUpTreasure,
    // Buttons.
    buttonClick,
};

enum class AudioMusicName { bgmMenu, bgmPlay };

std::vector<AudioSoundName> getAllSounds();

/// The file among the resources, in the format that the platform plays.
std::string getAudioFile(AudioSoundName sound, Platform platform);
std::string getAudioFile(AudioMusicName music, Platform platform);

}  // namespace hexwick
