// The store's VIP pane on the lobby: the four cards and the privileges table from a VIP
// configuration of five levels, the chosen card's price, the confirmation with its cancel
// and its purchase request read back from the stand-in server, one request per answer, the
// refusal's box; and a configuration that lacks levels.
#include "Classes/Scenes/Home/lobby/LobbySceneFixture.h"

#include "Scenes/Home/account/VIPPurchasePage.h"
#include "common/EventNames.h"
#include "common/MsgBox.h"

#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/RadioButton.h"
#include "engine/ui/RadioButtonGroup.h"
#include "engine/ui/Text.h"

#include <fstream>

using namespace lobbyscene;

namespace {

// Five levels; the ids are not the positions, so a request shows which one it carries.
constexpr const char* kFiveLevels = R"({"VIP": [
 {"ID": 10, "NAME": "VIP_NAME_0", "CREATE_CLUB_CNT": 1, "JOIN_CLUB_CNT": 3, "CREATE_MATCH_CNT": 5, "CREATE_VIP_MATCH": 1, "READ_DETAIL": 0, "GIVE_CHIPS": 0, "PRICE": 0, "DAYS": 0, "VIP等级": 0, "收藏牌局数": 20, "好友上限": 100},
 {"ID": 11, "NAME": "VIP_NAME_1", "CREATE_CLUB_CNT": 2, "JOIN_CLUB_CNT": 5, "CREATE_MATCH_CNT": 10, "CREATE_VIP_MATCH": 0, "READ_DETAIL": 0, "GIVE_CHIPS": 1000, "PRICE": 300, "DAYS": 30, "VIP等级": 1, "收藏牌局数": 50, "好友上限": 200},
 {"ID": 12, "NAME": "VIP_NAME_2", "CREATE_CLUB_CNT": 3, "JOIN_CLUB_CNT": 8, "CREATE_MATCH_CNT": 20, "CREATE_VIP_MATCH": 1, "READ_DETAIL": 1, "GIVE_CHIPS": 3000, "PRICE": 800, "DAYS": 30, "VIP等级": 2, "收藏牌局数": 80, "好友上限": 300},
 {"ID": 13, "NAME": "VIP_NAME_3", "CREATE_CLUB_CNT": 4, "JOIN_CLUB_CNT": 10, "CREATE_MATCH_CNT": 30, "CREATE_VIP_MATCH": 1, "READ_DETAIL": 1, "GIVE_CHIPS": 6000, "PRICE": 1500, "DAYS": 90, "VIP等级": 3, "收藏牌局数": 120, "好友上限": 400},
 {"ID": 14, "NAME": "VIP_NAME_4", "CREATE_CLUB_CNT": 5, "JOIN_CLUB_CNT": 12, "CREATE_MATCH_CNT": 50, "CREATE_VIP_MATCH": 0, "READ_DETAIL": 1, "GIVE_CHIPS": 10000, "PRICE": 4000, "DAYS": 365, "VIP等级": 4, "收藏牌局数": 200, "好友上限": 500}
]})";

} // namespace

// Puts the VIP pane straight onto the lobby and follows a purchase through its confirmation box,
// the frame the front server receives and the reply sent back. A test first loads a configuration,
// then calls open, because the pane must find the levels when it is created. The frames received
// add up over a test.
class VIPPurchasePageTest : public LobbySceneTest {
protected:
    void SetUp() override
    {
        LobbySceneTest::SetUp();
        lobby = enterLobby();
        ASSERT_NE(lobby, nullptr);
        // The purchase requests go to the front server, so no test begins before a client is
        // connected to it.
        ASSERT_TRUE(stepUntil([&] { return front.connectionCount() > 0; }));
    }

    // Removes the configuration a test may have written, as the next test could otherwise find it
    // ahead of the shipped one. For tests that wrote none, the call simply fails without effect.
    void TearDown() override
    {
        std::remove((kit.writablePath() + "config/VipCfg.json").c_str());
        LobbySceneTest::TearDown();
    }

