// The date picker and the baccarat statistics page on the lobby: a picked date typed into
// the editing layer and confirmed, illegal dates refused silently; the statistics of today
// asked for at opening, the rows oldest first with a day header on each local day's first
// row, the figure, the grouped amounts and the result marks, one request per drag past the
// list's end while rows are left, a picked range sent as it is, the rules button; a range
// past the request's 32 bits refused; screenshots of the page and the editing layer.
#include "SettleFixture.h"

#include "Scenes/Record/BaiJiaLeStaticPage.h"
#include "Scenes/Record/DatePicker.h"
#include "base/DateUtils.h"
#include "kit/Keyboard.h"

#include "engine/ui/EditBox.h"

#include <climits>

using namespace settletest;

namespace {

struct StatRow {
    int time;
    std::string room;
    std::string table;
    std::string result;
    int code;
    int amount;
    int payoff;
};

// One statistics request as the server received it. start and end are seconds, the end being the
// start of the day after the last one picked; offset is the number of rows the page already held.
struct Range {
    int start;
    int end;
    int offset;
};

// Lets EXPECT_EQ compare single ranges and whole vectors of them.
bool operator==(const Range& a, const Range& b)
{
    return a.start == b.start && a.end == b.end && a.offset == b.offset;
}

// googletest prints a failing Range through this operator, so a mismatch shows its three numbers
// and not raw bytes. It has to stay in the namespace of Range to be found.
std::ostream& operator<<(std::ostream& out, const Range& r)
{
    return out << "{" << r.start << ", " << r.end << ", " << r.offset << "}";
}

// Local time, narrowed to the int a row carries. Only dates before January 2038 fit.
int at(int year, int month, int day, int hour, int minute)
{
    return static_cast<int>(fixture::localTime(year, month, day, hour, minute));
}

// The first second of a day as an int, with the same limit as at(). The 2040 date of the refusal
// test is therefore never passed through here.
int dayStart(int year, int month, int day)
{
    return static_cast<int>(DateUtils::DayToSeconds(year, month, day));
}

} // namespace

TEST(BaccaratStatisticsRules, ThousandsAreGroupedAndNegativesAreNot)
{
    // 999 and 1000 sit on either side of the first comma, and 1002003 shows that zeros inside a
    // group are kept. INT_MIN has no positive int counterpart, so code that negates the value
    // first would overflow on it.
    const std::vector<std::pair<int, std::string>> cases = { { 0, "0" }, { 999, "999" }, { 1000, "1,000" },
        { 1000000, "1,000,000" }, { 1234567, "1,234,567" }, { 1002003, "1,002,003" }, { -1234, "-1234" },
        { INT_MAX, "2,147,483,647" }, { INT_MIN, "-2147483648" } };
    for (const auto& [value, text] : cases) {
        SCOPED_TRACE(value);
        EXPECT_EQ(BaiJiaLeStaticPage::groupThousands(value), text);
    }
}

TEST(BaccaratStatisticsRules, AResultCodeSelectsAMainMarkAndTheExtraMarks)
{
    struct Case {
        int code;
        std::vector<int> shown;
    };
    // The positive codes run in blocks of five: (code - 1) % 5 + 1 is the main mark, and the block
    // adds none, 6, 7 or both. Code 13 gives 12 % 5 + 1 = 3 and lies in the third block, hence
    // marks 3 and 7. Zero shows nothing, while the lowest negatives show both extras without a
    // main mark.
    const std::vector<Case> cases = { { 1, { 1 } }, { 5, { 5 } }, { 7, { 2, 6 } }, { 13, { 3, 7 } },
        { 16, { 1, 6, 7 } }, { 20, { 5, 6, 7 } },
        // The server's int32 at its ends: no code wraps on the way to its marks.
        { 0, {} }, { INT_MAX, { 2, 6, 7 } }, { INT_MIN, { 6, 7 } }, { INT_MIN + 1, { 6, 7 } } };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        std::vector<int> shown;
        // All seven marks are asked for, so one shown in excess fails the case as well as a
        // missing one.
        for (int mark = 1; mark <= 7; ++mark)
            if (BaiJiaLeStaticPage::resultMarkShown(c.code, mark))
                shown.push_back(mark);
        EXPECT_EQ(shown, c.shown);
    }
}

