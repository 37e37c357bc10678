// The lobby model's bill caches: lists kept per bill id that no message fills, and
// requests that send nothing.
#include "HomeTopicFixture.h"

using namespace modeltest;

namespace {

class HomeBillsTest : public HomeTopicTest { };

TEST_F(HomeBillsTest, BillCachesStayEmptyAndSendNothing)
{
    std::vector<MergeMatchInfo>& first = home->getMergeDetailByBillID(0x100000009LL);
    EXPECT_TRUE(first.empty());
    first.push_back({ "t", 1, "c" });
    EXPECT_EQ(&home->getMergeDetailByBillID(0x100000009LL), &first);
    EXPECT_EQ(home->getMergeDetailByBillID(9).size(), 0u);
    home->RequestMatchBillList(1);
    home->RequestMatchBillList(1);
    home->RequestBillMergeDetail(9);
    EXPECT_EQ(kit.console().count("RequestMatchBillList 1"), 2u);
    EXPECT_TRUE(home->recentBillList.empty());
    EXPECT_TRUE(requestIds().empty());
}

} // namespace
