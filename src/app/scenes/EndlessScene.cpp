/*
 * Builds the endless menu and leads from a row to the start card of its rush. A tap on a row and
 * the automatic start both end in `chooseLevelPopUpStart`, which opens the card for the given
 * mode. The back button and the back key share `sceneClose`, but the key closes an open card
 * first.
 */
#include "app/scenes/EndlessScene.h"

#include "app/utils/App.h"
#include "app/views/button/ButtonImage.h"
#include "app/views/endlessScene/EndlessChooseLevelPopUp.h"
#include "app/views/endlessScene/EndlessModeItem.h"
#include "engine/Engine.h"
#include "engine/widgets/ScrollView.h"

namespace hexwick {
namespace {

constexpr std::size_t MIN_ITEM_NUM = 4;
constexpr Size ROW_SIZE{440, 110};
constexpr double AUTO_START_DELAY = 0.6;
constexpr double LOWEST_BUTTON_Y = 42;
constexpr int ADS_IN_TEN = 3;

}  // namespace

EndlessScene::EndlessScene(const EndlessSceneParams& params) {
    holdAtlas("plist/endless.plist");
    const Vec2 top{screenCenter().x, screenSize().height};
    add<Sprite>({.at = top, .anchor = Anchor::TOP}, "bg/bg_challenge.png");
    add<Sprite>({.at = top - Vec2{0, 80}, .z = 101}, "#title_icon_challenge" + FONT_LANG() + ".png");
    // The button hangs 650 below the top edge but never sinks under 42: a height of 800 puts it at
    // 150, while 680 would give 30 and is raised to 42.
    add<ButtonNormalGuoDong>({.at = {top.x, std::max(top.y - 650, LOWEST_BUTTON_Y)}, .z = 100},
                             ButtonNormalParams{.onClick = [this] { sceneClose(); },
                                                .bgImage = "#button_bg_blue.png",
                                                .mainImage = getWordPicture("back")});
    setUpList();
    // Set when the scene is entered for one certain rush; its card then opens by itself after a
    // short wait.
    if (const auto mode = params.autoStartMode)
        after(AUTO_START_DELAY, [this, mode] { chooseLevelPopUpStart(*mode); });
    setUpAds(params.needAd, ADS_IN_TEN);
}

void EndlessScene::setUpList() {
    auto& list = add<ScrollList>({.at = {20, screenSize().height - 600}, .anchor = Anchor::BOTTOM_LEFT},
                                 Size{ROW_SIZE.width, 480}, ROW_SIZE.height);
    // Called without arguments it makes a row that has neither mode nor click action, which serves
    // as filler.
    const auto addRow = [&list](auto... arguments) {
        list.addCell().add<EndlessModeItem>({.at = ROW_SIZE.center()}, arguments...);
    };
    for (const EndlessMode mode : ENDLESS_MODES) addRow(mode, [this, mode] { chooseLevelPopUpStart(mode); });
    // Fills the list up to four rows. With three modes `row` takes only the value 3 and one filler
    // is added; with four or more there is none.
    for (std::size_t row = ENDLESS_MODES.size(); row < MIN_ITEM_NUM; ++row) addRow();
}

void EndlessScene::chooseLevelPopUpStart(EndlessMode mode) {
    open<EndlessChooseLevelPopUp>(*this, mode);
}

void EndlessScene::sceneClose() {
    app().enterMainScene();
}

}  // namespace hexwick
