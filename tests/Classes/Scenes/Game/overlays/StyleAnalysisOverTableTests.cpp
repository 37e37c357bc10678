// The style analysis over the poker table, as a player reaches it: the player panel opened
// from a seat's avatar, from the host head block and from a line of the chat log; the
// player's statistics asked of the stand-in front-end server and answered; the paid road
// (the charge request read back, its answer) and the VIP road; the analysis page's bars
// drawn over the table from the statistic the answer brought; its back button and the
// panel's closing hide it again.
#include "Classes/Scenes/Game/scene/TableSceneFixture.h"

#include "Scenes/Game/overlays/ChatView.h"
#include "Scenes/Game/overlays/PlayerHeadView.h"
#include "Scenes/Game/overlays/PlayerInteractivePanel.h"
#include "Scenes/Game/seats/PlayerView.h"
#include "Scenes/Record/PlayerPreferenceData.h"
#include "Scenes/Record/UserPreferencePage.h"
#include "engine/event/TouchReach.h"
#include "kit/Screenshot.h"
#include "network/AvartarView.h"
#include "world/StyleAnalysis.h"

#include "engine/render/Scale9Sprite.h"
#include "engine/ui/extension/TableView.h"
#include "engine/ui/extension/TableViewCell.h"

#include <functional>
#include <string>
#include <vector>

using namespace tabletest;
using engine::testkit::TestKit;

namespace {

class StyleAnalysisTest : public TableSceneTest {
protected:
    void SetUp() override
    {
        TableSceneTest::SetUp();
        // Downloaded with the configuration: the web server's own file.
        writeResource(std::string("config/") + analysis::kFileName, world::styleAnalysisConfig());
        ConfigManager::getInstance()->parseVipCfg();
        UserData::getInstance()->SetDiamonNum(500);
    }

    // The front-end server's statistics answer for the player: a few of the career pairs
    // set, so that the first bars of the page have values of their own.
    void answerStatistics(unsigned int accountId)
    {
        BodyBuilder body;
        body.fields([&](QMessage& m) {
            m << 0 << accountId << 0 << 12 << 40 << 10 << 0 << 0 << 0 << 0 << 5000LL << 100LL << 0 << 0 << 0;
            for (int i = 0; i < tagTexasAccountStatistic::kLeadingCounters; ++i)
                m << leading(i);
        });
        body.real(0.5).real(1.5).fields([](QMessage& m) {
            for (int i = 0; i < tagTexasAccountStatistic::kTrailingCounters; ++i)
                m << 0;
        });
        ASSERT_TRUE(deliverFront(body.frame(frontmsg::kWinLostReply)));
    }
    // Item 0 = 11 / 12, item 1 = 13 / 14, item 2 = 15 / 16: 0.3, 0.5 and 0.75.
    static int leading(int i)
    {
        switch (i) {
        case 11:
            return 3;
        case 12:
            return 10;
        case 13:
            return 1;
        case 14:
            return 2;
        case 15:
            return 3;
        case 16:
            return 4;
        default:
            return 0;
        }
    }

    // Pays for another player's analysis: the button, the charge request to the front-end
    // server, and its answer for the kind of cost it asked.
    void payForAnalysis(PlayerInteractivePanel* panel, unsigned int accountId)
    {
        const size_t before = front.countOf(frontmsg::kStatisticCostRequest);
        kit.tap(TestKit::centreOf(kit.find(panel, "BUTTON_DETAIL_DATA")));
        const auto paid = sentFront(frontmsg::kStatisticCostRequest, before + 1);
        ASSERT_EQ(paid.size(), before + 1);
        EXPECT_EQ(ints(paid.back(), 3),
            (std::vector<int> { static_cast<int>(accountId), 0, STATISTIC_COST_OTHER }));
        ASSERT_TRUE(deliverFront(frontmsg::kStatisticCostReply, [](QMessage& m) { m << 0 << 3; }));
        kit.stepSeconds(0.5);
    }

    void expectBarsOf(UserPreferencePage* page)
    {
        ASSERT_NE(page, nullptr);
        EXPECT_TRUE(TestKit::isShown(page));
        UserPreferenceView* view = page->getView();
        ASSERT_NE(view, nullptr);
        ASSERT_NE(view->getItem(12), nullptr) << "the thirteen items of the file";
        const float values[] = { 0.3f, 0.5f, 0.75f, 0 };
        for (int item = 0; item < 4; ++item) {
            SCOPED_TRACE(item);
            EXPECT_NEAR(view->getItem(item)->getValue(), values[item], 1e-6);
            EXPECT_EQ(view->getItem(item)->getFill()->getContentSize().width > 0, values[item] > 0);
        }
        // Drawn over the table: the touch in the middle of the screen and the one on its
        // back button end on the page, nothing of the table before it.
        for (const engine::Vec2& point :
            { engine::Vec2(360, 640), TestKit::centreOf(kit.find(page, "btn_back")) }) {
            engine::Node* taker = nullptr;
            for (const engine::TouchClaim& claim : kit.claimsOfTouchAt(point))
                if (claim.swallowed)
                    taker = claim.node;
            while (taker && taker != page)
                taker = taker->getParent();
            EXPECT_EQ(taker, page) << point.x << ", " << point.y;
        }
    }
};

} // namespace

