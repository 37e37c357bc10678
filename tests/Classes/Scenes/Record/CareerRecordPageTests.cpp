// The own career page opened from the lobby against the stand-in front-end server: the
// statistic request read back, the answer's counts, rates and circles, another player's
// answer left alone, and the VIP gate to the style analysis (the paid request, its answer
// opening the analysis; the box without it); the rates as a table.
#include "RecordPagesFixture.h"

#include "Scenes/Home/model/AccountRecords.h"
#include "Scenes/Record/CareerRecordPage.h"
#include "Scenes/Record/UserPreferencePage.h"
#include "common/ConfigManager.h"
#include "common/TextTable.h"
#include "common/UserData.h"
#include "kit/Screenshot.h"

#include "engine/render/ProgressTimer.h"

using namespace recordtest;

namespace {

peers::Bytes statisticReply(unsigned int accountId, int matches, int hands, int won, int inPool)
{
    return StandInServer::frame(frontmsg::kWinLostReply, [&](QMessage& q) {
        q << 0 << accountId << 0 << matches << hands << won << 0 << 0 << 0 << 0 << 0LL << 0LL << 0 << 0 << 0;
        for (int i = 0; i < tagTexasAccountStatistic::kLeadingCounters; ++i)
            q << (i == tagTexasAccountStatistic::kPotEntryCounter ? inPool : 0);
        // The record's two doubles and last counters are left off: counted as 0.
    });
}

class CareerRecordPageTest : public RecordPageTest {
protected:
    void SetUp() override
    {
        RecordPageTest::SetUp();
        ConfigManager::getInstance()->parseVipCfg();
    }
    float circle(CareerRecordPage* page, const char* name)
    {
        auto* timer = dynamic_cast<engine::ProgressTimer*>(kit.find(page, name));
        return timer ? timer->getPercentage() : -1;
    }
    CareerRecordPage* openCareer(HomeScene* lobby)
    {
        lobby->showCareerPage();
        return dynamic_cast<CareerRecordPage*>(lobby->getChildByName("CareerRecordPage"));
    }
};

TEST_F(CareerRecordPageTest, TheOwnCareerFromTheLobby)
{
    HomeScene* lobby = enterLobby();
    ASSERT_NE(lobby, nullptr);
    CareerRecordPage* page = openCareer(lobby);
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->getLocalZOrder(), HomeScene::kZSubPage);
    EXPECT_FLOAT_EQ(circle(page, "image_win_circle"), 50);
    const std::vector<ReceivedFrame> asks = received(front, frontmsg::kWinLostRequest);
    ASSERT_EQ(asks.size(), 1u);
    QMessage ask = asks[0].message();
    int accountId = -1, zero = -1;
    ask >> accountId >> zero;
    EXPECT_EQ(accountId, static_cast<int>(kSelfId));
    EXPECT_EQ(zero, 0);

    ASSERT_TRUE(front.send(statisticReply(kSelfId, 12, 200, 25, 50)));
    ASSERT_TRUE(stepUntil([&] { return page->getStatistic().totalHands == 200; }));
    EXPECT_EQ(text(page, "test_totalgame"), "12");
    EXPECT_EQ(text(page, "test_totalhand"), "200");
    EXPECT_EQ(text(page, "text_win"), "12.5%");
    EXPECT_EQ(text(page, "text_inpool"), "25.0%");
    EXPECT_FLOAT_EQ(circle(page, "image_win_circle"), 12.5f);
    EXPECT_FLOAT_EQ(circle(page, "image_inpool_circle"), 25);
    kit.stepSeconds(0.5);
    EXPECT_TRUE(engine::testkit::screenshot(kit, "CareerRecordPage"));

    // Another player's statistic (a friend's page asked) and a refused one leave the page.
    ASSERT_TRUE(front.send(statisticReply(2002, 1, 1, 1, 1)));
    ASSERT_TRUE(front.send(StandInServer::frame(frontmsg::kWinLostReply, [](QMessage& q) { q << 5; })));
    settle(front, SERVER_TYPE_FEP);
    kit.step(5);
    EXPECT_EQ(text(page, "test_totalhand"), "200");
    EXPECT_EQ(page->getStatistic().accountId, kSelfId);

