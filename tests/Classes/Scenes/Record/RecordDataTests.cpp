// The records model against frames built by the project's own stream: month bills, one
// table's bill and the end-of-table push, the owner's commission history and one table's
// commission detail, the baccarat statistics; every request read back off the wire.
#include "Scenes/Record/RecordData.h"

#include "../../common/ModelFixture.h"
#include "Classes/common/FixtureHelpers.h"

#include "engine/base/Clock.h"

#include <climits>
#include <ctime>

using namespace modeltest;

namespace {

// Replies and one push that the model listens to. The requests appear in the tests as literals,
// each one below its reply: 0x101401 asks and 0x101402 answers. kBillPush follows no request in
// these tests.
constexpr unsigned int kBillList = 0x101402;
constexpr unsigned int kBillInfo = 0x101404;
constexpr unsigned int kBillPush = 0x101405;
constexpr unsigned int kDetail = 0x101407;
constexpr unsigned int kHistory = 0x101409;
constexpr unsigned int kBaccarat = 0x102213;

// The fields the tests vary; writeBill fixes the others. creator stays last so that a short list
// such as { 1, 100, 5 } still leaves it "host".
struct Bill {
    long long id;
    long long time;
    int win;
    std::string creator = "host";
};

// Writes one month bill in wire order. The operand types pick the stream overload, so the 77u, the
// 9001LL and the long long members must keep their types. ABillKeepsEveryFieldAndCutsLongNames
// reads the fixed values back, so a change here needs the same change there.
void writeBill(QMessage& m, const Bill& b)
{
    m << b.id << 2 << b.creator << 77u << std::string("second") << 9001LL << b.time << 1 << 90 << 2 << 5 << 10
      << b.win << 3;
}

struct Player {
    unsigned int id;
    std::string name;
    int bring;
    int win;
};

// Writes a table's bill without a leading result. That lets one writer serve both messages: the
// kBillInfo cases write the result 0 themselves first, while the kBillPush body starts directly
// with the id. The player count closes the head and must match the rows after it.
void writeTableBill(QMessage& m, long long id, const std::vector<Player>& players)
{
    m << id << 3 << std::string("owner") << 5u << std::string("club") << 42LL << 1700000000LL << 0 << 120 << 0
      << 10 << 20 << 57 << 4000 << 0 << static_cast<int>(players.size());
    // The + binds tighter than <<, so player 5 is sent with the single 64-bit value 105 after the
    // name.
    for (const Player& p : players)
        m << p.id << p.name << 100LL + p.id << p.bring << p.win << 0;
}

// Eight ints a table: day is third, start fourth and commission last, so a frame cut at its end
// damages the commission of the last table.
void writeCommissionTable(QMessage& m, int day, int start, int commission)
{
    m << 0 << 0 << day << start << 60 << 5 << 10 << commission;
}

// Writes three consecutive numbers from one value, so a test can tell them apart: a row written
// with 1 must read back value3 as 3.
void writeBaccaratRow(QMessage& m, int time, int value)
{
    m << time << std::string("a") << std::string("b") << std::string("c") << value << value + 1 << value + 2;
}

// Local time of a day and clock time, as the statistics page shows it.
int localTime(int year, int month, int day, int hour, int minute)
{
    // Narrowed to int because the rows carry their time as an int and the model's map is keyed by
    // it. Local time matters since the first-of-day marks turn on the local calendar day.
    return static_cast<int>(fixture::localTime(year, month, day, hour, minute));
}

// How many records of a given writer fit in one frame behind a fixed head.
int maximumRecords(const Body& head, const Body& record)
{
    // Measures by writing: one message takes the head and another a single record, and the space
    // left after the head is divided by the record's size. The result holds only if every record
    // is as wide as the sample, so names of varying length would break it.
    QMessage probe(1, 0);
    if (head)
        head(probe);
    const unsigned int headSize = probe.GetDatalength();
    QMessage one(1, 0);
    record(one);
    const unsigned int recordSize = one.GetDatalength() - 12;
    // Integer division drops the part that does not fill a record: 100 bytes left and records of
    // 30 give 3.
    return static_cast<int>((QSystem::Net::kMaxFrameSize - headSize) / recordSize);
}

class RecordDataTest : public ModelTest {
protected:
    // The base fixture comes up first, since the model starts listening for its messages as soon
    // as it is built.
    void SetUp() override
    {
        ModelTest::SetUp();
        model = RecordData::getInstance();
    }
    // Undoes SetUp in reverse order. Destroying the singleton here also gives the next test a
    // model with no lists or totals carried over.
    void TearDown() override
    {
        RecordData::destroyInstance();
        ModelTest::TearDown();
    }
    RecordData* model = nullptr;
};

TEST_F(RecordDataTest, ListensToItsSixIdsInAscendingOrder)
{
    // Comparing whole vectors checks the order and also that no seventh id is present.
    EXPECT_EQ(model->getHandledMsgIds(),
        (std::vector<unsigned long> { kBillList, kBillInfo, kBillPush, kDetail, kHistory, kBaccarat }));
}

TEST_F(RecordDataTest, RequestsGoOutWithTheirFieldsInOrder)
{
    model->RequestBillListByMonth(2024, 3);
    // 0x100000005 is 4294967301, which leaves 5 in its low 32 bits. The request still goes out
    // with that 5, and the full id is reported in the error log checked below.
    model->RequestBillInfo(0x100000005LL); // a 64-bit id: the wire takes its low 32 bits
    model->RequestMatchCommissionDetial(77);
    model->RequestOwnerCommissionHistory(2023, 12);
    model->RequestBaiJIaleTongji(1700000000, 1700086400, 20);
    EXPECT_EQ(requestIds(), (std::vector<unsigned int> { 0x101401, 0x101403, 0x101406, 0x101408, 0x102212 }));
    EXPECT_EQ(sentBody(0x101401), (std::vector<Wire> { I(2024), I(3) }));
    EXPECT_EQ(sentBody(0x101403), (std::vector<Wire> { I(5) }));
    EXPECT_EQ(sentBody(0x101406), (std::vector<Wire> { I(77) }));
    EXPECT_EQ(sentBody(0x101408), (std::vector<Wire> { I(2023), I(12) }));
    EXPECT_EQ(sentBody(0x102212), (std::vector<Wire> { I(1700000000), I(1700086400), I(20) }));
    EXPECT_NE(errorLog().find("bill id 4294967301 does not fit"), std::string::npos);
    // Sending these requests from the model alone raises no overlay.
    EXPECT_FALSE(overlayShown());
}

TEST_F(RecordDataTest, MonthBillsAreReplacedAndSortedNewestFirst)
{
    // An earlier month, so that what each case keeps is visible.
    deliver(kBillList, [](QMessage& m) {
        // The head holds result, hands, win chips, commission and the number of bills, in that
        // order.
        m << 0 << 40 << 900 << 12 << 1;
        writeBill(m, { 1, 100, 5 });
    });
    ASSERT_EQ(model->getMonthBillInfos()->size(), 1u);

    // Sent in neither time order: the times 1000, 3000 and 2000 must come out as bills 12, 13, 11.
    const std::vector<Bill> three = { { 11, 1000, 5 }, { 12, 3000, -7 }, { 13, 2000, 0 } };
    const Body head = [](QMessage& m) { m << 0 << 1 << 2 << 3 << 0; };
    // Values of one width, so that every record takes the probe's size.
    const int most = maximumRecords(head, [](QMessage& m) { writeBill(m, { 1000, 1000, 1000 }); });
    struct Case {
        const char* what;
        peers::Bytes frame;
        std::vector<long long> ids; // newest first
        int hands, win, commission;
        bool logged;
    };
    // The cases run in turn on one model, so each also proves that the list and totals of the one
    // before are gone. "no bill" follows three bills and must end empty, while its totals still
    // come from the head.
    const Case cases[] = {
        { "three bills",
            peers::StandInServer::frame(kBillList,
                [&](QMessage& m) {
                    m << 0 << 30 << -500 << 8 << 3;
                    for (const Bill& b : three)
                        writeBill(m, b);
                }),
            { 12, 13, 11 }, 30, -500, 8, false },
        { "no bill", peers::StandInServer::frame(kBillList, [](QMessage& m) { m << 0 << 1 << 2 << 3 << 0; }),
            {}, 1, 2, 3, false },
        { "a failed result empties the list and zeroes the totals",
            peers::StandInServer::frame(kBillList, [](QMessage& m) { m << 9 << 99 << 99 << 99 << 0; }), {}, 0,
            0, 0, false },
        { "a count beyond the body",
            cutShort(peers::StandInServer::frame(kBillList,
                         [&](QMessage& m) {
                             // The head promises 1000 bills, but only two arrive whole. Bill 13 is
                             // the damaged one, leaving 12 and 11 by time; the totals 6, 7 and 8
                             // were read before the rows and stand.
                             m << 0 << 6 << 7 << 8 << 1000;
                             for (const Bill& b : three)
                                 writeBill(m, b);
                         }),
                3),
            { 12, 11 }, 6, 7, 8, true },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The log grows through the whole test, so a case is judged by the lines it adds.
        const size_t linesBefore = errorLines();
        deliverBytes(c.frame);
        std::vector<long long> ids;
        for (const tagPlayerBillInfo& bill : *model->getMonthBillInfos())
            ids.push_back(bill.billId);
        EXPECT_EQ(ids, c.ids);
        EXPECT_EQ(model->getTotalHandsCnt(), c.hands);
        EXPECT_EQ(model->getTotalWinChips(), c.win);
        EXPECT_EQ(model->getTotalCommissionCnt(), c.commission);
        EXPECT_EQ(errorLines() > linesBefore, c.logged);
    }
    // Month bills raise neither the table bill's event nor the commission history's, whatever the
    // case.
    EXPECT_EQ(kit.eventCount("BILL_INFO_BACK") + kit.eventCount("USER_MONTH_RECORD_BACK"), 0u);

    // As many bills as one frame holds.
    deliver(kBillList, [&](QMessage& m) {
        m << 0 << 1 << 2 << 3 << most;
        for (int i = 0; i < most; ++i)
            writeBill(m, { 1000 + i, 1000 + i, 1000 + i });
        // Checked inside the writer, while the message is at hand: had a bill not fitted, the
        // count in the head would no longer match the body.
        EXPECT_FALSE(m.HasError());
    });
    ASSERT_EQ(model->getMonthBillInfos()->size(), static_cast<size_t>(most));
    // Times rise with i, so the last bill written is the newest and must come to the front.
    EXPECT_EQ(model->getMonthBillInfos()->front().billId, 1000 + most - 1);
}

TEST_F(RecordDataTest, ABillKeepsEveryFieldAndCutsLongNames)
{
    // Longer than the name field can hold: 199 characters are kept and index 199 holds the
    // terminator.
    const std::string longName(250, 'n');
    deliver(kBillList, [&](QMessage& m) {
        m << 0 << 1 << 2 << 3 << 1;
        // This id needs more than 32 bits. It must come back whole, unlike the id in
        // RequestBillInfo, which is cut on the wire.
        writeBill(m, { 0x123456789LL, 1700000000, -42, longName });
    });
    ASSERT_EQ(model->getMonthBillInfos()->size(), 1u);
    const tagPlayerBillInfo& bill = model->getMonthBillInfos()->front();
    EXPECT_EQ(bill.billId, 0x123456789LL);
    EXPECT_EQ(bill.matchKind, 2);
    EXPECT_EQ(std::string(bill.creatorName), std::string(199, 'n'));
    EXPECT_EQ(bill.creatorName[199], '\0');
    EXPECT_EQ(bill.spareId, 77u);
    EXPECT_STREQ(bill.secondName, "second");
    EXPECT_EQ(bill.photoId, 9001);
    EXPECT_EQ(bill.billTime, 1700000000);
    EXPECT_EQ(bill.durationMinutes, 90);
    EXPECT_EQ(bill.smallBlind, 5);
    EXPECT_EQ(bill.bigBlind, 10);
    EXPECT_EQ(bill.winChips, -42);
    EXPECT_EQ(bill.spare3, 3);
}

TEST_F(RecordDataTest, TableBillsAreAnnouncedWithTheirPlayers)
{
    // A copy of what an event carried, taken inside the listener so that the checks after delivery
    // do not depend on the event's pointer.
    struct Seen {
        long long billId = 0;
        int totalHands = 0;
        std::vector<unsigned int> players;
        std::vector<std::string> names;
    };
    std::vector<std::pair<std::string, Seen>> seen;
    for (const char* name : { "BILL_INFO_BACK", "E_ID_MATCHBILL_OK" }) {
        // name is captured by value because the loop variable changes with each pass; seen is
        // shared by both listeners, so one vector shows which event came and how often.
        listen(name, [&seen, name](engine::EventCustom* e) {
            const auto* bill = static_cast<const tagMatchBillInfo*>(e->getUserData());
            // ASSERT_NE returns from the lambda only, so a null bill records nothing and the size
            // check after delivery fails too.
            ASSERT_NE(bill, nullptr);
            Seen s { bill->billId, bill->totalHands, {}, {} };
            for (const tagMatchPlayerBillInfo& p : bill->playerBills) {
                s.players.push_back(p.playerId);
                s.names.push_back(p.nickName);
            }
            seen.emplace_back(name, s);
        });
    }
    const std::string longName(250, 'x');
    const std::vector<Player> two = { { 5, "ann", 200, 50 }, { 6, longName, 400, -50 } };
    struct Case {
        const char* what;
        peers::Bytes frame;
        const char* event; // null: none
        std::vector<unsigned int> players;
        bool logged;
    };
    // Two kinds of silence are told apart by the log. A refused bill is a normal answer, neither
    // announced nor logged; a bill cut short or an empty push is not announced either, but must
    // leave a line in the log. A bill without players is still announced.
    const Case cases[] = {
        { "a bill of two players",
            peers::StandInServer::frame(kBillInfo,
                [&](QMessage& m) {
                    m << 0;
                    writeTableBill(m, 31, two);
                }),
            "BILL_INFO_BACK", { 5, 6 }, false },
        { "a bill of no player",
            peers::StandInServer::frame(kBillInfo,
                [&](QMessage& m) {
                    m << 0;
                    writeTableBill(m, 31, {});
                }),
            "BILL_INFO_BACK", {}, false },
        { "a failed bill", peers::StandInServer::frame(kBillInfo, [](QMessage& m) { m << 4; }), nullptr, {},
            false },
        { "a bill cut short",
            cutShort(peers::StandInServer::frame(kBillInfo,
                         [&](QMessage& m) {
                             m << 0;
                             writeTableBill(m, 31, two);
                         }),
                2),
            nullptr, {}, true },
        { "the end-of-table push",
            peers::StandInServer::frame(kBillPush, [&](QMessage& m) { writeTableBill(m, 32, two); }),
            "E_ID_MATCHBILL_OK", { 5, 6 }, false },
        { "an empty push", peers::StandInServer::frame(kBillPush), nullptr, {}, true },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        seen.clear();
        const size_t linesBefore = errorLines();
        deliverBytes(c.frame);
        if (!c.event) {
            EXPECT_TRUE(seen.empty());
        } else {
            // Exactly one entry: a reply must not raise the push's event as well, nor the push the
            // reply's.
            ASSERT_EQ(seen.size(), 1u);
            EXPECT_EQ(seen[0].first, c.event);
            EXPECT_EQ(seen[0].second.players, c.players);
            EXPECT_EQ(seen[0].second.totalHands, 57);
            // Only the cases with two players have a second name to look at, the one of 250
            // characters.
            if (c.players.size() == 2) {
                EXPECT_EQ(seen[0].second.names[1], std::string(199, 'x'));
            }
        }
        EXPECT_EQ(errorLines() > linesBefore, c.logged);
    }
}

TEST_F(RecordDataTest, CommissionHistoryIsGroupedByDay)
{
    // The first history request of this test; the check at the end relies on it when it reads the
    // second one by index 1.
    model->RequestOwnerCommissionHistory(2024, 5);
    struct Case {
        const char* what;
        peers::Bytes frame;
        std::vector<int> days;
        std::map<int, std::vector<int>> startsByDay;
        int matches;
        // Wider than the tables' int commission: two tables of INT_MAX give 4,294,967,294. The 2LL
        // in the expected value makes the multiplication 64-bit too.
        long long commission;
        bool logged;
    };
    const Case cases[] = {
        // The month's sum goes past the 32 bits of each table's commission.
        { "two tables at the 32-bit limit",
            peers::StandInServer::frame(kHistory,
                [](QMessage& m) {
                    m << 0 << 2;
                    writeCommissionTable(m, 4, 100, INT_MAX);
                    writeCommissionTable(m, 4, 200, INT_MAX);
                }),
            { 4 }, { { 4, { 100, 200 } } }, 2, 2LL * INT_MAX, false },
        { "tables on days 3, 1 and 3",
            peers::StandInServer::frame(kHistory,
                [](QMessage& m) {
                    // Each day is listed once, in ascending order, and the tables within a day go
                    // by start time: day 3 gives 100 before 500 although 500 was written first.
                    // The commission is 10 + 20 + 30 = 60.
                    m << 0 << 3;
                    writeCommissionTable(m, 3, 500, 10);
                    writeCommissionTable(m, 1, 900, 20);
                    writeCommissionTable(m, 3, 100, 30);
                }),
            { 1, 3 }, { { 1, { 900 } }, { 3, { 100, 500 } } }, 3, 60, false },
        { "no table", peers::StandInServer::frame(kHistory, [](QMessage& m) { m << 0 << 0; }), {}, {}, 0, 0,
            false },
        { "a failed history", peers::StandInServer::frame(kHistory, [](QMessage& m) { m << 1 << 3; }), {}, {},
            0, 0, false },
        { "a count beyond the body",
            cutShort(peers::StandInServer::frame(kHistory,
                         [](QMessage& m) {
                             // The match count comes from the head, 40, while the commission adds
                             // up only the tables read whole: the second is damaged, so 7 and not
                             // 15.
                             m << 0 << 40;
                             writeCommissionTable(m, 2, 100, 7);
                             writeCommissionTable(m, 2, 50, 8);
                         }),
                1),
            { 2 }, { { 2, { 100 } } }, 40, 7, true },
        { "an empty body", peers::StandInServer::frame(kHistory), {}, {}, 0, 0, true },
    };
    // Counts on across the cases because every history reply raises the event, even a failed or
    // empty one. Bill replies differ: they announce only a bill that was read.
    size_t announced = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const size_t linesBefore = errorLines();
        deliverBytes(c.frame);
        EXPECT_EQ(kit.eventCount("USER_MONTH_RECORD_BACK"), ++announced);
        EXPECT_EQ(model->getCurrentMonthCommissionList(), c.days);
        std::map<int, std::vector<int>> starts;
        // Start times are appended in the model's own order, so the comparison checks the sorting
        // within a day as well as the grouping.
        for (const auto& [day, tables] : model->getCurrentMonthCommissionMap())
            for (const tagOwnerChouShuiInfo& t : tables)
                starts[day].push_back(t.startTime);
        EXPECT_EQ(starts, c.startsByDay);
        EXPECT_EQ(model->getCurrentMonthMatchCnt(), c.matches);
        EXPECT_EQ(model->getCurrentMonthCommissionCnt(), c.commission);
        EXPECT_EQ(errorLines() > linesBefore, c.logged);
    }
    // A new request empties the days at once.
    deliverBytes(cases[0].frame);
    // The days of the first case are in place again, so the empty containers below show that the
    // request itself clears them, before any reply.
    model->RequestOwnerCommissionHistory(2024, 6);
    EXPECT_TRUE(model->getCurrentMonthCommissionList().empty());
    EXPECT_TRUE(model->getCurrentMonthCommissionMap().empty());
    EXPECT_EQ(sentBody(0x101408, 1), (std::vector<Wire> { I(2024), I(6) }));
}