class BaccaratStatisticsTest : public SettleTest {
protected:
    void SetUp() override
    {
        SettleTest::SetUp();
        // Set before any page opens, because opening already sends a request for today's range.
        BaiJiaLeStaticPage::setClock([] { return fixture::localTime(2026, 12, 29, 10, 0); });
    }
    void TearDown() override
    {
        // The clock is set through a static function and belongs to no single page, so the fixed
        // date has to be taken back here.
        BaiJiaLeStaticPage::setClock(nullptr);
        SettleTest::TearDown();
    }

    // Opens the page and runs half a second of frames before handing it out. Callers check the
    // result for null before using it.
    BaiJiaLeStaticPage* open()
    {
        lobby->showBaiJiaLeStaticPage();
        kit.stepSeconds(0.5f);
        return page<BaiJiaLeStaticPage>("BaiJiaLeStaticPage");
    }

    // Sends one reply and waits until the page's data event has fired. total is separate from the
    // number of rows, so a test can leave rows outstanding. A failed ASSERT in here leaves only
    // this helper, and the calling test runs on.
    void sendRows(int figure, int total, const std::vector<StatRow>& rows)
    {
        // Taken before sending: a test may call this twice, and an event from the first reply must
        // not end the second wait.
        const size_t before = kit.eventCount(events::kBaijileTongjiDataBack);
        // The write order is the message layout: figure, total, row count, then seven fields for
        // each row. A changed order would shift the values that follow.
        ASSERT_TRUE(front.send(StandInServer::frame(frontmsg::kBaccaratStatsReply, [&](QMessage& m) {
            m << figure << total << static_cast<int>(rows.size());
            for (const StatRow& r : rows)
                m << r.time << r.room << r.table << r.result << r.code << r.amount << r.payoff;
        })));
        ASSERT_TRUE(stepUntil([&] { return kit.eventCount(events::kBaijileTongjiDataBack) > before; }));
        kit.step();
    }

    // Settles the connection before reading the frames, so that a request still on its way is
    // counted. Checks that nothing was sent depend on this.
    std::vector<Range> ranges()
    {
        settle(front, SERVER_TYPE_FEP);
        std::vector<Range> out;
        for (const ReceivedFrame& frame : front.frames())
            if (frame.msgId == frontmsg::kBaccaratStatsRequest) {
                QMessage m = frame.message();
                Range r {};
                m >> r.start >> r.end >> r.offset;
                out.push_back(r);
            }
        return out;
    }

    // The editing layer a press of the picker opened on the lobby.
    DatePickerLayer* pickerLayer() const
    {
        // Null when no layer is open, which the tests use as the sign that it has closed.
        return dynamic_cast<DatePickerLayer*>(lobby->getChildByName("DatePickerLayer"));
    }

    engine::ui::EditBox* box(DatePickerLayer* layer, const char* name) const
    {
        return getUINode<engine::ui::EditBox>(layer, name);
    }
};