    // Showing it again asks again.
    kit.pressBack();
    kit.stepSeconds(0.5);
    EXPECT_EQ(openCareer(lobby), page);
    EXPECT_EQ(received(front, frontmsg::kWinLostRequest, 2).size(), 2u);
}

TEST_F(CareerRecordPageTest, TheAnalysisNeedsTheVipLevelAndTheServersYes)
{
    HomeScene* lobby = enterLobby();
    ASSERT_NE(lobby, nullptr);
    CareerRecordPage* page = openCareer(lobby);
    ASSERT_NE(page, nullptr);
    ASSERT_TRUE(front.send(statisticReply(kSelfId, 3, 40, 10, 20)));
    ASSERT_TRUE(stepUntil([&] { return page->getStatistic().totalHands == 40; }));
    kit.stepSeconds(0.5);

    // Levels without the detail, and a level without a row: the box, no request.
    TextTable* texts = TextTable::getInstance();
    for (int level : { 1, 9 }) { // 1 has no detail, 9 no row
        SCOPED_TRACE(level);
        UserData::getInstance()->SetVipLevel(level);
        boxes.clear();
        ASSERT_TRUE(kit.tap("CareerRecordPage/button_data"));
        ASSERT_EQ(boxes.size(), 1u);
        EXPECT_EQ(boxes[0].text, texts->getTextByID("RECORD_NOVIP_MSG"));
        EXPECT_EQ(boxes[0].firstButton, texts->getTextByID("CAREERECORD_BTN_SURE"));
        ASSERT_TRUE(kit.tap("btn_first"));
    }
    settle(front, SERVER_TYPE_FEP);
    EXPECT_EQ(front.countOf(frontmsg::kStatisticCostRequest), 0u);

    // A level with the detail: the paid request; refused, nothing opens; granted, it does.
    UserData::getInstance()->SetVipLevel(2);
    front.answer(frontmsg::kStatisticCostRequest,
        StandInServer::frame(frontmsg::kStatisticCostReply, [](QMessage& q) { q << 7 << 0; }));
    ASSERT_TRUE(kit.tap("CareerRecordPage/button_data"));
    const std::vector<ReceivedFrame> asks = received(front, frontmsg::kStatisticCostRequest);
    ASSERT_EQ(asks.size(), 1u);
    QMessage ask = asks[0].message();
    int accountId = -1, zero = -1, costType = -1;
    ask >> accountId >> zero >> costType;
    EXPECT_EQ(accountId, static_cast<int>(kSelfId));
    EXPECT_EQ(zero, 0);
    EXPECT_EQ(costType, 0);
    ASSERT_TRUE(stepUntil([&] { return !systemBoxTitles.empty(); }));
    EXPECT_EQ(lobby->getChildByName("UserPreferencePage"), nullptr);

    front.answer(frontmsg::kStatisticCostRequest,
        StandInServer::frame(frontmsg::kStatisticCostReply, [](QMessage& q) { q << 0 << 0; }));
    ASSERT_TRUE(kit.tap("CareerRecordPage/button_data"));
    ASSERT_TRUE(stepUntil([&] { return lobby->getChildByName("UserPreferencePage") != nullptr; }));
    auto* analysisPage = dynamic_cast<UserPreferencePage*>(lobby->getChildByName("UserPreferencePage"));
    ASSERT_NE(analysisPage, nullptr);
    EXPECT_EQ(analysisPage->getLocalZOrder(), HomeScene::kZOverSubPage);
    EXPECT_TRUE(analysisPage->isVisible());
}

TEST(CareerRates, OverTheHandsPlayedOrOne)
{
    const std::tuple<int, int, float> cases[] = { { 25, 200, 12.5f }, { 0, 0, 0 }, { 3, 0, 300 },
        { 200, 200, 100 }, { -4, 10, 0 }, { 1, 3, 100.0f / 3 } };
    for (const auto& [count, hands, rate] : cases) {
        SCOPED_TRACE(std::to_string(count) + " of " + std::to_string(hands));
        EXPECT_FLOAT_EQ(careerRate(count, hands), rate);
    }
}

} // namespace
