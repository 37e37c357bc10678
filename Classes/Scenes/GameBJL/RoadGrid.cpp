/*
 * Turns round records into cell positions and colours for the baccarat roads, without drawing
 * them. BigRoadGrid bends a long run sideways, DirectRoadGrid keeps each run in one straight
 * column, derivedMarks compares column lengths to get red and blue marks, and beadPlate lists the
 * rounds one after another. Both grids place a round relative to the one before, so addCell must
 * be called in record order; build resets the grid first and reads only the newest records.
 */
#include "Scenes/GameBJL/RoadGrid.h"

#include "Scenes/GameBJL/BaccaratRecords.h"

#include <algorithm>

namespace road {

namespace {

// The records from which a road of capacity cells starts: all, or the last capacity.
size_t firstShown(size_t count, size_t capacity)
{
    // 120 records with a capacity of 114 start at index 6.
    return count > capacity ? count - capacity : 0;
}

// A winner the server sent outside 1..3 would be an empty cell in the middle of a column,
// which ends the column for every later rule: such a round is left off the big and direct
// roads (the bead plate shows it as a tie, as it shows every unknown winner).
bool isWinner(int winner)
{
    return winner == kPlayer || winner == kBanker || winner == kTie;
}

// Writes the value into the cell and keeps the last winner and the run of ties behind it.
PlacedCell placeAt(ColumnTable& table, int column, int row, int value, int& lastWinner, int& tieRun)
{
    table[static_cast<size_t>(column)][static_cast<size_t>(row)] = value;
    // A tie leaves lastWinner alone, so the run goes on behind it: player, tie, tie, player is one
    // run, with tieRun going 0, 1, 2, 0.
    if (value == kTie) {
        ++tieRun;
    } else {
        tieRun = 0;
        lastWinner = value;
    }
    return PlacedCell { column, row, value, lastWinner, tieRun };
}

} // namespace

BigRoadGrid::BigRoadGrid(int visibleColumns, int visibleRows)
    : m_visibleColumns(std::max(1, visibleColumns))
    , m_visibleRows(std::max(1, visibleRows))
{
    reset();
}

// The row count is the height of the table's columns, so a new size drops all placed cells and
// build has to run again. Sizes below 1 become 1, which keeps cell (0, 0) valid.
void BigRoadGrid::setVisibleColumnRow(int columns, int rows)
{
    m_visibleColumns = std::max(1, columns);
    m_visibleRows = std::max(1, rows);
    reset();
}

void BigRoadGrid::reset()
{
    m_row = 0;
    m_column = 0;
    // m_runColumn is where the current run began and m_column where the last cell went; they
    // differ once a run turns sideways.
    m_runColumn = 0;
    m_lastWinner = kEmpty;
    m_falling = false;
    m_tieRun = 0;
    m_table.assign(kColumnLimit, std::vector<int>(static_cast<size_t>(m_visibleRows), kEmpty));
}

int BigRoadGrid::cell(int column, int row) const
{
    // A position outside the table reads like a free cell, so a caller that goes on to write must
    // check the bounds itself.
    if (column < 0 || column >= kColumnLimit || row < 0 || row >= m_visibleRows)
        return kEmpty;
    return m_table[static_cast<size_t>(column)][static_cast<size_t>(row)];
}

PlacedCell BigRoadGrid::place(int value)
{
    return placeAt(m_table, m_column, m_row, value, m_lastWinner, m_tieRun);
}

std::optional<PlacedCell> BigRoadGrid::placeByFall(int value)
{
    // Searching from the bottom makes the tail of a long run lie flat on the lowest free row. A
    // full column gives no cell.
    for (int row = m_visibleRows - 1; row >= 0; --row) {
        if (cell(m_column, row) == kEmpty) {
            m_row = row;
            return place(value);
        }
    }
    return std::nullopt;
}

// Places one round. With six rows, a run of seven fills column 0 and puts its last cell at column
// 1, row 5. If the next run reaches row 4 of column 1, that cell blocks it, and it turns to column
// 2, row 5.
std::optional<PlacedCell> BigRoadGrid::addCell(int value, bool* scrolled)
{
    if (scrolled)
        *scrolled = false;
    // Keeps the column steps below inside the table; once the last column is reached, every
    // further round is refused.
    if (m_column >= kColumnLimit - 1)
        return std::nullopt;
    // The first round takes the corner whatever it is. A tie there leaves m_lastWinner empty, so
    // the first win after it opens column 1.
    if (cell(0, 0) == kEmpty)
        return place(value);
    if (value == kTie || value == m_lastWinner) {
        if (!m_falling && m_row + 1 <= m_visibleRows - 1 && cell(m_column, m_row + 1) == kEmpty) {
            ++m_row;
            return place(value);
        }
        // Stays set until the run ends, so a tail does not turn downwards again where there is
        // room below.
        m_falling = true;
        ++m_column;
        return placeByFall(value);
    }
    // A new run starts beside the start of the last one, not beside its tail, and so can lie above
    // that tail.
    ++m_runColumn;
    m_column = m_runColumn;
    m_row = 0;
    m_falling = false;
    const PlacedCell placed = place(value);
    // With 3 visible columns, the runs in columns 0 to 2 fit; the run starting in column 3 is the
    // first to report a scroll.
    if (scrolled && m_runColumn >= m_visibleColumns)
        *scrolled = true;
    return placed;
}

std::vector<PlacedCell> BigRoadGrid::build(const std::vector<tagBaccaratResultRecord>& records, int* scrolls)
{
    reset();
    if (scrolls)
        *scrolls = 0;
    std::vector<PlacedCell> placed;
    // The window is cut before unknown winners are skipped, so those rounds use up room and fewer
    // cells may come out.
    const size_t capacity = static_cast<size_t>(m_visibleColumns) * static_cast<size_t>(m_visibleRows);
    for (size_t i = firstShown(records.size(), capacity); i < records.size(); ++i) {
        if (!isWinner(records[i].winner))
            continue;
        bool scrolled = false;
        if (std::optional<PlacedCell> cell = addCell(records[i].winner, &scrolled))
            placed.push_back(*cell);
        if (scrolled && scrolls)
            ++*scrolls;
    }
    return placed;
}

DirectRoadGrid::DirectRoadGrid()
{
    reset();
}

void DirectRoadGrid::reset()
{
    m_row = 0;
    m_column = 0;
    m_lastWinner = kEmpty;
    m_tieRun = 0;
    m_table.assign(kColumnLimit, std::vector<int>(kDirectRowLimit, kEmpty));
}

std::optional<PlacedCell> DirectRoadGrid::addCell(int value)
{
    if (m_column >= kColumnLimit - 1 || m_row >= kDirectRowLimit - 1)
        return std::nullopt;
    if (m_table[0][0] != kEmpty) {
        // Ties and repeated winners go down, a change of winner opens the next column; there is no
        // sideways turn, so a column's length is the run's length.
        if (value == kTie || value == m_lastWinner) {
            ++m_row;
        } else {
            ++m_column;
            m_row = 0;
        }
    }
    return placeAt(m_table, m_column, m_row, value, m_lastWinner, m_tieRun);
}

std::vector<PlacedCell> DirectRoadGrid::build(const std::vector<tagBaccaratResultRecord>& records)
{
    reset();
    std::vector<PlacedCell> placed;
    for (size_t i = firstShown(records.size(), 19 * 6); i < records.size(); ++i) {
        if (!isWinner(records[i].winner))
            continue;
        if (std::optional<PlacedCell> cell = addCell(records[i].winner))
            placed.push_back(*cell);
    }
    return placed;
}

int columnLength(const ColumnTable& table, int column)
{
    if (column < 0 || static_cast<size_t>(column) >= table.size())
        return 0;
    const std::vector<int>& cells = table[static_cast<size_t>(column)];
    // Counts the cells above the first empty one; a full column gives its whole height.
    return static_cast<int>(std::find(cells.begin(), cells.end(), kEmpty) - cells.begin());
}

// Compares each column with the one interval + 1 to its left. With interval 0 and column lengths
// 2, 4, 1, column 1 gives red, blue, red for rows 1 to 3, and column 2 gives blue because lengths
// 4 and 2 differ.
std::vector<int> derivedMarks(const ColumnTable& table, int interval)
{
    std::vector<int> marks;
    bool missed = false;
    const int k = interval;
    for (int c = 0; static_cast<size_t>(c) < table.size() && !table[static_cast<size_t>(c)].empty()
         && table[static_cast<size_t>(c)][0] != kEmpty;
         ++c) {
        const int length = columnLength(table, c);
        for (int r = 0; r < length; ++r) {
            // The comparison needs a column interval + 1 back, and for a top cell one further
            // still, so marks start at row 1 of column interval + 1.
            if (c < k + 1 || (c == k + 1 && r == 0))
                continue;
            if (r == 0) {
                // A top cell judges the two columns before it: equal lengths give red, different
                // ones blue.
                marks.push_back(columnLength(table, c - 1) == columnLength(table, c - k - 2) ? kRed : kBlue);
                missed = false;
            } else if (!missed) {
                // The first cell reaching below the compared column is blue; missed then makes the
                // rest of this column red.
                if (r >= columnLength(table, c - k - 1)
                    || table[static_cast<size_t>(c - k - 1)][static_cast<size_t>(r)] == kEmpty) {
                    marks.push_back(kBlue);
                    missed = true;
                } else {
                    marks.push_back(kRed);
                }
            } else {
                marks.push_back(kRed);
            }
        }
    }
    return marks;
}

std::vector<BeadCell> beadPlate(const std::vector<tagBaccaratResultRecord>& records)
{
    std::vector<BeadCell> cells;
    int row = 0;
    int column = 0;
    for (size_t i = firstShown(records.size(), kBeadPlateRounds); i < records.size(); ++i) {
        const tagBaccaratResultRecord& record = records[i];
        cells.push_back(BeadCell { column, row, record.winner, record.playerPair, record.bankerPair });
        // Columns fill from top to bottom, and every record takes a cell, ties and unknown winners
        // included.
        if (++row > kBeadPlateRows - 1) {
            ++column;
            row = 0;
        }
    }
    return cells;
}

} // namespace road
