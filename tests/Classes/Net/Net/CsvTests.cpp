#include "Net/Net/CSVParse.h"
#include "Net/Net/QCsvFile.h"

#include "engine/base/AutoreleasePool.h"
#include "engine/platform/FileUtils.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <vector>

using QSystem::File::QCsvFile;
using QSystem::File::QCsvParse;
using QSystem::File::QUCsvParse;
using QSystem::File::UTF16StringToWstring;
using QSystem::File::WStringToUTF16String;

namespace {

using Row = std::vector<std::string>;

class CsvFiles : public ::testing::Test {
protected:
    void SetUp() override
    {
        char pattern[] = "/tmp/qv-csv-XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        m_folder = pattern;
    }
    void TearDown() override
    {
        engine::FileUtils::getInstance()->resetSearch();
        std::error_code error;
        std::filesystem::remove_all(m_folder, error);
    }
    std::string write(const std::string& name, const std::string& content)
    {
        std::string path = m_folder + "/" + name;
        std::ofstream(path, std::ios::binary) << content;
        return path;
    }
    static std::vector<Row> rowsOf(const CSVParse& table)
    {
        std::vector<Row> rows;
        for (unsigned int r = 0; r < table.getRows(); ++r) {
            Row row;
            for (unsigned int c = 0; c < static_cast<unsigned int>(table.getCols()); ++c)
                row.push_back(table.getData(r, c));
            rows.push_back(row);
        }
        return rows;
    }

    std::string m_folder;
};

} // namespace

TEST_F(CsvFiles, SplitsCellsWithQuotesAndEmptyCells)
{
    struct Case {
        const char* what;
        const char* line;
        std::vector<std::string> cells;
    };
    const Case cases[] = {
        { "quoted separator", "a,\"b,c\",d", { "a", "b,c", "d" } },
        { "empty middle cell", "a,,b", { "a", "", "b" } },
        { "ends with a separator", "a,", { "a", "" } },
        { "quoted last cell", "x,\"y\"", { "x", "y" } },
        { "quoted cell then separator at the end", "\"y\",", { "y", "" } },
        { "unterminated quote", "a,\"b,c", { "a", "" } },
        { "lone quote", "\"", { "" } },
        { "no quote escapes", "\"a\"\"b\",c", { "a", "b\"", "c" } },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CSVParse table(",");
        ASSERT_TRUE(table.loadFile(write("cells.csv", std::string(c.line) + "\n").c_str()));
        ASSERT_EQ(table.getRows(), 1u);
        std::vector<std::string> cells;
        for (unsigned int i = 0; i < static_cast<unsigned int>(table.getCols()); ++i)
            cells.push_back(table.getData(0, i));
        EXPECT_EQ(cells, c.cells);
        EXPECT_STREQ(table.getData(0, static_cast<unsigned int>(c.cells.size())), "");
    }
}

TEST_F(CsvFiles, ArbitraryLinesStayWithinTheirText)
{
    // Deterministic noise of quotes, separators and line ends: every cell is a piece of its line.
    const char pool[] = "a,\"\r\n;";
    uint32_t seed = 777;
    auto next = [&seed] {
        seed = seed * 1103515245u + 12345u;
        return seed >> 16;
    };
    std::string content;
    for (int i = 0; i < 4000; ++i)
        content += pool[next() % (sizeof pool - 1)];
    CSVParse table(",;");
    ASSERT_TRUE(table.loadFile(write("noise.csv", content).c_str()));
    size_t cellBytes = 0;
    for (unsigned int r = 0; r < table.getRows(); ++r)
        for (unsigned int c = 0; c < static_cast<unsigned int>(table.getCols()); ++c)
            cellBytes += std::string(table.getData(r, c)).size();
    EXPECT_LE(cellBytes, content.size());
    EXPECT_GT(table.getRows(), 1u);
}

