/*
 * Feeds small in-memory level documents to the parser and checks the records, grids and error
 * texts that come back. The parse tests share one sound list of field texts and vary it, so a
 * failure points at the changed field. The last test reads the level tables through a running
 * TestGame instead, and checks how level numbers map to rows.
 */
#include "app/data/LevelFile.h"
#include "engine/core/Log.h"
#include "support/game/TestGame.h"

namespace hexwick {
namespace {

using Fields = std::vector<std::string>;

const Fields SOUND_LEVEL{"hij;k", "9", "3", "4", "25", "7", "6", "45.5", "100", "200", "300"};

// The element names, the attribute and the comment carry no meaning, so a parser that relied on
// them would fail here.
std::vector<LevelDataTable> parse(const std::vector<Fields>& levels) {
    std::string xml = "<?xml version='1.0'?><!-- note --><a><b><c>\n";
    for (const Fields& fields : levels) {
        xml += "<level id='x'>";
        for (const std::string& field : fields) xml += " <any>" + field + "</any>";
        xml += "</level>\n";
    }
    return Level::parse("test.xml", xml + "</c></b></a>");
}

TEST(LevelFile, FieldsAreTakenByPosition) {
    const LevelDataTable record = parse({SOUND_LEVEL}).at(0);
    EXPECT_EQ(record.gameBubbleTable, Layout("hij;k"));
    EXPECT_EQ(std::tuple(record.level, record.randomType, record.bubbleTypeNum, record.equipBubble,
                         record.levelType, record.levelTarget, record.uniqueValue, record.starTable),
              std::tuple(9, RandomType::Scattered, 4, 25, LevelType::RotatingConstant, 6, 45.5,
                         std::array{100, 200, 300}));
}

// Row 1 has 12 cells and loses the j in column 12, and the empty row 2 reads as N. The 47
// separators after k lead to row 50, which holds l, while m would be row 51 and is cut.
TEST(LevelFile, ALayoutIsCutOrFilledToItsGrid) {
    const Layout layout("hhhhhhhhhhij;;k" + std::string(47, ';') + "l;m");
    const std::string cells{layout.at(1, 11), layout.at(1, 12), layout.at(2, 1), layout.at(3, 1),
                            layout.at(3, 2),  layout.at(50, 1), layout.at(51, 1)};
    EXPECT_EQ(cells, "iNNkNlN");
    EXPECT_EQ(Layout("h;i;"), Layout("h;i"));
}

TEST(LevelFile, AnErrorNamesTheFileTheLevelAndTheField) {
    const struct {
        std::size_t position;
        std::string text, problem;
    } cases[] = {{0, "h?h", "gameBubbleTable has the unknown code '?'"},
                 {3, "8", "bubbleTypeNum is not a whole number from 1 to 7"},
                 {4, "2x", "equipBubble is not a number"},
                 {4, "0", "equipBubble is not a whole number of 1 or more"},
                 {4, "-3", "equipBubble is not a whole number of 1 or more"},
                 {6, "2.5", "levelTarget is not a whole number of 0 or more"},
                 {5, "9", "levelType is not a whole number from 1 to 8"},
                 {10, "", "starTable is missing"}};
    // Both levels carry the number 9, so the 2 in the message is the place in the document,
    // counted from 1.
    for (const auto& c : cases) {
        Fields broken = SOUND_LEVEL;
        broken[c.position] = c.text;
        EXPECT_THAT(
            [&] {
                parse({SOUND_LEVEL, broken});
            },
            testing::ThrowsMessage<FileError>(testing::StrEq("test.xml: level 2: " + c.problem)));
    }
}

TEST(LevelData, NumbersWrapAround) {
    TestGame game;
    EXPECT_EQ(levelData().getLevelTable(161).level, 1);
    EXPECT_EQ(levelData().getLevelTable(0).level, 160);
    EXPECT_EQ(&levelData().getLevelTable(320), &levelData().getLevelTable(160));
    // Comparing addresses shows that 51 and 1 give the same stored row, and that 100 gives the
    // fiftieth.
    const LevelDataTable* first = &levelData().getDuoTable(51);
    EXPECT_EQ(&levelData().getDuoTable(1), first);
    EXPECT_EQ(&levelData().getDuoTable(100), first + 49);
}

}  // namespace
}  // namespace hexwick
