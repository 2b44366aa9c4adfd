/*
 * Lays out a run's rewards around the board's centre and starts their entrances one after another.
 * The number of rewards decides both the spacing and the scale, and an empty list gets a text that
 * depends on the mode.
 */
#include "app/views/endlessScene/RewardBoard.h"

#include "app/model/Motions.h"
#include "app/string/CustomLabel.h"
#include "app/utils/AudioEx.h"
#include "engine/scene/Sprite.h"

namespace hexwick {
namespace {

constexpr int MOST_IN_ONE_ROW = 4;
constexpr double INTERVAL_X_2 = 90;
constexpr double INTERVAL_X = 60;
constexpr double INTERVAL_Y = 80;
constexpr double ENTER_DELAY = 0.2;
constexpr double ENTER_TIME = 0.3;

constexpr EnumTable<EndlessMode, Phrase, ENDLESS_MODES.size()> NO_REWARD_TEXTS{{{
    "What a pity! You have not won any reward.Defeat bosses to win regards. Also, you may win Gems!",
    "What a pity! You have not won any reward.Get Higher to win regards. Also, you may win Gems!",
    "What a pity! You have not won any reward. Clear a rudder to win one. Also, you may win Gems!",
}}};

/// `index` counts from 0. A lower row fills the upper row's places from the left.
Vec2 getPlace(int index, int count) {
    // Centres a single row: three rewards stand at x -90, 0 and 90, four at -135, -45, 45 and 135.
    if (count <= MOST_IN_ONE_ROW) return {(index - (count - 1) / 2.0) * INTERVAL_X_2, 0};
    // Rounded up, so the upper row takes the odd one: five rewards give three at x -60, 0 and 60
    // above, and two at -60 and 0 below.
    const int oneLineNum = (count + 1) / 2;
    return {(index % oneLineNum - (oneLineNum - 1) / 2.0) * INTERVAL_X,
            (index < oneLineNum ? INTERVAL_Y : -INTERVAL_Y) / 2};
}

}  // namespace

RewardItem::RewardItem(Reward reward, double scale) : restScale(scale) {
    setCascadeOpacity(true);
    // Hidden until its turn comes in enterAnimation. The cascade makes the picture and the amount
    // fade with the item.
    setOpacity(0);
    add<Sprite>({.at = {0, 40}}, getBigPicture(reward.name));
    auto& amountLabel =
        add<CustomLabel>({.at = {0, -60}}, AllFont::Instruction_Small, "X" + std::to_string(reward.amount));
    // Cancels the item's own scale, so the amount is as large in a crowded board as in a sparse
    // one: at 0.5 the label is doubled.
    amountLabel.setScale(amountLabel.getFontScale() / scale);
}

void RewardItem::enterAnimation(double delay) {
    run(sequence(wait(delay), stampIn(ENTER_TIME, restScale),
                 call([] { playSound(AudioSoundName::endlessSceneReward); })));
}

RewardBoard::RewardBoard(EndlessMode mode, const RewardList& rewardTable) {
    const int count = static_cast<int>(rewardTable.size());
    if (count == 0) {
        add<CustomLabel>({.at = {0, 30}}, AllFont::Instruction_Small.sized(20).wrappedAt(300),
                         NO_REWARD_TEXTS[mode]());
    }
    int index = 0;
    for (const Reward& reward : rewardTable) {
        // Starts are 0.2 seconds apart and an entrance takes 0.3, so neighbours overlap; the third
        // starts at 0.4.
        add<RewardItem>({.at = getPlace(index, count)}, reward, count <= MOST_IN_ONE_ROW ? 0.5 : 0.3)
            .enterAnimation(index * ENTER_DELAY);
        ++index;
    }
}

}  // namespace hexwick