TEST_F(StyleAnalysisTest, EachPanelAtTheTableOpensThePaidAnalysisOverTheTable)
{
    GameScene* scene = openTable(table(9, 0));
    ASSERT_NE(scene, nullptr);
    struct Road {
        const char* what;
        std::function<PlayerInteractivePanel*()> open;
    };
    const Road roads[] = {
        { "a seat's avatar",
            [&] {
                kit.tap(TestKit::centreOf(scene->getPlayerView(1)->getAvatar()));
                return scene->getInteractivePanel();
            } },
        { "the host head block",
            [&] {
                auto* head = kit.findAs<PlayerHeadView>("head_view");
                kit.tap(TestKit::centreOf(kit.find(head, "AvartarViewNode")));
                return head ? head->getPlayerPanel() : nullptr;
            } },
        { "a line of the chat log",
            [&] {
                EXPECT_TRUE(deliver(gamemsg::kChatNotice, [](QMessage& m) {
                    m << 2002u << std::string("Bob") << 20020LL << std::string("nice hand");
                }));
                kit.step();
                auto* chat = kit.findAs<ChatView>("chat_view");
                engine::extension::TableViewCell* line
                    = chat ? chat->getTableView()->cellAtIndex(1) : nullptr;
                if (line)
                    kit.tap(TestKit::centreOf(line));
                return chat ? chat->getPlayerPanel() : nullptr;
            } },
    };
    for (const Road& road : roads) {
        SCOPED_TRACE(road.what);
        const size_t asked = front.countOf(frontmsg::kWinLostRequest);
        PlayerInteractivePanel* panel = road.open();
        ASSERT_NE(panel, nullptr);
        ASSERT_TRUE(TestKit::isShown(panel));
        EXPECT_EQ(panel->getPlayer().playerId, 2002);
        const auto requests = sentFront(frontmsg::kWinLostRequest, asked + 1);
        ASSERT_EQ(requests.size(), asked + 1);
        EXPECT_EQ(ints(requests.back(), 2), (std::vector<int> { 2002, 0 }));
        answerStatistics(2002);
        if (road.what == roads[0].what) {
            EXPECT_EQ(panel->getPreferencePage(), nullptr) << "made on first use";
        }

        payForAnalysis(panel, 2002);
        UserPreferencePage* page = panel->getPreferencePage();
        ASSERT_NO_FATAL_FAILURE(expectBarsOf(page));
        EXPECT_EQ(page->getParent(), scene) << "one page of the table's, whichever panel opens it";
        EXPECT_EQ(page->getLocalZOrder(), PlayerInteractivePanel::kPreferencePageZOrder);
        if (std::string(road.what) == "a seat's avatar") {
            EXPECT_TRUE(engine::testkit::screenshot(kit, "StyleAnalysisOverTable"));
        }

        // Its back button hides it and leaves the panel; the back key then closes the panel.
        ASSERT_TRUE(kit.tap("UserPreferencePage/btn_back"));
        kit.stepSeconds(0.5);
        EXPECT_FALSE(page->isVisible());
        EXPECT_TRUE(TestKit::isShown(panel));
        kit.pressBack();
        kit.step();
        EXPECT_FALSE(panel->isVisible());
    }
}

TEST_F(StyleAnalysisTest, TheVipRoadOpensTheOwnAnalysisAndClosingThePanelHidesIt)
{
    GameScene* scene = openTable(table(9, 0));
    ASSERT_NE(scene, nullptr);
    UserData::getInstance()->SetVipLevel(2); // a level with the right to read the details
    ASSERT_TRUE(ConfigManager::getInstance()->getCurrentVIPCfg().readDetail);
    kit.tap(TestKit::centreOf(scene->getPlayerView(0)->getAvatar()));
    PlayerInteractivePanel* panel = scene->getInteractivePanel();
    ASSERT_NE(panel, nullptr);
    ASSERT_TRUE(panel->isOwnProfile());
    answerStatistics(kSelfId);
    const size_t paidBefore = front.countOf(frontmsg::kStatisticCostRequest);
    kit.tap(TestKit::centreOf(kit.find(panel, "BUTTON_DETAIL_DATA")));
    kit.stepSeconds(0.5);
    ASSERT_NO_FATAL_FAILURE(expectBarsOf(panel->getPreferencePage()));
    kit.step(5);
    EXPECT_EQ(front.countOf(frontmsg::kStatisticCostRequest), paidBefore) << "nothing is charged";

    // The panel closed under the page takes the page with it, and it stays hidden.
    panel->hide();
    kit.stepSeconds(0.5);
    EXPECT_FALSE(panel->getPreferencePage()->isVisible());
    panel->show();
    kit.step();
    EXPECT_FALSE(TestKit::isShown(panel->getPreferencePage()));
}