TEST_F(RecordDataTest, CommissionDetailListsHandsAndTheirPlayers)
{
    // Writes one hand: its number, its player count, then the players. The id needs more than 32
    // bits and is the same for all, so the check below can compare against one constant.
    auto hand = [](QMessage& m, int index, std::vector<std::pair<std::string, int>> players) {
        m << index << static_cast<int>(players.size());
        for (const auto& [name, commission] : players)
            m << 0 << name << 123456789012LL << 40 << commission;
    };
    struct Case {
        const char* what;
        peers::Bytes frame;
        std::vector<std::vector<int>> commissions; // per hand
        bool logged;
    };
    const Case cases[] = {
        { "two hands",
            peers::StandInServer::frame(kDetail,
                [&](QMessage& m) {
                    m << 0 << 2;
                    hand(m, 1, { { "a", 3 }, { "b", 4 } });
                    hand(m, 2, { { "a", 5 } });
                }),
            { { 3, 4 }, { 5 } }, false },
        { "no hand", peers::StandInServer::frame(kDetail, [](QMessage& m) { m << 0 << 0; }), {}, false },
        { "a failed detail", peers::StandInServer::frame(kDetail, [](QMessage& m) { m << 2 << 1; }), {},
            false },
        { "a player cut short",
            cutShort(peers::StandInServer::frame(kDetail,
                         [&](QMessage& m) {
                             // Hand 2 promises two players and the second is damaged. The hand
                             // stays in the list with the player read whole, which gives { 4 } for
                             // it.
                             m << 0 << 2;
                             hand(m, 1, { { "a", 3 } });
                             hand(m, 2, { { "b", 4 }, { "c", 500 } });
                         }),
                2),
            { { 3 }, { 4 } }, true },
    };
    size_t announced = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const size_t linesBefore = errorLines();
        deliverBytes(c.frame);
        // A failed or damaged detail raises the event just as a good one does, so the count rises
        // by one in each case.
        EXPECT_EQ(kit.eventCount("MATCH_COMMISSION_BACK"), ++announced);
        std::vector<std::vector<int>> commissions;
        for (const tagChouShuiInfo& h : model->getCurrentMatchCommissionList()) {
            // Opens an entry for the hand before its players are looked at, so a hand without
            // players would show as an empty vector instead of vanishing.
            commissions.emplace_back();
            for (const tagChouShuiPlayerInfo& p : h.players) {
                commissions.back().push_back(p.commission);
                EXPECT_EQ(p.playerId, 123456789012LL);
            }
        }
        EXPECT_EQ(commissions, c.commissions);
        EXPECT_EQ(errorLines() > linesBefore, c.logged);
    }
}