TEST_F(CsvFiles, WindowsLineEndsAndAMissingLastNewlineLoadTheSameRows)
{
    CSVParse unix(",");
    CSVParse windows(",");
    ASSERT_TRUE(unix.loadFile(write("u.csv", "id,name\n1,Ann\n\n2,Bob\n").c_str()));
    ASSERT_TRUE(windows.loadFile(write("w.csv", "id,name\r\n1,Ann\r\n\r\n2,Bob").c_str()));
    const std::vector<Row> expected = { { "id", "name" }, { "1", "Ann" }, { "", "" }, { "2", "Bob" } };
    EXPECT_EQ(rowsOf(unix), expected);
    EXPECT_EQ(rowsOf(windows), expected);
    EXPECT_EQ(windows.getRows(), 4u);
    EXPECT_EQ(windows.getCols(), 2);
}

TEST_F(CsvFiles, LooksCellsUpByColumnName)
{
    CSVParse table(",");
    ASSERT_TRUE(table.loadFile(write("vip.csv", "id,name,level\n1,Ann,3\n2,Bob\n").c_str()));
    EXPECT_STREQ(table.getDatas(1, "name"), "Ann");
    EXPECT_STREQ(table.getDatas(1, "level"), "3");
    EXPECT_EQ(table.findColsData(1, "level"), 2);
    // Row 2 has no third cell: the column is not among the cells both rows have.
    EXPECT_EQ(table.findColsData(2, "level"), -1);
    EXPECT_STREQ(table.getDatas(2, "level"), "");
    EXPECT_STREQ(table.getDatas(1, "missing"), "");
    EXPECT_EQ(table.findColsData(3, "id"), -1);
    EXPECT_STREQ(table.getDatas(3, "id"), "");
    EXPECT_STREQ(table.getData(99, 0), "");
    EXPECT_EQ(table.getCols(), 3);
}

TEST_F(CsvFiles, WideTextCellsAreKeptByteForByte)
{
    CSVParse table(",");
    ASSERT_TRUE(table.loadFile(write("zh.csv", "名字,等级\n\"黄金,会员\",五\n").c_str()));
    EXPECT_STREQ(table.getDatas(1, "名字"), "黄金,会员");
    EXPECT_STREQ(table.getDatas(1, "等级"), "五");
}

TEST_F(CsvFiles, CreateFindsTheFileThroughTheSearchPaths)
{
    write("levels.csv", "a,b\n");
    engine::FileUtils::getInstance()->addSearchPath(m_folder, true);
    CSVParse* table = CSVParse::create("levels.csv");
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(table->getRows(), 1u);
    EXPECT_TRUE(engine::AutoreleasePool::getInstance()->contains(table));

    EXPECT_EQ(CSVParse::create("no-such-table.csv"), nullptr);
    write("empty.csv", "");
    EXPECT_EQ(CSVParse::create("empty.csv"), nullptr);
    EXPECT_EQ(CSVParse::create(nullptr), nullptr);
    engine::AutoreleasePool::getInstance()->clear();
}

TEST(QCsvParse, ReadsNumbersAndQuotedStrings)
{
    QCsvParse line("12,\"x, y\",3", ',');
    int first = 0, last = 0;
    std::string middle;
    line >> first >> middle >> last;
    EXPECT_EQ(first, 12);
    EXPECT_EQ(middle, "x, y");
    EXPECT_EQ(last, 3);

    // A space after the closing quote keeps the quote inside: the string runs on.
    line << "12,\"x, y\" ,3";
    line >> first >> middle;
    EXPECT_EQ(middle, "x, y\" ,3");

    line << "\"a,b\"\r";
    line >> middle;
    EXPECT_EQ(middle, "a,b");
}

TEST(QCsvParse, NumericFieldsAndReadingPastTheEnd)
{
    QCsvParse line(" 7, -3,2.5,abc,4000000000,0.125", ',');
    short s = 0;
    int negative = 0, letters = 9;
    double d = 0;
    unsigned int big = 0;
    float f = 0;
    line >> s >> negative >> d >> letters >> big >> f;
    EXPECT_EQ(s, 7);
    EXPECT_EQ(negative, -3);
    EXPECT_DOUBLE_EQ(d, 2.5);
    EXPECT_EQ(letters, 0);
    EXPECT_EQ(big, static_cast<unsigned int>(2147483647)); // held at int's limit
    EXPECT_FLOAT_EQ(f, 0.125f);

    std::string rest = "x";
    int none = 5;
    line >> rest >> none;
    EXPECT_EQ(rest, "");
    EXPECT_EQ(none, 0);
}

