// What drawing costs: the busiest frame, the number of draw calls, and the pictures of a new scene.
#include <algorithm>
#include <cstring>
#include <set>
#include <stdexcept>

#include "app/boards/BubbleBoard.h"
#include "app/scenes/PlayLevelScene.h"
#include "app/views/playLevelScene/PhysicalWorldNode.h"
#include "bench/measures/Measures.h"
#include "bench/support/BareDrawing.h"
#include "bench/support/Figures.h"
#include "bench/support/Screen.h"
#include "bench/support/Situations.h"
#include "engine/render/DrawList.h"
#include "engine/scene/Stage.h"
#include "sim/headless/HeadlessGame.h"

namespace hexwick::bench {
namespace {

constexpr int FALLING_FRAMES = 120;
// Below this many bubbles in the air at once, the frames do not count as the busiest and
// measureFrame throws.
constexpr std::size_t LEAST_FALLING = 200;
constexpr int SWITCHES = 5;
constexpr int MAP_DRAGS = 8;
// Each move is 20 points, so a drag covers 400, from 650 up to 250, and the eight drags 3200.
constexpr int MOVES_PER_DRAG = 20;

// Lists what the engine would draw now, without drawing it. The counts, the baseline and the
// search for new pictures all start from this list.
DrawList listFrame() {
    DrawList list;
    engine().draw(list);
    return list;
}

// Proves that the baseline does the same work before its time is compared. Both draw with the same
// renderer, so the game's pixels must be read before the baseline draws over them. A single
// differing byte throws.
void checkSamePixels(Screen& screen, BareDrawing& bare) {
    screen.show();
    const Picture ours = screen.readPixels();
    bare.prepare(listFrame());
    bare.draw();
    const Picture theirs = screen.readPixels();
    const auto bytes = sizeof(Color) * ours.getWidth() * ours.getHeight();
    if (std::memcmp(ours.getPixels(), theirs.getPixels(), bytes) != 0)
        throw std::runtime_error("the baseline does not draw the game's frame");
}

std::size_t countCallsInFever() {
    sim::HeadlessGame game;
    enterFever(game).board->dropAllTheBubble();
    std::size_t most = 0;
    // The list is taken before each step, so the first one counted is the frame in which the board
    // is let go.
    for (int frame = 0; frame < FALLING_FRAMES; ++frame, game.step())
        most = std::max(most, listFrame().getBatches().size());
    return most;
}

/// Drags a chapter past the screen from its first level to its last.
std::size_t countCallsOnMap(int chapter) {
    sim::HeadlessGame game;
    becomeVeteran();
    app().enterLevelScene({.preLevel = 1, .mapIndex = chapter});
    game.runFor(SETTLING_TIME);
    std::size_t most = 0;
    for (int drag = 0; drag < MAP_DRAGS; ++drag) {
        game.press({1, 650});
        for (int move = 1; move <= MOVES_PER_DRAG; ++move) {
            game.moveFinger({1, 650 - 20 * move});
            most = std::max(most, listFrame().getBatches().size());
        }
        game.release({1, 650 - 20 * MOVES_PER_DRAG});
    }
    return most;
}

/// The files of the coming frame that are not on the graphics card yet.
std::set<std::string> listNewPictures() {
    // A set, because several batches may share a picture, which needs decoding only once.
    std::set<std::string> paths;
    const DrawList list = listFrame();
    for (const Batch& batch : list.getBatches()) {
        if (batch.texture && !batch.texture->upload) paths.insert(batch.texture->path);
    }
    return paths;
}

}  // namespace

// Times each frame of a falling board against the same frame drawn by bare SDL. The pixels are
// compared before the board drops, outside the timed frames.
void measureFrame() {
    Screen screen;
    sim::HeadlessGame game;
    BareDrawing bare(screen.getSdlRenderer());
    PlayLevelScene& scene = enterFever(game);
    checkSamePixels(screen, bare);
    scene.board->dropAllTheBubble();

    Pairs frames;
    std::size_t mostFalling = 0;
    for (int frame = 0; frame < FALLING_FRAMES; ++frame) {
        // The game's side holds the step, the listing and the drawing, while the baseline's holds
        // the drawing alone.
        const double ours = millisecondsOf(Timer::Wall, [&] {
            game.step();
            screen.show();
        });
        mostFalling = std::max(mostFalling, scene.physicalWorldNode->countFalling());
        // Runs after the step, so it lists the state that the screen has just shown. It stays
        // outside the timing, because loading textures and converting vertices are not part of the
        // baseline's cost.
        bare.prepare(listFrame());
        frames.add(ours, millisecondsOf(Timer::Wall, [&] {
                       bare.draw();
                       // Ends with the same one-pixel readback as show(), so both sides wait for
                       // their drawing.
                       screen.finish();
                   }));
    }
    // Fever must have lasted to the final frame, and at least 200 bubbles must have been falling
    // in one of the frames. Otherwise no figures are printed.
    if (!scene.isHeroMode() || mostFalling < LEAST_FALLING)
        throw std::runtime_error("no board fell in fever time");
    frames.print("frame_vs_bare", "frame_game_ms", "frame_bare_ms");
}

void countDrawCalls() {
    const std::size_t inFever = countCallsInFever();
    const std::size_t onMap = std::max(countCallsOnMap(1), countCallsOnMap(2));
    printFigure("draw_calls_max", std::max(inFever, onMap));
    printFigure("draw_calls_play", inFever);
    printFigure("draw_calls_map", onMap);
}

// In processor time, so that the game gains nothing by decoding on several threads.
void measureSceneSwitch() {
    Screen screen;
    sim::HeadlessGame game;
    becomeVeteran();
    Pairs switches;
    for (int round = 0; round < SWITCHES; ++round) {
        // Going back to the main scene and letting it settle frees the level map's pictures, so
        // that each round has to load them again.
        app().enterMainScene();
        game.runFor(SETTLING_TIME);
        screen.show();

        double ours = millisecondsOf(Timer::Process, [&] {
            app().enterLevelScene();
            while (engine().stage().isFading()) game.step();
        });
        // Must come before show(), while the new pictures still lack an upload. It stands between
        // the two timed parts because the listing is the benchmark's work, not the game's.
        const std::set<std::string> pictures = listNewPictures();
        ours += millisecondsOf(Timer::Process, [&] { screen.show(); });

        // A new one each round has no textures yet, so load() decodes every listed file again.
        BareDrawing bare(screen.getSdlRenderer());
        switches.add(ours, millisecondsOf(Timer::Process, [&] {
                         for (const std::string& path : pictures) bare.load(path);
                     }));
    }
    switches.print("scene_switch_vs_decode", "scene_switch_game_ms", "scene_switch_decode_ms");
}

}  // namespace hexwick::bench
