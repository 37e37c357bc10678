#include "Net/Net/QCheckSum.h"

#include <gtest/gtest.h>

#include <cstring>

using QSystem::Text::QCheckSum;

TEST(QCheckSum, MixesWholeWordsAndAddsTheTail)
{
    struct Case {
        const char* text;
        uint32_t folded;
        uint32_t caseOn;
    };
    const Case cases[] = {
        { "", 0, 0 },
        { "abc", 0x00414243u, 0x00616263u },
        { "abcd", 0x537699bcu, 0x7396b9dcu },
        { "abcde", 0x537699bcu + 0x45u, 0x7396b9dcu + 0x65u },
        { "abcdefgh", 0x1035476du, 0x4f7587adu },
        { "ABCDEFGH", 0x1035476du, 0x1035476du },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(QCheckSum::GetCheckSum(c.text), c.folded);
        EXPECT_EQ(QCheckSum::GetCheckSumCaseOn(c.text), c.caseOn);
        EXPECT_EQ(QCheckSum::GetCheckSum(c.text, static_cast<int>(std::strlen(c.text))), c.caseOn);
    }
}

TEST(QCheckSum, BytesBeyondAsciiAndEmptyInput)
{
    const unsigned char data[] = { 0xff, 0x00, 0x80, 0x7f };
    EXPECT_EQ(QCheckSum::GetCheckSum(data, 4), 0x12345678u + 0xff00807fu);
    EXPECT_EQ(QCheckSum::GetCheckSum(data, 0), 0u);
    EXPECT_EQ(QCheckSum::GetCheckSum(data, -3), 0u);
    EXPECT_EQ(QCheckSum::GetCheckSum(nullptr), 0u);
}