TEST_F(BaccaratStatisticsTest, OpeningAsksForTodayAndTheAnswerFillsTheRowsOldestFirst)
{
    BaiJiaLeStaticPage* stats = open();
    ASSERT_NE(stats, nullptr);
    EXPECT_EQ(stats->getLocalZOrder(), HomeScene::kZSubPage);
    const int today = dayStart(2026, 12, 29);
    // A single day runs from its first second to the first second of the next, 86400 later, and
    // the first request starts at offset 0.
    EXPECT_EQ(ranges(), std::vector<Range>({ { today, today + 86400, 0 } }));
    EXPECT_EQ(textOf(stats->getStartPicker(), "Text_1"), "2026/12/29");
    EXPECT_EQ(textOf(stats->getEndPicker(), "Text_1"), "2026/12/29");
    EXPECT_EQ(textOf(stats, "progress_text"), "0.0%");

    // The rows go out newest first, the reverse of the order expected on screen. The figure counts
    // tenths of a percent, so 125 reads 12.5%, and a total of 5 against 3 rows leaves two to
    // fetch.
    sendRows(125, 5,
        { { at(2026, 12, 29, 9, 5), "R2", "T9", "Banker", 7, 1000000, -1234 },
            { at(2026, 12, 28, 23, 50), "R1", "T3", "Player", 13, 999, 1000 },
            { at(2026, 12, 28, 8, 0), "R1", "T3", "Tie", 16, 50, 0 } });
    EXPECT_EQ(textOf(stats, "progress_text"), "12.5%");
    // Visible because only 3 of the 5 rows are held.
    EXPECT_TRUE(getUINode<engine::Node>(stats, "Image_20")->isVisible());
    // Day headers on the first row of each local day: 80 high, the others 38.
    const std::vector<float> heights = { 80, 38, 80 };
    for (size_t i = 0; i < heights.size(); ++i)
        EXPECT_FLOAT_EQ(
            stats->tableCellSizeForIndex(stats->getTable(), static_cast<ssize_t>(i)).height, heights[i])
            << i;
    const std::vector<engine::extension::TableViewCell*> rows = cellsTopDown(stats->getTable());
    ASSERT_EQ(rows.size(), 3u);
    struct Shown {
        bool header;
        const char* day;
        const char* time;
        const char* result;
        const char* money;
        const char* payoff;
    };
    const std::vector<Shown> expected = { { true, "2026/12/28", "08:00", "Tie", "50", "0" },
        { false, "2026/12/28", "23:50", "Player", "999", "1,000" },
        { true, "2026/12/29", "09:05", "Banker", "1,000,000", "-1234" } };
    for (size_t i = 0; i < expected.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(getUINode<engine::Node>(rows[i], "title")->isVisible(), expected[i].header);
        EXPECT_EQ(textOf(rows[i], "Text_time_title"), expected[i].day);
        EXPECT_EQ(textOf(rows[i], "Text_time"), expected[i].time);
        EXPECT_EQ(textOf(rows[i], "Text_result"), expected[i].result);
        EXPECT_EQ(textOf(rows[i], "Text_money"), expected[i].money);
        EXPECT_EQ(textOf(rows[i], "Text_pay_off"), expected[i].payoff);
    }
    // The last row carries code 7, which stands for main mark 2 with extra mark 6.
    EXPECT_TRUE(getUINode<engine::Node>(rows[2], "play_type__2")->isVisible());
    EXPECT_TRUE(getUINode<engine::Node>(rows[2], "play_type__6")->isVisible());
    EXPECT_FALSE(getUINode<engine::Node>(rows[2], "play_type__7")->isVisible());
    EXPECT_TRUE(engine::testkit::screenshot(kit, "BaccaratStatisticsPage"));

    // The rules button opens the help pop-up's first panel.
    ASSERT_TRUE(kit.tap("BaiJiaLeStaticPage/BaijialeTongji/Button_guize"));
    kit.step();
    EXPECT_EQ(lobby->getPageCalls().back().operation, "showSettleHelperPage");
    EXPECT_EQ(lobby->getPageCalls().back().arguments, "0");
}

TEST_F(BaccaratStatisticsTest, OneRequestPerDragPastTheEndWhileRowsAreLeft)
{
    BaiJiaLeStaticPage* stats = open();
    ASSERT_NE(stats, nullptr);
    // Two rows of three leave one to fetch, so a drag has something to ask for.
    sendRows(0, 3,
        { { at(2026, 12, 29, 9, 0), "R", "T", "B", 1, 1, 1 },
            { at(2026, 12, 29, 9, 1), "R", "T", "B", 1, 1, 1 } });
    const int today = dayStart(2026, 12, 29);
    engine::extension::TableView* table = stats->getTable();
    // Within its end: nothing; past it by 100: nothing; by 101: the next rows, once.
    for (float y : { 0.f, 100.f, 101.f, 150.f, 300.f })
        table->setContentOffset(engine::Vec2(0, y));
    std::vector<Range> asked = ranges();
    // The opening request and one more: the offsets 101, 150 and 300 are all past the limit, yet
    // they count as one drag.
    ASSERT_EQ(asked.size(), 2u);
    EXPECT_EQ(asked[1], (Range { today, today + 86400, 2 }));
    // Back within the end, the next drag asks again from the same offset (no answer came).
    table->setContentOffset(engine::Vec2(0, 0));
    table->setContentOffset(engine::Vec2(0, 120));
    EXPECT_EQ(ranges().size(), 3u);

    // With every row held a drag sends nothing and the marker hides.
    sendRows(0, 3, { { at(2026, 12, 29, 9, 2), "R", "T", "B", 1, 1, 1 } });
    // 2 + 1 rows now equal the total of 3.
    EXPECT_FALSE(getUINode<engine::Node>(stats, "Image_20")->isVisible());
    table->setContentOffset(engine::Vec2(0, 0));
    // 200 is well past the limit of 100, so the unchanged count comes from the full list and not
    // from too short a drag.
    table->setContentOffset(engine::Vec2(0, 200));
    EXPECT_EQ(ranges().size(), 3u);
}