TEST(QUCsvParse, ReadsWideFieldsUpToTheLineEnd)
{
    std::string bytes = WStringToUTF16String(L"名字, 12,3.5,x\r\n");
    QUCsvParse line(bytes, L',');
    std::wstring name, after;
    int number = 0;
    double value = 0;
    int notNumber = 7;
    line >> name >> number >> value >> notNumber;
    EXPECT_EQ(name, L"名字");
    EXPECT_EQ(number, 12);
    EXPECT_DOUBLE_EQ(value, 3.5);
    EXPECT_EQ(notNumber, 0);
    line >> after; // the line end stays where it is
    EXPECT_EQ(after, L"");

    std::wstring oneBytePerChar;
    for (unsigned char b : WStringToUTF16String(L"a;b\r\n"))
        oneBytePerChar += static_cast<wchar_t>(b);
    QUCsvParse semicolons(oneBytePerChar, L';');
    std::wstring a, b;
    semicolons >> a >> b;
    EXPECT_EQ(a, L"a");
    EXPECT_EQ(b, L"b");
}

TEST(Utf16Converters, SixteenBitsLowByteFirst)
{
    EXPECT_EQ(WStringToUTF16String(L"A\u4EF7"), std::string("A\0\xF7\x4E", 4));
    EXPECT_EQ(UTF16StringToWstring(std::string("A\0\xF7\x4E\x42", 5)), L"A\u4EF7");
    EXPECT_EQ(
        WStringToUTF16String(std::wstring(1, static_cast<wchar_t>(0x1F600))), std::string("\x00\xF6", 2));
}

namespace {

class RecordingFile : public QCsvFile {
public:
    using QCsvFile::ParseHead;
    using QCsvFile::ParseLine;
    void ParseHead(QCsvParse& line) override { heads.push_back(first(line)); }
    void ParseLine(QCsvParse& line) override { lines.push_back(first(line)); }
    void ParseHead(QUCsvParse& line) override { wideHeads.push_back(first(line)); }
    void ParseLine(QUCsvParse& line) override { wideLines.push_back(first(line)); }

    std::vector<std::string> heads, lines;
    std::vector<std::wstring> wideHeads, wideLines;

private:
    static std::string first(QCsvParse& line)
    {
        std::string all, field;
        for (int i = 0; i < 2; ++i) {
            line >> field;
            all += field + "|";
        }
        return all;
    }
    static std::wstring first(QUCsvParse& line)
    {
        std::wstring all, field;
        for (int i = 0; i < 2; ++i) {
            line >> field;
            all += field + L"|";
        }
        return all;
    }
};

} // namespace

TEST_F(CsvFiles, QCsvFileHandsOnlyFinishedLinesToTheHooks)
{
    RecordingFile file;
    ASSERT_TRUE(file.Load(write("n.csv", "h1,h2\n1,a\r\n2,b"), ','));
    EXPECT_EQ(file.heads, std::vector<std::string>({ "h1|h2|" }));
    // The carriage return stays on the line; the unfinished last line is not handed over.
    EXPECT_EQ(file.lines, std::vector<std::string>({ "1|a\r|" }));

    RecordingFile missing;
    EXPECT_FALSE(missing.Load(m_folder + "/none.csv", ','));
    EXPECT_TRUE(missing.heads.empty() && missing.lines.empty());
}

TEST_F(CsvFiles, QCsvFileReadsUtf16LinesEndingInCrLf)
{
    std::string content = "\xFF\xFE" + WStringToUTF16String(L"名,值\r\n甲,1\nstill\r\n乙,2");
    RecordingFile file;
    ASSERT_TRUE(file.Load(write("w.csv", content), L','));
    EXPECT_EQ(file.wideHeads, std::vector<std::wstring>({ L"名|值|" }));
    // A line feed without its carriage return does not end a line.
    EXPECT_EQ(file.wideLines, std::vector<std::wstring>({ L"甲|1\nstill|" }));

    RecordingFile odd;
    ASSERT_TRUE(odd.Load(write("odd.csv", "\xFF\xFE" + WStringToUTF16String(L"a\r\n") + "\x62"), L','));
    EXPECT_EQ(odd.wideHeads, std::vector<std::wstring>({ L"a||" }));
    EXPECT_TRUE(odd.wideLines.empty());
}
