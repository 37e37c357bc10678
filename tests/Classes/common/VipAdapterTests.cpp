// VIP levels read from CSV files: the level a recharge reaches, the next one, the last,
// and files with missing columns, no levels or no file at all.
#include "common/VipAdapter.h"
#include "kit/TestKit.h"

#include <fstream>
#include <gtest/gtest.h>
#include <string>

namespace {

// The full rows below follow this order. The row "3,500,8,2,100,300,20,1,30" reads as level 3 from
// a recharge of 500, 8 clubs to join, 2 to create, 100 in the collection, 300 friends, 20 matches
// to create, details readable and 30 recent matches.
const char* const kHeader
    = "VIP等级,VIP累计充值数量,加入俱乐部数,创建俱乐部数,收藏牌局局数,好友上限,每日创建牌局数,查看牌局详情,"
      "最近牌局保存场数\n";

class VipAdapterTest : public ::testing::Test {
protected:
    // Writes the file into the writable folder; its full path.
    std::string write(const std::string& name, const std::string& text)
    {
        const std::string path = kit.writablePath() + name;
        // The temporary stream closes at the end of the statement, so the file is complete before
        // anything reads it. Binary mode keeps the line ends just as the test gives them.
        std::ofstream(path, std::ios::binary) << text;
        return path;
    }

    engine::testkit::TestKit kit;
};

TEST_F(VipAdapterTest, FindsTheLevelARechargeReaches)
{
    // Two rows end in CRLF and the last has no line end at all; neither may spoil the last cell or
    // lose a row.
    VipAdapter* vip = VipAdapter::create(write("vip.csv",
        std::string(kHeader)
            + "1,0,3,1,20,100,5,0,10\r\n"
              "2,100,5,1,50,200,10,0,20\r\n"
              "3,500,8,2,100,300,20,1,30"));
    ASSERT_NE(vip, nullptr);
    EXPECT_EQ(vip->vipLevelCount(), 3);

    // The position is the number of thresholds the amount has reached: 499 reaches 0 and 100 but
    // not 500, so it is 2. An amount of -1 reaches none, which gives an empty level 0 now and
    // level 1 as the next.
    struct Case {
        int amount;
        int position;
        int reached; // level of judgeVipInfo
        int next; // level of judgeNextVipInfo, 0 when none is left
        bool clear;
    };
    const Case cases[] = {
        { -1, 0, 0, 1, false },
        { 0, 1, 1, 2, false },
        { 99, 1, 1, 2, false },
        { 100, 2, 2, 3, false },
        { 499, 2, 2, 3, false },
        { 500, 3, 3, 0, true },
        { 10000, 3, 3, 0, true },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.amount);
        EXPECT_EQ(vip->judgeVipPos(c.amount), c.position);
        EXPECT_EQ(vip->judgeVipInfo(c.amount).level, c.reached);
        EXPECT_EQ(vip->judgeNextVipInfo(c.amount).level, c.next);
        EXPECT_EQ(vip->isStageClear(c.amount), c.clear);
    }

    const VipLevelInfo top = vip->getMaxLevel();
    EXPECT_EQ(top.level, 3);
    EXPECT_EQ(top.rechargeThreshold, 500);
    EXPECT_EQ(top.joinClubCount, 8);
    EXPECT_EQ(top.createClubCount, 2);
    EXPECT_EQ(top.collectCount, 100);
    EXPECT_EQ(top.friendLimit, 300);
    EXPECT_EQ(top.createMatchCount, 20);
    EXPECT_TRUE(top.readDetail);
    EXPECT_EQ(top.recentMatchCount, 30);
    EXPECT_FALSE(vip->getRows(0).readDetail);
    EXPECT_EQ(vip->getRows(1).rechargeThreshold, 100);
    EXPECT_EQ(vip->getRows(3).level, 0) << "past the end: an empty level";
    EXPECT_EQ(vip->getRows(-1).level, 0);
    // create() hands the caller a reference of its own, so each list that was made has to be
    // released.
    vip->release();
}

