/*
 * Checks the road rules as plain data, with no drawing: the cells that the big and direct roads
 * take for a list of rounds, the marks derived from the direct road's table, and the bead plate.
 * The tests write rounds as a short string, turn it into records with rounds(), build a grid and
 * compare the (column, row) pairs that placesOf() extracts, in placing order. Derived marks read a
 * direct grid's table, so that grid has to be built first. The helpers share no state and the
 * grids are local to their tests.
 */
#include "Scenes/GameBJL/RoadGrid.h"

#include "Scenes/GameBJL/BaccaratRecords.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace {

using Cells = std::vector<std::pair<int, int>>; // (column, row) in placing order

// "PBT" as rounds: P a player win, B a banker win, T a tie; "x" a winner the server
// should not send.
std::vector<tagBaccaratResultRecord> rounds(const std::string& text)
{
    std::vector<tagBaccaratResultRecord> records;
    for (char c : text) {
        tagBaccaratResultRecord record;
        record.winner = c == 'P' ? road::kPlayer : c == 'B' ? road::kBanker : c == 'T' ? road::kTie : 0;
        records.push_back(record);
    }
    return records;
}

std::string repeat(const std::string& text, int times)
{
    std::string out;
    for (int i = 0; i < times; ++i)
        out += text;
    return out;
}

Cells placesOf(const std::vector<road::PlacedCell>& placed)
{
    Cells cells;
    for (const road::PlacedCell& cell : placed)
        cells.emplace_back(cell.column, cell.row);
    return cells;
}

// Both ends count: column(0, 0, 5) gives six cells, which fills a big-road column from top to
// bottom.
Cells column(int c, int fromRow, int toRow)
{
    Cells cells;
    for (int r = fromRow; r <= toRow; ++r)
        cells.emplace_back(c, r);
    return cells;
}

