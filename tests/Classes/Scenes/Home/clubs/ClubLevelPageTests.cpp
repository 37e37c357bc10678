// The club level page: opened from the club information page, the head (stars, time left,
// diamonds), the purchasable rows of the club shop without its first, the confirmation and
// the buy request on the wire, the store offered when diamonds are short, the answers, and
// the page leaving when its club is gone; screenshot.
#include "ClubPagesFixture.h"

#include "Scenes/Home/account/StorePage.h"
#include "Scenes/Home/clubs/ClubInfoPage.h"
#include "Scenes/Home/clubs/ClubLevelPage.h"
#include "Scenes/Home/clubs/ClubPuchaseCell.h"
#include "base/TextFormat.h"
#include "common/MsgBox.h"

#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Text.h"

#include <algorithm>
#include <vector>

using namespace clubpages;

namespace {

constexpr int kClub = 7;
constexpr long long kClock = 1800000000LL;

std::string text(const char* id)
{
    return TextTable::getInstance()->getTextByID(id);
}

} // namespace

class ClubLevelPageTest : public ClubPagesTest {
protected:
    // The shop table supplies the rows on offer, and the city table serves the information page
    // that the tests pass through. The clock is fixed so that the time left can be compared as
    // text.
    void SetUp() override
    {
        ClubPagesTest::SetUp();
        clubrules::setClock([] { return kClock; });
        ConfigManager::getInstance()->parseClubShopCfgInfo();
        ConfigManager::getInstance()->parseCityCfg();
    }
    // Takes the player's way, through the level button of the information page. Diamonds and club
    // are set first because the page shows them on opening. The level ends in 50 hours and 10
    // seconds, that is 2 days and 2 hours. Null comes back when the button cannot be touched, so
    // callers assert on the result.
    ClubLevelPage* openFromTheInformationPage(int diamonds, int level = 4)
    {
        UserData::getInstance()->SetDiamonNum(diamonds);
        Club club { kClub, "Poker nights", static_cast<int>(kSelfId), level };
        club.levelEnd = kClock + 50 * 3600 + 10;
        giveClubs({ club });
        lobby->showClubInfoPage(kClub);
        kit.stepSeconds(0.5);
        if (!kit.tap("club_info_page/button_vip_remain"))
            return nullptr;
        kit.stepSeconds(0.5);
        return lobby->getClubLevelPage();
    }
    ClubPuchaseCell* rowOf(ClubLevelPage* page, ssize_t index)
    {
        return dynamic_cast<ClubPuchaseCell*>(page->getTable()->cellAtIndex(index));
    }
    // Presses a real button of the box on the scene, not the recorded callback. Exactly one box
    // must be showing, otherwise it would be unclear which is meant. The assertion leaves only
    // this helper, and the calling test carries on.
    void closeBox(bool second)
    {
        const std::vector<MsgBox*> shown = fixture::boxesOn(kit.scene());
        ASSERT_EQ(shown.size(), 1u);
        kit.tap(engine::testkit::TestKit::centreOf(
            second ? shown[0]->getSecondButton() : shown[0]->getFirstButton()));
        kit.stepSeconds(0.5);
    }
};