    void useFiveLevels()
    {
        // The stream is a temporary that ends with this statement, so the file is written out and
        // closed before it is parsed below.
        std::ofstream(kit.writablePath() + "config/VipCfg.json") << kFiveLevels;
        // A downloaded configuration is found before the shipped one.
        engine::FileUtils::getInstance()->addSearchPath(kit.writablePath(), true);
        // Parsed only after the file exists and its folder is searched first; in another order the
        // shipped configuration could be read.
        ConfigManager::getInstance()->parseVipCfg();
        ASSERT_EQ(ConfigManager::getInstance()->getVipCfg().size(), 5u);
    }

    // Creates the pane and adds it to the lobby as a sub-page, then steps once. Returns null if it
    // could not be created, which callers check.
    VIPPurchasePage* open()
    {
        pane = VIPPurchasePage::create();
        if (pane) {
            // The name is the root of the paths used in the tests, such as "vip_pane/BUTTON_BUY".
            pane->setName("vip_pane");
            lobby->addChild(pane, HomeScene::kZSubPage);
            kit.step();
        }
        return pane;
    }

    std::string text(const std::string& name) const
    {
        auto* found = dynamic_cast<engine::ui::Text*>(kit.find("vip_pane/" + name));
        return found ? found->getString() : std::string("<none>");
    }

    // Answers the single box on the scene. For the purchase question the second button confirms
    // and the first cancels; boxes that only inform are closed with the first.
    void tapBox(bool second)
    {
        // Exactly one box is required, so a box left open by an earlier step stops the call. That
        // is why the tests close each answer's box before they buy again.
        const std::vector<MsgBox*> shown = fixture::boxesOn(kit.scene());
        ASSERT_EQ(shown.size(), 1u);
        kit.tap(engine::testkit::TestKit::centreOf(
            second ? shown[0]->getSecondButton() : shown[0]->getFirstButton()));
        // Gives the box time to go before the next step looks for boxes.
        kit.stepSeconds(0.5);
    }

    HomeScene* lobby = nullptr;
    VIPPurchasePage* pane = nullptr;
};

TEST_F(VIPPurchasePageTest, CardsAndPrivilegesComeFromTheFiveLevels)
{
    useFiveLevels();
    ASSERT_NE(open(), nullptr);
    // The cards leave out level 0, so card k stands for level k + 1: the first card, at index 0,
    // costs the 300 of level 1.
    EXPECT_EQ(pane->getCardGroup()->getSelectedButtonIndex(), 0);
    EXPECT_EQ(text("TEXT_DIAMOND"), "300");
    const char* prices[] = { "300", "800", "1500", "4000" };
    const char* days[] = { "30天", "30天", "90天", "365天" };
    for (int k = 0; k < 4; ++k) {
        SCOPED_TRACE(k);
        EXPECT_EQ(text("TEXT_PRICE_" + std::to_string(k)), prices[k]);
        EXPECT_EQ(text("TEXT_DAYS_" + std::to_string(k)), days[k]);
        EXPECT_FALSE(kit.find("vip_pane/CHECKBOX_" + std::to_string(k))->isVisible());
    }

    // Row 3 (public VIP tables) as marks 1 0 1 1 0; row 5 (chips given) as numbers.
    auto* marks = dynamic_cast<engine::Node*>(pane->getPrivileges()->cellAtIndex(3));
    // Every row repeats the same child names, so the nodes are searched for inside the cell of
    // their row and not from the scene.
    auto* numbers = dynamic_cast<engine::Node*>(pane->getPrivileges()->cellAtIndex(5));
    ASSERT_NE(marks, nullptr);
    ASSERT_NE(numbers, nullptr);
    // The first picture stands for 1 and the second for 0, following CREATE_VIP_MATCH of the five
    // levels: 1, 0, 1, 1, 0.
    const char* expectedMarks[] = { "store/shop_icong.png", "store/shop_iconx.png", "store/shop_icong.png",
        "store/shop_icong.png", "store/shop_iconx.png" };
    const char* chips[] = { "0", "1000", "3000", "6000", "10000" };
    for (int i = 0; i < 5; ++i) {
        SCOPED_TRACE(i);
        auto* mark = dynamic_cast<engine::Sprite*>(kit.find(marks, "ICON_OK_" + std::to_string(i)));
        ASSERT_NE(mark, nullptr);
        EXPECT_TRUE(mark->isVisible());
        EXPECT_EQ(mark->describeText(), expectedMarks[i]);
        // Each place in a row has both a mark and a number, and only the one that fits the row is
        // visible: here the marks, in the chips row the numbers.
        EXPECT_FALSE(kit.find(marks, "TEXT_NUM_" + std::to_string(i))->isVisible());
        auto* number = dynamic_cast<engine::ui::Text*>(kit.find(numbers, "TEXT_NUM_" + std::to_string(i)));
        ASSERT_NE(number, nullptr);
        EXPECT_EQ(number->getString(), chips[i]);
        EXPECT_FALSE(kit.find(numbers, "ICON_OK_" + std::to_string(i))->isVisible());
    }
    // The light background lies on every other row, beginning with the first: 0, 2 and 4.
    for (int row = 0; row < 6; ++row)
        EXPECT_EQ(kit.find(pane->getPrivileges()->cellAtIndex(row), "LIGHT")->isVisible(), row % 2 == 0)
            << row;
    EXPECT_EQ(pane->getRows()[0].title, "可创建俱乐部");
    EXPECT_TRUE(engine::testkit::screenshot(kit, "VipPurchasePane"));
}

