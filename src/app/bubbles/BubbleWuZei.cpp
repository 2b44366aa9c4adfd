/*
 * Counts turns and, on every fourth, plays a squirt that hides the neighbours behind ink while
 * their colours are dealt out again. The steps run as one timed sequence, so the shuffle comes
 * when the cloud has had its time to grow. The idle wobble is stopped for the squirt and started
 * again at its end.
 */
#include "app/bubbles/BubbleWuZei.h"

#include "app/model/AnimationFrame.h"
#include "app/model/Motions.h"
#include "app/play/PlayScene.h"
#include "app/utils/AudioEx.h"

namespace hexwick {
namespace {

constexpr int TURNS_A_SQUIRT = 4;
constexpr double INK_GROW_TIME = 0.3;
constexpr double INK_TIME = 0.5;

}  // namespace

BubbleWuZei::BubbleWuZei(BubbleTypeCode code) : FallingCreature(code), wobble(*this, jellyWobble(), 3, 6) {
    wobble.start();
}

void BubbleWuZei::everyTurnAction(PlayScene& scene) {
    if (++turn % TURNS_A_SQUIRT == 0) squirt(scene);
}

void BubbleWuZei::squirt(PlayScene& scene) {
    playSound(AudioSoundName::bubbleWuZeiPeng);
    wobble.stop();
    setScale(1);
    // The six frames last 0.48 s; then the cloud grows for 0.3 s, the colours change, and the
    // wobble returns 0.2 s later.
    run(sequence(AnimationFrame::createAnimation("", "animation_bubble_wuzei", {4, 5, 6, 7, 6, 8}, 0.08),
                 call([this] { addInkCloud(); }), wait(INK_GROW_TIME), call([this, &scene] {
                     shuffleColors(scene);
                     setFrame("animation_bubble_wuzei_1.png");
                 }),
                 wait(INK_TIME - INK_GROW_TIME), call([this] { wobble.start(); })));
}

void BubbleWuZei::addInkCloud() {
    // isRemove is false because the sequence below still has to fade the cloud, and removes it
    // itself after 0.7 s.
    AnimationFrame::createSingleAnimation(*getParent(), {.frameName = "animation_wuzei_pengmo",
                                                         .frameTable = AnimationFrame::upTo(4),
                                                         .duration = 0.1,
                                                         .position = getPosition(),
                                                         .zorder = 100,
                                                         .scale = 0,
                                                         .isRemove = false,
                                                         .delay = 0.1})
        .run(sequence(scaleTo(INK_GROW_TIME, 1), wait(INK_TIME - INK_GROW_TIME),
                      spawn(scaleTo(0.15, 1.2), fadeOut(0.2)), removeSelf()));
}

void BubbleWuZei::shuffleColors(PlayScene& scene) const {
    Grid& grid = scene.getBoard()->getGameBoard();
    RowColTable around = grid.getAroundTableOne(*getCell(), Cells::Occupied);
    around.keepIf([&](RowCol cell) {
        return Level::isNormalBubble(grid[cell].value) || Level::isIceBubble(grid[cell].value);
    });
    // A dealt colour is erased from the list, so colours change places but their counts stay: red,
    // red and blue come out as two reds and a blue. One colour is left per cell still to be dealt,
    // so the draw has something to pick.
    std::vector<BubbleTypeCode> colors;
    for (const RowCol cell : around) colors.insert(colors.begin(), grid[cell].bubble->getRealValue());
    for (const RowCol cell : around) {
        const auto dealt = colors.begin() + engine().random().between(0, static_cast<int>(colors.size()) - 1);
        // The grid takes the bubble's answer and not the dealt colour, because a covered bubble's
        // code can include its cover.
        grid[cell].value = grid[cell].bubble->setNewValue(*dealt);
        colors.erase(dealt);
    }
}

void BubbleWuZei::onDrop(PlayScene& scene, DropDirection direction) {
    playSound(AudioSoundName::bubbleWuZeiDie);
    setFrame("animation_bubble_wuzei_9.png");
    FallingCreature::onDrop(scene, direction);
}

}  // namespace hexwick