TEST_F(RecordDataTest, BaccaratPagesAccumulateAndMarkTheFirstRowOfEachDay)
{
    // 23:59 and 00:01 are two minutes apart but on different days, while 09:00 shares its day with
    // 00:01. The marks must therefore follow the calendar date, not the gap between rows.
    const int lateEvening = localTime(2024, 3, 10, 23, 59);
    const int pastMidnight = localTime(2024, 3, 11, 0, 1);
    const int morning = localTime(2024, 3, 11, 9, 0);
    deliver(kBaccarat, [&](QMessage& m) {
        // The first value is in tenths: -25 reads back as -2.5. The 4 is the count the model
        // reports and the 3 is the number of rows in this page, so the two may differ.
        m << -25 << 4 << 3;
        writeBaccaratRow(m, morning, 1);
        writeBaccaratRow(m, lateEvening, 2);
        writeBaccaratRow(m, pastMidnight, 3);
    });
    EXPECT_FLOAT_EQ(model->getBaijialeWinLost(), -2.5f);
    EXPECT_EQ(model->getBaiJiaLeDataCnt(), 4);
    EXPECT_EQ(*model->getBaiJiaLeTongJIList(), (std::vector<int> { lateEvening, pastMidnight, morning }));
    // A reference into the model, so the checks after the second page see its changes without
    // fetching the map again.
    const std::map<int, BaijialeTongJiDate>& rows = *model->getBaiJiaLeTongJIMap();
    EXPECT_TRUE(rows.at(lateEvening).firstOfDay);
    EXPECT_TRUE(rows.at(pastMidnight).firstOfDay);
    EXPECT_FALSE(rows.at(morning).firstOfDay);
    EXPECT_EQ(rows.at(morning).info2, "b");
    EXPECT_EQ(rows.at(morning).value3, 3);

    // A second page repeats a time: the row is replaced, the time not listed twice; a row cut
    // short is left out and logged.
    const int earlier = localTime(2024, 3, 11, 0, 0);
    deliverBytes(cutShort(peers::StandInServer::frame(kBaccarat,
                              [&](QMessage& m) {
                                  // The figure is replaced, not added up: 10 gives 1.0 and the
                                  // earlier -2.5 is gone. Rows do accumulate: three from the first
                                  // page and one new here make four.
                                  m << 10 << 4 << 3;
                                  writeBaccaratRow(m, morning, 50);
                                  writeBaccaratRow(m, earlier, 60);
                                  writeBaccaratRow(m, earlier + 1, 70);
                              }),
        1));
    EXPECT_NE(errorLog().find("rows cut short"), std::string::npos);
    EXPECT_EQ(
        *model->getBaiJiaLeTongJIList(), (std::vector<int> { lateEvening, earlier, pastMidnight, morning }));
    EXPECT_EQ(rows.at(morning).value1, 50);
    EXPECT_TRUE(rows.at(earlier).firstOfDay);
    EXPECT_FALSE(rows.at(pastMidnight).firstOfDay);
    EXPECT_FLOAT_EQ(model->getBaijialeWinLost(), 1.0f);
    // The page with a damaged row was announced too.
    EXPECT_EQ(kit.eventCount("BAIJILE_TONGJI_DATA_BACK"), 2u);

    model->clearBaijiaLeData();
    EXPECT_TRUE(model->getBaiJiaLeTongJIList()->empty());
    EXPECT_TRUE(model->getBaiJiaLeTongJIMap()->empty());
    EXPECT_EQ(model->getBaiJiaLeDataCnt(), 0);
    EXPECT_FLOAT_EQ(model->getBaijialeWinLost(), 0);

    // An empty page still answers the page.
    deliver(kBaccarat, [](QMessage& m) { m << 0 << 0 << 0; });
    // The count goes from 2 to 3 for the empty page alone, so clearing the data raised no event of
    // its own.
    EXPECT_EQ(kit.eventCount("BAIJILE_TONGJI_DATA_BACK"), 3u);
}

