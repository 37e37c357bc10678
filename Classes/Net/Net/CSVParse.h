// A whole CSV file, found through the resource search paths, as a table of text
// cells; row 0 is the header, so cells can also be looked up by column name.
#pragma once

#include "engine/base/Ref.h"

#include <string>
#include <vector>

class CSVParse : public engine::Ref {
public:
    // Separator ",". Null when the file cannot be loaded.
    static CSVParse* create(const char* fileName);

    // Each character of separator ends a cell.
    explicit CSVParse(std::string separator);

    // False when the file is missing or empty. Windows line ends load as "\n" ones,
    // and a last line without a newline is a row too.
    bool loadFile(const char* fileName);

    unsigned int getRows() const { return static_cast<unsigned int>(m_rows.size()); }
    // The largest number of cells in any row.
    int getCols() const { return m_columns; }
    // "" when the row or the column does not exist.
    const char* getData(unsigned int row, unsigned int column) const;
    // The index of the header cell equal to name, among the cells both the header and
    // row have; -1 when the row does not exist or nothing matches.
    int findColsData(unsigned int row, const char* name) const;
    const char* getDatas(unsigned int row, const char* name) const;

private:
    void splitLine(const std::string& line, std::vector<std::string>& cells) const;

    int m_columns = 0;
    std::string m_separator;
    std::vector<std::vector<std::string>> m_rows;
};
