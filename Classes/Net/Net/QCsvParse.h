// Field cursors over one CSV line: QCsvParse for 8-bit text, QUCsvParse for UTF-16
// little-endian bytes; and the converters between UTF-16 byte strings and wide strings.
#pragma once

#include <string>

namespace QSystem {
namespace File {

// Each pair of bytes (low, high) gives one wide character; a last odd byte is dropped.
std::wstring UTF16StringToWstring(const std::string& bytes);
// Each wide character gives its lower 16 bits, low byte first.
std::string WStringToUTF16String(const std::wstring& text);

// Fields are read left to right; each read leaves the position after the field's separator.
class QCsvParse {
public:
    QCsvParse(std::string line, char separator);
    virtual ~QCsvParse();

    QCsvParse& operator<<(const std::string& line);
    QCsvParse& operator<<(const char* line);

    void SkipSpaces();
    // A field opened by a double quote keeps separators; its quote ends it only before
    // the separator or at one of the line's last two positions.
    QCsvParse& operator>>(std::string& value);
    QCsvParse& operator>>(short& value);
    QCsvParse& operator>>(int& value);
    QCsvParse& operator>>(unsigned int& value);
    QCsvParse& operator>>(float& value);
    QCsvParse& operator>>(double& value);

private:
    std::string numericField();

    std::string m_line;
    int m_position = 0;
    char m_separator;
};

// The same cursor over UTF-16 little-endian bytes; the line ends at CR LF. No quoting.
class QUCsvParse {
public:
    // A line whose wide characters each hold one byte, as QCsvFile collects them.
    QUCsvParse(const std::wstring& line, wchar_t separator);
    QUCsvParse(const std::string& line, wchar_t separator);

    void Init(const std::string& line, wchar_t separator);
    QUCsvParse& operator<<(const std::string& line);
    QUCsvParse& operator<<(const char* line);

    void SkipSpaces();
    QUCsvParse& operator>>(std::wstring& value);
    QUCsvParse& operator>>(short& value);
    QUCsvParse& operator>>(int& value);
    QUCsvParse& operator>>(unsigned int& value);
    QUCsvParse& operator>>(float& value);
    QUCsvParse& operator>>(double& value);

private:
    bool separatorAt(size_t position) const;
    bool lineEndAt(size_t position) const;

    std::string m_line;
    int m_position = 0;
    char m_separator[3];
    char m_quote[3];
};

} // namespace File
} // namespace QSystem
