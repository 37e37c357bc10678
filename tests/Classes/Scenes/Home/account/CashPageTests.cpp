// The cash-out pages in the lobby against the stand-in front-end server: opened from the
// personal tab's (hidden) cash-out entry, the cash information asked for and the amounts it
// allows, the form typed into through the keyboard with its checks in order, the dialling
// area, the cash-out request read back field by field and sent once until its answer, the
// answers' boxes, the records with their sum, order and states, and a record's detail page;
// screenshots of both tabs and the detail.
#include "Classes/Scenes/Home/lobby/LobbySceneFixture.h"
#include "DownloadedTexts.h"

#include "Scenes/Home/account/CashPage.h"
#include "Scenes/Home/account/UIMyPage.h"
#include "common/MsgBox.h"
#include "kit/Keyboard.h"

#include "engine/text/Label.h"
#include "engine/ui/Button.h"
#include "engine/ui/EditBox.h"
#include "engine/ui/Text.h"

#include <climits>
#include <ctime>

using namespace lobbyscene;

namespace {

// One record as the server sends it, with the fields in the order answerRecords() writes them. The
// time is in seconds since the epoch. The states used here are 1 paid, 0 under review and -1
// failed; the reason is shown for a failed one.
struct CashRecord {
    std::string orderId;
    int time;
    int value;
    int state;
    std::string account;
    std::string name;
    std::string mobile;
    std::string reason;
};

// Formats in the machine's own time zone, as the page is expected to do, so the date checks don't
// depend on where the tests run. The buffer holds 63 characters, ample for the two formats used.
std::string localDate(int seconds, const char* format)
{
    const std::time_t when = seconds;
    std::tm local {};
    localtime_r(&when, &local);
    char out[64];
    std::strftime(out, sizeof out, format, &local);
    return out;
}

} // namespace

// Plays the server's side of the cash pages. The answer helpers send a frame and then step the
// clock until the client has handled it, so a test can check the page straight after. Their
// ASSERTs end only the helper, not the test that called it.
class CashPageTest : public LobbySceneTest {
protected:
    void SetUp() override
    {
        LobbySceneTest::SetUp();
        lobby = enterLobby();
        ASSERT_NE(lobby, nullptr);
        // The answer helpers send through this connection, so no test may start before it is up.
        ASSERT_TRUE(stepUntil([&] { return front.connectionCount() > 0; }));
    }

    // Opens the page without going through the personal tab, and gives it 0.3 seconds to come into
    // place before anything is tapped.
    CashPage* open()
    {
        lobby->showCashPage();
        kit.stepSeconds(0.3);
        return lobby->getCashPage();
    }

    size_t cashInfoRequests() { return front.countOf(frontmsg::kCashInfoRequest); }

    void answerCashInfo(int countedSum, int balance)
    {
        // Counted before the frame is sent: the wait below needs one event more than there was,
        // and an earlier reply must not satisfy it.
        const size_t before = kit.eventCount(std::to_string(frontmsg::kCashInfoReply));
        ASSERT_TRUE(front.send(StandInServer::frame(
            frontmsg::kCashInfoReply, [&](QMessage& m) { m << countedSum << balance; })));
        ASSERT_TRUE(
            stepUntil([&] { return kit.eventCount(std::to_string(frontmsg::kCashInfoReply)) > before; }));
    }

    // Call this only while a cash-out is awaited. The wait ends as soon as the page awaits
    // nothing, so without a request it could return before the answer had been handled.
    void answerCashOut(int result)
    {
        ASSERT_TRUE(
            front.send(StandInServer::frame(frontmsg::kCashOutReply, [&](QMessage& m) { m << result; })));
        ASSERT_TRUE(stepUntil([&] { return !page()->isCashOutAwaited(); }));
        kit.step();
    }

    // Sends the number of records first and then the eight fields of each, in the order of
    // CashRecord; an empty list is a lone 0.
    void answerRecords(const std::vector<CashRecord>& records)
    {
        const size_t before = kit.eventCount(std::to_string(frontmsg::kCashRecordReply));
        ASSERT_TRUE(front.send(StandInServer::frame(frontmsg::kCashRecordReply, [&](QMessage& m) {
            m << static_cast<int>(records.size());
            for (const CashRecord& r : records)
                m << r.orderId << r.time << r.value << r.state << r.account << r.name << r.mobile << r.reason;
        })));
        ASSERT_TRUE(
            stepUntil([&] { return kit.eventCount(std::to_string(frontmsg::kCashRecordReply)) > before; }));
        kit.step();
    }