TEST_F(RecordDataTest, BillRepliesWithoutAResultAreLoggedAndAnnounceNothing)
{
    for (unsigned int id : { kBillList, kBillInfo }) {
        SCOPED_TRACE(id);
        const size_t linesBefore = errorLines();
        // Delivered without a writer, the body is empty and even the result cannot be read.
        deliver(id);
        EXPECT_EQ(errorLines(), linesBefore + 1);
        // The log names the message by its id in decimal, hence to_string, and each id is looked
        // for separately.
        EXPECT_NE(errorLog().find("message " + std::to_string(id) + ": no result"), std::string::npos);
    }
    EXPECT_TRUE(model->getMonthBillInfos()->empty());
    EXPECT_EQ(kit.eventCount("BILL_INFO_BACK"), 0u);
}

// A model destroyed and built again listens once: the old listeners are gone with it.
TEST_F(RecordDataTest, ABuiltAgainModelAnswersEachReplyOnce)
{
    RecordData::destroyInstance();
    // The fixture's pointer must be set again, as the old object is gone; TearDown then destroys
    // this new one.
    model = RecordData::getInstance();
    // A listener left from the first model would answer this push as well and bring the event
    // count to 2.
    deliver(kBillPush, [](QMessage& m) { writeTableBill(m, 5, { { 1, "a", 100, 20 } }); });
    EXPECT_EQ(kit.eventCount("E_ID_MATCHBILL_OK"), 1u);
    EXPECT_EQ(model->getHandledMsgIds().size(), 6u);
}

TEST_F(RecordDataTest, AnEventWithoutMessageIsLoggedAndIgnored)
{
    // Raises the reply's event by hand under the name made from its id, with null where the
    // message would be, so the handler has to check the pointer before reading.
    kit.dispatcher()->dispatchCustomEvent(
        MakeCustomEventName(static_cast<unsigned long>(kBillList)), nullptr);
    EXPECT_NE(errorLog().find("carries no message"), std::string::npos);
}

} // namespace