TEST_F(ClubLevelPageTest, TheHeadAndTheRowsShowTheClubAndTheShop)
{
    // 300 diamonds is exactly the price of level 2, so the first row tests the limit: an equal
    // amount is enough.
    ClubLevelPage* page = openFromTheInformationPage(300);
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->getLocalZOrder(), HomeScene::kZSubPage);
    EXPECT_EQ(kit.findAs<engine::Label>("club_level_page/title")->getString(), "Poker nights");
    EXPECT_EQ(dynamic_cast<engine::ui::Text*>(page->findWidget("text_diamod"))->getString(), "300");
    EXPECT_EQ(dynamic_cast<engine::ui::Text*>(page->findWidget("text_remain_time"))->getString(),
        formatText(text("club_level_remain_hour"), 2LL, 2LL));
    // The stars are numbered from 1 here, so level 4 lights img_star_1 to img_star_4 out of nine.
    for (int i = 1; i <= 9; ++i)
        EXPECT_EQ(page->findWidget(("img_star_" + std::to_string(i)).c_str())->isVisible(), i <= 4) << i;

    // The shipped shop has levels 1 to 4: levels 2 to 4 are offered.
    ASSERT_EQ(page->numberOfCellsInTableView(page->getTable()), 3);
    struct Row {
        int level;
        int cost;
        int members;
        int managers;
        engine::Color4B validity;
    };
    // The colour of the validity text tells whether the row can be paid for. With 300 diamonds,
    // the row for 300 has one colour, and those for 800 and 2000 share the other.
    const Row rows[] = { { 2, 300, 100, 4, { 155, 227, 154, 255 } }, { 3, 800, 300, 8, { 253, 74, 75, 255 } },
        { 4, 2000, 1000, 16, { 253, 74, 75, 255 } } };
    for (ssize_t i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        ClubPuchaseCell* row = rowOf(page, i);
        ASSERT_NE(row, nullptr);
        EXPECT_EQ(row->getShopItemInfo().level, rows[i].level);
        EXPECT_EQ(
            row->text("text_level")->getString(), formatText(text("club_level_page_level"), rows[i].level));
        EXPECT_EQ(row->text("text_people_limit")->getString(),
            formatText(text("club_level_page_member_limit"), rows[i].members));
        EXPECT_EQ(row->text("text_mng_limit")->getString(),
            formatText(text("club_level_page_mng_limit"), rows[i].managers));
        EXPECT_EQ(row->text("text_validate")->getString(), formatText(text("club_level_page_validDate"), 30));
        EXPECT_EQ(row->text("text_validate")->getTextColor(), rows[i].validity);
        EXPECT_EQ(row->text("text_diamond_cost")->getString(), std::to_string(rows[i].cost));
        // The picture is chosen by the row's level, not by its index: row 0 shows level_2.png.
        EXPECT_EQ(dynamic_cast<engine::ui::ImageView*>(row->findWidget("img_logo"))->getFile(),
            "club/clublevel/level_" + std::to_string(rows[i].level) + ".png");
    }
    EXPECT_TRUE(engine::testkit::screenshot(kit, "ClubLevel"));

    // A level without expiry shows no time left.
    ClubData::getInstance()->getClubInfoById(kClub)->level = 1;
    // Changing the model does not redraw the head; updateInfo reads the club again.
    page->updateInfo(kClub);
    EXPECT_EQ(dynamic_cast<engine::ui::Text*>(page->findWidget("text_remain_time"))->getString(), "");
    // An expired level shows none left.
    ClubData::getInstance()->getClubInfoById(kClub)->level = 3;
    ClubData::getInstance()->getClubInfoById(kClub)->levelEndTime = kClock - 3 * 3600;
    // The end lies three hours back, and the difference must be held at zero instead of showing
    // negative hours.
    page->updateInfo(kClub);
    EXPECT_EQ(dynamic_cast<engine::ui::Text*>(page->findWidget("text_remain_time"))->getString(),
        formatText(text("club_level_remain_hour"), 0LL, 0LL));
}

TEST_F(ClubLevelPageTest, EnoughDiamondsBuyAfterTheConfirmation)
{
    ClubLevelPage* page = openFromTheInformationPage(300);
    ASSERT_NE(page, nullptr);
    kit.tap(engine::testkit::TestKit::centreOf(rowOf(page, 0)->text("text_level")));
    ASSERT_FALSE(boxes.empty());
    // The box names the price first and the level second, 300 and 2 for the first row.
    EXPECT_EQ(boxes.back().text, formatText(text("club_level_update_cost"), 300, 2));
    EXPECT_EQ(boxes.back().firstButton, text("club_btn_canel"));
    EXPECT_EQ(boxes.back().secondButton, text("club_btn_buy"));
    closeBox(false);
    // Lets anything already sent arrive before the count, so that zero really means that
    // cancelling sent nothing.
    settle(front, SERVER_TYPE_FEP);
    EXPECT_EQ(front.countOf(frontmsg::kClubLevelRequest), 0u);

    kit.tap(engine::testkit::TestKit::centreOf(rowOf(page, 0)->text("text_level")));
    closeBox(true);
    // The request holds the club id followed by the level wanted, not the price or the row's
    // index.
    EXPECT_EQ(intsOf(frontmsg::kClubLevelRequest, 2), (std::vector<int> { kClub, 2 }));
    // The overlay stays up from the request until its answer, which is checked again after the
    // delivery.
    EXPECT_TRUE(overlayShown());
    // The answer raises the level in the model and the head follows.
    deliver(StandInServer::frame(frontmsg::kClubLevelReply,
                [](QMessage& m) { m << 0 << kClub << 2 << (kClock + 30 * 24 * 3600); }),
        events::kClubInfoChanged);
    EXPECT_FALSE(overlayShown());
    // The club stood at level 4 and the answer says 2, so star 3 goes out. The page follows the
    // level in the answer and does not keep the higher one.
    EXPECT_TRUE(page->findWidget("img_star_2")->isVisible());
    EXPECT_FALSE(page->findWidget("img_star_3")->isVisible());
    // The answer's end is 30 times 24 hours after the frozen clock, so 30 days and 0 hours replace
    // the former 2 and 2.
    EXPECT_EQ(dynamic_cast<engine::ui::Text*>(page->findWidget("text_remain_time"))->getString(),
        formatText(text("club_level_remain_hour"), 30LL, 0LL));

    struct Case {
        int result;
        const char* textId;
    };
    // Results 100 and 101 have texts of their own; 7 stands for the remaining codes, which share
    // one. A failure is sent as the result alone, without club, level or end.
    const Case cases[] = { { 100, "club_level_buy_err_100" }, { 101, "club_level_buy_err_101" },
        { 7, "club_level_buy_err_other" } };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.result);
        // Emptied in each round so that exactly one new box can be expected. The box is closed at
        // the end of the round too, as closeBox accepts only one on the scene.
        boxes.clear();
        deliver(StandInServer::frame(frontmsg::kClubLevelReply, [&](QMessage& m) { m << c.result; }),
            std::to_string(frontmsg::kClubLevelReply).c_str());
        ASSERT_EQ(boxes.size(), 1u);
        EXPECT_EQ(boxes[0].text, text(c.textId));
        EXPECT_EQ(boxes[0].firstButton, text("create_club_err_msg_btn"));
        closeBox(false);
    }
}

