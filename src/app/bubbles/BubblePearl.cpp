/*
 * Drives a two-turn cycle whose state is the newBubble handle: when it is empty the next turn
 * opens the clam, and when it is set the next turn releases the bubble. Opening fills newBubble
 * and lightAnimation together, so release uses the light without a check. A fall or destruction
 * ends the cycle and takes the light along.
 */
#include "app/bubbles/BubblePearl.h"

#include "app/bubbles/BubbleNormal.h"
#include "app/model/AnimationFrame.h"
#include "app/play/PlayScene.h"
#include "app/utils/AudioEx.h"

namespace hexwick {
namespace {

constexpr const char* SHUT_FRAME = "bubbles_pearl_1.png";
constexpr const char* OPEN_FRAME = "bubbles_pearl_2.png";
constexpr int RAISED_ZORDER = 100;
constexpr double FLIGHT_TIME = 0.5;

}  // namespace

void BubblePearl::everyTurnAction(PlayScene& scene) {
    PlayBoard& board = *scene.getBoard();
    if (newBubble) return release(board);
    if (!board.getBubbleTypeTable().isEmpty()) open(board.getBubbleTypeTable());
}

void BubblePearl::open(const BubbleTypeTable& colors) {
    setFrame(OPEN_FRAME);
    newBubble = add<BubbleNormal>({.at = {25, 30}, .scale = 0.5}, colors.draw(engine().random()));
    lightAnimation =
        AnimationFrame::createSingleAnimation(*getParent(), {.frameName = "animation_pearl_light",
                                                             .frameTable = AnimationFrame::upTo(4),
                                                             .duration = 0.13,
                                                             .position = getPosition(),
                                                             .zorder = RAISED_ZORDER,
                                                             .isRepeat = true});
}

// The bubble holds its new cell at once; only its picture has a way to go.
void BubblePearl::release(PlayBoard& board) {
    RowColTable& free = board.getEmptyPutTable();
    // With no empty cell the clam stays open with its bubble and tries again next turn.
    if (free.isEmpty()) return;
    const RowCol target = free[engine().random().between(0, free.getLength() - 1)];
    // The table is held by reference, so taking the cell out keeps a later pick from the same
    // table off it.
    free.remove(target);
    playSound(AudioSoundName::bubblePearl);
    lightAnimation->remove();
    after(0.2, [this] { setFrame(newBubble ? OPEN_FRAME : SHUT_FRAME); });

    Piece& sent = board.placeBubble(target, detach(*std::exchange(newBubble, nullptr)), RAISED_ZORDER);
    const Vec2 destination = sent.getPosition();
    // placeBubble has put the piece on its target, so the destination is read first and the piece
    // then moved back to the clam.
    sent.setPosition(board.getGameBoard().getCenter(*getCell()));
    sent.run(sequence(spawn(sineInOut(moveTo(FLIGHT_TIME, destination)), scaleTo(FLIGHT_TIME, 1)),
                      call([&sent] { sent.setZ(0); })));
}

void BubblePearl::onDrop(PlayScene& scene, DropDirection direction) {
    removeIfAny(newBubble);
    removeIfAny(lightAnimation);
    setFrame(SHUT_FRAME);
    FallingCreature::onDrop(scene, direction);
}

void BubblePearl::onDestory(PlayScene& scene) {
    // The light hangs on the parent and would not go with the clam.
    removeIfAny(lightAnimation);
    FallingCreature::onDestory(scene);
}

}  // namespace hexwick