// Takes one card through cancelling, confirming, a second confirmation while the answer is
// outstanding, and a refusal that frees the pane for a new request.
TEST_F(VIPPurchasePageTest, AConfirmedCardIsAskedForOnceUntilItsAnswer)
{
    useFiveLevels();
    ASSERT_NE(open(), nullptr);
    // Card 2 stands for level 3, whose price is 1500 and whose id is 13. Index, level and id all
    // differ, so the request shows which of them it carries.
    ASSERT_TRUE(kit.tap("vip_pane/card_2"));
    EXPECT_EQ(pane->getCardGroup()->getSelectedButtonIndex(), 2);
    EXPECT_EQ(text("TEXT_DIAMOND"), "1500");

    // Cancelled: nothing goes out.
    ASSERT_TRUE(kit.tap("vip_pane/BUTTON_BUY"));
    ASSERT_FALSE(boxes.empty());
    EXPECT_EQ(boxes.back().text, "确定花费1500钻石购买铂金VIP吗？");
    tapBox(false);
    // Lets a request that was sent after all reach the server, so that the count of none below
    // means something.
    settle(front, SERVER_TYPE_FEP);
    EXPECT_EQ(front.countOf(frontmsg::kBuyVipRequest), 0u);

    // Confirmed: the entry's id, not its place.
    ASSERT_TRUE(kit.tap("vip_pane/BUTTON_BUY"));
    tapBox(true);
    EXPECT_TRUE(kit.console().contains("buy Vip Card:VIP_NAME_3"));
    std::vector<ReceivedFrame> sent = received(front, frontmsg::kBuyVipRequest);
    ASSERT_EQ(sent.size(), 1u);
    // The id is read as the first value of the message.
    QMessage request = sent[0].message();
    int vipId = 0;
    request >> vipId;
    EXPECT_EQ(vipId, 13);

    // A second confirmation before the answer is not sent.
    ASSERT_TRUE(kit.tap("vip_pane/BUTTON_BUY"));
    tapBox(true);
    // Again leaves time for a second request to arrive; the count must stay at one.
    settle(front, SERVER_TYPE_FEP);
    EXPECT_EQ(front.countOf(frontmsg::kBuyVipRequest), 1u);
    EXPECT_TRUE(kit.console().contains("awaits its answer"));

    // The refusal: its box, the VIP state unchanged; then the card may be asked for again.
    UserData::getInstance()->SetVipLevel(4);
    // A refusal carries only a code other than 0, with no level and no end time after it.
    ASSERT_TRUE(front.send(StandInServer::frame(frontmsg::kBuyVipReply, [](QMessage& m) { m << 1; })));
    // The reply has been handled once the pane no longer waits; only then are the box and the
    // user's level read.
    ASSERT_TRUE(stepUntil([&] { return !pane->isPurchaseAwaited(); }));
    kit.step();
    ASSERT_FALSE(boxes.empty());
    EXPECT_EQ(boxes.back().text, "您已拥有更高等级的VIP");
    EXPECT_EQ(UserData::getInstance()->GetVipLevel(), 4);
    // The refusal's box has to go first, or the next confirmation would find two boxes.
    tapBox(false);
    ASSERT_TRUE(kit.tap("vip_pane/BUTTON_BUY"));
    tapBox(true);
    // The total is two: the first request and this one. The confirmation made while waiting never
    // became a request.
    EXPECT_EQ(received(front, frontmsg::kBuyVipRequest, 2).size(), 2u);
}

