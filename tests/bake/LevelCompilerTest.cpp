/*
 * Checks the way from a drawn level to the game's data. parseLevels reads the text, compileLevels
 * checks the run of level numbers and writes what Level::parse reads back, and checkLevel refuses
 * boards that break the rules or can't be won. The tests build a source with draw(), sometimes
 * change one line of it, and compare the error. errorOf() gives "accepted" when nothing is thrown,
 * so good and bad boards can share a table.
 */
#include <fmt/core.h>
#include <gmock/gmock.h>

#include "app/data/LevelFile.h"
#include "bake/levels/LevelChecks.h"
#include "bake/levels/LevelJobs.h"

namespace hexwick::bake::levels {
namespace {

using testing::HasSubstr;
using testing::StartsWith;

/// A level's source, with its rows given without spaces and separated by slashes.
std::string draw(std::string_view goal, std::string_view rows, int number = 1) {
    std::string text = fmt::format(
        "level {} \"Trial\"\nidea None.\ngoal {}\ncolours drawn\nshots 9\nstars 1 2 3\n", number, goal);
    bool isEvenRow = false;
    for (const char cell : rows) {
        // The flag flips before it is used, so the row after the first slash counts as even and
        // gets the leading space that marks its half-cell shift: "hh/j" becomes "h h" above " j".
        if (cell == '/') isEvenRow = !isEvenRow;
        text += cell != '/' ? std::string{cell, ' '} : isEvenRow ? "\n " : "\n";
    }
    return text + '\n';
}

std::string replaced(std::string text, std::string_view from, std::string_view to) {
    // Changes the first match alone. The text must contain it, for otherwise find() gives npos and
    // replace() throws std::out_of_range.
    return text.replace(text.find(from), from.size(), to);
}

std::string errorOf(auto work) {
    try {
        work();
        // Another kind of exception passes through and fails the test, so a crash in the parser
        // can't pass for a refusal.
        return "accepted";
    } catch (const BakeError& error) {
        return error.what();
    }
}

struct Case {
    std::string source;
    const char* verdict;
};

void expectVerdicts(std::initializer_list<Case> cases) {
    for (const Case& each : cases) {
        // This checks the first level by itself, without compileLevels, so the level number need
        // not fit a sequence. The boss tests depend on that when they pass 45 or 60.
        EXPECT_THAT(errorOf([&] { checkLevel(parseLevels("a.levels", each.source).at(0).record); }),
                    HasSubstr(each.verdict))
            << each.source;
    }
}

const std::string PLAIN = draw("top 11", "hh/j");
// Five rows of one empty cell each. A row added after another slash is row 6, which leaves a wheel
// or boss room above it.
const std::string FIVE_ROWS = "././././.";

TEST(LevelCompiler, TheGameReadsWhatWasDrawn) {
    const std::string source = R"(# A comment.
level 1 "Sample"
idea Any words.
goal sliding-rescue 1
colours scattered 4
swing 55
shots 21
stars 100 250 900
h h A . .
 . j .
. . o
)";
    const auto records = Level::parse("Default.xml", compileLevels(parseLevels("a.levels", source), 1));