    CashPage* page() const { return lobby->getCashPage(); }

    std::string text(const std::string& path) const
    {
        auto* found = dynamic_cast<engine::ui::Text*>(kit.find("cash_page/" + path));
        return found ? found->getString() : std::string("<none>");
    }

    // Enters the value as a user would: the touch gives the box the keyboard, and Return ends the
    // input.
    void type(const char* box, const std::string& value)
    {
        auto* edit = kit.findAs<engine::ui::EditBox>(std::string("cash_page/") + box);
        ASSERT_NE(edit, nullptr);
        // Emptied first, so that a second call for the same box replaces the old value instead of
        // adding to it.
        edit->setText("");
        ASSERT_TRUE(kit.tap(std::string("cash_page/") + box));
        engine::testkit::Keyboard keyboard;
        ASSERT_TRUE(keyboard.type(value));
        ASSERT_TRUE(keyboard.pressReturn());
    }

    // Touches the submit button; the box it showed, or "" when none.
    std::string submit()
    {
        const size_t before = boxes.size();
        EXPECT_TRUE(kit.tap("cash_page/Button_6"));
        kit.step();
        // No new box means either that the request went out or that the touch was ignored. Callers
        // tell the two apart by the frames the server received.
        if (boxes.size() == before)
            return "";
        const std::string shown = boxes.back().text;
        // Closed here, so that the box is out of the way of the next touch.
        closeBox();
        return shown;
    }

    // Expects exactly one open box, so a box nobody reckoned with fails the test here. The half
    // second lets it close before the test goes on.
    void closeBox()
    {
        const std::vector<MsgBox*> shown = fixture::boxesOn(kit.scene());
        ASSERT_EQ(shown.size(), 1u);
        kit.tap(engine::testkit::TestKit::centreOf(shown[0]->getFirstButton()));
        kit.stepSeconds(0.5);
    }

    // Counts what the server has received so far. To show that nothing more was sent, let the
    // connection settle before reading it.
    std::string sentCashOuts() { return std::to_string(front.countOf(frontmsg::kCashOutRequest)); }

    HomeScene* lobby = nullptr;
};

