// The lobby model's baccarat settlement: the request's kind byte and the reply's rows and
// dates.
#include "HomeTopicFixture.h"

using namespace modeltest;

namespace {

class HomeBaccaratTest : public HomeTopicTest { };

// The kind is an int in the call but one byte on the wire: 256 is 0x100, whose low byte is 0, so
// the first frame must carry 0. The kind 1 fits and passes unchanged, with the date behind it as
// text.
TEST_F(HomeBaccaratTest, TheRequestSendsTheKindsLowByte)
{
    home->RequestBaccaratTableSettlement(256, "");
    home->RequestBaccaratTableSettlement(1, "2024-03-01");
    EXPECT_EQ(sentBody(0x102214, 0), (std::vector<Wire> { I(0), S("") }));
    EXPECT_EQ(sentBody(0x102214, 1), (std::vector<Wire> { I(1), S("2024-03-01") }));
}

TEST_F(HomeBaccaratTest, EachReplyReplacesRowsAndDates)
{
    // Each reply opens with kind 1 and the date "D" in state 1, so "D" leads the expected date
    // list even when no further dates are passed.
    auto reply = [](int rows, std::vector<std::pair<std::string, int>> dates) {
        return peers::StandInServer::frame(0x102215, [=](QMessage& m) {
            m << static_cast<unsigned char>(1) << std::string("D") << static_cast<unsigned char>(1) << rows;
            // The sums bind tighter than <<, so row 2 goes out as "12:02", 12 and 200: label,
            // hands and chips won.
            for (int i = 0; i < rows; ++i)
                m << std::string("12:0") + std::to_string(i) << 10 + i << 100 * i;
            m << static_cast<int>(dates.size());
            for (const auto& [date, state] : dates)
                m << date << static_cast<unsigned char>(state);
        });
    };
    struct Case {
        const char* what;
        peers::Bytes frame;
        std::vector<std::pair<std::string, int>> dates;
        std::vector<int> wins;
        bool logged;
    };
    // The cases run in order on one model. "three rows" expects only "D", which proves that the
    // "E" and "F" of the case before are gone. In the cut reply the state of "F" is incomplete, so
    // "F" is left out while "E" and the row stay.
    const Case cases[] = {
        { "no rows, two further dates", reply(0, { { "E", 0 }, { "F", 2 } }),
            { { "D", 1 }, { "E", 0 }, { "F", 2 } }, {}, false },
        { "three rows", reply(3, {}), { { "D", 1 } }, { 0, 100, 200 }, false },
        { "dates cut short", cutShort(reply(1, { { "E", 0 }, { "F", 2 } }), 1), { { "D", 1 }, { "E", 0 } },
            { 0 }, true },
        { "an empty body", peers::StandInServer::frame(0x102215), {}, {}, true },
    };
    size_t announced = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const size_t linesBefore = errorLines();
        deliverBytes(c.frame);
        std::vector<std::pair<std::string, int>> dates;
        for (const BaccaratSettleTime& t : home->GetBaccaratSettleTimeList())
            dates.emplace_back(t.date, t.state);
        EXPECT_EQ(dates, c.dates);
        std::vector<int> wins;
        for (const BaccaratSettleInfo& r : home->GetBaccaratSettleInfoList())
            wins.push_back(r.winChips);
        EXPECT_EQ(wins, c.wins);
        // One event is due for each reply, the cut and the empty ones included, so the expected
        // count grows on every pass.
        EXPECT_EQ(kit.eventCount("E_ID_GET_BACCARAT_SETTLEMENT"), ++announced);
        EXPECT_EQ(errorLines() > linesBefore, c.logged);
    }
    deliverBytes(reply(1, {}));
    EXPECT_EQ(home->getBaccaratSettlement().kind, 1);
    EXPECT_EQ(home->GetBaccaratSettleInfoList()[0].label, "12:00");
    EXPECT_EQ(home->GetBaccaratSettleInfoList()[0].hands, 10);
}

} // namespace
