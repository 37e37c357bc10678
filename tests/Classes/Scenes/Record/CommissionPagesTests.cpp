// The owner's month and day commission pages on the lobby: the header and the day rows from
// the records model's commission history, the last day on top, a touched day opening the day
// page above it with its tables in time order, the empty and failed histories, a reopening
// for another month or day; screenshots of both.
#include "SettleFixture.h"

#include "Scenes/Record/DayCommissionPage.h"
#include "Scenes/Record/MonthCommissionPage.h"

#include <climits>

using namespace settletest;

namespace {

int at(int day, int hour, int minute)
{
    return static_cast<int>(fixture::localTime(2026, 12, day, hour, minute));
}

} // namespace

class CommissionPagesTest : public SettleTest { };

TEST_F(CommissionPagesTest, TheMonthShowsItsDaysLastOnTopAndATouchedDayOpensTheDayPage)
{
    sendHistory(0,
        { { 17, at(17, 14, 30), 90, 5, 10, 300 }, { 3, at(3, 20, 0), 60, 1, 2, 1234567 },
            { 28, at(28, 22, 0), 30, 10, 20, 50 }, { 17, at(17, 9, 5), 120, 2, 4, 200 },
            { 17, at(17, 22, 0), 0, 25, 50, -40 } });
    lobby->showMonthCommissionPage(2026, 12);
    auto* month = page<MonthCommissionPage>("MonthCommissionPage");
    ASSERT_NE(month, nullptr);
    EXPECT_EQ(month->getLocalZOrder(), HomeScene::kZSubPage);
    kit.stepSeconds(0.5f);

    EXPECT_EQ(textOf(month, "date_text"), formatText(uiText("record_commission_current_month"), 2026, 12));
    EXPECT_EQ(
        textOf(month, "text_month_total_match"), formatText(uiText("record_commission_total_match"), "5"));
    EXPECT_EQ(
        textOf(month, "text_month_total_chips"), formatText(uiText("record_commission_month"), "1,235,077"));

    // Rows from the top: the 28th, the 17th, the 3rd; a row's sum is written without groups.
    const std::vector<engine::extension::TableViewCell*> rows = cellsTopDown(month->getTable());
    ASSERT_EQ(rows.size(), 3u);
    struct Row {
        int day;
        const char* tables;
        const char* sum;
    };
    const std::vector<Row> expected = { { 28, "1", "50" }, { 17, "3", "460" }, { 3, "1", "1234567" } };
    for (size_t i = 0; i < expected.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(textOf(rows[i], "text_day"), formatText(uiText("record_commission_day"), expected[i].day));
        EXPECT_EQ(textOf(rows[i], "text_match_cnt"), expected[i].tables);
        EXPECT_EQ(textOf(rows[i], "text_match_cnt_0"), expected[i].sum);
    }
    EXPECT_TRUE(engine::testkit::screenshot(kit, "MonthCommissionPage"));

    kit.tap(engine::testkit::TestKit::centreOf(rows[1]));
    kit.step();
    auto* day = page<DayCommissionPage>("DayCommissionPage");
    ASSERT_NE(day, nullptr);
    EXPECT_EQ(day->getLocalZOrder(), HomeScene::kZOverSubPage);
    ASSERT_FALSE(lobby->getPageCalls().empty());
    EXPECT_EQ(lobby->getPageCalls().back().arguments, "2026 12 17");
    kit.stepSeconds(0.5f);

    EXPECT_EQ(textOf(day, "text_date"), formatText(uiText("commsion_day_date_txt"), 2026, 12, 17));
    EXPECT_EQ(textOf(day, "text_month_total_match"), formatText(uiText("commsion_day_total_match"), 3));
    EXPECT_EQ(textOf(day, "text_month_total_chips"), formatText(uiText("commsion_day_total_chips"), "460"));
    // Numbered in time order, the last table of the day on top; values as they come.
    struct Table {
        int number;
        const char* hours;
        const char* time;
        const char* blinds;
        const char* commission;
    };
    const std::vector<Table> tables = { { 3, "0.0H", "22:00", "25/50", "-40" },
        { 2, "1.5H", "14:30", "5/10", "300" }, { 1, "2.0H", "9:05", "2/4", "200" } };
    const std::vector<engine::extension::TableViewCell*> dayRows = cellsTopDown(day->getTable());
    ASSERT_EQ(dayRows.size(), tables.size());
    for (size_t i = 0; i < tables.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(textOf(dayRows[i], "text_match_index"),
            formatText(uiText("commsion_day_match_index"), tables[i].number));
        EXPECT_EQ(textOf(dayRows[i], "text_match_duation"), tables[i].hours);
        EXPECT_EQ(textOf(dayRows[i], "text_match_time"), tables[i].time);
        EXPECT_EQ(textOf(dayRows[i], "text_match_blinds"), tables[i].blinds);
        EXPECT_EQ(textOf(dayRows[i], "text_match_cnt_0"), tables[i].commission);
    }
    EXPECT_TRUE(engine::testkit::screenshot(kit, "DayCommissionPage"));

    // Back leaves the month page under it.
    kit.pressBack();
    kit.stepSeconds(0.5f);
    EXPECT_FALSE(day->isVisible());
    EXPECT_TRUE(month->isVisible());
}

