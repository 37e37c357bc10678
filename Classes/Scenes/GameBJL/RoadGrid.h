// The road maps' placing rules without any drawing: where each round of the road record
// lands on the bead plate, the big road and the direct road, and which marks the derived
// roads make of the direct road's columns. The road layers (RoadPic.h) draw what these
// give back.
#pragma once

#include <optional>
#include <vector>

struct tagBaccaratResultRecord;

namespace road {

// Cell values; a derived road's marks are values of its own big road.
inline constexpr int kEmpty = 0;
inline constexpr int kPlayer = 1;
inline constexpr int kBanker = 2;
inline constexpr int kTie = 3;
inline constexpr int kBlue = 1;
inline constexpr int kRed = 2;

inline constexpr int kColumnLimit = 1500;
inline constexpr int kDirectRowLimit = 100;
inline constexpr int kBeadPlateRounds = 24;
inline constexpr int kBeadPlateRows = 6;

using ColumnTable = std::vector<std::vector<int>>;

// One drawn cell of a big road: its place and what its picture shows.
struct PlacedCell {
    int column = 0;
    int row = 0;
    int value = kEmpty;
    int lastWinner = kEmpty; // the run's colour: the last value drawn that was no tie
    int tieRun = 0; // consecutive ties up to this one (0 for a result)
};

// The big road: runs of one winner down a column of visibleRows, a change of winner starts
// the next column, a run longer than its column falls to the right along the lowest empty
// cell, and every new column from run column visibleColumns on scrolls the road one cell.
class BigRoadGrid {
public:
    explicit BigRoadGrid(int visibleColumns = 19, int visibleRows = 6);

    // Empties the road (the column table is made again at its full size).
    void reset();
    void setVisibleColumnRow(int columns, int rows);
    // Places one value; empty when the value is ignored (column limit) or finds no cell.
    // scrolled is set when the road must move one cell to the left.
    std::optional<PlacedCell> addCell(int value, bool* scrolled = nullptr);
    // reset, then the winners of the last visibleColumns × visibleRows records.
    std::vector<PlacedCell> build(
        const std::vector<tagBaccaratResultRecord>& records, int* scrolls = nullptr);

    int cell(int column, int row) const;
    const ColumnTable& table() const { return m_table; }
    int visibleColumns() const { return m_visibleColumns; }
    int visibleRows() const { return m_visibleRows; }
    int runColumn() const { return m_runColumn; }

private:
    PlacedCell place(int value);
    std::optional<PlacedCell> placeByFall(int value);

    int m_visibleColumns;
    int m_visibleRows;
    int m_row = 0;
    int m_column = 0;
    bool m_falling = false;
    int m_lastWinner = kEmpty;
    int m_runColumn = 0;
    int m_tieRun = 0;
    ColumnTable m_table;
};

// The direct road: the big road's columns without the column height, the derived roads'
// input. It keeps the last 114 rounds.
class DirectRoadGrid {
public:
    DirectRoadGrid();
    void reset();
    std::optional<PlacedCell> addCell(int value);
    std::vector<PlacedCell> build(const std::vector<tagBaccaratResultRecord>& records);
    const ColumnTable& table() const { return m_table; }

private:
    int m_row = 0;
    int m_column = 0;
    int m_lastWinner = kEmpty;
    int m_tieRun = 0;
    ColumnTable m_table;
};

// The cells of a column before its first empty one.
int columnLength(const ColumnTable& table, int column);

// The marks a derived road of compare interval k makes of the direct road's columns, in
// order (kRed or kBlue), to be placed on its own big road.
std::vector<int> derivedMarks(const ColumnTable& table, int interval);

// One picture of the bead plate.
struct BeadCell {
    int column = 0;
    int row = 0;
    int winner = kEmpty;
    bool playerPair = false;
    bool bankerPair = false;
};

// The last 24 rounds, six to a column from the top, oldest first.
std::vector<BeadCell> beadPlate(const std::vector<tagBaccaratResultRecord>& records);

} // namespace road