TEST_F(VIPPurchasePageTest, TheShippedTableOffersTheFourCards)
{
    // No file was written, so this reads the configuration that ships with the program.
    ConfigManager::getInstance()->parseVipCfg();
    ASSERT_EQ(ConfigManager::getInstance()->getVipCfg().size(), 5u);
    ASSERT_NE(open(), nullptr);
    // The pane logs a line ending in these words when levels are lacking, as the test with three
    // levels shows; a full table must not cause it.
    EXPECT_FALSE(kit.console().contains("levels of 5"));
    for (int k = 0; k < 4; ++k) {
        SCOPED_TRACE(k);
        EXPECT_TRUE(kit.find("vip_pane/card_" + std::to_string(k))->isVisible());
        EXPECT_NE(text("TEXT_PRICE_" + std::to_string(k)), "");
        EXPECT_NE(text("TEXT_PRICE_" + std::to_string(k)), "0");
    }
    // Starts at 1 because level 0 has no card; the values of a row are indexed by level.
    for (int level = 1; level < 5; ++level) {
        SCOPED_TRACE(level);
        EXPECT_GT(pane->getRows()[0].values[level], 0) << "clubs that may be created";
    }
    ASSERT_TRUE(kit.tap("vip_pane/card_3"));
    // Compared with the card's own label and not with a fixed number, so a changed price in the
    // shipped table does not break the test.
    EXPECT_EQ(text("TEXT_DIAMOND"), text("TEXT_PRICE_3"));
    EXPECT_TRUE(engine::testkit::screenshot(kit, "VipPurchasePaneShipped"));
    ASSERT_TRUE(kit.tap("vip_pane/BUTTON_BUY"));
    ASSERT_EQ(fixture::boxesOn(kit.scene()).size(), 1u) << "the fourth card asks to be bought";
}