TEST_F(CommissionPagesTest, TheDayPageIsASnapshotAndADayTheModelLacksShowsNoughts)
{
    sendHistory(0, { { 5, at(5, 10, 0), 60, 1, 2, 1234567 } });
    lobby->showDayCommissionPage(2026, 12, 5);
    auto* day = page<DayCommissionPage>("DayCommissionPage");
    ASSERT_NE(day, nullptr);
    kit.step();
    EXPECT_EQ(
        textOf(day, "text_month_total_chips"), formatText(uiText("commsion_day_total_chips"), "1,234,567"));
    ASSERT_EQ(cellsTopDown(day->getTable()).size(), 1u);
    EXPECT_EQ(textOf(cellsTopDown(day->getTable())[0], "text_match_cnt_0"), "1234567");

    // A later answer leaves the open page as it was.
    sendHistory(0, { { 5, at(5, 11, 0), 60, 1, 2, 7 }, { 5, at(5, 12, 0), 60, 1, 2, 8 } });
    kit.step();
    EXPECT_EQ(day->getRows().size(), 1u);
    EXPECT_EQ(cellsTopDown(day->getTable()).size(), 1u);

    // Opening another day that the model does not hold: noughts and no rows.
    lobby->showDayCommissionPage(2026, 12, 6);
    kit.step();
    EXPECT_EQ(textOf(day, "text_date"), formatText(uiText("commsion_day_date_txt"), 2026, 12, 6));
    EXPECT_EQ(textOf(day, "text_month_total_match"), "0");
    EXPECT_EQ(textOf(day, "text_month_total_chips"), "0");
    EXPECT_TRUE(cellsTopDown(day->getTable()).empty());
}

