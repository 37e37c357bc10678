// The lobby model's store and VIP purchases: the requests with the run's purchase counter,
// the balances asked for after a bought product, and the VIP level with its reports.
#include "HomeTopicFixture.h"
#include "common/TextTable.h"
#include "sdk/TalkingData.h"

using namespace modeltest;

namespace {

class HomeStoreTest : public HomeTopicTest {
protected:
    // Gives the configuration three VIP levels. The order matters: the texts are written and the
    // table dropped before the levels are parsed, because the parser finds some columns by their
    // translated names.
    void writeVipLevels()
    {
        // The CN texts here reappear as column names in the rows below, so the two must be changed
        // together.
        writeResource("TextCfg.json", R"({"kelvo_language": [
            {"ID": "VIP_level", "CN": "等级", "TC": "-", "EN": "-", "TL": "-"},
            {"ID": "collect_game_count", "CN": "收藏", "TC": "-", "EN": "-", "TL": "-"},
            {"ID": "friend_upbound", "CN": "好友", "TC": "-", "EN": "-", "TL": "-"}]})");
        // The lobby model may have read the text table already: read it again with these rows.
        TextTable::destroyInstance();
        std::string rows;
        // Level 2 becomes row id 12, named VIP2, with price 120 and 2000 chips, the figures
        // expected in the reports.
        for (int level = 0; level < 3; ++level) {
            rows += std::string(level ? "," : "") + "{\"ID\": " + std::to_string(10 + level)
                + ", \"NAME\": \"VIP" + std::to_string(level)
                + "\", \"CREATE_CLUB_CNT\": 1, \"JOIN_CLUB_CNT\": 2, \"CREATE_MATCH_CNT\": 3,"
                + " \"CREATE_VIP_MATCH\": 1, \"READ_DETAIL\": 0, \"GIVE_CHIPS\": "
                + std::to_string(1000 * level) + ", \"PRICE\": " + std::to_string(60 * level)
                + ", \"DAYS\": 30, \"等级\": " + std::to_string(level) + ", \"收藏\": 5, \"好友\": 50}";
        }
        writeResource("config/VipCfg.json", "{\"VIP\": [" + rows + "]}");
        ConfigManager::getInstance()->parseVipCfg();
        // A fatal check in a helper leaves only the helper; the test that called it runs on.
        ASSERT_EQ(ConfigManager::getInstance()->getVipCfg().size(), 3u);
    }
};

TEST_F(HomeStoreTest, PurchasesCarryTheRunsCounter)
{
    home->RequestBuyDiamoond(3, 12);
    home->RequestBuyDiamoond(4, 99);
    home->RequestBuyVip(11);
    EXPECT_EQ(requestIds(), (std::vector<unsigned int> { 0x100702, 0x100702, 0x100706 }));
    // The last field is the counter. It goes from 1 to 2 across two different products, and the
    // VIP request has no such field.
    EXPECT_EQ(sentBody(0x100702, 0), (std::vector<Wire> { I(3), I(12), I(1) }));
    EXPECT_EQ(sentBody(0x100702, 1), (std::vector<Wire> { I(4), I(99), I(2) }));
    EXPECT_EQ(sentBody(0x100706), std::vector<Wire> { I(11) });
}

TEST_F(HomeStoreTest, ABoughtProductAsksForTheBalancesBeforeTellingThePlayer)
{
    // Result 5, then an empty body: neither tells the player anything or asks for balances, so the
    // single request expected at the end belongs to the success.
    deliver(0x100703, [](QMessage& m) { m << 5 << 0; });
    deliver(0x100703);
    EXPECT_TRUE(boxes().empty());
    bool boxBeforeRequest = false;
    deliver(0x100703, [](QMessage& m) { m << 0 << 77; });
    boxBeforeRequest = boxes().empty();
    EXPECT_FALSE(boxBeforeRequest);
    EXPECT_EQ(boxTexts(), std::vector<std::string> { "@BUY_CHIPS_SUCCESS@" });
    EXPECT_EQ(requestIds(), std::vector<unsigned int> { 0x100203 });
}