TEST_F(VipAdapterTest, ReadsCellsByColumnName)
{
    // Columns in another order, one missing, text and oversized numbers in the cells.
    VipAdapter* vip = VipAdapter::create(write("odd.csv",
        "最近牌局保存场数,VIP累计充值数量,VIP等级,查看牌局详情\n"
        "7,12abc,1,x\n"
        "8,99999999999,2,3\n"));
    ASSERT_NE(vip, nullptr);
    ASSERT_EQ(vip->vipLevelCount(), 2);
    const VipLevelInfo first = vip->getRows(0);
    EXPECT_EQ(first.level, 1);
    // Reading stops at the first character that is no digit, so "12abc" gives 12.
    EXPECT_EQ(first.rechargeThreshold, 12);
    EXPECT_EQ(first.recentMatchCount, 7);
    EXPECT_FALSE(first.readDetail);
    const VipLevelInfo second = vip->getRows(1);
    // 99999999999 does not fit an int and is held at the largest one instead of wrapping round.
    EXPECT_EQ(second.rechargeThreshold, 2147483647);
    // A 3 counts as yes, just as a 1 does, while the text "x" in the first row counts as no.
    EXPECT_TRUE(second.readDetail);
    for (int i = 0; i < 2; ++i) {
        SCOPED_TRACE(i);
        // A column that is not in the file leaves its field at 0.
        EXPECT_EQ(vip->getRows(i).joinClubCount, 0);
        EXPECT_EQ(vip->getRows(i).friendLimit, 0);
    }
    vip->release();
}

TEST_F(VipAdapterTest, AHeaderOnlyIsAnEmptyList)
{
    VipAdapter* vip = VipAdapter::create(write("empty.csv", kHeader));
    // A header without rows is still a list, unlike a missing or blank file, which gives null.
    ASSERT_NE(vip, nullptr);
    EXPECT_EQ(vip->vipLevelCount(), 0);
    EXPECT_EQ(vip->judgeVipPos(1000), 0);
    EXPECT_EQ(vip->judgeVipInfo(1000).level, 0);
    EXPECT_EQ(vip->judgeNextVipInfo(1000).level, 0);
    EXPECT_EQ(vip->getMaxLevel().level, 0);
    // There is no next level here either, so the lack of one is not enough to count as clear: a
    // last level must exist and be reached.
    EXPECT_FALSE(vip->isStageClear(1000));
    vip->release();
}

TEST_F(VipAdapterTest, AMissingFileGivesNoList)
{
    EXPECT_EQ(VipAdapter::create(kit.writablePath() + "absent.csv"), nullptr);
    EXPECT_TRUE(kit.console().contains("VipAdapter: cannot load"));
    EXPECT_EQ(VipAdapter::create(write("blank.csv", "")), nullptr);
}

TEST_F(VipAdapterTest, TheShippedTableLoadsThroughTheSearchPaths)
{
    // A relative path, unlike the full paths of the other tests, so it has to be found through the
    // search paths.
    VipAdapter* vip = VipAdapter::create("res/data/VipLevel.csv");
    ASSERT_NE(vip, nullptr);
    EXPECT_GT(vip->vipLevelCount(), 1);
    // Starts at 1 because each row is compared with the one before it. Thresholds that did not
    // rise would make the position of an amount ambiguous.
    for (int i = 1; i < vip->vipLevelCount(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_GT(vip->getRows(i).rechargeThreshold, vip->getRows(i - 1).rechargeThreshold);
        EXPECT_EQ(vip->getRows(i).level, vip->getRows(i - 1).level + 1);
    }
    EXPECT_TRUE(vip->isStageClear(vip->getMaxLevel().rechargeThreshold));
    EXPECT_EQ(vip->getReferenceCount(), 2u) << "the caller's and the pool's";
    // The step empties the pool, which drops its reference and leaves the caller's, to be released
    // below.
    kit.step();
    EXPECT_EQ(vip->getReferenceCount(), 1u);
    vip->release();
}

} // namespace
