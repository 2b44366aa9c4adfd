/*
 * Maps sound and music names to file paths, with the extension chosen by platform. The sound rows
 * repeat their enum name, and a compile-time check proves that a lookup by that name reaches the
 * same row. Both getAudioFile overloads read a path from their table and pass it through
 * withExtension.
 */
#include "app/data/AudioNames.h"

#include <string_view>

#include "app/data/Tables.h"

namespace hexwick {
namespace {

using enum AudioSoundName;

// Carries its own enum value so that the check below can compare it with its place in the table.
struct SoundRow {
    AudioSoundName sound;
    std::string_view file;
};

// The paths cannot be derived from the names: bubbleRemove plays audio/popup, while popUpStart
// plays audio/popup_open. A new sound needs a row at its place in the enum, and the count of 67
// raised with it.
constexpr EnumTable<AudioSoundName, SoundRow, 67> SOUNDS{{{
    {bubbleShooterStart, "audio/launcher_intro"},
    {bubbleShooterSwitch, "audio/change_bubble"},
    {bubbleHit, "audio/bubble_hit_no_match"},
    {bubbleShoot, "audio/bubble_shoot"},
    {bubbleRemove, "audio/popup"},
    {bubbleYunRemove, "audio/blocker_cloud"},
    {bubbleHardRemove, "audio/iron_break"},
    {bubbleXuanWoXiRu, "audio/rolling_hole"},
    {bubbleDianCiBaoZha, "audio/lightning"},
    {bubbleDuHit, "audio/hit_toxic_bubble"},
    {bubbleCaiSe, "audio/bubble_change_color"},
    {bubbleLeftFive, "audio/5_bubble_left"},
    {bubbleHeTun, "audio/globefish_burst"},
    {bubbleAddTime, "audio/bubble_addtime"},
    {bubbleIceBreak, "audio/bubble_ice_break"},
    {bubbleIceStart, "audio/bubble_ice_start"},
    {bubbleWuZeiDie, "audio/bubble_wuzei_die"},
    {bubbleWuZeiPeng, "audio/bubble_wuzei_peng"},
    {bubblePearl, "audio/bubble_pearl"},
    {combo, "audio/bubble_combo"},
    {readyGo, "audio/readygo"},
    {itemZhaDanBaoZha, "audio/bomb"},
    {itemYuLeiMove, "audio/powerup_lineblast"},
    {itemTongSeHit, "audio/shoot_booster"},
    {targetCollect, "audio/collection_target"},
    {zhangYuHit1, "audio/bubble_hit_octopus_1"},
    {zhangYuAdd, "audio/octopus_appear"},
    {zhangYuRemove, "audio/octopus_disappear"},
    {tongHit1, "audio/bubble_hit_bucket_1"},
    {tongHit2, "audio/bubble_hit_bucket_2"},
    {tongWater1, "audio/bubble_enter_bucket_1"},
    {tongWater2, "audio/bubble_enter_bucket_2"},
    {tongWater3, "audio/bubble_enter_bucket_3"},
    {duoRotate1, "audio/wheel_creak1"},
    {duoRotate2, "audio/wheel_creak2"},
    {animalSave1, "audio/baby_saved"},
    {animalSave2, "audio/baby_saved2"},
    {bossKill, "audio/monster_die"},
    {bossIncorrect, "audio/monster_largh"},
    {haiXingSplit, "audio/starfish_split"},
    {haiXingRemove, "audio/starfish_swim_out"},
    {bigBossMaleKill, "audio/maleboss_die"},
    {bigBossFemaleKill, "audio/femaleboss_die"},
    {bigBossMaleHit, "audio/maleboss_looseheart"},
    {bigBossFemaleHit, "audio/femaleboss_looseheart"},
    {bigBossMaleLaugh, "audio/maleboss_largh"},
    {bigBossFemaleLaugh, "audio/femaleboss_largh"},
    {bigBossSkill, "audio/boss_skill"},
    {playSceneStarAchieve, "audio/star_achieved"},
    {levelBegin, "audio/level_begin"},
    {heroMode, "audio/fevertime"},
    {endlessSceneReward, "audio/endless_reward"},
    {treasureOpen, "audio/endless_treasure"},
    {timeUsedUp, "audio/endless_time"},
    {endlessWave, "audio/endless_wave"},
    {popUpStart, "audio/popup_open"},
    {popUpSaveMe, "audio/save_me"},
    {popUpSaveMeCount, "audio/countdown"},
    {popUpLose, "audio/level_failed"},
    {popUpWinNormal, "audio/level_up"},
    {popUpWinBreakRecord, "audio/level_up2"},
    {popUpAddStar1, "audio/star_give"},
    {popUpAddStar2, "audio/star2_give"},
    {popUpAddStar3, "audio/star3_give"},
    {popUpNewRecord, "audio/newrecord"},
    {popUpTreasure, "audio/treasure_popup"},
    {buttonClick, "audio/button_clicked"},
}}};
// Looks each row up by its own sound and compares addresses. If combo and readyGo were swapped,
// each lookup would land on the other row and the build would fail.
static_assert(std::ranges::all_of(SOUNDS, [](const SoundRow& row) { return &SOUNDS[row.sound] == &row; }),
              "the rows must stand in the enum's order");

// These entries carry no enum value, so the check above does not cover them; they must be kept in
// the enum's order by hand.
constexpr EnumTable<AudioMusicName, std::string_view, 2> MUSIC{{"audio/bgm_menu", "audio/bgm_play"}};

// Android gets .ogg and any other platform .wav, so bubblePearl becomes audio/bubble_pearl.ogg or
// audio/bubble_pearl.wav.
std::string withExtension(std::string_view file, Platform platform) {
    return std::string(file) + (platform == Platform::Android ? ".ogg" : ".wav");
}

}  // namespace

std::vector<AudioSoundName> getAllSounds() {
    std::vector<AudioSoundName> sounds;
    // Walks the table and not the enum, so the list has 67 entries in table order.
    for (const SoundRow& row : SOUNDS) sounds.push_back(row.sound);
    return sounds;
}

std::string getAudioFile(AudioSoundName sound, Platform platform) {
    return withExtension(SOUNDS[sound].file, platform);
}

std::string getAudioFile(AudioMusicName music, Platform platform) {
    return withExtension(MUSIC[music], platform);
}

}  // namespace hexwick