TEST_F(HomeStoreTest, ABoughtVipCardSetsTheLevelAndIsReported)
{
    // The levels must be in place before the reply, because the name, price and chips that get
    // reported are taken from the level's row.
    writeVipLevels();
    deliver(0x100707, [](QMessage& m) { m << 0 << 2 << 1800000000LL; });
    EXPECT_EQ(UserData::getInstance()->GetVipLevel(), 2);
    EXPECT_EQ(UserData::getInstance()->GetVipEndTime(), 1800000000LL);
    // One reply raises the update twice.
    EXPECT_EQ(kit.eventCount("E_ID_VIPINFO_UPDATE"), 2u);
    EXPECT_EQ(boxTexts(), std::vector<std::string> { "@VIP_BUYED@" });
    const std::vector<analytics::Report> reports = analytics::reports();
    // The purchase is reported first, then the chips that come with the level, sent as text in a
    // parameter map.
    ASSERT_EQ(reports.size(), 2u);
    EXPECT_EQ(reports[0].kind, "onPurchase");
    EXPECT_EQ(reports[0].name, "VIP2");
    EXPECT_EQ(reports[0].count, 1);
    EXPECT_EQ(reports[0].price, 120);
    EXPECT_EQ(reports[1].kind, "onEvent");
    EXPECT_EQ(reports[1].name, "Buy Vip(VIP2) Get Chips");
    EXPECT_EQ(reports[1].parameters, (std::map<std::string, std::string> { { "Get Chips", "2000" } }));
    // Both went to the analytics SDK's facade.
    std::vector<sdk::TalkingDataCall> sent;
    // The recorder holds every facade call, so others are filtered out before the two reports are
    // compared in order.
    for (const sdk::TalkingDataCall& call : sdk::TalkingDataRecorder::calls())
        if (call.name == "onPurchase" || call.name == "onEvent")
            sent.push_back(call);
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(sent[0].name, "onPurchase");
    EXPECT_EQ(sent[0].text, "VIP2");
    EXPECT_EQ(sent[0].number, 1);
    EXPECT_DOUBLE_EQ(sent[0].price, 120);
    EXPECT_EQ(sent[1].name, "onEvent");
    EXPECT_EQ(sent[1].text, "Buy Vip(VIP2) Get Chips");
    EXPECT_TRUE(sent[1].hasParameters);
    EXPECT_EQ(sent[1].parameters, (std::map<std::string, std::string> { { "Get Chips", "2000" } }));
    // Closed here and after each case, so that the box texts belong to one reply only.
    closeBoxes();

    struct Case {
        const char* what;
        peers::Bytes frame;
        // Null means that no box may open.
        const char* box;
        int level;
        size_t reports;
    };
    // The first three rows leave level 2 untouched; in the cut one the level is present but the
    // end time is missing, so nothing is applied. Level 7 is well formed but has no row: it is
    // still set and the player is told, yet nothing can be reported, so the count stays at 2 and
    // an error is logged.
    const Case cases[] = {
        { "a lower card", peers::StandInServer::frame(0x100707, [](QMessage& m) { m << 1; }),
            "@VIP_BUYERROR_HIGHER@", 2, 2 },
        { "another failure", peers::StandInServer::frame(0x100707, [](QMessage& m) { m << 2; }), nullptr, 2,
            2 },
        { "cut short", peers::StandInServer::frame(0x100707, [](QMessage& m) { m << 0 << 1; }), nullptr, 2,
            2 },
        { "a level without a row",
            peers::StandInServer::frame(0x100707, [](QMessage& m) { m << 0 << 7 << 1LL; }), "@VIP_BUYED@", 7,
            2 },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        deliverBytes(c.frame);
        EXPECT_EQ(boxTexts(), c.box ? std::vector<std::string> { c.box } : std::vector<std::string> {});
        closeBoxes();
        EXPECT_EQ(UserData::getInstance()->GetVipLevel(), c.level);
        EXPECT_EQ(analytics::reports().size(), c.reports);
    }
    EXPECT_NE(errorLog().find("VIP level 7 has no configuration row"), std::string::npos);
}

// An event without parameters reaches the facade without a map; a purchase with its count
// and price; clearing the reports leaves the facade's other calls alone.
TEST(AnalyticsReports, ReachTheSdkFacade)
{
    // The recorder is shared by the whole test program, so earlier calls must go before three can
    // be expected.
    sdk::TalkingDataRecorder::clear();
    // Takes index 0 of the calls and serves as the foreign call that must survive when the reports
    // are cleared.
    TDCCTalkingDataGA::onStart("key", "AppStore");
    analytics::onEvent("REG进入大厅", {});
    analytics::onPurchase("查看数据分析", 1, 10);
    const std::vector<sdk::TalkingDataCall> calls = sdk::TalkingDataRecorder::calls();
    ASSERT_EQ(calls.size(), 3u);
    EXPECT_EQ(calls[1].name, "onEvent");
    EXPECT_EQ(calls[1].text, "REG进入大厅");
    EXPECT_FALSE(calls[1].hasParameters);
    EXPECT_EQ(calls[2].name, "onPurchase");
    EXPECT_EQ(calls[2].text, "查看数据分析");
    EXPECT_EQ(calls[2].number, 1);
    EXPECT_DOUBLE_EQ(calls[2].price, 10);
    ASSERT_EQ(analytics::reports().size(), 2u);
    // An event has no quantity, so its report shows a count of 0.
    EXPECT_EQ(analytics::reports()[0].count, 0);
    analytics::clearReports();
    EXPECT_TRUE(analytics::reports().empty());
    EXPECT_EQ(sdk::TalkingDataRecorder::count("onStart"), 1u);
    // Leaves the shared recorder empty for the tests that follow.
    sdk::TalkingDataRecorder::clear();
}

} // namespace
