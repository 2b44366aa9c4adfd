/*
 * Steps the starfish over the grid, splits it and sends it away. The cell it sits on carries both
 * its `attach` and its fake `value`, so a step has to restore the old cell and mark the new one.
 * `cover`, the flash, doubles as a lock: while it is there, `move` and `onAroundHit` do nothing. A
 * split makes a young starfish through `addTo`, and only when its own flash is over does `settle`
 * decide whether it is registered.
 */
#include "app/attach/AttachHaiXing.h"

#include <string>

#include "app/model/AnimationFrame.h"
#include "app/play/PlayScene.h"
#include "app/utils/AudioEx.h"

namespace hexwick {
namespace {

constexpr double STEP_SECONDS = 0.3;
constexpr double SWIM_TIME = 1.5;
constexpr int SWIMMING_ZORDER = 2400;
constexpr int REST_FRAME = 1;
constexpr int FLASH_FRAME = 11;
/// In the order of `DIRECTIONS`.
constexpr std::array STEP_FRAMES{8, 7, 5, 6, 3, 4};

std::string getFrameName(int frame) {
    return "attach_haixing_" + std::to_string(frame) + ".png";
}

Action playFrames(const std::vector<int>& frames) {
    return AnimationFrame::createAnimation("", "attach_haixing", frames, 0.1);
}

/// A plain bubble, or one that has lost its shell or cloud, with nobody on it.
bool isSuitable(const Grid& grid, RowCol cell) {
    // The occupancy test must come first, because the bubble is dereferenced below.
    if (!grid.isOccupied(cell) || grid[cell].attach) return false;
    const Piece& bubble = *grid[cell].bubble;
    return Level::getColorKind(bubble.getType()) && !bubble.isCovered();
}

}  // namespace

AttachHaiXing& AttachHaiXing::addTo(PlayBoard& board, PlayScene& scene, RowCol cell) {
    auto& starfish = board.getBatch().add<AttachHaiXing>(
        {.at = board.getGameBoard().getCenter(cell), .z = ATTACH_ZORDER}, scene);
    starfish.setCell(cell);
    return starfish;
}

AttachHaiXing::AttachHaiXing(PlayScene& scene)
    : Attachment(getFrameName(REST_FRAME)), scene(scene), blink(*this, playFrames({1, 2, 1, 2, 1})) {}

// With no suitable neighbour the starfish stays where it is for this turn.
void AttachHaiXing::move() {
    if (cover) return;
    std::vector<Direction> ways;
    for (const Direction direction : DIRECTIONS) {
        if (isSuitable(scene.getBoard()->getGameBoard(), neighbour(getCell(), direction)))
            ways.push_back(direction);
    }
    if (!ways.empty()) moveTo(engine().random().pick(ways));
}

// The cells change at once; only the picture takes its time.
void AttachHaiXing::moveTo(Direction direction) {
    Grid& grid = scene.getBoard()->getGameBoard();
    // The old cell has to be put right before `setCell`, since `getCell` names the new one from
    // then on. Its bubble gets back its own value and can match again.
    GameTableCell& left = grid[getCell()];
    left.attach = nullptr;
    left.value = left.bubble->getValue();
    setCell(neighbour(getCell(), direction));
    grid[getCell()].attach = *this;
    grid[getCell()].value = getFakeValue();

    // Ends an unfinished slide or blink, which would otherwise go on changing the place or the
    // picture during this step.
    stopAllActions();
    setFrame(getFrameName(STEP_FRAMES[static_cast<std::size_t>(direction)]));
    // The qualifier is needed: inside the class, plain `moveTo` finds the member and hides the
    // free function that makes the action.
    run(sequence(hexwick::moveTo(STEP_SECONDS, grid.getCenter(getCell())), call([this] {
                     setFrame(getFrameName(REST_FRAME));
                     blink.start();
                 })));
}

void AttachHaiXing::onAroundHit(const AroundParams& shot) {
    if (cover || !Level::isNormalBubble(shot.bubble.getType())) return;
    // A shot that burst has left its cell empty, and there is nothing to split onto.
    if (!scene.getBoard()->getGameBoard().isOccupied(shot.cell)) return;
    playSound(AudioSoundName::haiXingSplit);
    splitAnimation([this] { blink.start(); });

    AttachHaiXing& young = addTo(*scene.getBoard(), scene, shot.cell);
    young.setScale(0);
    young.run(scaleTo(0.1, 1));
    young.splitAnimation([&young] { young.settle(); });
}

void AttachHaiXing::splitAnimation(Callback then) {
    blink.stop();
    // The flash takes 0.1 + 0.1 + 0.2 = 0.4 seconds, and `then` runs after it.
    cover = add<Sprite>({.at = {39, 39}, .z = 10}, getFrameName(FLASH_FRAME));
    cover->run(
        sequence(scaleTo(0.1, 1.2), scaleTo(0.1, 1), fadeOut(0.2), call([this, then = std::move(then)] {
                     cover->remove();
                     then();
                 })));
}

// The cell may have changed during the flash. If another attachment has taken it, the young one
// vanishes silently; if the bubble is gone or no longer suitable, it swims off; otherwise it is
// registered and starts to blink.
void AttachHaiXing::settle() {
    const Grid& grid = scene.getBoard()->getGameBoard();
    if (grid.isOccupied(getCell()) && grid[getCell()].attach) return remove();
    if (!isSuitable(grid, getCell())) return removeAnimation();
    scene.getBoard()->addNewAttach(*this);
    initial();
}

void AttachHaiXing::removeAnimation() {
    playSound(AudioSoundName::haiXingRemove);
    removeIfAny(cover);
    liftOntoScene(*this, scene, SWIMMING_ZORDER);
    run(repeatForever(playFrames({9, 10})));
    // Runs beside the endless swimming frames and finishes them too, by removing the node after
    // one screen width.
    run(sequence(moveBy(SWIM_TIME, {-CONFIG_SCREEN_WIDTH, 0}), removeSelf()));
}

}  // namespace hexwick