TEST_F(BaccaratStatisticsTest, APickedRangeIsSentAsItIsFromTheFirstSecondOfItsDays)
{
    BaiJiaLeStaticPage* stats = open();
    ASSERT_NE(stats, nullptr);
    // Fills the list first, otherwise finding it empty after the confirmation would prove nothing.
    sendRows(0, 9, { { at(2026, 12, 29, 9, 0), "R", "T", "B", 1, 1, 1 } });
    // The end before the start goes as it is; confirming starts from an empty list.
    stats->getStartPicker()->setDate({ 2026, 12, 20 });
    stats->getEndPicker()->setDate({ 2026, 12, 10 });
    ASSERT_TRUE(kit.tap("BaiJiaLeStaticPage/BaijialeTongji/Button_confire"));
    kit.step();
    EXPECT_TRUE(RecordData::getInstance()->getBaiJiaLeTongJIList()->empty());
    // The end is the start of 11 December, nine days before the start of the range: the page
    // neither swaps nor corrects the two dates.
    EXPECT_EQ(ranges().back(), (Range { dayStart(2026, 12, 20), dayStart(2026, 12, 10) + 86400, 0 }));
    stats->getEndPicker()->setDate({ 2026, 12, 20 });
    ASSERT_TRUE(kit.tap("BaiJiaLeStaticPage/BaijialeTongji/Button_confire"));
    EXPECT_EQ(ranges().back(), (Range { dayStart(2026, 12, 20), dayStart(2026, 12, 20) + 86400, 0 }));
}

TEST_F(BaccaratStatisticsTest, ARangePastTheRequestsThirtyTwoBitsIsRefused)
{
    BaiJiaLeStaticPage* stats = open();
    ASSERT_NE(stats, nullptr);
    const size_t before = ranges().size();
    stats->getStartPicker()->setDate({ 2026, 12, 1 });
    // 1 January 2040 is about 2,209 million seconds, above the int maximum of 2,147,483,647 that
    // is reached in January 2038.
    stats->getEndPicker()->setDate({ 2040, 1, 1 });
    ASSERT_TRUE(kit.tap("BaiJiaLeStaticPage/BaijialeTongji/Button_confire"));
    kit.step();
    EXPECT_EQ(ranges().size(), before);
}