    ASSERT_EQ(records.size(), 1U);
    const LevelDataTable& record = records[0];
    // Gaps before a bubble become N and those after the last bubble are dropped, so "h h A . ." is
    // stored as hhA.
    EXPECT_TRUE(record.gameBubbleTable == Layout("hhA;Nj;NNo"));
    EXPECT_EQ(record.level, 1);
    EXPECT_EQ(record.levelType, LevelType::SaveAnimalMove);
    EXPECT_EQ(record.levelTarget, 1);
    EXPECT_EQ(record.randomType, RandomType::Scattered);
    EXPECT_EQ(record.bubbleTypeNum, 4);
    EXPECT_EQ(record.uniqueValue, 55);
    EXPECT_EQ(record.equipBubble, 21);
    EXPECT_THAT(record.starTable, testing::ElementsAre(100, 250, 900));
}

TEST(LevelCompiler, NamesTheLevelThatItRefusesAndCountsTheRest) {
    // Unlike expectVerdicts(), this goes through compileLevels, so the order and the count of the
    // levels are checked too.
    const auto compile = [](const std::string& text, int count) {
        return errorOf([&] { compileLevels(parseLevels("a.levels", text), count); });
    };
    EXPECT_EQ(compile(PLAIN + draw("top 11", "h/..j", 2), 2),
              "a.levels:9: level 2 \"Trial\": row 2, column 3 hangs on nothing");
    EXPECT_THAT(compile(PLAIN + PLAIN, 2), HasSubstr("level 2 is due here"));
    EXPECT_THAT(compile(PLAIN, 2), HasSubstr("1 levels where 2 are due"));
    EXPECT_THAT(compile("shots 3\n" + PLAIN, 1), StartsWith("a.levels:1: a `level` line"));
}

TEST(LevelCompiler, RefusesWhatItCannotRead) {
    // Each source differs from the accepted one in a single detail. Zero shots are refused like a
    // word would be, and equal star scores count as not rising.
    expectVerdicts({
        {PLAIN, "accepted"},
        {replaced(PLAIN, "shots 9\n", ""), "`shots` line is missing"},
        {replaced(PLAIN, "shots 9", "shots 9\nshots 8"), "a second `shots`"},
        {replaced(PLAIN, "shots 9", "shots 9x"), "not a whole number"},
        {replaced(PLAIN, "shots 9", "shots 0"), "not a whole number"},
        {replaced(PLAIN, "shots 9", "shoots 9"), "neither a setting nor a row"},
        {replaced(PLAIN, "1 2 3", "1 2"), "too short"},
        {replaced(PLAIN, "1 2 3", "1 3 3"), "the stars don't rise"},
        {replaced(PLAIN, "top", "bottom"), "no `goal bottom`"},
        {replaced(PLAIN, "drawn", "scattered 8"), "only seven colours"},
        {replaced(PLAIN, " j", "j"), "row 2 is out of step"},
        {draw("top 11", "h?"), "`?` is no bubble"},
    });
}

TEST(LevelCompiler, RefusesCellsOutsideTheBoard) {
    std::string tooTall = "h";
    // One row stands before the loop adds BUBBLE_MAX_ROW more, so the drawing is one row too tall.
    // The expected row 51 goes with a limit of 50.
    for (int row = 0; row < BUBBLE_MAX_ROW; ++row) tooTall += "/h";
    // Odd rows hold 11 cells and even rows 10. On a sliding board the drawn first row sets the
    // width instead: below three cells, an even row has room for two.
    expectVerdicts({
        {draw("top 1", "hhhhhhhhhhhh"), "row 1, column 12 is outside"},
        {draw("top 1", "hhhhhhhhhhh/hhhhhhhhhhh"), "row 2, column 11 is outside"},
        {draw("top 11", tooTall), "row 51, column 1 is outside"},
        {draw("sliding-top 3", "hhh/hh/hhh"), "accepted"},
        {draw("sliding-top 3", "hhh/hhh"), "row 2, column 3 is outside"},
        {draw("sliding-top 3", ".hhh"), "no room to slide"},
        {draw("top 11", "h/o"), "belongs to another goal"},
    });
}

TEST(LevelCompiler, RefusesBrokenAndCrowdedFigures) {
    // The accepted rescue board has three figures: three cells pointing down, three pointing up,
    // and a hexagon of 2, 3 and 2. The accepted monsters stand one empty column apart in their
    // middle row, and the bubble below hangs on a monster that has nothing above it.
    expectVerdicts({
        {draw("rescue 3", "hhhhhhhh/oo.p.qq/.o.ppqqq/.....qq"), "accepted"},
        {draw("rescue 1", "hhh/oo"), "broken footprint"},
        {draw("rescue 1", "hhh/oo/ooo/o"), "broken footprint"},
        {draw("monsters 1", "./vv/vvv/v"), "broken footprint"},
        {draw("monsters 1", "./vvvv/.vvv/.vv/..v"), "must start a hexagon"},
        {draw("monsters 2", "./vv..vv/vvv.vvv/vv..vv/.h"), "accepted"},
        {draw("monsters 2", "./vv.vv/vvvvvv/vv.vv"), "too close"},
    });
}

TEST(LevelCompiler, KeepsWheelsClearOfTheEdgeLines) {
    // The hub stands in column 6, so an arm of four ends in column 2 and leaves column 1 free.
    // When the wheel turns, the arm reaches four rows up and down: a hub on row 5 brings it to row
    // 1, and one on row 9 to row 13.
    expectVerdicts({
        {draw("rudder 1", FIVE_ROWS + "/./.hhhhu"), "accepted"},
        {draw("rudder 1", FIVE_ROWS + "/./.hhhhh"), "the hub is missing"},
        {draw("rudder 1", FIVE_ROWS + "/./.uhhhu"), "a second hub"},
        {draw("rudder 1", FIVE_ROWS + "/./.hThhu"), "could walk up to the hub"},
        {draw("rudder 1", FIVE_ROWS + "/./h.hhhu"), "touches an edge line"},
        {draw("rudder 1", FIVE_ROWS + "/./.h.hhu"), "hangs on nothing"},
        // Clear as they start, but not once they have turned to the top or the bottom.
        {draw("spinning-rudder 1", "././././.hhhhu"), "touches an edge line"},
        {draw("rudder 1", FIVE_ROWS + "/./././.hhhhu"), "touches an edge line"},
    });
}

TEST(LevelCompiler, HoldsBigBossesToTheirRows) {
    const auto hexagonIn = [](std::string_view row, int level) {
        // The given row becomes row 7, the middle of a hexagon that has two cells on rows 6 and 8.
        return draw("boss 1", fmt::format("{}/....vv/{}/....vv", FIVE_ROWS, row), level);
    };
    // The level number decides which boss is expected, so one drawing passes as level 45 and fails
    // as 44, 29 or 100. A travelling boss needs more free space at the sides than a turning one:
    // columns 2 to 10 are too wide for 45 but fit 60.
    expectVerdicts({
        {hexagonIn("..hhvvvhh", 45), "accepted"},
        {hexagonIn("..hhvvvhh", 44), "the boss row is missing"},
        {hexagonIn("..hhvvvhh", 29), "differ in number or shape"},
        {hexagonIn("..hhvvvhh", 100), "differ in number or shape"},
        // The boss of 45 travels and that of 60 turns.
        {hexagonIn(".hhhvvvhhh", 45), "column 10 touches an edge line"},
        {hexagonIn(".hhhvvvhhh", 60), "accepted"},
        {hexagonIn("hhhhvvvhhhh", 60), "touches an edge line"},
    });
}

TEST(LevelCompiler, RefusesTargetsThatAreMetOrOutOfReach) {
    // A top target counts free cells in a row of 11, so two bubbles leave 9 free from the start.
    // An R in the top row stays, which lowers the most that can be freed to 10. A full row of R
    // shuts off what is above it, and a single gap filled with h opens it again. An R that hangs
    // on ordinary bubbles falls with them, so the figure below it can be rescued, but not one that
    // hangs on an R in the top row.
    expectVerdicts({
        {draw("top 9", "hh"), "already met"},
        {draw("rudder 1", FIVE_ROWS + "/./.....u"), "already met"},
        {draw("top 12", "hh"), "out of reach: 11 at most"},
        {draw("top 11", "hR"), "out of reach: 10 at most"},
        {draw("top 1", "hhhhhhhhhhh/RRRRRRRRRR"), "out of reach: 0 at most"},
        {draw("top 11", "hhhhhhhhhhh/RRRRhRRRRR"), "accepted"},
        {draw("rescue 2", "hh/o"), "out of reach: 1 at most"},
        {draw("rescue 1", "Rh/o"), "out of reach: 0 at most"},
        {draw("rescue 1", "hh/R/o"), "accepted"},
        {draw("rudder 1", FIVE_ROWS + "/./....huR"), "out of reach"},
        {draw("monsters 1", "./.RRR/.RvvR/RvvvR/.RvvR/.RRR"), "out of reach"},
    });
}

}  // namespace
}  // namespace hexwick::bake::levels