TEST_F(VIPPurchasePageTest, LevelsTheConfigurationLacksShowNothingAndCannotBeBought)
{
    // A configuration of levels 0 to 2.
    std::ofstream(kit.writablePath() + "config/VipCfg.json") << R"({"VIP": [
 {"ID": 10, "NAME": "VIP_NAME_0", "CREATE_CLUB_CNT": 1, "JOIN_CLUB_CNT": 3, "CREATE_MATCH_CNT": 5, "CREATE_VIP_MATCH": 0, "READ_DETAIL": 0, "GIVE_CHIPS": 0, "PRICE": 0, "DAYS": 0, "VIP等级": 0, "收藏牌局数": 20, "好友上限": 100},
 {"ID": 11, "NAME": "VIP_NAME_1", "CREATE_CLUB_CNT": 2, "JOIN_CLUB_CNT": 5, "CREATE_MATCH_CNT": 10, "CREATE_VIP_MATCH": 1, "READ_DETAIL": 0, "GIVE_CHIPS": 1000, "PRICE": 300, "DAYS": 30, "VIP等级": 1, "收藏牌局数": 50, "好友上限": 200},
 {"ID": 12, "NAME": "VIP_NAME_2", "CREATE_CLUB_CNT": 3, "JOIN_CLUB_CNT": 8, "CREATE_MATCH_CNT": 20, "CREATE_VIP_MATCH": 1, "READ_DETAIL": 1, "GIVE_CHIPS": 3000, "PRICE": 800, "DAYS": 30, "VIP等级": 2, "收藏牌局数": 80, "好友上限": 300}
]})";
    engine::FileUtils::getInstance()->addSearchPath(kit.writablePath(), true);
    ConfigManager::getInstance()->parseVipCfg();
    // Fewer levels are still parsed: the three given are kept and none is added.
    ASSERT_EQ(ConfigManager::getInstance()->getVipCfg().size(), 3u);
    ASSERT_NE(open(), nullptr);
    EXPECT_TRUE(kit.console().contains("holds 3 levels of 5"));
    for (int k = 0; k < 4; ++k) {
        SCOPED_TRACE(k);
        // Card k needs level k + 1. Levels 1 and 2 exist, so cards 0 and 1 are shown; cards 2 and
        // 3 would need levels 3 and 4.
        const bool known = k < 2;
        EXPECT_EQ(kit.find("vip_pane/card_" + std::to_string(k))->isVisible(), known);
        EXPECT_EQ(text("TEXT_PRICE_" + std::to_string(k)).empty(), !known);
    }
    // The row keeps a place for each of the five levels, and the places of levels 3 and 4 hold 0.
    EXPECT_EQ(pane->getRows()[5].values[3], 0) << "a missing level grants nothing";
    EXPECT_EQ(pane->getRows()[5].values[4], 0);
    // The fourth card is hidden and cannot be touched, so it is chosen through the group to reach
    // the case of a choice without a level.
    pane->getCardGroup()->setSelectedButton(3);
    EXPECT_EQ(text("TEXT_DIAMOND"), "");
    // The buy button can still be tapped, but it must end in a log line and not in a confirmation.
    ASSERT_TRUE(kit.tap("vip_pane/BUTTON_BUY"));
    EXPECT_TRUE(fixture::boxesOn(kit.scene()).empty());
    EXPECT_TRUE(kit.console().contains("has no VIP configuration entry"));
}

// Follows an accepted purchase to all its effects: the user's level and end time, the events, one
// analytics report and the box.
TEST_F(VIPPurchasePageTest, ABoughtCardIsStoredReportedAndAnnounced)
{
    useFiveLevels();
    ASSERT_NE(open(), nullptr);
    // No card is touched before, so this buys the first card, which is level 1 at a price of 300.
    ASSERT_TRUE(kit.tap("vip_pane/BUTTON_BUY"));
    tapBox(true);
    ASSERT_EQ(received(front, frontmsg::kBuyVipRequest).size(), 1u);
    // Cleared after the request and before the reply, so that the report found below was caused by
    // the reply.
    analytics::clearReports();
    // Such events may have come earlier, so the check below counts from here.
    const size_t vipEvents = kit.eventCount(events::kVipinfoUpdate);
    // An accepted reply carries the code 0, then the level 1, then the end time. The LL suffix
    // makes the end time a 64-bit value in the message.
    ASSERT_TRUE(front.send(
        StandInServer::frame(frontmsg::kBuyVipReply, [](QMessage& m) { m << 0 << 1 << 1790000000LL; })));
    ASSERT_TRUE(stepUntil([&] { return !pane->isPurchaseAwaited(); }));
    kit.step();
    EXPECT_EQ(UserData::getInstance()->GetVipLevel(), 1);
    EXPECT_EQ(UserData::getInstance()->GetVipEndTime(), 1790000000LL);
    // One reply raises the event twice, so a listener has to cope with being called a second time.
    EXPECT_EQ(kit.eventCount(events::kVipinfoUpdate), vipEvents + 2);
    std::vector<analytics::Report> reports;
    // Other kinds of reports are filtered out; exactly one purchase must remain.
    for (const analytics::Report& report : analytics::reports())
        if (report.kind == "onPurchase")
            reports.push_back(report);
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_EQ(reports[0].kind, "onPurchase");
    EXPECT_EQ(reports[0].name, "VIP_NAME_1");
    EXPECT_EQ(reports[0].count, 1);
    EXPECT_EQ(reports[0].price, 300);
    ASSERT_FALSE(boxes.empty());
    EXPECT_EQ(boxes.back().text, "VIP购买成功");
}

