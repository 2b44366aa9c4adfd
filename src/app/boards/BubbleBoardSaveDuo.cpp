/*
 * Prepares a layout with a hub, lays it around the frame's centre and makes that centre the only
 * root. Turning itself is left to the motion object, which gets its settings in the constructor.
 */
#include "app/boards/BubbleBoardSaveDuo.h"

#include "app/utils/AudioEx.h"

namespace hexwick {
namespace {

constexpr double DEFAULT_SENSITIVITY = 45;
constexpr double CONSTANT_ROTATION = 30;

double getSensitivity(const LevelDataTable& record) {
    // A record value of 0 selects the default of 45, so it cannot stand for a wheel that ignores
    // shots.
    return record.uniqueValue == 0 ? DEFAULT_SENSITIVITY : record.uniqueValue;
}

}  // namespace

BubbleBoardSaveDuo::BubbleBoardSaveDuo(const LevelDataTable& record, PlayScene& scene,
                                       double constantRotation)
    : FrameBoard(scene, FrameMotion({.RotateFlag = true,
                                     .RotateRate = getSensitivity(record),
                                     .RotateConstant = constantRotation})),
      layout(record.gameBubbleTable) {}

BubbleBoardSaveDuoConstant::BubbleBoardSaveDuoConstant(const LevelDataTable& record, PlayScene& scene)
    : BubbleBoardSaveDuo(record, scene, CONSTANT_ROTATION) {}

void BubbleBoardSaveDuo::initialBoard() {
    // A layout that lacks a hub gets one in its middle.
    const RowCol hub = Frame::getDuo(layout).value_or(Frame::getCenterBubble(layout));
    // The hub must be written before the layout is laid, since laying reads the bubbles from it.
    // Where a hub was found, this changes nothing.
    layout.set(hub.row, hub.col, Level::BUBBLE_SPE_DUO);
    layAround(layout, hub);
    rootTable = {Frame::CENTER};
    initBubbleTypeTable();
    initSpecialBubble(gameTable.list(Cells::Occupied));
}

int BubbleBoardSaveDuo::checkTarget() const {
    // The goal is all or nothing: 1 once the six cells are empty, whatever remains further out.
    return gameTable.getAroundTableOne(Frame::CENTER, Cells::Occupied).isEmpty() ? 1 : 0;
}

void BubbleBoardSaveDuo::beforeAddBubble(const Piece& shot) {
    playSound(AudioSoundName::duoRotate1);
    FrameBoard::beforeAddBubble(shot);
}

}  // namespace hexwick
