// A player's statistics and the paid statistics, with the account requests on the wire.
#include "LobbyFixture.h"

#include "Scenes/Home/model/AnalyticsReports.h"
#include "engine/base/Diagnostics.h"

#include <cstdint>

using namespace lobbytest;

namespace {

// Builds a statistics reply; a failed result carries no record. The values follow simple rules so
// that a check can name them: the 25 counters are 10 to 250 and the last ten run from -1 to -10.
Frame statistics(int result)
{
    Frame f(0x100210);
    f << result;
    if (result != 0)
        return f;
    f << 42u << 1 << 30 << 200 << 50 << 2 << 3 << 4 << 5 << 123456789012LL << -5LL << 6 << 7 << 8;
    for (int i = 1; i <= 25; ++i)
        f << i * 10;
    f.real(0.25).real(1.5);
    for (int i = 1; i <= 10; ++i)
        f << -i;
    return f;
}

} // namespace

TEST_F(LobbyTest, StatisticsReplies)
{
    struct Seen {
        bool record = false;
        tagAccountStatistic copy;
    };
    std::vector<Seen> seen;
    kit.dispatcher()->addCustomEventListener("WinLostInfo", [&](engine::EventCustom* event) {
        Seen s;
        // A failed reply raises the event with a null pointer, so the listener has to test it
        // before copying the record.
        if (auto* record = static_cast<tagAccountStatistic*>(event->getUserData())) {
            s.record = true;
            s.copy = *record;
        }
        seen.push_back(s);
    });
    deliver(statistics(0));
    deliver(statistics(3));
    // One byte short, which damages only the very last int. Everything up to -9 is still read and
    // the final slot stays 0.
    deliver(statistics(0), 1);
    ASSERT_EQ(seen.size(), 3u);
    const tagAccountStatistic& whole = seen[0].copy;
    EXPECT_TRUE(seen[0].record);
    EXPECT_EQ(whole.accountId, 42u);
    EXPECT_EQ(whole.totalHands, 200);
    EXPECT_EQ(whole.handsWon, 50);
    // More than 32 bits hold, so a narrowed total would not match.
    EXPECT_EQ(whole.totalBringIn, 123456789012LL);
    EXPECT_EQ(whole.statValue8, 8);
    // The tenth counter on the wire, index 9, is 10 * 10 = 100.
    EXPECT_EQ(whole.texasStatistic.counters[tagTexasAccountStatistic::kPotEntryCounter], 100);
    EXPECT_DOUBLE_EQ(whole.texasStatistic.values[1], 1.5);
    EXPECT_EQ(whole.texasStatistic.moreCounters[9], -10);
    EXPECT_FALSE(seen[1].record);
    // Cut: the record as far as it goes, the rest zero.
    EXPECT_TRUE(seen[2].record);
    EXPECT_EQ(seen[2].copy.texasStatistic.moreCounters[8], -9);
    EXPECT_EQ(seen[2].copy.texasStatistic.moreCounters[9], 0);
}

TEST_F(LobbyTest, AccountRequestsOnTheWire)
{
    // Entered first so that the loading view has a scene to be attached to; its parent is checked
    // at the end.
    enterScene(SCENE_HOME);
    home->RequestInfoByID(7);
    home->RequestAccountStatus(8);
    home->RequestGameWinAndLost(9);
    home->RequestStaticCostReQ(STATISTIC_COST_OTHER, 10);
    std::vector<ReceivedFrame> sent = sentRequests();
    ASSERT_EQ(idsOf(sent), (std::vector<unsigned int> { 0x100303, 0x100305, 0x10020f, 0x100211 }));
    struct Expect {
        std::vector<int> values;
    };
    const std::vector<std::vector<int>> bodies = { { 7 }, { 8 }, { 9, 0 }, { 10, 0, 3 } };
    for (size_t i = 0; i < sent.size(); ++i) {
        SCOPED_TRACE(i);
        QMessage body = sent[i].message();
        std::vector<int> values;
        // The read position counts 8 bytes in front of the body, hence the added 8. The loop takes
        // ints until the body is used up, so an extra field would make the list longer and fail
        // the comparison.
        while (body.BufLen() < body.length + 8) {
            int v = -1;
            body >> v;
            values.push_back(v);
        }
        EXPECT_EQ(values, bodies[i]);
    }
    EXPECT_NE(LoadingView::getInstance()->getParent(), nullptr);
}

TEST_F(LobbyTest, PaidStatistics)
{
    std::vector<intptr_t> carried;
    kit.dispatcher()->addCustomEventListener("RequestStatisicSucessNotify", [&](engine::EventCustom* event) {
        // The pointer is the cost type itself, not an address: 3 for another player's statistics,
        // and 0, a null pointer, for one's own. It must not be dereferenced.
        carried.push_back(reinterpret_cast<intptr_t>(event->getUserData()));
    });
    struct Case {
        const char* what;
        int costType; // -1: no request before the reply
        int result;
        int charged;
        intptr_t event; // -1: none
        size_t purchases;
        bool box;
    };
    // The last row sends no request and expects type 3, which is also what the row before it asked
    // for, so take care when reordering the rows.
    const Case cases[] = {
        { "another player's, charged", 3, 0, 10, 3, 1, false },
        { "own, free", 0, 0, 0, 0, 0, false },
        { "failed", 3, 5, 0, -1, 0, true },
        { "reply without request", -1, 0, 3, 3, 1, false },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        carried.clear();
        analytics::clearReports();
        engine::clearRecordedMessageBoxes();
        if (c.costType >= 0)
            home->RequestStaticCostReQ(static_cast<RequestStatisicCostType>(c.costType), 10);
        // Called to empty the record of sent frames, so that the check further down sees only what
        // the reply triggers.
        sentRequests();
        Frame f(0x100212);
        f << c.result << c.charged;
        deliver(f);
        // The loading view must be hidden or detached after every reply, failures included.
        EXPECT_EQ(LoadingView::getInstance()->isVisible() && LoadingView::getInstance()->getParent(), false);
        if (c.event >= 0) {
            EXPECT_EQ(carried, std::vector<intptr_t> { c.event });
        } else
            EXPECT_TRUE(carried.empty());
        size_t purchases = 0;
        for (const analytics::Report& r : analytics::reports())
            if (r.kind == "onPurchase" && r.name == "查看数据分析" && r.count == 1 && r.price == 10)
                ++purchases;
        EXPECT_EQ(purchases, c.purchases);
        std::vector<unsigned int> ids = idsOf(sentRequests());
        // Success asks for the balances again even when nothing was charged; failure does not.
        EXPECT_EQ(ids, c.result == 0 ? std::vector<unsigned int> { 0x100203 } : std::vector<unsigned int> {});
        ASSERT_EQ(engine::recordedMessageBoxes().size(), c.box ? 1u : 0u);
        if (c.box) {
            EXPECT_EQ(engine::recordedMessageBoxes()[0].text, "查看统计失败");
            EXPECT_EQ(engine::recordedMessageBoxes()[0].title, "提示");
            EXPECT_EQ(kit.console().count("查看统计失败"), 2u); // the console line and the box's own
        }
    }
}