TEST_F(CashPageTest, OpenedFromTheHiddenEntryItAsksForTheCashInformationAndOffersWhatTheBalanceAllows)
{
    // The personal tab keeps its cash-out entry hidden; shown, it leads here.
    ASSERT_TRUE(kit.tap("bottom_bar/tab_person"));
    kit.step();
    engine::Node* entry = kit.find("my_page/button_cash");
    ASSERT_NE(entry, nullptr);
    EXPECT_FALSE(entry->isVisible());
    // The test shows the entry itself, because a hidden one can't be reached by a touch.
    entry->setVisible(true);
    ASSERT_TRUE(kit.tap("my_page/button_cash"));
    kit.stepSeconds(0.3);
    ASSERT_NE(page(), nullptr);
    EXPECT_EQ(page()->getLocalZOrder(), HomeScene::kZSubPage);
    EXPECT_TRUE(engine::testkit::TestKit::isShown(page()));
    // Once when the request tab is built, once when the page is shown; both without a body.
    std::vector<ReceivedFrame> asked = received(front, frontmsg::kCashInfoRequest, 2);
    ASSERT_EQ(asked.size(), 2u);
    EXPECT_EQ(asked[0].message().length, 4u) << "an empty body";
    EXPECT_EQ(kit.find("cash_page/cash_record_layer")->isVisible(), false);
    EXPECT_FALSE(page()->getAmountButton(0)->isEnabled()) << "nothing is available before the answer";

    struct Case {
        int balance;
        int available;
    };
    // One more amount is offered per 100000 of balance: 350000 gives 3 and 99999 gives none.
    // 600000 would give 6 but stops at the five buttons there are, and a negative balance gives 0.
    const Case cases[]
        = { { 99999, 0 }, { 100000, 1 }, { 350000, 3 }, { 600000, 5 }, { 2000000000, 5 }, { -5, 0 } };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.balance);
        answerCashInfo(120, c.balance);
        EXPECT_EQ(text("Text_8"), std::to_string(c.balance)) << "shown unchanged";
        EXPECT_EQ(page()->getAvailableAmounts(), c.available);
        EXPECT_EQ(page()->getCountedSum(), 120);
        for (int i = 0; i < CashPage::kAmounts; ++i) {
            engine::ui::Button* button = page()->getAmountButton(i);
            EXPECT_EQ(button->isEnabled(), i < c.available) << i;
            // The name of the disabled picture is checked on enabled buttons too: until an amount
            // is chosen, all of them keep the "_2" look.
            EXPECT_EQ(button->getDisabledFile(), "ti_icon_m" + std::to_string((i + 1) * 100) + "_2.png");
        }
    }

    // A chosen amount shows its chosen look; another replaces it; an answer clears the choice.
    answerCashInfo(0, 350000);
    ASSERT_TRUE(kit.tap("cash_page/Button_2"));
    // The selection counts from 1 and the buttons from 0, so amount 2 is getAmountButton(1), the
    // 200 one.
    EXPECT_EQ(page()->getSelectedAmount(), 2);
    EXPECT_EQ(page()->getAmountButton(1)->getDisabledFile(), "ti_icon_m200_0.png");
    // The chosen button is itself disabled and shows its choice through the disabled picture, "_0"
    // instead of "_2". Choosing another has to restore both the picture and the enabled state, as
    // checked next.
    EXPECT_FALSE(page()->getAmountButton(1)->isEnabled());
    ASSERT_TRUE(kit.tap("cash_page/Button_3"));
    EXPECT_EQ(page()->getSelectedAmount(), 3);
    EXPECT_EQ(page()->getAmountButton(1)->getDisabledFile(), "ti_icon_m200_2.png");
    EXPECT_TRUE(page()->getAmountButton(1)->isEnabled());
    EXPECT_FALSE(page()->getAmountButton(3)->isEnabled()) << "past the available ones";
    EXPECT_TRUE(engine::testkit::screenshot(kit, "CashPageRequest"));
    answerCashInfo(0, 350000);
    // -1 stands for no choice, so after any complete information answer an amount has to be picked
    // again.
    EXPECT_EQ(page()->getSelectedAmount(), -1);

    // A cut-short answer changes nothing.
    const size_t answers = kit.eventCount(std::to_string(frontmsg::kCashInfoReply));
    // Only the counted sum is in this frame; the balance is missing. The page has to read both
    // values before it takes over either.
    ASSERT_TRUE(front.send(StandInServer::frame(frontmsg::kCashInfoReply, [](QMessage& m) { m << 7; })));
    ASSERT_TRUE(
        stepUntil([&] { return kit.eventCount(std::to_string(frontmsg::kCashInfoReply)) > answers; }));
    EXPECT_EQ(text("Text_8"), "350000");
    EXPECT_EQ(page()->getAvailableAmounts(), 3);
}