TEST_F(CommissionPagesTest, EmptyFailedAndChangedHistories)
{
    // A failed answer: the month shows noughts and no rows.
    sendHistory(7, { { 3, at(3, 10, 0), 60, 1, 2, 90 } });
    lobby->showMonthCommissionPage(2026, 11);
    auto* month = page<MonthCommissionPage>("MonthCommissionPage");
    ASSERT_NE(month, nullptr);
    kit.step();
    EXPECT_EQ(
        textOf(month, "text_month_total_match"), formatText(uiText("record_commission_total_match"), "0"));
    EXPECT_EQ(textOf(month, "text_month_total_chips"), formatText(uiText("record_commission_month"), "0"));
    EXPECT_TRUE(cellsTopDown(month->getTable()).empty());

    // Another month is drawn from what the model holds; the day callback stays wired.
    sendHistory(0, { { 3, at(3, 10, 0), 60, 1, 2, 90 }, { 9, at(9, 10, 0), 60, 1, 2, 10 } });
    lobby->showMonthCommissionPage(2027, 1);
    kit.step();
    EXPECT_EQ(month->getYear(), 2027);
    EXPECT_EQ(textOf(month, "date_text"), formatText(uiText("record_commission_current_month"), 2027, 1));
    std::vector<engine::extension::TableViewCell*> rows = cellsTopDown(month->getTable());
    ASSERT_EQ(rows.size(), 2u);

    // The history empties under the drawn rows (a new request): a touched row opens nothing.
    RecordData::getInstance()->RequestOwnerCommissionHistory(2027, 2);
    const size_t calls = lobby->getPageCalls().size();
    kit.tap(engine::testkit::TestKit::centreOf(rows[0]));
    kit.step();
    EXPECT_EQ(lobby->getPageCalls().size(), calls);
    EXPECT_EQ(page<DayCommissionPage>("DayCommissionPage"), nullptr);
    // The request is on the wire with its year and month.
    const std::vector<ReceivedFrame> asks = received(front, frontmsg::kCommissionHistoryRequest);
    ASSERT_EQ(asks.size(), 1u);
    QMessage m = asks[0].message();
    int year = 0;
    int monthNo = 0;
    m >> year >> monthNo;
    EXPECT_EQ(year, 2027);
    EXPECT_EQ(monthNo, 2);

    // With the history back, the row of the 3rd (lowest) opens the 3rd.
    sendHistory(0, { { 3, at(3, 10, 0), 60, 1, 2, 90 }, { 9, at(9, 10, 0), 60, 1, 2, 10 } });
    month->getTable()->reloadData();
    kit.step();
    rows = cellsTopDown(month->getTable());
    ASSERT_EQ(rows.size(), 2u);
    kit.tap(engine::testkit::TestKit::centreOf(rows[1]));
    kit.step();
    EXPECT_EQ(lobby->getPageCalls().back().arguments, "2027 1 3");
}

TEST_F(CommissionPagesTest, SumsAtTheEndsOfIntAreWrittenWhole)
{
    // Each history is one day's tables: the month's total and the day's total are the same sum.
    struct Case {
        const char* what;
        std::vector<int> commissions;
        const char* sum;
    };
    const Case cases[] = {
        { "INT_MAX alone", { INT_MAX }, "2,147,483,647" },
        { "INT_MIN alone", { INT_MIN }, "-2,147,483,648" },
        { "INT_MAX + 1", { INT_MAX, 1 }, "2,147,483,648" },
        { "INT_MIN - 1", { INT_MIN, -1 }, "-2,147,483,649" },
        { "INT_MAX twice", { INT_MAX, INT_MAX }, "4,294,967,294" },
    };
    lobby->showMonthCommissionPage(2026, 12);
    auto* month = page<MonthCommissionPage>("MonthCommissionPage");
    ASSERT_NE(month, nullptr);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<OwnerTable> tables;
        for (size_t i = 0; i < c.commissions.size(); ++i)
            tables.push_back({ 5, at(5, 10 + static_cast<int>(i), 0), 60, 1, 2, c.commissions[i] });
        sendHistory(0, tables);
        lobby->showMonthCommissionPage(2026, 12);
        kit.step();
        EXPECT_EQ(
            textOf(month, "text_month_total_chips"), formatText(uiText("record_commission_month"), c.sum));
        lobby->showDayCommissionPage(2026, 12, 5);
        auto* day = page<DayCommissionPage>("DayCommissionPage");
        ASSERT_NE(day, nullptr);
        kit.step();
        EXPECT_EQ(
            textOf(day, "text_month_total_chips"), formatText(uiText("commsion_day_total_chips"), c.sum));
        kit.pressBack();
        kit.stepSeconds(0.5f);
    }
}
