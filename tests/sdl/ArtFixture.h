// A bare engine whose resources are the baked atlases and a few small files that a test may damage.
#pragma once

#include <filesystem>

#include "engine/EngineFixture.h"
#include "engine/resources/Resources.h"
#include "engine/sdl/Picture.h"
#include "support/ScratchFolder.h"

namespace hexwick {

inline constexpr Color RED{255, 0, 0};
inline constexpr Color GREEN{0, 255, 0};
inline constexpr Color BLUE{0, 0, 255};
inline constexpr Color BLACK{0, 0, 0};

// A spark lives 2 s at a speed of 100, so one second after leaving it is 100 from its source, and
// its size stays 30 throughout.
inline constexpr std::string_view SPARKS = R"(<plist><dict>
    <key>picture</key> <string>popup_star_big.png</string> <key>count</key> <integer>40</integer>
    <key>life</key> <real>2</real> <key>speed</key> <real>100</real>
    <key>startSize</key> <real>30</real> <key>endSize</key> <real>30</real>
</dict></plist>)";

// The picture sits 100 above its bone. At one second the bone has turned by 90, which carries the
// picture to 100 on the right.
inline constexpr std::string_view WAVING_ARM = R"({
    "bones": [{"name": "arm"}],
    "slots": [{"bone": "arm", "picture": "popup_star_big.png", "y": 100}],
    "animations": {"wave": {"duration": 2, "bones": {"arm": {"rotation": [[0, 0], [1, 90], [2, 0]]}}}}
})";

inline constexpr std::string_view FLAG_ATLAS =
    R"(<plist><dict><key>frames</key><dict><key>right.png</key><dict>
    <key>x</key><integer>40</integer> <key>width</key><integer>40</integer>
    <key>y</key><integer>0</integer> <key>height</key><integer>80</integer>
</dict></dict></dict></plist>)";

// ScratchFolder comes first among the bases because its path is passed to EngineFixture: bases are
// built in this order and destroyed in reverse, so the folder outlives the engine.
class ArtFixture : protected ScratchFolder, public EngineFixture {
protected:
    ArtFixture() : EngineFixture(getPath()) {
        std::filesystem::create_directory_symlink(Resources::besideProgram() + "/plist", pathOf("plist"));
        write("test/sparks.plist", SPARKS);
        write("test/arm.json", WAVING_ARM);
        write("test/flag.plist", FLAG_ATLAS);
        paintFlag().save(pathOf("test/flag.png"));
    }

private:
    /// 40 points square: red and green above, blue and clear below.
    static Picture paintFlag() {
        constexpr int SIDE = 80;
        constexpr Color QUARTERS[2][2] = {{RED, GREEN}, {BLUE, BLUE.withOpacity(0)}};
        Picture flag(Size{SIDE, SIDE});
        // The product comes before the last division, which makes each index 0 or 1. Pixel 3250 is
        // row 40, column 50: 40 * 2 / 80 and 50 * 2 / 80 are both 1, the clear quarter.
        for (int i = 0; i < SIDE * SIDE; ++i)
            flag.getPixels()[i] = QUARTERS[i / SIDE * 2 / SIDE][i % SIDE * 2 / SIDE];
        return flag;
    }
};

}  // namespace hexwick
