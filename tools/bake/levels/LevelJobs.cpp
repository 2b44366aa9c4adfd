/*
 * Turns the level sources of a folder into two XML files, one for each prefix. Levels are read in
 * file order, checked and written out while the jobs are being listed, so a bad level throws
 * before levelJobs returns. The jobs hold only the finished text, and their keys cover it.
 */
#include "bake/levels/LevelJobs.h"

#include <fmt/core.h>

#include "bake/levels/LevelChecks.h"

namespace hexwick::bake::levels {
namespace {

constexpr int WHEEL_COUNT = 50;

/// The game reads what is left out as empty.
std::string toText(const Layout& layout) {
    std::string text;
    for (int row = 1; row <= BUBBLE_MAX_ROW; ++row) {
        for (int col = 1; col <= BUBBLE_MAX_COL; ++col) text += layout.at(row, col);
        // The search stops at the ";" of the row before, so only this row loses its empty end; an
        // empty first row gives npos + 1, which is 0. Rows "ab", nothing and "c" become "ab;;c",
        // where the spare ";" holds the place of the empty row.
        text.erase(text.find_last_not_of(Level::BUBBLE_NULL) + 1);
        text += ';';
    }
    return text.erase(text.find_last_not_of(';') + 1);
}

std::string toXml(const LevelDataTable& record) {
    return fmt::format(
        "<level><layout>{}</layout><number>{}</number><recolouring>{}</recolouring><colours>{}</colours>"
        "<shots>{}</shots><type>{}</type><target>{}</target><swing>{}</swing>"
        "<star>{}</star><star>{}</star><star>{}</star></level>\n",
        toText(record.gameBubbleTable), record.level, static_cast<int>(record.randomType),
        record.bubbleTypeNum, record.equipBubble, static_cast<int>(record.levelType), record.levelTarget,
        record.uniqueValue, record.starTable[0], record.starTable[1], record.starTable[2]);
}

std::vector<LevelSource> readLevels(const Path& folder, std::string_view prefix) {
    std::vector<LevelSource> levels;
    // The sorted paths fix the order of the levels, so "level-10.levels" would be read before
    // "level-2.levels".
    for (const Path& file : listFiles(folder, ".levels")) {
        if (!file.filename().string().starts_with(prefix)) continue;
        for (const LevelSource& level : parseLevels(file.string(), readFile(file))) levels.push_back(level);
    }
    return levels;
}

/// Compiling takes no longer than asking the cache would, and a changed rule is never passed over.
Job levelFileJob(const Path& folder, std::string_view prefix, int count, const std::string& name) {
    return plainFileJob((folder / prefix).string() + "*", "leveldata/" + name,
                        compileLevels(readLevels(folder, prefix), count));
}

}  // namespace

std::string compileLevels(const std::vector<LevelSource>& levels, int count) {
    std::string xml;
    int number = 0;
    for (const LevelSource& level : levels) {
        within(level.place, [&] {
            // Levels 1, 2, 4 fail at the third with "level 3 is due here", and a repeated number
            // fails too.
            if (level.record.level != ++number) throw BakeError(fmt::format("level {} is due here", number));
            checkLevel(level.record);
        });
        xml += toXml(level.record);
    }
    if (number != count) throw BakeError(fmt::format("there are {} levels where {} are due", number, count));
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<file><body><levels>\n" + xml +
           "</levels></body></file>\n";
}

Jobs levelJobs(const Path& folder) {
    // Without this a missing folder would fail the count instead of giving no jobs.
    if (!std::filesystem::exists(folder)) return {};
    return {levelFileJob(folder, "level-", LEVEL_MAX, "Default.xml"),
            levelFileJob(folder, "wheel-", WHEEL_COUNT, "duo.xml")};
}

}  // namespace hexwick::bake::levels
