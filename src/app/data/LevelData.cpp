/*
 * Loads level files and hands out their records by a number that wraps around. Both files go
 * through read, which guarantees enough records for wrap's result to be a valid index.
 */
#include "app/data/LevelData.h"

#include <fmt/core.h>

#include "app/data/LevelFile.h"
#include "engine/Engine.h"
#include "engine/core/Log.h"
#include "engine/resources/Resources.h"

namespace hexwick {
namespace {

std::vector<LevelDataTable> read(const std::string& fileName, int count) {
    const std::string path = "leveldata/" + fileName;
    auto records = Level::parse(path, engine().resources().read(path));
    // Surplus records are accepted but never reached.
    if (std::ssize(records) < count)
        throw FileError(path, fmt::format("level {} is missing", records.size() + 1));
    return records;
}

// Adding count - 1 shifts to a base of 0 and keeps negatives in range: for -1 of 160, -1 + 159 =
// 158, which is level 159.
std::size_t wrap(int i, int count) {
    return static_cast<std::size_t>((i % count + count - 1) % count);
}

}  // namespace

LevelData::LevelData() : gameLevelData(read("Default.xml", LEVEL_MAX)) {}

const LevelDataTable& LevelData::getLevelTable(int i) const {
    return gameLevelData[wrap(i, LEVEL_MAX)];
}

const LevelDataTable& LevelData::getDuoTable(int i) {
    if (gameDuoData.empty()) gameDuoData = read("duo.xml", DUO_LAYOUTS);
    return gameDuoData[wrap(i, DUO_LAYOUTS)];
}

LevelData& levelData() {
    return engine().service<LevelData>();
}

}  // namespace hexwick
