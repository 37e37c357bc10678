/*
 * Checks how card numbers become picture names and how hand categories become captions in the
 * chosen language. The picture names are compared straight against a table, with no set-up. The
 * caption test runs on a fixture that writes a small TextCfg.json to a temporary folder and makes
 * that folder the resource root. TextTable is a shared instance, so the fixture destroys it before
 * and after the test to keep texts from being carried over.
 */
#include "Scenes/Game/seats/PokerFunctions.h"

#include "common/TextTable.h"
#include "engine/platform/FileUtils.h"
#include "kit/TestKit.h"

#include <gtest/gtest.h>

#include <fstream>

namespace {

TEST(PokerFunctions, CardPictureNames)
{
    struct Case {
        int card;
        const char* name;
    };
    // The names fit card / 4 + 1 for the first number and card % 4 for the second: 38 gives 10 and
    // 2. Minus one gives the back.
    const Case cases[] = {
        { -1, "poker_back_2.png" },
        { 0, "poker_1_0.png" },
        { 3, "poker_1_3.png" },
        { 4, "poker_2_0.png" },
        { 51, "poker_13_3.png" },
        { 38, "poker_10_2.png" },
        { 49, "poker_13_1.png" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.card);
        EXPECT_EQ(getPokerImageName(c.card), c.name);
    }
}

class HandTypeTextTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(resources.isValid());
        engine::FileUtils::getInstance()->setDefaultResourceRootPath(resources.path());
        std::ofstream out(resources.file("TextCfg.json"), std::ios::binary | std::ios::trunc);
        out << R"({"kelvo_language": [
            {"ID": "TYPE_TEXAS_SINGLE", "CN": "高牌", "TC": "高牌", "EN": "High Card", "TL": "High Card"},
            {"ID": "TYPE_TEXAS_PAIR", "CN": "一对", "TC": "一對", "EN": "One Pair", "TL": "One Pair"},
            {"ID": "TYPE_TEXAS_SAME_SORT_EX", "CN": "皇家同花顺", "TC": "皇家同花順", "EN": "Royal Flush", "TL": "Royal Flush"}
        ]})";
        // Closed before the table can read it, as buffered text may not have reached the disk
        // until then.
        out.close();
        TextTable::destroyInstance();
    }
    void TearDown() override { TextTable::destroyInstance(); }

    engine::testkit::TestKit kit;
    engine::testkit::TempFolder resources { "qv-poker" };
};

TEST_F(HandTypeTextTest, CaptionsFollowTheLanguageAndRefuseOtherCategories)
{
    struct Case {
        int category;
        const char* caption;
    };
    // The file has keys for 0, 1 and 9 only: 2 to 8 give their key between @ signs, and numbers
    // outside 0 to 9 give an empty caption.
    const Case chinese[] = {
        { 0, "高牌" },
        { 1, "一对" },
        { 9, "皇家同花顺" },
        { 6, "@TYPE_TEXAS_GOURD@" },
        { 2, "@TYPE_TEXAS_DOUBLE_PAIR@" },
        { 3, "@TYPE_TEXAS_THREE@" },
        { 4, "@TYPE_TEXAS_SORT@" },
        { 5, "@TYPE_TEXAS_SAME@" },
        { 7, "@TYPE_TEXAS_KINGKONG@" },
        { 8, "@TYPE_TEXAS_SAME_SORT@" },
        { -1, "" },
        { 10, "" },
        { -2147483647 - 1, "" },
        { 2147483647, "" },
    };
    for (const Case& c : chinese) {
        SCOPED_TRACE(c.category);
        EXPECT_EQ(getHandTypeText(c.category), c.caption);
    }
    EXPECT_TRUE(kit.console().contains("=====no config text====="));

    TextTable::getInstance()->setLanguage(2);
    EXPECT_EQ(getHandTypeText(0), "High Card");
    EXPECT_EQ(getHandTypeText(9), "Royal Flush");
    TextTable::getInstance()->setLanguage(1);
    EXPECT_EQ(getHandTypeText(1), "一對");
}

} // namespace
