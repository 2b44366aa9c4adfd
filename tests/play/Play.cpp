/*
 * Drives a real board on a scene that records what the board reports. A layout string becomes a
 * board, start brings it into play, put and touch bring shots to it, and rows turns the bubbles
 * back into text for comparison. The caller runs time on after a put, while land does so itself.
 */
#include "play/Play.h"

#include <algorithm>

#include "app/boards/Board.h"
#include "app/bubbles/Bubble.h"

namespace hexwick {

NotingScene::NotingScene() {
    for (const char* atlas : {"animation_normal", "level_animalBoss", "level_colorBoss", "level_boss"}) {
        holdAtlas(std::string("plist/") + atlas + ".plist");
    }
}

void NotingScene::addBubbleToPhysicalWorld(std::unique_ptr<Piece> bubble, Vec2 /*at*/,
                                           DropDirection direction) {
    // The type must be read before the bubble is moved away below.
    dropped += bubble->getType();
    dropDirections.push_back(direction);
    addChild(std::move(bubble)).remove();
}

Play::Play(std::string layout, LevelType type, int level) {
    std::ranges::replace(layout, '.', Level::BUBBLE_NULL);
    start(Board::make(scene, {.gameBubbleTable = Layout(layout), .level = level, .levelType = type}));
}

void Play::start(std::unique_ptr<BubbleBoard> made) {
    // The scene needs its board first, because updateTarget asks that board for the target. The
    // frame updates begin only after the opening slide, whose length in seconds initialMoveDown
    // returns.
    scene.board = scene.addChild(std::move(made));
    board().initialBoard();
    scene.getScore().updateTarget();
    runFor(board().initialMoveDown());
    board().initialFrameUpdate();
}

void Play::put(std::unique_ptr<Piece> shot, RowCol cell) {
    shot->setPosition(board().getScreenPosition(cell));
    shot->setSpeed({0, 800});
    board().addBubble(cell, std::move(shot));
}

void Play::put(BubbleTypeCode code, RowCol cell) {
    put(Bubble::make(code), cell);
}

void Play::land(BubbleTypeCode code, RowCol cell) {
    put(code, cell);
    settle();
}

Piece& Play::touch(std::unique_ptr<Piece> made, RowCol cell) {
    Piece& shot = scene.addChild(std::move(made), {.at = board().getScreenPosition(cell) - Vec2{0, 30}});
    // The cell must hold a bubble. Only if that bubble's onHitted returns true does the shot get
    // its own onMoveBoard.
    if (board().getGameBoard()[cell].bubble->onHitted(scene, shot)) shot.onMoveBoard(scene, cell);
    return shot;
}

void cutFrom(Play& play, int row) {
    const Grid& grid = play.board().getGameBoard();
    for (const RowCol cell : grid.list({row, grid.getRowCount(), 1, grid.getMaxCol()}, Cells::Occupied))
        play.board().addToMyDropTable(cell, DOWN);
    play.board().updateState();
}

std::string Play::rows() const {
    const Grid& grid = board().getGameBoard();
    std::string text;
    for (int row = 1; row <= grid.getRowCount(); ++row) {
        for (int col = 1; col <= grid.getRowWidth(row); ++col) {
            const Piece* bubble = grid[{row, col}].bubble;
            text += bubble ? bubble->getType() : '.';
        }
        // Trimming stops at the ';' of the row before, so an empty row in the middle remains as a
        // bare ';', as in "A;;h".
        text.erase(text.find_last_not_of('.') + 1);
        text += ';';
    }
    return text.erase(text.find_last_not_of(';') + 1);
}

}  // namespace hexwick