// Fills the form one field at a time, so that each touch fails at the next check: amount, account,
// name, mobile present, mobile length, daily limit. Then it follows the accepted request through
// its answer, and a second one through a refusal.
TEST_F(CashPageTest, TheFormIsCheckedInOrderAndACashOutGoesOutOnceUntilItsAnswer)
{
    ASSERT_NE(open(), nullptr);
    // 300 is already counted for today and the balance offers all five amounts, so only the daily
    // limit of 500 can stop a choice.
    answerCashInfo(300, 600000);
    EXPECT_EQ(kit.findAs<engine::Label>("cash_page/cash_area_code")->getString(), "+86");

    // Nothing chosen, every box empty: only the first check speaks.
    EXPECT_EQ(submit(), "请选择提现金额");
    ASSERT_TRUE(kit.tap("cash_page/Button_2"));
    EXPECT_EQ(submit(), "收款账号不能为空");
    type("cash_account_box", "6222 0000 1111");
    EXPECT_EQ(submit(), "收款人姓名不能为空");
    type("cash_name_box", "王小明");
    EXPECT_EQ(submit(), "手机号不能为空");
    type("cash_mobile_box", "1380013800");
    EXPECT_EQ(submit(), "手机号位数不正确") << "ten digits for an area of eleven";
    type("cash_mobile_box", "13800138000");
    ASSERT_TRUE(kit.tap("cash_page/Button_3"));
    // The limit is checked last: the form is complete by now, and only the amount is too high.
    EXPECT_EQ(submit(), "已超出今日提现额度") << "300 counted and 300 more pass 500";
    EXPECT_EQ(sentCashOuts(), "0");

    // 300 counted and 200 more make exactly 500: sent.
    ASSERT_TRUE(kit.tap("cash_page/Button_2"));
    EXPECT_EQ(submit(), "");
    std::vector<ReceivedFrame> sent = received(front, frontmsg::kCashOutRequest);
    ASSERT_EQ(sent.size(), 1u);
    QMessage request = sent[0].message();
    std::string account, name, mobile;
    int amount = 0;
    // The body is read back in sending order: account, name, mobile, amount. The mobile number
    // carries the area's code in front, without its plus sign.
    request >> account >> name >> mobile >> amount;
    EXPECT_EQ(account, "6222 0000 1111");
    EXPECT_EQ(name, "王小明");
    EXPECT_EQ(mobile, "8613800138000");
    EXPECT_EQ(amount, 200);
    EXPECT_TRUE(page()->isCashOutAwaited());

    // A second touch before the answer asks for nothing more.
    EXPECT_EQ(submit(), "");
    // Settled before counting, as a second frame might otherwise still be on its way and the count
    // of 1 would prove nothing.
    settle(front, SERVER_TYPE_FEP);
    EXPECT_EQ(sentCashOuts(), "1");
    EXPECT_TRUE(kit.console().contains("a cash-out awaits its answer"));

    // Accepted: its box, the cash information asked again, the form as typed.
    size_t infos = cashInfoRequests();
    answerCashOut(0);
    ASSERT_FALSE(boxes.empty());
    EXPECT_EQ(boxes.back().text, "提现申请已提交");
    EXPECT_EQ(boxes.back().firstButton, "确定");
    closeBox();
    EXPECT_EQ(received(front, frontmsg::kCashInfoRequest, infos + 1).size(), infos + 1);
    EXPECT_EQ(kit.findAs<engine::ui::EditBox>("cash_page/cash_name_box")->getText(), "王小明");

    // The choice survives until the next information answer: the touch sends again.
    EXPECT_EQ(submit(), "");
    EXPECT_EQ(received(front, frontmsg::kCashOutRequest, 2).size(), 2u);
    infos = cashInfoRequests();
    // A result other than 0 brings the failure box, but it releases the form and asks for the
    // information again just as success does.
    answerCashOut(5);
    EXPECT_EQ(boxes.back().text, "Cash Failed");
    EXPECT_EQ(boxes.back().firstButton, "OK");
    closeBox();
    EXPECT_EQ(received(front, frontmsg::kCashInfoRequest, infos + 1).size(), infos + 1);
    EXPECT_FALSE(page()->isCashOutAwaited());
}

// A request that gets no answer must not block the form for good. Both ways out, the time-out and
// a lost connection, have to end the wait, show one box with their own text and let the next touch
// send again.
TEST_F(CashPageTest, ACashOutWhoseAnswerNeverComesIsReleasedWithABox)
{
    ASSERT_NE(open(), nullptr);
    answerCashInfo(0, 600000);
    ASSERT_TRUE(kit.tap("cash_page/Button_2"));
    type("cash_account_box", "6222 0000 1111");
    type("cash_name_box", "王小明");
    type("cash_mobile_box", "13800138000");
    struct Case {
        const char* what;
        bool drop; // the connection drops; else the time-out passes
        const char* textId;
    };
    const Case cases[] = {
        { "no answer within the time-out", false, AnswerLock::kTimeOutText },
        { "the connection drops meanwhile", true, AnswerLock::kLostText },
    };
    // Grows by one per case: if a case left the form locked, the next touch would send nothing and
    // the wait for one more frame would fail.
    size_t sent = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // After a drop the client has to be connected again, with no overlay left on the screen,
        // before the button can be touched.
        ASSERT_TRUE(stepUntil([&] { return front.connectionCount() > 0 && !overlayShown(); }));
        // Nothing is typed or chosen again between the cases, so this also shows that form and
        // choice outlive a failed request.
        EXPECT_EQ(submit(), "");
        ASSERT_EQ(received(front, frontmsg::kCashOutRequest, ++sent).size(), sent);
        ASSERT_TRUE(page()->isCashOutAwaited());
        const size_t shown = boxes.size();
        if (c.drop) {
            front.dropNewest();
            ASSERT_TRUE(stepUntil([&] { return !page()->isCashOutAwaited(); }));
        } else {
            // Checked on both sides of the limit: still waiting one second before it, released 0.1
            // seconds after it.
            kit.stepSeconds(AnswerLock::kTimeOutSeconds - 1);
            EXPECT_TRUE(page()->isCashOutAwaited()) << "still waiting";
            kit.stepSeconds(1.1);
            EXPECT_FALSE(page()->isCashOutAwaited());
        }
        // Exactly one box more: the release must be reported, but not twice.
        ASSERT_EQ(boxes.size(), shown + 1);
        EXPECT_EQ(boxes.back().text, TextTable::getInstance()->getTextByID(c.textId));
        closeBox();
    }
    // The next touch asks again.
    ASSERT_TRUE(stepUntil([&] { return front.connectionCount() > 0 && !overlayShown(); }));
    EXPECT_EQ(submit(), "");
    EXPECT_EQ(received(front, frontmsg::kCashOutRequest, sent + 1).size(), sent + 1);
}

