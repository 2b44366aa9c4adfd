// What is measured from outside a process: its start, its memory and its rest. The build gives the paths.
#include <chrono>
#include <thread>

#include "bench/measures/Measures.h"
#include "bench/support/Child.h"
#include "bench/support/Figures.h"

namespace hexwick::bench {
namespace {

using namespace std::chrono_literals;

constexpr int STARTS = 11;
constexpr int WALKS = 3;
constexpr int SCENE_CHANGES = 100;
constexpr int SCENES_IN_LAP = 10;
constexpr int SCENES_TO_LEVEL = 3;

/// The whole environment of a child: no display, no sound card, and a saved game of its own.
std::vector<std::string> listSettings() {
    const std::string folder = DATA_PATH;
    return {"SDL_VIDEODRIVER=offscreen", "SDL_AUDIODRIVER=dummy", "HEXWICK_SCREEN=480x800",
            "XDG_DATA_HOME=" + folder, "XDG_CACHE_HOME=" + folder};
}

Child runToFirstFrame(const char* program) {
    std::vector<std::string> settings = listSettings();
    settings.emplace_back("LD_PRELOAD=" FIRST_FRAME_PATH);
    return {program, settings};
}

/// The time that passes, less what other programs take of it by keeping the cores busy.
double timeStart(const char* program) {
    const double before = readMilliseconds(Timer::Wall);
    const Child child = runToFirstFrame(program);
    return readMilliseconds(Timer::Wall) - before - child.getQueueingMilliseconds();
}

void changeScenes(const Child& walk, int count) {
    for (int change = 0; change < count; ++change) walk.runToNextStop();
}

}  // namespace

void measureStart() {
    Pairs starts;
    for (int round = 0; round < STARTS; ++round) {
        const double ours = timeStart(GAME_PATH);
        starts.add(ours, timeStart(BARE_WINDOW_PATH));
    }
    starts.print("start_vs_bare", "start_game_ms", "start_bare_ms");
}

void measureMemory() {
    Pairs peaks;
    for (int round = 0; round < WALKS; ++round) {
        const Child walk(SCENE_WALK_PATH, listSettings());
        changeScenes(walk, SCENES_TO_LEVEL - 1);
        peaks.add(walk.getPeakMegabytes(), runToFirstFrame(BARE_WINDOW_PATH).getPeakMegabytes());
    }
    peaks.print("memory_vs_bare", "memory_game_mb", "memory_bare_mb");
}

// Both readings are taken on the title. The first lap loads what stays for good: fonts, shaders, levels.
void measureGrowth() {
    const Child walk(SCENE_WALK_PATH, listSettings());
    changeScenes(walk, SCENES_IN_LAP);
    const double early = walk.getMegabytes();
    changeScenes(walk, SCENE_CHANGES - SCENES_IN_LAP);
    Pairs levels;
    levels.add(walk.getMegabytes(), early);
    levels.print("memory_growth", "memory_after_100_scenes_mb", "memory_after_10_scenes_mb");
}

void measureMinimised() {
    constexpr auto SAVING_TIME = 500ms;
    constexpr auto WATCHING_TIME = 2000ms;
    const Child game = runToFirstFrame(GAME_PATH);
    game.resume();
    std::this_thread::sleep_for(SAVING_TIME);
    const double before = game.getProcessorMilliseconds();
    std::this_thread::sleep_for(WATCHING_TIME);
    printFigure("minimised_cpu_percent",
                100 * (game.getProcessorMilliseconds() - before) / WATCHING_TIME.count());
}

}  // namespace hexwick::bench