// Runs the two ways an answer can fail to come. Each must end the wait with one box of its own
// text and leave the card free to be bought again.
TEST_F(VIPPurchasePageTest, AnAnswerThatNeverComesReleasesThePurchaseWithABox)
{
    useFiveLevels();
    ASSERT_NE(open(), nullptr);
    struct Case {
        const char* what;
        bool drop; // the connection drops; else the time-out passes
        const char* textId;
    };
    const Case cases[] = {
        { "no answer within the time-out", false, AnswerLock::kTimeOutText },
        { "the connection drops meanwhile", true, AnswerLock::kLostText },
    };
    // Each round sends two requests, the one that stays unanswered and the one after it, so the
    // totals are 1 and 2 in the first round and 3 and 4 in the second.
    size_t sent = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The buy button is tapped only once no overlay is shown any more.
        ASSERT_TRUE(stepUntil([&] { return !overlayShown(); }));
        ASSERT_TRUE(kit.tap("vip_pane/BUTTON_BUY"));
        tapBox(true);
        ASSERT_EQ(received(front, frontmsg::kBuyVipRequest, ++sent).size(), sent);
        ASSERT_TRUE(pane->isPurchaseAwaited());
        // The confirmation is already counted here, so the check below finds exactly the one box
        // that reports the failure.
        const size_t shown = boxes.size();
        if (c.drop) {
            front.dropNewest();
            ASSERT_TRUE(stepUntil([&] { return !pane->isPurchaseAwaited(); }));
        } else {
            // Stops one second before the time-out, where the pane must still wait; the next 1.1
            // seconds pass the limit by a tenth.
            kit.stepSeconds(AnswerLock::kTimeOutSeconds - 1);
            EXPECT_TRUE(pane->isPurchaseAwaited()) << "still waiting";
            kit.stepSeconds(1.1);
            EXPECT_FALSE(pane->isPurchaseAwaited());
        }
        ASSERT_EQ(boxes.size(), shown + 1);
        EXPECT_EQ(boxes.back().text, TextTable::getInstance()->getTextByID(c.textId));
        // Closed so that the confirmation below is again the only box on the scene.
        tapBox(false);
        // The card may be asked for again.
        ASSERT_TRUE(stepUntil([&] { return front.connectionCount() > 0 && !overlayShown(); }));
        ASSERT_TRUE(kit.tap("vip_pane/BUTTON_BUY"));
        tapBox(true);
        ASSERT_EQ(received(front, frontmsg::kBuyVipRequest, ++sent).size(), sent);
        // The refusal ends this second request, so the next round starts with no purchase
        // outstanding.
        ASSERT_TRUE(front.send(StandInServer::frame(frontmsg::kBuyVipReply, [](QMessage& m) { m << 1; })));
        ASSERT_TRUE(stepUntil([&] { return !pane->isPurchaseAwaited(); }));
        kit.step();
        // Closes the refusal's box, so the next round again finds just its own confirmation.
        tapBox(false);
    }
}
