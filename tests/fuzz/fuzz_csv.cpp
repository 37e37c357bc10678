// Fuzzes the CSV readers: the bytes are a CSV file read as a table of cells (every cell and
// every column name looked up), as 8-bit lines and as UTF-16 lines through the field
// cursors, every field read with each reader.
#include "FuzzEngine.h"

#include "Net/Net/CSVParse.h"
#include "Net/Net/QCsvFile.h"
#include "Net/Net/QCsvParse.h"

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>

namespace {

void check(bool ok)
{
    if (!ok)
        std::abort();
}

// Reads each line as far as its fields go, with the reader the first byte of the line picks.
template <typename Cursor, typename Text> void readFields(Cursor& line, unsigned seed)
{
    for (int i = 0; i < 32; ++i) {
        switch ((seed + i) % 6) {
        case 0: {
            Text v;
            line >> v;
            break;
        }
        case 1: {
            short v = 0;
            line >> v;
            break;
        }
        case 2: {
            int v = 0;
            line >> v;
            break;
        }
        case 3: {
            unsigned int v = 0;
            line >> v;
            break;
        }
        case 4: {
            float v = 0;
            line >> v;
            break;
        }
        default: {
            double v = 0;
            line >> v;
            break;
        }
        }
    }
}

class Reader : public QSystem::File::QCsvFile {
public:
    void ParseHead(QSystem::File::QCsvParse& line) override
    {
        readFields<QSystem::File::QCsvParse, std::string>(line, 0);
    }
    void ParseLine(QSystem::File::QCsvParse& line) override
    {
        readFields<QSystem::File::QCsvParse, std::string>(line, static_cast<unsigned>(m_count));
    }
    void ParseHead(QSystem::File::QUCsvParse& line) override
    {
        readFields<QSystem::File::QUCsvParse, std::wstring>(line, 0);
    }
    void ParseLine(QSystem::File::QUCsvParse& line) override
    {
        readFields<QSystem::File::QUCsvParse, std::wstring>(line, static_cast<unsigned>(m_count));
    }
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string path = fuzzengine::start() + "fuzz.csv";
    fuzzengine::writeFile(path, data, size);

    CSVParse table(size && data[0] & 1 ? ";," : ",");
    if (table.loadFile(path.c_str())) {
        for (unsigned row = 0; row <= table.getRows(); ++row) {
            for (int column = 0; column <= table.getCols(); ++column)
                check(table.getData(row, static_cast<unsigned>(column)) != nullptr);
            for (int column = 0; column < table.getCols(); ++column) {
                const std::string name = table.getData(0, static_cast<unsigned>(column));
                const int found = table.findColsData(row, name.c_str());
                check(found < table.getCols());
                check(table.getDatas(row, name.c_str()) != nullptr);
            }
        }
    }

    Reader narrow;
    narrow.Load(path, ',');
    Reader wide;
    wide.Load(path, L',');

    // The converters agree with each other on whatever the bytes make.
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    const std::wstring text = QSystem::File::UTF16StringToWstring(bytes);
    check(QSystem::File::WStringToUTF16String(text) == bytes.substr(0, size & ~size_t(1)));
    return 0;
}