// Chooses 100 on top of extreme counted sums. In plain int, 2147483600 + 100 would not fit and
// could turn negative, which would pass the limit; 500 - INT_MIN would not fit either. The check
// has to hold at both ends.
TEST_F(CashPageTest, TheDailyLimitHoldsForCountedSumsAtTheEndsOfInt)
{
    struct Case {
        const char* what;
        int counted;
        bool sent;
    };
    const Case cases[] = {
        { "INT_MAX", INT_MAX, false },
        { "INT_MAX - 99: 100 more make INT_MAX", INT_MAX - 99, false },
        { "100 more pass INT_MAX", INT_MAX - 50, false },
        { "the probe's 2147483600", 2147483600, false },
        { "400 and 100 make the limit", 400, true },
        { "INT_MIN", INT_MIN, true },
    };
    ASSERT_NE(open(), nullptr);
    answerCashInfo(0, 600000);
    type("cash_account_box", "6222 0000 1111");
    type("cash_name_box", "王小明");
    type("cash_mobile_box", "13800138000");
    size_t sent = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Sets the counted sum for this case and also clears the choice, which is why the amount
        // is tapped anew each time.
        answerCashInfo(c.counted, 600000);
        ASSERT_TRUE(kit.tap("cash_page/Button_1"));
        EXPECT_EQ(submit(), c.sent ? "" : "已超出今日提现额度");
        settle(front, SERVER_TYPE_FEP);
        if (c.sent) {
            ++sent;
            // The request has to be answered before the next case, or that case's touch would be
            // ignored as a second one.
            answerCashOut(0);
            closeBox();
        }
        // The running total covers the refused cases too: it must not have moved when the limit
        // box appeared.
        EXPECT_EQ(sentCashOuts(), std::to_string(sent));
    }
}

TEST_F(CashPageTest, AnotherDiallingAreaChangesTheLengthCheckedAndTheCodeSent)
{
    ASSERT_NE(open(), nullptr);
    // A balance of 100000 offers just the first amount, which is the one chosen below.
    answerCashInfo(0, 100000);
    engine::Node* chooser = kit.find("cash_page/cash_area_chooser");
    ASSERT_NE(chooser, nullptr);
    EXPECT_FALSE(chooser->isVisible());
    ASSERT_TRUE(kit.tap("cash_page/cash_area_button"));
    EXPECT_TRUE(chooser->isVisible());
    // The open chooser hangs from the top of its own button, over the area's name; the check
    // only probes, so the chooser, which a touch outside it closes, stays open for it.
    EXPECT_TRUE(engine::testkit::screenshot(
        kit, "CashPageAreas", { { "cash_area_button", "the open area chooser lies over its own button" } }));
    EXPECT_TRUE(chooser->isVisible());
    // The areas are numbered from 0, so area_1 is the second in the chooser. Choosing it closes
    // the chooser and replaces both the code and the name on the form.
    ASSERT_TRUE(kit.tap("cash_page/cash_area_chooser/area_1"));
    kit.step();
    EXPECT_FALSE(chooser->isVisible());
    EXPECT_EQ(kit.findAs<engine::Label>("cash_page/cash_area_code")->getString(), "+852");
    EXPECT_EQ(kit.findAs<engine::Label>("cash_page/cash_area_name")->getString(),
        TextTable::getInstance()->getTextByID("AREA_HONGKONG"));

    ASSERT_TRUE(kit.tap("cash_page/Button_1"));
    type("cash_account_box", "HK-1");
    type("cash_name_box", "Chan");
    type("cash_mobile_box", "13800138000");
    // The same number would pass under +86, so the length must be taken from the chosen area and
    // not be fixed.
    EXPECT_EQ(submit(), "手机号位数不正确") << "eleven digits for an area of eight";
    type("cash_mobile_box", "91234567");
    EXPECT_EQ(submit(), "");
    std::vector<ReceivedFrame> sent = received(front, frontmsg::kCashOutRequest);
    ASSERT_EQ(sent.size(), 1u);
    QMessage request = sent[0].message();
    std::string account, name, mobile;
    int amount = 0;
    request >> account >> name >> mobile >> amount;
    // 852 followed by the eight digits typed, again without the plus sign.
    EXPECT_EQ(mobile, "85291234567");
    EXPECT_EQ(amount, 100);
}

