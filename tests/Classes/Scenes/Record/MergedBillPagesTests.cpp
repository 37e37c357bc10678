// The merged bill pages: the tables of one merged bill from the lobby model's cache (an
// unknown bill given an empty entry and an empty list, rows after the cache's event, the id
// label right behind the name), and the list of merged bills with its sample rows and the
// touched row's bill id; screenshots of both.
#include "SettleFixture.h"

#include "Scenes/Record/MergedBillPages.h"

#include "engine/text/Label.h"

using namespace settletest;

class MergedBillPagesTest : public SettleTest { };

TEST_F(MergedBillPagesTest, TheTablesOfAMergedBillComeFromTheLobbyCache)
{
    lobby->showMergedMatchListPage(4000000001LL);
    kit.stepSeconds(0.5f);
    auto* merged = page<MergedMatchListPage>("MergedMatchListPage");
    ASSERT_NE(merged, nullptr);
    EXPECT_EQ(merged->getLocalZOrder(), HomeScene::kZSubPage);
    EXPECT_EQ(merged->getBillID(), 4000000001LL);
    EXPECT_TRUE(cellsTopDown(merged->getTable()).empty());
    HomeData* home = HomeData::getInstance();
    EXPECT_EQ(home->getMergeDetailByBillID(4000000001LL).size(), 0u);

    // Rows the cache gets are shown when its event comes.
    home->getMergeDetailByBillID(4000000001LL)
        = { { "A", 12, "Bob" }, { "Friday table", 4000000123LL, "Ann" } };
    kit.dispatcher()->dispatchCustomEvent(events::kMergeDetailOk, nullptr);
    kit.step();
    const std::vector<engine::extension::TableViewCell*> rows = cellsTopDown(merged->getTable());
    ASSERT_EQ(rows.size(), 2u);
    std::vector<std::string> ids;
    for (engine::extension::TableViewCell* row : rows) {
        auto* cell = dynamic_cast<MergeMatchCell*>(row);
        ASSERT_NE(cell, nullptr);
        ids.push_back(cell->getIdLabel()->getString());
        EXPECT_FLOAT_EQ(cell->getIdLabel()->getPositionX(),
            cell->getNameLabel()->getPositionX() + cell->getNameLabel()->getContentSize().width);
    }
    // Bottom-up: the first table lies lowest.
    EXPECT_EQ(ids, std::vector<std::string>({ "(ID:4000000123)", "(ID:12)" }));
    EXPECT_EQ(dynamic_cast<MergeMatchCell*>(rows[1])->getCreatorLabel()->getString(), "创建者：Bob");
    EXPECT_TRUE(engine::testkit::screenshot(kit, "MergedMatchListPage"));
}

TEST_F(MergedBillPagesTest, TheMergedBillListShowsItsSampleRowsAndReportsATouchedBill)
{
    MergedRecordPage* bills = MergedRecordPage::create();
    ASSERT_NE(bills, nullptr);
    bills->setName("merged_record_page");
    lobby->addChild(bills, HomeScene::kZSubPage);
    std::vector<long long> touched;
    bills->setMergedCellCallback([&touched](long long billId) { touched.push_back(billId); });
    kit.step();
    EXPECT_EQ(bills->numberOfCellsInTableView(bills->getTable()), 10);
    const std::vector<engine::extension::TableViewCell*> rows = cellsTopDown(bills->getTable());
    ASSERT_FALSE(rows.empty());
    EXPECT_EQ(textOf(rows[0], "title"), "<none>"); // labels, not text widgets
    EXPECT_EQ(
        dynamic_cast<engine::Label*>(getUINode<engine::Node>(rows[0], "title"))->getString(), "合并统计");
    EXPECT_TRUE(engine::testkit::screenshot(kit, "MergedRecordPage"));
    kit.tap(rows[0]->convertToWorldSpace(engine::Vec2(360, 75)));
    kit.step();
    EXPECT_EQ(touched, std::vector<long long>({ 303 }));
    bills->hide();
    EXPECT_FALSE(bills->isVisible());
}
