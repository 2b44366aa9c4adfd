// Contact sheets of every layout from its top to its last row, as the game draws it on a very tall screen.
#include <algorithm>
#include <filesystem>

#include <fmt/core.h>

#include "app/boards/BubbleBoard.h"
#include "app/data/LevelData.h"
#include "app/scenes/PlayLevelScene.h"
#include "app/string/CustomLabel.h"
#include "engine/scene/ColorLayer.h"
#include "engine/sdl/Camera.h"
#include "sim/commands/Commands.h"
#include "sim/headless/HeadlessGame.h"

namespace hexwick::sim {
namespace {

constexpr int LAYOUTS_A_ROW = 10;
constexpr int LAYOUTS_A_SHEET = 20;
constexpr int SHRINK = 2;
constexpr int TILE_WIDTH = static_cast<int>(SCREEN_WIDTH) / SHRINK;
constexpr double TALL_SCREEN = 2000;
constexpr double HEAD_ROOM = 100;
constexpr std::array<Color, 2> GROUNDS{{{16, 58, 92}, {22, 72, 108}}};

using Records = std::vector<LevelDataTable>;

/// In pixels of the sheet.
int getTileHeight(const LevelDataTable& record) {
    const Layout& layout = record.gameBubbleTable;
    // Only the empty places at the end are dropped. Gaps between bubbles still count towards the
    // rows.
    auto last = layout.end();
    while (last != layout.begin() && *std::prev(last) == Level::BUBBLE_NULL) --last;
    // Rounds up, so a single bubble past two full rows makes a third row.
    const auto rows = (last - layout.begin() + BUBBLE_MAX_COL - 1) / BUBBLE_MAX_COL;
    // The sum is in screen units and is halved for the sheet. An empty layout has 0 rows and still
    // gets 100 / 2 = 50 pixels.
    return static_cast<int>(HEAD_ROOM + static_cast<double>(rows) * ONE_ROW_HEIGHT) / SHRINK;
}

/// The board alone, under its number.
void showBoard(HeadlessGame& game, const LevelDataTable& record, Color ground) {
    auto& scene = game.show(std::make_unique<PlayLevelScene>(record, BoosterTable{}));
    // Runs before the ground and the number are added, so those two stay visible while the rest of
    // the scene is hidden.
    for (const auto& child : scene.getChildren()) child->setVisible(scene.board == child.get());
    scene.add<ColorLayer>({}, ground, screenSize());
    scene.add<CustomLabel>({.at = {screenCenter().x, TALL_SCREEN - 30}}, AllFont::White_Brown_Num,
                           record.level);
}

// Averages a block of SHRINK by SHRINK pixels for each channel. With SHRINK at 2, i = 0 to 3
// visits the offsets (0,0), (1,0), (0,1) and (1,1). The division truncates: 10, 10, 11 and 12 sum
// to 43 and give 10.
Color getShrunkPixel(const Picture& shot, int x, int y) {
    const auto average = [&](std::uint8_t Color::*channel) {
        int sum = 0;
        for (int i = 0; i < SHRINK * SHRINK; ++i) {
            sum += shot.getPixel(SHRINK * x + i % SHRINK, SHRINK * y + i / SHRINK).*channel;
        }
        return static_cast<std::uint8_t>(sum / (SHRINK * SHRINK));
    };
    return {average(&Color::r), average(&Color::g), average(&Color::b)};
}

// `left`, `top` and `height` are in sheet pixels. The tile must lie inside the sheet, and the shot
// must be at least SHRINK times as large as the tile both ways.
void paste(Picture& sheet, const Picture& shot, int left, int top, int height) {
    for (int y = 0; y < height; ++y) {
        Color* row = sheet.getPixels() + (top + y) * sheet.getWidth() + left;
        for (int x = 0; x < TILE_WIDTH; ++x) row[x] = getShrunkPixel(shot, x, y);
    }
}

// Every tile takes the height of the tallest layout in this batch, so sheets may differ in height
// but the rows of one sheet line up. `records` must not be empty, because there would be no
// maximum to take; writeSheets() puts at least one record in each batch.
Picture drawSheet(HeadlessGame& game, Camera& camera, const Records& records) {
    const int tileHeight = getTileHeight(std::ranges::max(records, {}, getTileHeight));
    // Rounds up: 20 layouts fill 2 rows, and a last batch of 7 still gets 1.
    const int rows = (static_cast<int>(records.size()) + LAYOUTS_A_ROW - 1) / LAYOUTS_A_ROW;
    Picture sheet(Size{LAYOUTS_A_ROW * TILE_WIDTH, rows * tileHeight});
    int place = 0;
    for (const LevelDataTable& record : records) {
        const auto [row, column] = std::div(place++, LAYOUTS_A_ROW);
        // Row plus column makes a checkerboard. The column alone would give stacked tiles the same
        // ground, as a row holds an even number of them. Place 13 is row 1, column 3, and 4 % 2
        // picks the first ground.
        showBoard(game, record, GROUNDS.at(static_cast<std::size_t>(row + column) % GROUNDS.size()));
        paste(sheet, camera.shoot(), column * TILE_WIDTH, row * tileHeight, tileHeight);
    }
    return sheet;
}

}  // namespace

void runSheets(Arguments& arguments) {
    const std::filesystem::path folder = arguments.takeWord("the folder");
    arguments.finish();
    std::filesystem::create_directories(folder);

    // The tall screen gives long layouts room in a single shot. The game comes before the camera,
    // which is built on its engine().
    HeadlessGame game({.screenHeight = TALL_SCREEN});
    Camera camera(engine());
    const auto writeSheets = [&](const char* name, int count, auto getRecord) {
        // Each file is named after its first layout: levels-001.png, levels-021.png and so on. The
        // last sheet may hold fewer than LAYOUTS_A_SHEET.
        for (int first = 1; first <= count; first += LAYOUTS_A_SHEET) {
            Records records;
            for (int i = first; i < first + LAYOUTS_A_SHEET && i <= count; ++i)
                records.push_back(getRecord(i));
            drawSheet(game, camera, records).save(folder / fmt::format("{}-{:03}.png", name, first));
        }
    };
    writeSheets("levels", LEVEL_MAX, [](int i) { return levelData().getLevelTable(i); });
    writeSheets("wheels", LevelData::DUO_LAYOUTS, [](int i) { return levelData().getDuoTable(i); });
}

}  // namespace hexwick::sim
