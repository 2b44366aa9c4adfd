// Plays the real program with real mouse events, from the title through the first story to the end of
// level 1. It sees nothing: it clicks where each screen's button and a shot would be, round and round, until
// the game reports the level. It needs a display, and as its arguments the program's path and that of the
// script that finds its window.
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include "support/LoopbackServer.h"
#include "support/ScratchFolder.h"

namespace hexwick {
namespace {

constexpr int MOST_ROUNDS = 400;

const char* programPath = nullptr;
const char* windowFinderPath = nullptr;

/// Window pixels, from the top left.
struct Spot {
    int x;
    int y;
};

constexpr Spot ADVENTURE_AND_PLAY{240, 612};
constexpr Spot NEXT_PAGE{432, 578};

class RealGame {
public:
    explicit RealGame(const std::string& analyticsUrl) {
        const std::string command = "export XDG_DATA_HOME='" + home.getPath() +
                                    "' HEXWICK_ANALYTICS_URL=" + analyticsUrl +
                                    " HEXWICK_VERSION_URL= HEXWICK_PLATFORM= HEXWICK_SCREEN=480x800" +
                                    " SDL_VIDEODRIVER=x11 SDL_AUDIODRIVER=dummy; exec \"$0\"";
        process = fork();
        if (process == 0) _exit(execl("/bin/sh", "sh", "-c", command.c_str(), programPath, nullptr));
    }

    RealGame(const RealGame&) = delete;
    RealGame& operator=(const RealGame&) = delete;

    ~RealGame() {
        kill(process, SIGKILL);
        waitpid(process, nullptr, 0);
    }

    /// False if the window has not opened, or has gone.
    bool click(Spot spot) {
        if (window.empty()) window = findWindow();
        if (window.empty()) return false;
        const std::string command = "xdotool mousemove --window " + window + " " + std::to_string(spot.x) +
                                    " " + std::to_string(spot.y) +
                                    " mousedown --window 0 1 mouseup --window 0 1 sleep 0.25";
        return std::system(command.c_str()) == 0;
    }

private:
    /// The id of the game's window once it is shown, or nothing if the game ends first or after two minutes.
    std::string findWindow() const {
        const std::string command = "'" + std::string(windowFinderPath) + "' " + std::to_string(process);
        FILE* search = popen(command.c_str(), "r");
        if (!search) return {};
        std::string id;
        for (int c = std::fgetc(search); c != EOF && c != '\n'; c = std::fgetc(search))
            id += static_cast<char>(c);
        return pclose(search) == 0 ? id : std::string();
    }

    ScratchFolder home;
    pid_t process;
    std::string window;
};

std::optional<std::string> findLevelReport(const LoopbackServer& server) {
    for (const ServedRequest& request : server.getRequests()) {
        if (request.target.ends_with("levelSmall")) return request.body;
    }
    return std::nullopt;
}

TEST(RealWindow, MouseClicksLeadFromTheTitleToBurstsInLevelOne) {
    const LoopbackServer server;
    RealGame game(server.getUrl());
    for (int round = 0; round < MOST_ROUNDS && !findLevelReport(server); ++round) {
        for (const Spot spot : {ADVENTURE_AND_PLAY, NEXT_PAGE, Spot{100 + round * 67 % 280, 300}})
            ASSERT_TRUE(game.click(spot));
    }
    const std::string report = findLevelReport(server).value_or("");
    EXPECT_NE(report.find("&level=1&score="), std::string::npos) << report;
    EXPECT_EQ(report.find("&score=0&"), std::string::npos) << "nothing burst: " << report;
}

}  // namespace
}  // namespace hexwick

int main(int count, char** words) {
    testing::InitGoogleTest(&count, words);
    if (count != 3) return 2;
    hexwick::programPath = words[1];
    hexwick::windowFinderPath = words[2];
    return RUN_ALL_TESTS();
}