TEST_F(ClubLevelPageTest, ShortDiamondsOfferTheStoreAndSendNothing)
{
    // 299 is one below the price of level 2, the other side of the limit that 300 just meets.
    ClubLevelPage* page = openFromTheInformationPage(299);
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(rowOf(page, 0)->text("text_validate")->getTextColor(), engine::Color4B(253, 74, 75, 255));
    kit.tap(engine::testkit::TestKit::centreOf(rowOf(page, 0)->text("text_level")));
    ASSERT_FALSE(boxes.empty());
    EXPECT_EQ(boxes.back().text, text("club_update_diamod_not_enough"));
    EXPECT_EQ(boxes.back().secondButton, text("club_level_page_go_shop_page"));
    // The second button leads to the store here, where it buys when there are enough diamonds.
    closeBox(true);
    ASSERT_NE(lobby->getStorePage(), nullptr);
    EXPECT_TRUE(lobby->getStorePage()->isVisible());
    // The count is read only after settling, so a buy request sent along with the offer would be
    // seen.
    settle(front, SERVER_TYPE_FEP);
    EXPECT_EQ(front.countOf(frontmsg::kClubLevelRequest), 0u);
}

TEST_F(ClubLevelPageTest, APageWhoseClubIsGoneHides)
{
    ClubLevelPage* page = openFromTheInformationPage(300);
    ASSERT_NE(page, nullptr);
    // The club leaves the model first and the event follows, so that the page looks for its club
    // and finds none.
    giveClubs({});
    kit.dispatcher()->dispatchCustomEvent(events::kClubInfoChanged);
    kit.stepSeconds(0.5);
    EXPECT_FALSE(page->isVisible());
    // Again while hidden: it stays hidden.
    kit.dispatcher()->dispatchCustomEvent(events::kClubInfoChanged);
    kit.stepSeconds(0.5);
    EXPECT_FALSE(page->isVisible());

    // A shop of one row offers nothing.
    fixture::writeResource(resources, "config/clubshop.json",
        R"({"clubpurchase": [{"level": 1, "diamondcost": 0, "memberlimit": 50, "managerlimit": 2, "validDate": 0}]})");
    // The rewritten file takes effect only when parsed again. The first entry is left out of the
    // offer, so a shop with one entry gives 1 - 1 = 0 rows.
    ConfigManager::getInstance()->parseClubShopCfgInfo();
    EXPECT_EQ(page->numberOfCellsInTableView(page->getTable()), 0);
}

// The store kept from the personal tab is the one the level page offers later: it must then
// be drawn, touched and closed above the level page.
TEST_F(ClubLevelPageTest, TheStoreKeptFromThePersonalTabOpensAboveTheLevelPage)
{
    ASSERT_TRUE(kit.tap("bottom_bar/tab_person"));
    ASSERT_TRUE(kit.tap("my_page/button_shop"));
    kit.stepSeconds(0.5);
    StorePage* store = lobby->getStorePage();
    ASSERT_NE(store, nullptr);
    // Back hides the store but the lobby keeps it, so the level page created later would come
    // after it among the children unless the store is moved up when shown again.
    kit.pressBack();
    kit.stepSeconds(0.5);
    ASSERT_FALSE(store->isVisible());

    ClubLevelPage* page = openFromTheInformationPage(299);
    ASSERT_NE(page, nullptr);
    kit.tap(engine::testkit::TestKit::centreOf(rowOf(page, 0)->text("text_level")));
    closeBox(true);
    ASSERT_TRUE(engine::testkit::TestKit::isShown(store));
    const std::vector<engine::Node*>& pages = lobby->getChildren();
    // Gives a node's position among the lobby's children. For pages of equal z-order a later
    // position means drawn on top, so the store has to come after the level page.
    const auto at = [&](const engine::Node* node) { return std::find(pages.begin(), pages.end(), node); };
    EXPECT_GT(at(store), at(page));
    // The node hit may be a widget deep inside a page. Climbing the parents until one of the two
    // pages is met tells which page took the touch; reaching the top without either leaves null,
    // and the check fails.
    engine::Node* touched = kit.nodeTouchedAt(engine::Vec2(360, 640));
    while (touched && touched != store && touched != page)
        touched = touched->getParent();
    EXPECT_EQ(touched, store);
    EXPECT_TRUE(engine::testkit::screenshot(kit, "ClubLevelStoreOnTop"));

    // A single press must close only the page on top: the store goes, and the level page beneath
    // it stays in view.
    kit.pressBack();
    kit.stepSeconds(0.5);
    EXPECT_FALSE(store->isVisible());
    EXPECT_TRUE(engine::testkit::TestKit::isShown(page));
}