// The left operand comes by value, so the append changes a copy and sums can be chained: column(0,
// 0, 5) + Cells { { 1, 5 } } lists seven places.
Cells operator+(Cells a, const Cells& b)
{
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

TEST(RoadGrid, BigAndDirectRoadsPlaceEachSequence)
{
    struct Case {
        const char* what;
        std::string sequence;
        Cells big;
        Cells direct;
        int scrolls;
    };
    // Each winner differs from the one before, so round c opens column c. Columns 19 to 39 scroll
    // once each, which makes the 21 expected below.
    Cells alternating40;
    for (int c = 0; c < 40; ++c)
        alternating40.emplace_back(c, 0);
    const Case cases[] = {
        { "nothing", "", {}, {}, 0 },
        { "seven player wins turn along the last row", "PPPPPPP", column(0, 0, 5) + Cells { { 1, 5 } },
            column(0, 0, 6), 0 },
        { "a tie before any winner takes the first cell", "TP", { { 0, 0 }, { 1, 0 } },
            { { 0, 0 }, { 1, 0 } }, 0 },
        { "ties run down the column", "PTTP", column(0, 0, 3), column(0, 0, 3), 0 },
        { "a later streak is blocked by the turned one", "PPPPPPPPBBBBBBB",
            column(0, 0, 5) + Cells { { 1, 5 }, { 2, 5 } } + column(1, 0, 4) + Cells { { 2, 4 }, { 3, 5 } },
            column(0, 0, 7) + column(1, 0, 6), 0 },
        { "run column 19 and every later one scrolls", repeat("PB", 20), alternating40, alternating40, 21 },
        { "a winner out of range is left off", "PxP", column(0, 0, 1), column(0, 0, 1), 0 },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        road::BigRoadGrid big;
        // Starts at -1, so that an expected 0 shows build() wrote the count itself.
        int scrolls = -1;
        EXPECT_EQ(placesOf(big.build(rounds(c.sequence), &scrolls)), c.big);
        EXPECT_EQ(scrolls, c.scrolls);
        road::DirectRoadGrid direct;
        EXPECT_EQ(placesOf(direct.build(rounds(c.sequence))), c.direct);
    }
}

TEST(RoadGrid, TiesCarryTheRunsColourAndCount)
{
    road::BigRoadGrid big;
    const std::vector<road::PlacedCell> leadingTie = big.build(rounds("TP"));
    // Fatal, because the next lines index the result and a shorter one would be read past its end.
    ASSERT_EQ(leadingTie.size(), 2u);
    EXPECT_EQ(leadingTie[0].value, road::kTie);
    EXPECT_EQ(leadingTie[0].lastWinner, road::kEmpty) << "drawn with the second picture";
    EXPECT_EQ(leadingTie[0].tieRun, 1);
    EXPECT_EQ(leadingTie[1].lastWinner, road::kPlayer);

    const std::vector<road::PlacedCell> ties = big.build(rounds("PTTP"));
    ASSERT_EQ(ties.size(), 4u);
    // The run counts consecutive ties: the two after the player win read 1 and 2, and the next win
    // is back at 0.
    const int runs[] = { 0, 1, 2, 0 };
    for (size_t i = 0; i < ties.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(ties[i].tieRun, runs[i]);
        EXPECT_EQ(ties[i].lastWinner, road::kPlayer);
    }
}

TEST(RoadGrid, LongRecordsKeepTheirLastRounds)
{
    // 120 rounds: both roads start with the 114th round from the end (round 7, a player win).
    const std::string sequence = repeat("PB", 60);
    road::BigRoadGrid big;
    const std::vector<road::PlacedCell> placed = big.build(rounds(sequence));
    ASSERT_EQ(placed.size(), 114u);
    EXPECT_EQ(placed.front().value, road::kPlayer);
    EXPECT_EQ(placed.front().column, 0);
    road::DirectRoadGrid direct;
    EXPECT_EQ(direct.build(rounds(sequence)).size(), 114u);

    // The limits: the big road stops at column 1499, the direct road at row 99.
    road::BigRoadGrid endless;
    int placedCount = 0;
    // Alternating winners ask for a new column each time, so the 1600 calls want columns 0 to
    // 1599. The last 100 get no cell, which addCell() reports with an empty optional.
    for (int i = 0; i < 1600; ++i)
        placedCount += endless.addCell(i % 2 ? road::kBanker : road::kPlayer).has_value() ? 1 : 0;
    EXPECT_EQ(placedCount, 1500);
    EXPECT_NE(endless.cell(1499, 0), road::kEmpty);
    road::DirectRoadGrid tall;
    // 110 equal winners are one logical column: rows 0 to 99 are placed and ten rounds dropped,
    // although 110 is within the 114 rounds a road keeps.
    EXPECT_EQ(tall.build(rounds(std::string(110, 'P'))).size(), 100u);
}

TEST(RoadGrid, DerivedRoadsCompareTheLogicalColumns)
{
    const int R = road::kRed;
    const int B = road::kBlue;
    struct Case {
        const char* what;
        std::string sequence;
        int interval;
        std::vector<int> marks;
    };
    // A column's first cell compares the lengths of two earlier columns, red when equal; a lower
    // cell looks at the same row further left. With interval 0, PBBB has columns of 1 and 3: row 1
    // finds no neighbour but row 0 has one, so blue; row 2 finds neither, so red.
    const Case cases[] = {
        { "nothing", "", 0, {} },
        { "PP|B|P: only column 2 row 0, lengths 1 and 2", "PPBP", 0, { B } },
        { "a column of three against one: a miss, then red", "PBBB", 0, { B, R } },
        { "a tie counts in a column's length", "PTBB", 0, { R } },
        { "interval 0", "PPBBBPPBP", 0, { R, B, B, R, B, B } },
        { "interval 1", "PPBBBPPBP", 1, { R, R, B } },
        { "interval 2", "PPBBBPPBP", 2, { B } },
        // Seven player wins are drawn over two big-road columns and push the banker
        // streak out of its column, yet each streak is one column of seven.
        { "a streak is one column however it is drawn", "PPPPPPPBBBBBBBP", 0, { R, R, R, R, R, R, R } },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        road::DirectRoadGrid direct;
        direct.build(rounds(c.sequence));
        EXPECT_EQ(road::derivedMarks(direct.table(), c.interval), c.marks);
    }

    // The marks make a big road of their own: a change of colour starts a new column.
    road::BigRoadGrid marks(18, 6);
    std::vector<road::PlacedCell> placed;
    for (int mark : { R, B, B, R, B, B })
        placed.push_back(*marks.addCell(mark));
    // The extra parentheses keep the preprocessor from splitting the braced list at its commas
    // into further macro arguments.
    EXPECT_EQ(placesOf(placed), (Cells { { 0, 0 }, { 1, 0 }, { 1, 1 }, { 2, 0 }, { 3, 0 }, { 3, 1 } }));
}

TEST(RoadGrid, BeadPlateShowsTheLastTwentyFourTopDown)
{
    std::vector<tagBaccaratResultRecord> records = rounds(repeat("PBT", 10)); // 30 rounds
    records[6].playerPair = true; // the first shown
    records[29].bankerPair = true;
    records[29].playerPair = true;
    const std::vector<road::BeadCell> cells = road::beadPlate(records);
    // 30 rounds less the 24 shown leaves index 6 as the first cell and index 29 as the last, the
    // two records given pairs above.
    ASSERT_EQ(cells.size(), 24u);
    EXPECT_EQ(cells.front().winner, road::kPlayer);
    EXPECT_TRUE(cells.front().playerPair);
    EXPECT_EQ(cells[5].column, 0);
    EXPECT_EQ(cells[5].row, 5);
    // Six rows to a column: cell i stands at column i / 6, row i % 6, so the seventh cell starts
    // column 1.
    EXPECT_EQ(cells[6].column, 1);
    EXPECT_EQ(cells[6].row, 0);
    EXPECT_EQ(cells.back().column, 3);
    EXPECT_EQ(cells.back().row, 5);
    EXPECT_TRUE(cells.back().playerPair && cells.back().bankerPair);
    EXPECT_TRUE(road::beadPlate({}).empty());
}

} // namespace
