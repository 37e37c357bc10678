/*
 * Splits one CSV line into fields that the caller pulls out with >>, in column order and with the
 * type each column needs. Both parsers keep the line and a read position that each extraction
 * moves past the field and its separator; << replaces the line and rewinds, keeping the separator.
 * QCsvParse works on 8-bit characters, QUCsvParse on the raw bytes of UTF-16 little endian text,
 * two per step. Reading past the end gives empty text.
 */
#include "Net/Net/QCsvParse.h"

#include "base/NumberText.h"

#include <cstdlib>
#include <cwchar>

namespace QSystem {
namespace File {

// Joins byte pairs with the low byte first: 0xac 0x20 becomes 0x20ac. An odd last byte is dropped.
std::wstring UTF16StringToWstring(const std::string& bytes)
{
    std::wstring text;
    text.reserve(bytes.size() / 2);
    for (size_t i = 0; i + 1 < bytes.size(); i += 2) {
        unsigned int low = static_cast<unsigned char>(bytes[i]);
        unsigned int high = static_cast<unsigned char>(bytes[i + 1]);
        text += static_cast<wchar_t>(low | (high << 8));
    }
    return text;
}

std::string WStringToUTF16String(const std::wstring& text)
{
    std::string bytes;
    bytes.reserve(text.size() * 2);
    for (wchar_t c : text) {
        unsigned int value = static_cast<unsigned int>(c) & 0xffffu;
        bytes += static_cast<char>(value & 0xff);
        bytes += static_cast<char>(value >> 8);
    }
    return bytes;
}

// --- QCsvParse -----------------------------------------------------------------

QCsvParse::QCsvParse(std::string line, char separator)
    : m_line(std::move(line))
    , m_separator(separator)
{
}

QCsvParse::~QCsvParse() = default;

QCsvParse& QCsvParse::operator<<(const std::string& line)
{
    m_line = line;
    m_position = 0;
    return *this;
}

QCsvParse& QCsvParse::operator<<(const char* line)
{
    m_line = line ? line : "";
    m_position = 0;
    return *this;
}

void QCsvParse::SkipSpaces()
{
    // Only spaces are skipped; tabs stay part of the field.
    while (static_cast<size_t>(m_position) < m_line.size() && m_line[m_position] == ' ')
        ++m_position;
}

// A field that opens with a quote may contain separators: from "a,b",5 the first read gives a,b
// and the next starts at 5.
QCsvParse& QCsvParse::operator>>(std::string& value)
{
    value.clear();
    SkipSpaces();
    const size_t size = m_line.size();
    size_t position = static_cast<size_t>(m_position);
    if (position < size && m_line[position] == '"') {
        ++position;
        while (position < size) {
            char c = m_line[position];
            if (c == '"') {
                // A quote closes the field only before a separator or within the last two
                // characters, which allows for a carriage return left after it. Other quotes are
                // kept as text.
                bool beforeSeparator = position + 1 < size && m_line[position + 1] == m_separator;
                if (beforeSeparator || position + 2 >= size)
                    break;
            }
            value += c;
            ++position;
        }
    } else {
        while (position < size && m_line[position] != m_separator)
            value += m_line[position++];
    }
    // The closing quote goes first, then the separator, so the next read starts on the next field.
    if (position < size && m_line[position] == '"')
        ++position;
    if (position < size && m_line[position] == m_separator)
        ++position;
    m_position = static_cast<int>(position);
    return *this;
}

// Cuts out the text up to the next separator, without treating quotes specially. For "7,8" the
// first call returns "7" and moves the position to 2; the second returns "8" and leaves it at the
// end.
std::string QCsvParse::numericField()
{
    SkipSpaces();
    const size_t size = m_line.size();
    size_t start = static_cast<size_t>(m_position);
    if (start >= size)
        return std::string();
    size_t end = m_line.find(m_separator, start);
    if (end == std::string::npos)
        end = size;
    // Clamped to the size, since end is already the size when no separator follows.
    m_position = static_cast<int>(end + 1 < size ? end + 1 : size);
    return m_line.substr(start, end - start);
}

QCsvParse& QCsvParse::operator>>(short& value)
{
    value = static_cast<short>(leadingInt(numericField().c_str()));
    return *this;
}

QCsvParse& QCsvParse::operator>>(int& value)
{
    value = leadingInt(numericField().c_str());
    return *this;
}

QCsvParse& QCsvParse::operator>>(unsigned int& value)
{
    int read = 0;
    *this >> read;
    value = static_cast<unsigned int>(read);
    return *this;
}

QCsvParse& QCsvParse::operator>>(float& value)
{
    // strtof stops at the first character it cannot use, so a trailing carriage return does no
    // harm, and an empty field gives 0.
    value = std::strtof(numericField().c_str(), nullptr);
    return *this;
}

QCsvParse& QCsvParse::operator>>(double& value)
{
    value = std::strtod(numericField().c_str(), nullptr);
    return *this;
}

// --- QUCsvParse ----------------------------------------------------------------

QUCsvParse::QUCsvParse(const std::wstring& line, wchar_t separator)
{
    // Takes the low byte of each wide character, because QCsvFile::Load stores one file byte in
    // each.
    std::string bytes;
    bytes.reserve(line.size());
    for (wchar_t c : line)
        bytes += static_cast<char>(static_cast<unsigned int>(c) & 0xff);
    Init(bytes, separator);
}

QUCsvParse::QUCsvParse(const std::string& line, wchar_t separator)
{
    Init(line, separator);
}

void QUCsvParse::Init(const std::string& line, wchar_t separator)
{
    m_line = line;
    // The separator is split into the same byte order as the line: a comma becomes 0x2c 0x00.
    unsigned int value = static_cast<unsigned int>(separator) & 0xffffu;
    m_separator[0] = static_cast<char>(value & 0xff);
    m_separator[1] = static_cast<char>(value >> 8);
    m_separator[2] = 0;
    m_quote[0] = 0x22;
    m_quote[1] = 0;
    m_quote[2] = 0;
    m_position = 0;
}

QUCsvParse& QUCsvParse::operator<<(const std::string& line)
{
    m_line = line;
    m_position = 0;
    return *this;
}

QUCsvParse& QUCsvParse::operator<<(const char* line)
{
    m_line = line ? line : "";
    m_position = 0;
    return *this;
}

// Both bytes must match, and position must lie on a character boundary, or halves of two
// neighbouring characters could be compared.
bool QUCsvParse::separatorAt(size_t position) const
{
    return position + 1 < m_line.size() && m_line[position] == m_separator[0]
        && m_line[position + 1] == m_separator[1];
}

bool QUCsvParse::lineEndAt(size_t position) const
{
    return position + 3 < m_line.size() && m_line[position] == 0x0d && m_line[position + 1] == 0
        && m_line[position + 2] == 0x0a && m_line[position + 3] == 0;
}

void QUCsvParse::SkipSpaces()
{
    size_t position = static_cast<size_t>(m_position);
    // Steps of two keep the position on a character boundary.
    while (position + 1 < m_line.size() && m_line[position] == 0x20 && m_line[position + 1] == 0)
        position += 2;
    m_position = static_cast<int>(position);
}

// The field is the byte range from start to end, converted at the close; quotes stay in it. For
// "7,8" and a line end, the first read covers bytes 0 to 2 and moves to 4, the second covers 4 to
// 6.
QUCsvParse& QUCsvParse::operator>>(std::wstring& value)
{
    value.clear();
    SkipSpaces();
    const size_t size = m_line.size();
    size_t position = static_cast<size_t>(m_position);
    size_t start = position;
    size_t end = position;
    while (position < size) {
        if (lineEndAt(position)) {
            // Further reads therefore return empty fields instead of running into the line end.
            end = position; // the position stays on the line end
            break;
        }
        if (separatorAt(position)) {
            end = position;
            position += 2;
            break;
        }
        // With an odd byte left over, the position is clamped to the size so that the loop ends
        // there.
        position = position + 2 < size ? position + 2 : size;
        end = position;
    }
    m_position = static_cast<int>(position);
    value = UTF16StringToWstring(m_line.substr(start, end - start));
    return *this;
}

QUCsvParse& QUCsvParse::operator>>(short& value)
{
    std::wstring field;
    *this >> field;
    value = static_cast<short>(leadingInt(field.c_str()));
    return *this;
}

QUCsvParse& QUCsvParse::operator>>(int& value)
{
    std::wstring field;
    *this >> field;
    // The numeric reads go through the wide-text read, so they share its space skipping and
    // line-end stop.
    value = leadingInt(field.c_str());
    return *this;
}

QUCsvParse& QUCsvParse::operator>>(unsigned int& value)
{
    int read = 0;
    *this >> read;
    value = static_cast<unsigned int>(read);
    return *this;
}

QUCsvParse& QUCsvParse::operator>>(float& value)
{
    value = 0;
    std::wstring field;
    *this >> field;
    value = std::wcstof(field.c_str(), nullptr);
    return *this;
}

QUCsvParse& QUCsvParse::operator>>(double& value)
{
    value = 0;
    std::wstring field;
    *this >> field;
    value = std::wcstod(field.c_str(), nullptr);
    return *this;
}

} // namespace File
} // namespace QSystem