// The paid sum is added up from int values but can leave the range of int in both directions, so
// the expected totals are given as text.
TEST_F(CashPageTest, ThePaidSumOfValuesAtTheEndsOfIntIsWrittenWhole)
{
    struct Case {
        const char* what;
        std::vector<int> paid;
        const char* sum;
    };
    const Case cases[] = {
        { "INT_MAX", { INT_MAX }, "2147483647" },
        { "INT_MAX + 1", { INT_MAX, 1 }, "2147483648" },
        { "two of 1,500,000,000", { 1500000000, 1500000000 }, "3000000000" },
        { "INT_MIN", { INT_MIN }, "-2147483648" },
        { "INT_MIN - 1", { INT_MIN, -1 }, "-2147483649" },
    };
    ASSERT_NE(open(), nullptr);
    ASSERT_TRUE(kit.tap("cash_page/cash_tab_record"));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<CashRecord> records;
        for (int value : c.paid)
            records.push_back({ "P", 1700000000, value, 1, "6222", "Ann", "8613800138000", "" });
        // One refused record besides: only the paid ones count.
        records.push_back({ "R", 1700000000, INT_MAX, -1, "6222", "Ann", "8613800138000", "" });
        // An answer replaces the list. Were it added to the old one, the second case would show
        // 4294967295 instead of 2147483648.
        answerRecords(records);
        EXPECT_EQ(text("Text_5"), std::string("已成功提现：") + c.sum);
    }
}

