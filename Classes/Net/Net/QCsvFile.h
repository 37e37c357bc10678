// A CSV file reader that hands each line to overridable hooks: the first header-line
// count lines to ParseHead, the others to ParseLine. A derived class does the reading.
#pragma once

#include "Net/Net/QCsvParse.h"

#include <string>

namespace QSystem {
namespace File {

class QCsvFile {
public:
    QCsvFile();
    virtual ~QCsvFile();

    virtual void ParseHead(QCsvParse& line);
    virtual void ParseLine(QCsvParse& line);
    virtual void ParseHead(QUCsvParse& line);
    virtual void ParseLine(QUCsvParse& line);

    // 8-bit text, lines at "\n" (a carriage return stays on the line). Text after the
    // last newline is not handed over. False when the file cannot be opened.
    bool Load(std::string path, char separator);
    // UTF-16 little endian after a two-byte mark, lines ending in CR LF (kept on the
    // line). Bytes after the last line end are not handed over.
    bool Load(std::string path, wchar_t separator);

protected:
    int m_count = 0; // lines read so far
    int m_headLines = 1; // leading lines that go to ParseHead
};

} // namespace File
} // namespace QSystem
