// The lobby's settlement tab, the settlement help pop-up and the statistics chooser: the tab
// always opening on the poker records with the button to the baccarat history, the baccarat
// tab asking for its current period, the help panels chosen by each caller and closed, the
// chooser's two buttons; screenshots of the tab and the pop-up.
#include "SettleFixture.h"

#include "Scenes/Record/DeskSettlementPage.h"
#include "Scenes/Record/GameRecordPage.h"
#include "Scenes/Record/TotalSettlePage.h"

#include "engine/ui/Button.h"

using namespace settletest;

class SettleTabsTest : public SettleTest {
protected:
    bool shows(engine::Node* root, const char* name) const
    {
        engine::Node* node = root ? getUINode<engine::Node>(root, name) : nullptr;
        return node && node->isVisible();
    }

    // The settlement requests of a type received so far.
    size_t settlementAsks(int type)
    {
        settle(front, SERVER_TYPE_FEP);
        size_t count = 0;
        for (const ReceivedFrame& frame : front.frames())
            if (frame.msgId == frontmsg::kBaccaratSettlementRequest) {
                QMessage m = frame.message();
                unsigned char asked = 0;
                m >> asked;
                count += asked == type ? 1 : 0;
            }
        return count;
    }
};

TEST_F(SettleTabsTest, TheTabOpensOnThePokerRecordsAndSwitchesToTheBaccaratHistory)
{
    lobby->switchPageToIdx(HomeScene::kTabRecord);
    kit.step();
    auto* tab = page<TotalSettlePage>("TotalSettlePage");
    ASSERT_NE(tab, nullptr);
    EXPECT_EQ(tab->getLocalZOrder(), HomeScene::kZTabPage);
    EXPECT_TRUE(tab->isVisible());
    EXPECT_TRUE(tab->getPokerSettlePage()->isVisible());
    EXPECT_FALSE(tab->getBaccaratSettlePage()->isVisible());
    EXPECT_FALSE(tab->getPokerButton()->isVisible());
    EXPECT_TRUE(tab->getBaccaratButton()->isVisible());
    EXPECT_EQ(textOf(tab, "settle_title"), "<none>"); // a label, not a text widget
    EXPECT_TRUE(engine::testkit::screenshot(kit, "SettlementTabPoker"));

    ASSERT_TRUE(kit.tap("TotalSettlePage/settle_titlebar/btnNode/baccaratBtn"));
    kit.step();
    EXPECT_FALSE(tab->getPokerSettlePage()->isVisible());
    EXPECT_TRUE(tab->getBaccaratSettlePage()->isVisible());
    EXPECT_TRUE(tab->getPokerButton()->isVisible());
    EXPECT_FALSE(tab->getBaccaratButton()->isVisible());
    EXPECT_EQ(tab->getBaccaratSettlePage()->getRequestType(), DeskSettlementPage::kPerTable);
    EXPECT_EQ(settlementAsks(1), 1u);
    // The history keeps the title bar of its own page, as every such page has; in the tab the
    // tab's title bar with the two tab buttons stands over it, by design of the tab page.
    EXPECT_TRUE(engine::testkit::screenshot(kit, "SettlementTabBaccarat",
        { { "TotalSettlePage/TotalSettlePage/baccarat_settle/titlebar",
            "the tab's own title bar lies over the embedded history's title bar" } }));

    // Its help icon opens the first panel on top of every page.
    ASSERT_TRUE(kit.tap("TotalSettlePage/TotalSettlePage/baccarat_settle/Baccarat_history/questionIcon"));
    kit.step();
    auto* help = page<SettleHelperPage>("SettleHelperPage");
    ASSERT_NE(help, nullptr);
    EXPECT_EQ(help->getLocalZOrder(), HomeScene::kZTopPage);
    EXPECT_TRUE(shows(help, "history_top_txt"));
    EXPECT_FALSE(shows(help, "history_top_Settlement_txt"));
    ASSERT_TRUE(kit.tap("SettleHelperPage/Greeting_popups/panel/close"));
    EXPECT_FALSE(help->isVisible());

    // Leaving the tab hides both pages; coming back lands on the poker records again.
    lobby->switchPageToIdx(HomeScene::kTabGame);
    kit.step();
    EXPECT_FALSE(tab->isVisible());
    EXPECT_FALSE(tab->getBaccaratSettlePage()->isVisible());
    lobby->switchPageToIdx(HomeScene::kTabRecord);
    kit.step();
    EXPECT_TRUE(tab->isVisible());
    EXPECT_TRUE(tab->getPokerSettlePage()->isVisible());
    EXPECT_FALSE(tab->getBaccaratSettlePage()->isVisible());
    EXPECT_TRUE(tab->getBaccaratButton()->isVisible());
}

TEST_F(SettleTabsTest, TheHelpPopUpShowsThePanelOfEachCaller)
{
    struct Case {
        int type;
        bool first;
        bool second;
    };
    for (const Case& c : { Case { 1, false, true }, Case { 0, true, false }, Case { 7, false, false } }) {
        SCOPED_TRACE(c.type);
        lobby->showSettleHelperPage(c.type);
        kit.step();
        auto* help = page<SettleHelperPage>("SettleHelperPage");
        ASSERT_NE(help, nullptr);
        EXPECT_TRUE(help->isVisible());
        EXPECT_EQ(shows(help, "history_top_txt"), c.first);
        EXPECT_EQ(shows(help, "history_top_Settlement_txt"), c.second);
        if (c.type == 1) {
            EXPECT_TRUE(engine::testkit::screenshot(kit, "SettlementHelpPopUp"));
        }
        help->hide();
    }
    // The stand-alone history's icon asks for the second panel.
    lobby->showDeskSettlementPage();
    kit.stepSeconds(0.5f);
    ASSERT_TRUE(kit.tap("DeskSettlementPage/Baccarat_history/questionIcon"));
    kit.step();
    EXPECT_TRUE(shows(page<SettleHelperPage>("SettleHelperPage"), "history_top_Settlement_txt"));
}

TEST_F(SettleTabsTest, TheChooserLeadsToTheCareerPageAndTheBaccaratStatistics)
{
    lobby->showStaticTypePage();
    kit.stepSeconds(0.5f);
    auto* chooser = page<StaticTypePage>("StaticTypePage");
    ASSERT_NE(chooser, nullptr);
    EXPECT_EQ(chooser->getLocalZOrder(), HomeScene::kZSubPage);
    size_t before = lobby->getPageCalls().size();
    ASSERT_TRUE(kit.tap("StaticTypePage/StatisticsTypePage/Button_dezhou"));
    kit.step();
    ASSERT_GT(lobby->getPageCalls().size(), before);
    EXPECT_EQ(lobby->getPageCalls()[before].operation, "showCareerPage");
    // The career page now lies over the chooser: bring the chooser back on top.
    chooser->setLocalZOrder(HomeScene::kZTopPage - 1);
    kit.step();
    before = lobby->getPageCalls().size();
    ASSERT_TRUE(kit.tap("StaticTypePage/StatisticsTypePage/Button_baijile"));
    kit.step();
    ASSERT_GT(lobby->getPageCalls().size(), before);
    EXPECT_EQ(lobby->getPageCalls()[before].operation, "showBaiJiaLeStaticPage");
}