// Follows the records from the answer to the screen: order, paid sum, the look of the rows, then
// the detail page opened from a row, an empty answer and the way back to the request tab.
TEST_F(CashPageTest, TheRecordsAreListedNewestFirstWithThePaidSumAndOpenTheirDetail)
{
    ASSERT_NE(open(), nullptr);
    ASSERT_TRUE(kit.tap("cash_page/cash_tab_record"));
    std::vector<ReceivedFrame> asked = received(front, frontmsg::kCashRecordRequest);
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked[0].message().length, 4u) << "an empty body";
    EXPECT_TRUE(kit.find("cash_page/cash_record_layer")->isVisible());
    EXPECT_FALSE(kit.find("cash_page/cash_oper_layer")->isVisible());
    // The open tab's own button is disabled and the other enabled, which also shows which tab is
    // active.
    EXPECT_FALSE(kit.findAs<engine::ui::Button>("cash_page/cash_tab_record")->isEnabled());
    EXPECT_TRUE(kit.findAs<engine::ui::Button>("cash_page/cash_tab_oper")->isEnabled());

    const int t0 = 1700000000;
    // Sent out of time order on purpose. Sorted by falling time, the offsets 3000, 2000, 1000, 500
    // and 100 give A-2, A-3, A-1, A-4, A-5.
    answerRecords({
        { "A-1", t0 + 1000, 100, 1, "6222", "Ann", "8613800138000", "" },
        { "A-2", t0 + 3000, 200, 0, "6223", "Ann", "8613800138001", "" },
        { "A-3", t0 + 2000, 300, 1, "6224", "Ann", "8613800138002", "" },
        { "A-4", t0 + 500, 400, -1, "6225", "Ann", "8613800138003", "账号有误" },
        { "A-5", t0 + 100, 500, 7, "6226", "Ann", "8613800138004", "" },
    });
    ASSERT_EQ(page()->getRecords().size(), 5u);
    EXPECT_EQ(text("Text_5"), "已成功提现：400") << "the paid ones: 100 + 300";
    const char* order[] = { "A-2", "A-3", "A-1", "A-4", "A-5" };
    for (size_t i = 0; i < 5; ++i)
        EXPECT_EQ(page()->getRecords()[i].orderId, order[i]) << i;

    struct RowCase {
        const char* order;
        const char* state;
        engine::Color4B colour;
    };
    const RowCase rows[] = {
        { "订单号：A-2", "审核中", { 206, 206, 206, 255 } },
        { "订单号：A-3", "已到账", { 192, 163, 117, 255 } },
        { "订单号：A-1", "已到账", { 192, 163, 117, 255 } },
        { "订单号：A-4", "失败", { 153, 153, 153, 255 } },
    };
    // Only the four known states are in this table; the fifth row, with state 7, is checked on its
    // own below.
    for (size_t i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        engine::Node* cell = page()->getRecordList()->cellAtIndex(static_cast<ssize_t>(i));
        ASSERT_NE(cell, nullptr);
        auto* row = cell->getChildByName("Image_3");
        ASSERT_NE(row, nullptr);
        EXPECT_TRUE(row->isVisible());
        EXPECT_EQ(dynamic_cast<engine::ui::Text*>(row->getChildByName("Text_1"))->getString(), rows[i].order);
        auto* state = dynamic_cast<engine::ui::Text*>(row->getChildByName("Text_4"));
        EXPECT_EQ(state->getString(), rows[i].state);
        EXPECT_EQ(state->getTextColor(), rows[i].colour);
    }
    engine::Node* first = page()->getRecordList()->cellAtIndex(0)->getChildByName("Image_3");
    // The row shows just the day; the detail page below gives the same kind of time with dashes,
    // hours and minutes.
    EXPECT_EQ(dynamic_cast<engine::ui::Text*>(first->getChildByName("Text_2"))->getString(),
        localDate(t0 + 3000, "%Y.%m.%d"));
    EXPECT_EQ(dynamic_cast<engine::ui::Text*>(first->getChildByName("Text_3"))->getString(), "金额：200");
    // A state the page does not know keeps the template's text.
    engine::Node* fifth = page()->getRecordList()->cellAtIndex(4);
    ASSERT_NE(fifth, nullptr);
    auto* unknown
        = dynamic_cast<engine::ui::Text*>(fifth->getChildByName("Image_3")->getChildByName("Text_4"));
    EXPECT_EQ(unknown->getString(), "");
    EXPECT_TRUE(engine::testkit::screenshot(kit, "CashPageRecords"));

    // The failed one's detail, then the waiting one's on the same page.
    ASSERT_TRUE(page()->getRecordList()->cellAtIndex(3));
    // Row 3 of the sorted list is A-4, the failed record, although it was also fourth in the
    // answer. Rows and details go by the sorted place.
    kit.tap(engine::testkit::TestKit::centreOf(
        page()->getRecordList()->cellAtIndex(3)->getChildByName("Image_3")));
    kit.stepSeconds(0.3);
    CashDetailPage* detail = page()->getDetailPage();
    ASSERT_NE(detail, nullptr);
    EXPECT_EQ(detail->getLocalZOrder(), 256);
    EXPECT_TRUE(engine::testkit::TestKit::isShown(detail));
    auto detailText = [&](const char* name) {
        return kit.findAs<engine::ui::Text>(std::string("cash_detail_page/") + name)->getString();
    };
    EXPECT_EQ(detailText("Text_1"), "订单号：A-4");
    EXPECT_EQ(detailText("Text_2"), "失败");
    // The reason the server sent is added to the failure text; the other states have texts without
    // one.
    EXPECT_EQ(detailText("Text_8"), "提现失败：账号有误");
    EXPECT_EQ(detailText("Text_3"), "申请时间：" + localDate(t0 + 500, "%Y-%m-%d %H:%M"));
    EXPECT_EQ(detailText("Text_4"), "提现金额：400");
    EXPECT_EQ(detailText("Text_5"), "收款账号：6225");
    EXPECT_EQ(detailText("Text_6"), "收款人：Ann");
    EXPECT_EQ(detailText("Text_7"), "手机号：8613800138003");
    EXPECT_TRUE(engine::testkit::screenshot(kit, "CashDetailPage"));
    kit.pressBack();
    kit.stepSeconds(0.3);
    EXPECT_FALSE(detail->isVisible());
    EXPECT_TRUE(page()->isVisible()) << "the back key hides the detail only";

    // Index 0 is A-2, still under review. The page is reused, so each text has to be written anew:
    // a left-over failure reason would show in Text_8.
    page()->showRecordDetail(0);
    EXPECT_EQ(page()->getDetailPage(), detail) << "one detail page for every row";
    EXPECT_EQ(detailText("Text_2"), "审核中");
    EXPECT_EQ(detailText("Text_8"), "您的提现申请正在审核，请耐心等待");
    kit.stepSeconds(0.2); // slid in
    ASSERT_TRUE(kit.tap("cash_detail_page/btn_back"));
    kit.stepSeconds(0.3);
    EXPECT_FALSE(detail->isVisible());

    // An empty answer empties the list; the sum shows 0.
    answerRecords({});
    EXPECT_TRUE(page()->getRecords().empty());
    EXPECT_EQ(page()->getRecordList()->cellAtIndex(0), nullptr);
    EXPECT_EQ(text("Text_5"), "已成功提现：0");

    // Back to the request tab: the information is asked for again.
    const size_t infos = cashInfoRequests();
    ASSERT_TRUE(kit.tap("cash_page/cash_tab_oper"));
    EXPECT_EQ(received(front, frontmsg::kCashInfoRequest, infos + 1).size(), infos + 1);
    EXPECT_TRUE(kit.find("cash_page/cash_oper_layer")->isVisible());
}

