/*
 * Reads a CSV file line by line, wraps each line in a parser and passes it to a head or line hook
 * chosen by the running line count. The char separator selects 8-bit text, the wchar_t separator
 * UTF-16. The hooks here do nothing, so a derived class overrides the pair that matches the Load
 * it calls.
 */
#include "Net/Net/QCsvFile.h"

#include <fstream>

namespace QSystem {
namespace File {

QCsvFile::QCsvFile() = default;
QCsvFile::~QCsvFile() = default;

void QCsvFile::ParseHead(QCsvParse&)
{
}
void QCsvFile::ParseLine(QCsvParse&)
{
}
void QCsvFile::ParseHead(QUCsvParse&)
{
}
void QCsvFile::ParseLine(QUCsvParse&)
{
}

bool QCsvFile::Load(std::string path, char separator)
{
    std::ifstream in(path);
    if (!in.is_open())
        return false;
    std::string line;
    // getline sets eof only when the line had no newline behind it: such a tail is dropped.
    while (std::getline(in, line) && !in.eof()) {
        QCsvParse parse(line, separator);
        if (m_count < m_headLines)
            ParseHead(parse);
        else
            ParseLine(parse);
        ++m_count;
    }
    return true;
}

bool QCsvFile::Load(std::string path, wchar_t separator)
{
    std::ifstream in(path, std::ios::binary);
    if (!in.is_open())
        return false;
    char mark[2];
    // The mark is skipped without being checked; a file too short to hold one loads as empty.
    if (!in.read(mark, 2))
        return true;

    std::wstring line;
    bool afterCarriageReturn = false;
    char pair[2];
    while (in.read(pair, 2)) {
        unsigned char low = static_cast<unsigned char>(pair[0]);
        unsigned char high = static_cast<unsigned char>(pair[1]);
        // Each file byte takes a wchar_t of its own; the QUCsvParse constructor narrows them back
        // to bytes.
        line += static_cast<wchar_t>(low);
        line += static_cast<wchar_t>(high);
        bool lineFeed = low == 0x0a && high == 0;
        // A line feed without a carriage return before it stays inside the line.
        if (lineFeed && afterCarriageReturn) {
            QUCsvParse parse(line, separator);
            if (m_count < m_headLines)
                ParseHead(parse);
            else
                ParseLine(parse);
            ++m_count;
            line.clear();
            afterCarriageReturn = false;
            continue;
        }
        afterCarriageReturn = low == 0x0d && high == 0;
    }
    return true;
}

} // namespace File
} // namespace QSystem
