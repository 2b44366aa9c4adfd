/*
 * Builds a chapter map in a fixed order: painting, level buttons, marker. The marker comes last
 * because its walk needs the button that `setUpLevels` remembers for the current level. On a visit
 * with the move flag that level starts closed; the marker walks to it from the level before, and
 * an unlock animation ends by enabling its button. Touches are blocked from the start of the walk
 * until the arrival, or until the level is entered when it opens by itself.
 */
#include "app/views/levelScene/ScrollMapBase.h"

#include "app/data/PlayerData.h"
#include "app/model/Motions.h"
#include "app/views/button/SceneHost.h"
#include "app/views/levelScene/Chapter.h"
#include "engine/Engine.h"
#include "engine/render/FrameCache.h"

namespace hexwick {
namespace {

constexpr int BG_ZORDER = 100;
constexpr int ICON_ZORDER = 300;
constexpr int SKARROW_ZORDER = 400;

constexpr double DELAY_TIME_1 = 1;  // Before the walk.
constexpr double MOVE_TIME = 2;
// Outlasts the unlock animation, whose 7 by 2 frames of 0.1 seconds take 1.4, so the button is
// enabled before the level is entered.
constexpr double AUTO_OPEN_DELAY = 1.7;

constexpr int UNLOCK_COLUMNS = 7;
constexpr int UNLOCK_ROWS = 2;
constexpr double UNLOCK_FRAME_TIME = 0.1;
constexpr Vec2 UNLOCK_OFFSET{0, 25};

std::vector<SpriteFrame> cutUnlockFrames() {
    const SpriteFrame sheet = engine().frames().get("levelScene/unlock.png");
    const Size cell{sheet.getSize().width / UNLOCK_COLUMNS, sheet.getSize().height / UNLOCK_ROWS};
    std::vector<SpriteFrame> frames;
    for (int row = 0; row < UNLOCK_ROWS; ++row) {
        for (int column = 0; column < UNLOCK_COLUMNS; ++column)
            frames.push_back(sheet.part({{column * cell.width, row * cell.height}, cell}));
    }
    return frames;
}

}  // namespace

ScrollMapBase::ScrollMapBase(const Chapter& chapter, MapVisit visit)
    : chapter(chapter), visit(std::move(visit)), currentLevel(playerData().getCurrentLevel()) {
    setUpBg();
    setUpLevels();
    setUpSkarrow();
}

void ScrollMapBase::setUpBg() {
    const auto addPicture = [this](const char* ending, double y) {
        add<Sprite>({.at = {screenCenter().x, y}, .z = BG_ZORDER, .anchor = Anchor::BOTTOM},
                    std::string(chapter.picture) + ending);
    };
    addPicture("1.png", 0);
    addPicture("2.png", chapter.secondPictureY);
}

void ScrollMapBase::setUpLevels() {
    // With the move flag and current level 8, levels up to 7 are open at first and 8 waits for
    // `enableLevel`.
    const int highestOpen = visit.params.moveFlag ? currentLevel - 1 : currentLevel;
    for (const LevelPosition& row : chapter.levels) {
        auto& button = add<LevelButton>({.at = chapter.getLevelPosition(row.level), .z = ICON_ZORDER},
                                        row.level, row.level <= highestOpen, visit.enterLevel);
        if (row.level == currentLevel) currentButton = button;
    }
}

void ScrollMapBase::setUpSkarrow() {
    // A current level past `OPEN_LEVEL` leaves the marker on `OPEN_LEVEL`. If the level lies
    // outside this chapter, `skarrow` stays null.
    const int level = std::min(currentLevel, OPEN_LEVEL);
    if (!chapter.isInRange(level)) return;
    skarrow =
        add<Sprite>({.at = chapter.getLevelPosition(level), .z = SKARROW_ZORDER, .anchor = Anchor::BOTTOM},
                    "levelScene/icon_skarrow.png");
    skarrow->run(idleWobble());
    // Without a button for the current level there is nowhere to walk to, so the marker stays
    // where it stands.
    if (visit.params.moveFlag && currentButton) walk();
}

void ScrollMapBase::walk() {
    visit.scene.noTouchLayerStart();
    skarrow->setPosition(chapter.getLevelPosition(currentLevel - 1));
    skarrow->run(sequence(wait(DELAY_TIME_1), moveTo(MOVE_TIME, currentButton->getPosition()),
                          call([this] { arrive(); })));
}

void ScrollMapBase::arrive() {
    enableLevel();
    if (!visit.params.isAutoOpen) return visit.scene.noTouchLayerClose();
    after(AUTO_OPEN_DELAY, [this] {
        visit.scene.noTouchLayerClose();
        visit.enterLevel(currentLevel);
    });
}

void ScrollMapBase::enableLevel() {
    const std::vector<SpriteFrame> frames = cutUnlockFrames();
    add<Sprite>({.at = currentButton->getPosition() + UNLOCK_OFFSET, .z = ICON_ZORDER + 1}, frames.front())
        .run(sequence(animate(UNLOCK_FRAME_TIME, frames), call([this] { currentButton->setEnable(true); }),
                      removeSelf()));
}

}  // namespace hexwick