// Texts can be replaced by downloaded ones, whose placeholders may not match the values the page
// passes. Such a text must appear exactly as written, with nothing filled in, while those that
// match go on being formatted.
TEST_F(CashPageTest, DownloadedTextsThatDoNotFitTheirValuesShowAsWritten)
{
    // Each text misses its value in another way: %n prints nothing but makes printf store a count
    // through a pointer, %d stands where the order number is text, and %d%d asks for two numbers
    // where there is one. Installed before the page opens, so that the page is built with them.
    ASSERT_TRUE(downloadedtexts::install(kit.writablePath(),
        { { "CASH_SUC_SUM", "%s%n已成功提现" }, { "CASH_ORDERID_F", "订单%d" }, { "CASH_VALUE_F", "%d%d" },
            { "CASH_DETAIL_TIME_F", "%s" }, { "CASH_DETAIL_DESC_FAILED", "失败：%d" } }));
    ASSERT_NE(open(), nullptr);
    ASSERT_TRUE(kit.tap("cash_page/cash_tab_record"));
    ASSERT_EQ(received(front, frontmsg::kCashRecordRequest).size(), 1u);
    // The state is -1, so the detail page uses the failure text. The reason consists of
    // placeholders itself, and they must not be taken for a format.
    answerRecords({ { "A-9", 1700000000, 300, -1, "6222", "Ann", "8613800138000", "%s%s%s" } });
    EXPECT_EQ(text("Text_5"), "%s%n已成功提现");
    engine::Node* row = page()->getRecordList()->cellAtIndex(0)->getChildByName("Image_3");
    EXPECT_EQ(dynamic_cast<engine::ui::Text*>(row->getChildByName("Text_1"))->getString(), "订单%d");
    EXPECT_EQ(dynamic_cast<engine::ui::Text*>(row->getChildByName("Text_3"))->getString(), "%d%d");
    page()->showRecordDetail(0);
    auto detailText = [&](const char* name) {
        return kit.findAs<engine::ui::Text>(std::string("cash_detail_page/") + name)->getString();
    };
    EXPECT_EQ(detailText("Text_3"), "%s");
    EXPECT_EQ(detailText("Text_8"), "失败：%d") << "a text where the format takes a number";
    EXPECT_EQ(detailText("Text_7"), "手机号：8613800138000") << "the texts that fit still format";
}
