// The table's extras through the stand-in game server: the scoreboard, the owner's
// commission list, reviewing and collecting hands, buy-in results, advanced settings and
// emotes; failed or cut replies leave the lists as they were.
#include "GameTableFixture.h"

using namespace tabletest;

namespace {

// These are the ids of the server's replies. The review request the client sends has its own id,
// 0x10351B, one below kReview.
constexpr unsigned int kScoreboard = 0x103326;
constexpr unsigned int kCommission = 0x10332A;
constexpr unsigned int kReview = 0x10351C;
constexpr unsigned int kCollect = 0x10351E;

// The order and the types of the fields are the wire format of one scoreboard line. The name is
// wrapped in std::string because a bare pointer could convert to bool, which the stream also
// takes.
void scoreLine(QMessage& m, int id, const char* name, int buyIn, int chips)
{
    m << id << std::string(name) << true << 0 << buyIn << chips;
}

// One player's line in a reviewed hand. 55LL goes out as a 64-bit value, and a plain int there
// would shift the fields behind it. The two runs of five cards start with different values, 8 and
// 4, so that reading bestCards from the wrong run is noticed.
void reviewLine(QMessage& m, int first, int id, const char* name)
{
    m << first << std::string(name) << 55LL << id << false << 4 << 5;
    for (int c : { 8, 9, 10, 11, 12 })
        m << c;
    m << 5;
    for (int c : { 4, 8, 9, 10, 11 })
        m << c;
    m << 120 << 3;
}

// Ann, the local player, sits on seat 1 and Bob on seat 3, each with 900 chips.
Snapshot aTable()
{
    Snapshot s;
    s.members = { { kSelfId, "Ann" }, { 2002, "Bob" } };
    s.seated = { { kSelfId, "Ann", 1, 4, 900, 0, -1, -1, 0 }, { 2002, "Bob", 3, 4, 900, 0, -1, -1, 0 } };
    return s;
}

TEST_F(TableTest, TheScoreboardKeepsPlayersWhoBoughtInByProfit)
{
    joinTable(aTable());
    int ready = 0;
    // The callback holds a reference to the local counter, so the listener has to be removed
    // before the test returns.
    auto* listener = kit.dispatcher()->addCustomEventListener(
        "E_ID_GAMEBILL_OK", [&](engine::EventCustom*) { ++ready; });
    // Result 0, then three lines. Profit is chips less buy-in: "won" has 900 - 200 = 700 and
    // "lost" has 400 - 1000 = -600, so the board reverses the order they were sent in. "none"
    // holds 500 chips but bought in for 0 and is left out.
    ASSERT_TRUE(deliver(kScoreboard, [](QMessage& m) {
        m << 0 << 3;
        scoreLine(m, 1, "none", 0, 500);
        scoreLine(m, 2, "lost", 1000, 400);
        scoreLine(m, 3, "won", 200, 900);
    }));
    EXPECT_EQ(ready, 1);
    const std::vector<ChipsStatus>& board = *model->GetGameUserChipsStatus();
    ASSERT_EQ(board.size(), 2u);
    EXPECT_EQ(board[0].nickname, "won");
    EXPECT_EQ(board[1].nickname, "lost");

    // A failed reply and a cut one leave the board as it was.
    ASSERT_TRUE(deliver(kScoreboard, [](QMessage& m) { m << 1; }));
    ASSERT_TRUE(deliver(cutFrame(
        kScoreboard,
        [](QMessage& m) {
            m << 0 << 2;
            scoreLine(m, 4, "a", 100, 100);
            scoreLine(m, 5, "b", 100, 100);
        },
        14)));
    EXPECT_EQ(model->GetGameUserChipsStatus()->size(), 2u);
    // Neither the failed reply nor the cut one may announce a new board, so the count stays at the
    // one good reply.
    EXPECT_EQ(ready, 1);
    kit.dispatcher()->removeEventListener(listener);
}

TEST_F(TableTest, TheCommissionListMarksTheLastLineOfEachHand)
{
    joinTable(aTable());
    // Result 0 and two hands: hand 7 with three lines, hand 8 with one. The model flattens them
    // into four lines, so the end of a hand survives only in lastOfHand, set at indexes 2 and 3; a
    // hand with a single line is its own last.
    ASSERT_TRUE(deliver(kCommission, [](QMessage& m) {
        m << 0 << 2 << 7 << 3;
        m << std::string("a") << 100 << 5 << std::string("b") << 50 << 2 << std::string("c") << 10 << 1;
        m << 8 << 1 << std::string("d") << 300 << 15;
    }));
    const std::vector<HostCutInfo>& lines = *model->GetHostCutList();
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_FALSE(lines[0].lastOfHand);
    EXPECT_FALSE(lines[1].lastOfHand);
    EXPECT_TRUE(lines[2].lastOfHand);
    EXPECT_EQ(lines[2].handNo, 7);
    EXPECT_TRUE(lines[3].lastOfHand);
    EXPECT_EQ(lines[3].cutChips, 15);
    EXPECT_EQ(kit.eventCount("E_ID_HOSTCUT_RESP"), 1u);
    // An error reply carries only its result, which is logged, and the four lines stay.
    ASSERT_TRUE(deliver(kCommission, [](QMessage& m) { m << 9; }));
    EXPECT_TRUE(kit.console().contains("请求房主服务费详情错误：9"));
    EXPECT_EQ(model->GetHostCutList()->size(), 4u);
}

TEST_F(TableTest, ReviewingAndCollectingHands)
{
    joinTable(aTable());
    model->RequestInningReview(12);
    EXPECT_EQ(ints(sent(0x10351B)[0], 2), std::vector<int>({ 7, 12 })) << "the 32-bit match id";

    ASSERT_TRUE(deliver(kReview, [](QMessage& m) {
        // In order: result 0, hand 12, 4 hands collected so far, a limit of 20, 15 hands played,
        // this one collected, and two lines to follow.
        m << 0 << 12 << 4 << 20 << 15 << true << 2;
        reviewLine(m, 77, 1234, "Zed");
        reviewLine(m, 0, kSelfId, "Ann");
    }));
    const std::vector<ReviewInfo>& lines = model->GetReviewList(12);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0].playerId, 1234);
    EXPECT_EQ(lines[0].nickname, "Zed");
    EXPECT_EQ(lines[0].cardType, 5);
    EXPECT_EQ(lines[0].bestCards[0], 4);
    EXPECT_EQ(lines[0].fee, 3);
    EXPECT_EQ(model->GetInningCnt(), 15);
    EXPECT_TRUE(model->GetCollectStatus(12).collected);
    EXPECT_EQ(model->GetCollectStatus(12).collectLimit, 20);

    // A hand never reviewed: not collected, the last known counts.
    const CollectStatus fresh = model->GetCollectStatus(30);
    EXPECT_FALSE(fresh.collected);
    EXPECT_EQ(fresh.collectedCount, 4);
    // Collecting hand 31 marks it and raises the shared count from 4 to 5 without a review having
    // been loaded, so its list of lines is still empty.
    ASSERT_TRUE(deliver(kCollect, [](QMessage& m) { m << 0 << 31; }));
    EXPECT_TRUE(model->GetCollectStatus(31).collected);
    EXPECT_TRUE(model->GetReviewList(31).empty());
    EXPECT_EQ(model->GetCollectStatus(31).collectedCount, 5);

    struct Case {
        int result;
        const char* text;
    };
    // The text table's own texts, the last one formatted with the result.
    for (const Case& c :
        { Case { 100, "该手牌已无法收藏" }, Case { 102, "收藏数量已达上限" }, Case { 7, "收藏失败（7）" } }) {
        SCOPED_TRACE(c.result);
        // Boxes pile up during the test, so each case checks that exactly one was added and reads
        // the newest.
        const size_t before = boxes().size();
        ASSERT_TRUE(deliver(kCollect, [&](QMessage& m) { m << c.result; }));
        ASSERT_EQ(boxes().size(), before + 1);
        EXPECT_EQ(boxes().back()->getContentLabel()->getString(), c.text);
    }

    // A failed review logs and keeps the lines.
    ASSERT_TRUE(deliver(kReview, [](QMessage& m) { m << 3; }));
    EXPECT_TRUE(kit.console().contains("ResponseInningReview MSG_G2C_TEXAS_INNING_LAST_TEXAS_ACK error(3)"));
    EXPECT_EQ(model->GetReviewList(12).size(), 2u);
}

