/*
 * Loads a whole text file into memory and cuts it into rows at newlines, then into cells at
 * separators or quotes. Rows may differ in length, and m_columns keeps the widest. Lookups by
 * position or by header name answer with an empty string when there is no such cell, so callers
 * need no null check.
 */
#include "Net/Net/CSVParse.h"

#include "engine/platform/FileUtils.h"

#include <algorithm>

CSVParse* CSVParse::create(const char* fileName)
{
    CSVParse* table = new (std::nothrow) CSVParse(",");
    return engine::finishCreate(table, table && table->loadFile(fileName));
}

CSVParse::CSVParse(std::string separator)
    : m_separator(std::move(separator))
{
}

bool CSVParse::loadFile(const char* fileName)
{
    if (!fileName)
        return false;
    // Through the resource search paths; an empty file is no table.
    std::string data;
    if (!engine::FileUtils::getInstance()->getContents(fileName, data) || data.empty())
        return false;

    size_t start = 0;
    // A final newline adds no row, since start then equals the size: "a,b\n" gives one row. A
    // blank line in between does become a row, with no cells.
    while (start < data.size()) {
        size_t end = data.find('\n', start);
        if (end == std::string::npos)
            end = data.size();
        std::string line = data.substr(start, end - start);
        size_t carriageReturn = line.rfind('\r');
        // Drops the carriage return of a Windows line end, which would otherwise stick to the last
        // cell.
        if (carriageReturn != std::string::npos)
            line.erase(carriageReturn);

        std::vector<std::string> cells;
        splitLine(line, cells);
        if (static_cast<int>(cells.size()) > m_columns)
            m_columns = static_cast<int>(cells.size());
        m_rows.push_back(std::move(cells));
        start = end + 1;
    }
    return true;
}

// A quote counts only as the first character of a cell; there it lets the cell contain separators.
// Two separators in a row give an empty cell, so "a,,b" yields three.
void CSVParse::splitLine(const std::string& line, std::vector<std::string>& cells) const
{
    const size_t length = line.size();
    size_t start = 0;
    // start == length is the empty cell behind a separator that ends the line.
    while (length > 0 && start <= length) {
        size_t end;
        if (start < length && line[start] == '"') {
            end = line.find('"', start + 1);
            if (end == std::string::npos) {
                cells.emplace_back(); // no closing quote: an empty cell ends the row
                break;
            }
            cells.push_back(line.substr(start + 1, end - start - 1));
            // For "a,b",c with its quotes, the closing quote is at index 4, so the next cell
            // starts at 6.
            start = end + 2; // the separator after the closing quote goes unseen
        } else {
            end = line.find_first_of(m_separator, start);
            if (end == std::string::npos)
                end = length;
            cells.push_back(line.substr(start, end - start));
            start = end + 1;
        }
        if (end >= length)
            break;
    }
}

// The pointer refers to text held by the table, so it must not be used after the table is gone.
const char* CSVParse::getData(unsigned int row, unsigned int column) const
{
    if (row >= m_rows.size() || column >= m_rows[row].size())
        return "";
    return m_rows[row][column].c_str();
}

int CSVParse::findColsData(unsigned int row, const char* name) const
{
    if (row >= m_rows.size() || m_rows.empty() || !name)
        return -1;
    const std::vector<std::string>& header = m_rows[0];
    // Limits the search to columns this row really has: with five header cells and a row of three,
    // the name of the fourth column gives -1. If a name occurs twice, the leftmost wins.
    size_t shared = std::min(header.size(), m_rows[row].size());
    for (size_t i = 0; i < shared; ++i) {
        if (header[i] == name)
            return static_cast<int>(i);
    }
    return -1;
}

const char* CSVParse::getDatas(unsigned int row, const char* name) const
{
    int column = findColsData(row, name);
    if (column < 0)
        return "";
    return getData(row, static_cast<unsigned int>(column));
}
