/*
 * Builds a row of the rush list in two forms: one with the player's rank and a play button, and a
 * placeholder that shows the same play picture faded, as a plain sprite that has no click. Both
 * take their line, icon and name from `setUpName()`, so the rows match.
 */
#include "app/views/endlessScene/EndlessModeItem.h"

#include "app/data/EndlessData.h"
#include "app/data/PlayerData.h"
#include "app/string/CustomLabel.h"
#include "app/views/button/ButtonImage.h"
#include "engine/scene/Sprite.h"

namespace hexwick {
namespace {

// Shared by both forms, so the faded picture lies just where the button would.
constexpr Vec2 PLAY_POSITION{150, 0};
constexpr const char* PLAY_PICTURE = "#button_endless_play.png";

}  // namespace

EndlessModeItem::EndlessModeItem(EndlessMode mode, Callback onPlay) {
    setUpName(EndlessModeTable[mode].IconImage, EndlessModeTable[mode].PrintName());
    const auto rank = static_cast<std::size_t>(playerData().getEndlessDataByKey(mode).rank);
    // Ranks count from 1 and the table from 0, so rank 1 reads entry 0. The rank must be at least
    // 1: as it is unsigned here, 0 - 1 would wrap round to the largest index.
    add<CustomLabel>({.at = {-15, -35}}, AllFont::Instruction_Small,
                     EndlessData::getEndlessRankTable(mode).at(rank - 1).Name())
        .narrow();
    add<ButtonNormalGuoDong>({.at = PLAY_POSITION},
                             ButtonNormalParams{.onClick = std::move(onPlay), .bgImage = PLAY_PICTURE});
}

EndlessModeItem::EndlessModeItem() {
    setUpName("endlessScene/endless_icon_LOCK.png", _i18n("Coming Soon!"));
    add<Sprite>({.at = PLAY_POSITION, .opacity = 70}, PLAY_PICTURE);
}

void EndlessModeItem::setUpName(std::string_view icon, std::string_view name) {
    add<Sprite>({.at = {0, -60}}, "#popup_line_1.png");
    add<Sprite>({.at = {-165, 0}}, icon);
    add<CustomLabel>({.at = {-15, 0}}, AllFont::Instruction_Big, name).narrow();
}

}  // namespace hexwick