TEST_F(TableTest, BuyInsSettingsAndEmotes)
{
    RecordingScene* scene = joinTable(aTable());
    // Result 103 is passed over silently, while 101 opens a box; the later checks count on this
    // order, since the boxes are addressed by index.
    ASSERT_TRUE(deliver(0x103313, [](QMessage& m) { m << 103; }));
    EXPECT_TRUE(boxes().empty());
    ASSERT_TRUE(deliver(0x103313, [](QMessage& m) { m << 101; }));
    ASSERT_EQ(boxes().size(), 1u);
    EXPECT_EQ(boxes()[0]->getContentLabel()->getString(), "你已带入筹码，或正等待房主审核");
    ASSERT_TRUE(deliver(0x103522, [](QMessage& m) { m << 0 << 0 << 1; }));
    ASSERT_EQ(boxes().size(), 2u);
    EXPECT_EQ(boxes()[1]->getContentLabel()->getString(), "房主同意了你的带入申请");

    ASSERT_TRUE(deliver(0x103521, [](QMessage& m) { m << false << 2 << 8; }));
    EXPECT_FALSE(model->GetMatchInfo()->approval);
    EXPECT_EQ(model->GetMatchInfo()->bringMax, 8);
    EXPECT_EQ(kit.eventCount("E_ID_MATCH_SETTING"), 1u);
    // Result 0 raises the success event and any other value, here 4, the failure event; each must
    // come exactly once.
    ASSERT_TRUE(deliver(0x103520, [](QMessage& m) { m << 0 << 0; }));
    ASSERT_TRUE(deliver(0x103520, [](QMessage& m) { m << 4 << 0; }));
    EXPECT_EQ(kit.eventCount("modiyMatchAdvanceSettingSucess"), 1u);
    EXPECT_EQ(kit.eventCount("modiyMatchAdvanceSettingFailed"), 1u);
    model->RequestModifyMatchAdvanceSetting(true, 1, 5);
    const std::vector<peers::ReceivedFrame> settings = sent(0x10351F);
    ASSERT_EQ(settings.size(), 1u);
    QMessage setting = settings[0].message();
    // The starting values differ from what was requested (true, 1, 5), so a field that is not read
    // cannot pass by chance.
    bool approval = false;
    int low = 0, high = 0;
    setting >> approval >> low >> high;
    EXPECT_TRUE(approval);
    EXPECT_EQ(low, 1);
    EXPECT_EQ(high, 5);

    // The scene gets the four fields in another order: 12, 1, 1, 3 on the wire becomes
    // performanceEmote(1,3,12,1). The second message, 4, 0, -1, 3, has four different values and
    // so settles which field goes where.
    ASSERT_TRUE(deliver(0x103703, [](QMessage& m) { m << 12 << 1 << 1 << 3; }));
    ASSERT_TRUE(deliver(0x103703, [](QMessage& m) { m << 4 << 0 << -1 << 3; }));
    EXPECT_TRUE(scene->has("performanceEmote(1,3,12,1)"));
    EXPECT_TRUE(scene->has("performanceEmote(-1,3,4,0)"));
    ASSERT_TRUE(deliver(0x103702, [](QMessage& m) { m << 0 << 30; }));
    EXPECT_TRUE(kit.console().contains("Send Emote Success, Cost 30"));
}

} // namespace