TEST_F(BaccaratStatisticsTest, TheDatePickerTakesATypedLegalDate)
{
    BaiJiaLeStaticPage* stats = open();
    ASSERT_NE(stats, nullptr);
    DatePicker* picker = stats->getStartPicker();
    std::vector<std::pair<Date, Date>> told; // (chosen, the picker's date at that moment)
    // Set before setDate below, so the single entry expected at the end also shows that setDate
    // does not call it.
    picker->dateChanged = [&](Date chosen) { told.emplace_back(chosen, picker->getDate()); };
    picker->setDate({ 2018, 12, 7 });
    ASSERT_TRUE(
        kit.tap("BaiJiaLeStaticPage/BaijialeTongji/start_date_panel/start_picker/DatePicker/Button_1"));
    kit.step();
    DatePickerLayer* layer = pickerLayer();
    ASSERT_NE(layer, nullptr);
    EXPECT_EQ(layer->getLocalZOrder(), DatePickerLayer::kLocalZOrder);
    EXPECT_EQ(box(layer, "year")->getText(), "2018");
    EXPECT_EQ(box(layer, "month")->getText(), "12");
    EXPECT_EQ(box(layer, "day")->getText(), "7");

    // Only the day typed: year and month stay.
    kit.tap(engine::testkit::TestKit::centreOf(box(layer, "day")));
    engine::testkit::Keyboard keyboard;
    // One deletion empties the field, as the day is the single digit 7.
    ASSERT_TRUE(keyboard.deleteBackward());
    ASSERT_TRUE(keyboard.type("5"));
    ASSERT_TRUE(keyboard.pressReturn());
    kit.step();
    EXPECT_TRUE(engine::testkit::screenshot(kit, "DatePickerLayer"));
    ASSERT_TRUE(kit.tap("DatePickerLayer/DatePickerLayer/Button_Yes"));
    kit.step();
    EXPECT_EQ(pickerLayer(), nullptr);
    // The label pads the day to two digits, while the edit box showed it without a zero.
    EXPECT_EQ(textOf(picker, "Text_1"), "2018/12/05");
    ASSERT_EQ(told.size(), 1u);
    EXPECT_EQ(told[0].first.day, 5);
    // The callback runs before the picker takes the new date: it is told 5 while getDate still
    // answers 7.
    EXPECT_EQ(told[0].second.day, 7);
}

TEST_F(BaccaratStatisticsTest, IllegalDatesCloseTheLayerWithoutAChange)
{
    BaiJiaLeStaticPage* stats = open();
    ASSERT_NE(stats, nullptr);
    DatePicker* picker = stats->getEndPicker();
    struct Case {
        const char* year;
        const char* month;
        const char* day;
        bool taken;
    };
    // Covers the leap rules (2000 has a 29 February, 1900 has none), a 30-day month, and month and
    // day out of range. An empty, partly numeric or oversized year is still taken when month and
    // day are legal.
    const std::vector<Case> cases = { { "2020", "2", "29", true }, { "2020", "2", "28", true },
        { "2019", "2", "29", false }, { "2000", "2", "29", true }, { "1900", "2", "29", false },
        { "2021", "4", "31", false }, { "2021", "12", "31", true }, { "2021", "13", "1", false },
        { "2021", "1", "0", false }, { "", "3", "1", true }, { " 12abc", "3", "1", true },
        { "99999999999", "3", "1", true }, { "x", "3", "x", false } };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.year) + "-" + c.month + "-" + c.day);
        // Puts back a date that no case enters, so a refused case can be told from a taken one and
        // nothing carries over from the case before.
        picker->setDate({ 2026, 1, 1 });
        picker->showDateSelectLayer(picker->getDate());
        DatePickerLayer* layer = pickerLayer();
        ASSERT_NE(layer, nullptr);
        for (const auto& [name, value] : { std::pair<const char*, const char*> { "year", c.year },
                 { "month", c.month }, { "day", c.day } }) {
            engine::ui::EditBox* field = box(layer, name);
            field->setText(value);
            // setText goes around the keyboard, so the layer's return handler is called by hand
            // for each field.
            layer->editBoxReturn(field);
        }
        // Read before the tap, since confirming removes the layer. Odd years are compared with
        // what the layer made of them, so the table needs no converted value.
        const Date edited = layer->getDate();
        ASSERT_TRUE(kit.tap("DatePickerLayer/DatePickerLayer/Button_Yes"));
        kit.step();
        EXPECT_EQ(pickerLayer(), nullptr);
        const Date shown = picker->getDate();
        if (c.taken) {
            EXPECT_EQ(shown.year, edited.year);
            EXPECT_EQ(shown.month, edited.month);
            EXPECT_EQ(shown.day, edited.day);
        } else {
            // A refused date leaves the picker at the date set at the top of the loop.
            EXPECT_EQ(shown.year, 2026);
            EXPECT_EQ(shown.month, 1);
            EXPECT_EQ(shown.day, 1);
        }
    }
}
