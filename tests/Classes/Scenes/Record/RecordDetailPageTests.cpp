// The bill of one finished table, opened from the lobby as a row of the game records opens
// it: the request read back from the stand-in front-end server, the answer drawn (header,
// titled players, commission, rows), the owner's commission button, the page taking only
// its own bill, a refused bill taking the overlay down, and the titles as a table.
#include "RecordPagesFixture.h"

#include "Scenes/Record/RecordDetailPage.h"
#include "base/TextFormat.h"
#include "common/TextTable.h"
#include "kit/Screenshot.h"

using namespace recordtest;

namespace {

constexpr long long kBigBill = 0x100000005LL; // past 32 bits: the wire carries 5

BillPlayer player(unsigned int id, const std::string& name, int bringIn, int win, int cost = 0)
{
    return { id, name, 2000 + id, bringIn, win, cost };
}

Bill ownersBill()
{
    Bill bill;
    bill.id = kBigBill;
    bill.kind = 3;
    bill.creator = "Ann";
    bill.creatorId = kSelfId;
    bill.time = fixture::localTime(2026, 3, 7, 9, 5);
    bill.minutes = 90;
    bill.smallBlind = 5;
    bill.bigBlind = 10;
    bill.hands = 42;
    bill.bringIn = 6000;
    bill.commission = 1234567;
    bill.players = { player(2002, "Bo", 1000, -800, 12), player(kSelfId, "Ann", 3000, 500, 30),
        player(2003, "Cy", 2000, 300, 20) };
    return bill;
}

class RecordDetailPageTest : public RecordPageTest {
protected:
    RecordDetailPage* page(HomeScene* lobby) const
    {
        return dynamic_cast<RecordDetailPage*>(lobby->getChildByName("RecordDetailPage"));
    }
    std::vector<std::string> rowTexts(RecordDetailPage* bill, const char* name) const
    {
        std::vector<std::string> texts;
        for (ssize_t i = 0; i < bill->numberOfCellsInTableView(bill->getList()); ++i) {
            engine::Node* cell = bill->getList()->cellAtIndex(i);
            texts.push_back(cell ? text(cell, name) : "<no cell>");
        }
        return texts;
    }
};

TEST_F(RecordDetailPageTest, TheOwnersBillAskedForByIdFromTheLobby)
{
    front.answer(frontmsg::kBillInfoRequest, billReply(ownersBill()));
    HomeScene* lobby = enterLobby();
    ASSERT_NE(lobby, nullptr);
    lobby->showRecordDetailPage(kBigBill);
    RecordDetailPage* bill = page(lobby);
    ASSERT_NE(bill, nullptr);
    EXPECT_EQ(bill->getLocalZOrder(), HomeScene::kZSubPage);
    EXPECT_TRUE(bill->isVisible());
    EXPECT_EQ(screen.back(), "overlay");

    const std::vector<ReceivedFrame> asks = received(front, frontmsg::kBillInfoRequest);
    ASSERT_EQ(asks.size(), 1u);
    QMessage ask = asks[0].message();
    int wireId = 0;
    ask >> wireId;
    EXPECT_EQ(wireId, 5);
    ASSERT_TRUE(stepUntil([&] { return bill->getBill().billId == kBigBill; }));
    EXPECT_EQ(screen.back(), "hide overlay");
    kit.stepSeconds(0.5);

    TextTable* texts = TextTable::getInstance();
    EXPECT_EQ(text(bill, "username"), "Ann");
    EXPECT_EQ(dynamic_cast<engine::ui::ImageView*>(kit.find(bill, "user_icon"))->getFile(),
        "homeGame/icon_club.png");
    EXPECT_EQ(text(bill, "timenum"), "03/07  09:05");
    EXPECT_EQ(text(bill, "Text_4"), "1.5H");
    EXPECT_EQ(text(bill, "mangzhunum"), "5/10");
    EXPECT_EQ(text(bill, "totalhandnum"), "42");
    EXPECT_EQ(text(bill, "totalbringinnum"), "6000");
    EXPECT_EQ(text(bill, "mvpnama"), "Ann");
    EXPECT_EQ(text(bill, "tuhaoname"), "Ann");
    EXPECT_EQ(text(bill, "bigfishname"), "Bo");
    EXPECT_TRUE(shows(bill, "mvp_avatar"));
    EXPECT_EQ(text(bill, "match_onwer_commission"),
        formatText(texts->getTextByID("bill_detial_owner_commission_txt"), "1,234,567"));
    EXPECT_NE(text(bill, "match_onwer_commission").find("1,234,567"), std::string::npos);

    // The owner: the commission button and the shorter list; rows by win, the own row marked.
    EXPECT_TRUE(shows(bill, "button_commission"));
    EXPECT_EQ(bill->getList()->getViewSize(), engine::Size(720, 520));
    EXPECT_EQ(rowTexts(bill, "player_name_text"), (std::vector<std::string> { "Ann", "Cy", "Bo" }));
    EXPECT_EQ(rowTexts(bill, "win_bet2"), (std::vector<std::string> { "+500", "+300", "-800" }));
    EXPECT_EQ(
        rowTexts(bill, "bring_in")[2], formatText(texts->getTextByID("bill_detial_page_bring_in"), 1000));
    EXPECT_EQ(rowTexts(bill, "service_cost_title")[1], "(" + texts->getTextByID("^bill_t_severcost") + "20)");
    engine::Node* own = bill->getList()->cellAtIndex(0);
    engine::Node* other = bill->getList()->cellAtIndex(2);
    ASSERT_TRUE(own && other);
    EXPECT_TRUE(shows(own, "cell_bg_2"));
    EXPECT_FALSE(shows(own, "cell_bg_1"));
    EXPECT_TRUE(shows(other, "cell_bg_1"));
    EXPECT_EQ(dynamic_cast<engine::ui::Text*>(kit.find(own, "win_bet2"))->getTextColor(),
        engine::Color4B(253, 65, 66, 255));
    EXPECT_EQ(dynamic_cast<engine::ui::Text*>(kit.find(other, "win_bet2"))->getTextColor(),
        engine::Color4B(66, 255, 0, 255));
    EXPECT_TRUE(engine::testkit::screenshot(kit, "RecordDetailPage"));

    // The back key hides the page; showing it again asks again.
    kit.pressBack();
    kit.stepSeconds(0.5);
    EXPECT_FALSE(bill->isVisible());
    lobby->showRecordDetailPage(kBigBill);
    ASSERT_TRUE(stepUntil([&] { return front.countOf(frontmsg::kBillInfoRequest) == 2; }));
    ASSERT_TRUE(stepUntil([&] { return bill->getBill().billId == kBigBill; }));
    kit.stepSeconds(0.5);

    // The commission button opens the table's commission page with the low 32 bits.
    ASSERT_TRUE(kit.tap("RecordDetailPage/button_commission"));
    EXPECT_EQ(pageCalls(lobby, "showMatchCommissionPage"), std::vector<std::string> { "5" });

    // Hidden (by its back key, once the page above has gone), a second bill reuses it.
    bill->hide();
    kit.stepSeconds(0.5);
    EXPECT_FALSE(bill->isVisible());
    lobby->showRecordDetailPage(9);
    EXPECT_EQ(page(lobby), bill);
    EXPECT_TRUE(bill->isVisible());
    EXPECT_EQ(bill->getBill().billId, 0);
    EXPECT_EQ(text(bill, "mvpnama"), "");
}

TEST_F(RecordDetailPageTest, OnlyItsOwnBillIsShownAndARefusalTakesTheOverlayDown)
{
    HomeScene* lobby = enterLobby();
    ASSERT_NE(lobby, nullptr);
    lobby->showRecordDetailPage(7);
    RecordDetailPage* bill = page(lobby);
    ASSERT_NE(bill, nullptr);
    ASSERT_EQ(received(front, frontmsg::kBillInfoRequest).size(), 1u);

    // Another page's bill (the table commission page asks for bills too) leaves this one.
    Bill other = ownersBill();
    other.id = 8;
    ASSERT_TRUE(front.send(billReply(other)));
    settle(front, SERVER_TYPE_FEP);
    kit.step(5);
    EXPECT_EQ(bill->getBill().billId, 0);
    EXPECT_EQ(text(bill, "username"), "");
    EXPECT_EQ(screen.back(), "overlay");

    // A refusal: the server's box and the overlay gone with it, the page still empty.
    ASSERT_TRUE(front.send(StandInServer::frame(frontmsg::kBillInfoReply, [](QMessage& m) { m << 3; })));
    ASSERT_TRUE(stepUntil([&] { return screen.back() == "hide overlay"; }));
    EXPECT_EQ(bill->getBill().billId, 0);

    // Its own bill, not the owner's: no commission button, the taller list, the text filled.
    Bill own = ownersBill();
    own.id = 7;
    own.creatorId = 2002;
    own.kind = 2;
    ASSERT_TRUE(front.send(billReply(own)));
    ASSERT_TRUE(stepUntil([&] { return bill->getBill().billId == 7; }));
    EXPECT_FALSE(shows(bill, "button_commission"));
    EXPECT_EQ(bill->getList()->getViewSize(), engine::Size(720, 630));
    EXPECT_NE(text(bill, "match_onwer_commission").find("1,234,567"), std::string::npos);
    EXPECT_EQ(dynamic_cast<engine::ui::ImageView*>(kit.find(bill, "user_icon"))->getFile(),
        "homeGame/icon_vip.png");
}

TEST_F(RecordDetailPageTest, AHandedOverBillWithoutPlayersAndTheBackCallback)
{
    HomeScene* lobby = enterLobby();
    ASSERT_NE(lobby, nullptr);
    RecordDetailPage* bill = RecordDetailPage::create();
    ASSERT_NE(bill, nullptr);
    lobby->addChild(bill, HomeScene::kZSubPage);
    int backs = 0;
    bill->setBackCallback([&] { ++backs; });
    bill->show();
    tagMatchBillInfo empty;
    empty.billId = 11;
    std::snprintf(empty.creatorName, sizeof empty.creatorName, "%s", "Dan");
    empty.matchKind = 9; // unknown: the picture stays
    bill->setBillInfo(empty);
    EXPECT_EQ(text(bill, "username"), "Dan");
    for (const char* name : { "mvpnama", "tuhaoname", "bigfishname" })
        EXPECT_EQ(text(bill, name), "") << name;
    for (const char* avatar : { "mvp_avatar", "richest_avatar", "fish_avatar" })
        EXPECT_FALSE(shows(bill, avatar)) << avatar;
    EXPECT_EQ(bill->numberOfCellsInTableView(bill->getList()), 0);
    EXPECT_EQ(
        dynamic_cast<engine::ui::ImageView*>(kit.find(bill, "user_icon"))->getFile(), "homeGame/manBG.png");
    EXPECT_TRUE(std::find(screen.begin(), screen.end(), "overlay") == screen.end());
    kit.stepSeconds(0.5);
    EXPECT_TRUE(engine::testkit::screenshot(kit, "RecordDetailPageEmpty"));

    // The back button calls the callback and leaves the page; the back key hides it.
    ASSERT_TRUE(kit.tap("btn_back"));
    EXPECT_EQ(backs, 1);
    kit.stepSeconds(0.5);
    EXPECT_TRUE(bill->isVisible());
    kit.pressBack();
    kit.stepSeconds(0.5);
    EXPECT_FALSE(bill->isVisible());
    EXPECT_EQ(backs, 1);
}

TEST(BillTitles, FirstAmongEqualsKeepsTheTitle)
{
    auto line = [](int bringIn, int win) {
        tagMatchPlayerBillInfo p;
        p.bringIn = bringIn;
        p.winChips = win;
        return p;
    };
    struct Case {
        const char* what;
        std::vector<tagMatchPlayerBillInfo> lines; // sorted by win, largest first
        int mvp, richest, bigFish;
    };
    const Case cases[] = {
        { "no lines", {}, -1, -1, -1 },
        { "one player holds all three", { line(100, -5) }, 0, 0, 0 },
        { "equal greatest wins", { line(100, 50), line(300, 50), line(200, -100) }, 0, 1, 2 },
        { "equal smallest wins", { line(500, 50), line(100, -100), line(100, -100) }, 0, 0, 1 },
        { "equal greatest buy-ins", { line(100, 50), line(400, 0), line(400, -10) }, 0, 1, 2 },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const BillTitles titles = chooseBillTitles(c.lines);
        EXPECT_EQ(titles.mvp, c.mvp);
        EXPECT_EQ(titles.richest, c.richest);
        EXPECT_EQ(titles.bigFish, c.bigFish);
    }
}

} // namespace
