// The gift picker over the felt: the configured gifts on their pages and buttons, the page
// marks, the count menu, the balances, the send read back from the stand-in game server, the
// refusals, and the ways it closes; what an empty, a long or an odd configuration shows.
#include "GiftsFixture.h"

#include "Scenes/Game/overlays/GiftInfoView.h"
#include "Scenes/Game/overlays/GiftView.h"
#include "base/KeyboardDispatcher.h"
#include "kit/Screenshot.h"

#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/PageView.h"
#include "engine/ui/Text.h"

using namespace tabletest;
using engine::testkit::TestKit;

namespace {

// Tests open a picker with openPicker() and reach its parts in two ways: through the returned
// pointer with in(), textOf() and tapGift(), or by a path starting with "gifts", the name it is
// given in the scene. A test that opens several pickers gets rid of each one before the next, so
// that such a path means the newest.
class GiftViewTest : public GiftsTest {
protected:
    // A new picker over the felt; the table is joined once.
    GiftView* openPicker()
    {
        // Tests that loop over cases call this repeatedly, while the table and the felt stay up
        // from the first call.
        if (!joined) {
            joinTable(tableWith(true));
            addFelt();
            joined = true;
        }
        GiftView* view = GiftView::create();
        EXPECT_NE(view, nullptr);
        if (!view)
            return nullptr;
        // The name must be set for taps such as "gifts/Button_send" to find this picker.
        view->setName("gifts");
        kit.scene()->addChild(view, 768);
        kit.step();
        return view;
    }

    // Null when the node at the path is of another type, so a caller can check presence and type
    // at once.
    template <class T> T* in(GiftView* view, const std::string& path) const
    {
        return dynamic_cast<T*>(kit.find(view, path));
    }

    // The "(none)" text turns a missing label into a readable mismatch instead of a crash.
    std::string textOf(GiftView* view, const std::string& path) const
    {
        auto* text = in<engine::ui::Text>(view, path);
        return text ? text->getString() : std::string("(none)");
    }

    // The index runs over both pages, 0 to 15. A button that is not shown is not tapped and gives
    // false, so a gift on the second page needs turnTo(view, 1) first.
    bool tapGift(GiftView* view, int index)
    {
        engine::ui::Button* button = view->giftButton(index);
        if (!button || !TestKit::isShown(button))
            return false;
        kit.tap(TestKit::centreOf(button));
        return true;
    }

    // Pages count from 0. The half second lets the scroll run before marks or buttons are looked
    // at.
    void turnTo(GiftView* view, int page)
    {
        in<engine::ui::PageView>(view, "PageView_1")->scrollToPage(page);
        kit.stepSeconds(0.5);
    }

    // The sends that reached the stand-in game server, {gift id, count} each.
    std::vector<std::vector<int>> sends(size_t count)
    {
        // The count asked for is the running total of the test, not the number of new sends: a
        // third send is checked with sends(3) and its last entry.
        std::vector<std::vector<int>> all;
        for (const peers::ReceivedFrame& frame : sent(gamemsg::kGiftSendRequest, count))
            all.push_back(ints(frame, 2));
        return all;
    }

    // Starts false in every test, because gtest builds a new fixture object for each one.
    bool joined = false;
};

} // namespace

TEST_F(GiftViewTest, TheShippedGiftsOnTheFirstPage)
{
    setBalances(120, 7);
    GiftView* view = openPicker();
    ASSERT_NE(view, nullptr);
    const std::vector<GiftCfg>& gifts = ConfigManager::getInstance()->getGiftCfg();
    // Nothing shipped may be left out, which holds only while the shipped file has at most sixteen
    // gifts, all of known money types. The loop below depends on it, as it pairs button i with
    // configuration row i.
    ASSERT_EQ(view->offered().size(), gifts.size());
    auto* pages = in<engine::ui::PageView>(view, "PageView_1");
    ASSERT_NE(pages, nullptr);
    EXPECT_EQ(pages->getPageCount(), 2u);
    EXPECT_EQ(pages->getCurrentPageIndex(), 0);

    for (int i = 0; i < 16; ++i) {
        SCOPED_TRACE(i);
        // Both pages use the names gift_btn_1 to gift_btn_8, so the search has to start at the
        // page. For i = 11 that is page 11 / 8 = 1 and button 11 % 8 + 1 = 4.
        auto* button = dynamic_cast<engine::ui::Button*>(
            kit.find(pages->getPage(i / 8), "gift_btn_" + std::to_string(i % 8 + 1)));
        ASSERT_NE(button, nullptr);
        const bool filled = i < static_cast<int>(gifts.size());
        EXPECT_EQ(button->isVisible(), filled);
        // A hidden button has no configuration row, so reading gifts[i] for it would run past the
        // end.
        if (!filled)
            continue;
        const GiftCfg& row = gifts[static_cast<size_t>(i)];
        EXPECT_EQ(dynamic_cast<engine::ui::ImageView*>(kit.find(button, "gift_icon"))->getFile(), row.ICON);
        EXPECT_EQ(dynamic_cast<engine::ui::Text*>(kit.find(button, "gift_price"))->getString(),
            std::to_string(row.MONEY_COUNT));
        EXPECT_EQ(dynamic_cast<engine::ui::ImageView*>(kit.find(button, "dimond_icon"))->getFile(),
            row.MONEY_TYPE == 1 ? "gift_icon_zs.png" : "gift_icon_piao.png");
        EXPECT_EQ(kit.find(button, "Image_choose")->isVisible(), i == 0) << "the first gift is chosen";
    }
    // The diamond label carries a trailing " >" that the ticket label does not have.
    EXPECT_EQ(textOf(view, "dimond_value"), "120 >");
    EXPECT_EQ(textOf(view, "piao_value"), "7");
    EXPECT_EQ(textOf(view, "sel_send_num/Text_X/send_text"), "1");
    EXPECT_FALSE(kit.find(view, "Panel_sel_mun_bg")->isVisible());
    // Each page has two marks, "cur" and "other", and one of the pair is visible at a time. All
    // four are checked so that a turn must swap both pairs.
    EXPECT_TRUE(kit.find(view, "page_idx_cur_1")->isVisible());
    EXPECT_FALSE(kit.find(view, "page_idx_other_1")->isVisible());
    EXPECT_FALSE(kit.find(view, "page_idx_cur_2")->isVisible());
    EXPECT_TRUE(kit.find(view, "page_idx_other_2")->isVisible());
    EXPECT_TRUE(engine::testkit::screenshot(kit, "GiftView"));

    // The second page's marks follow a page turn.
    turnTo(view, 1);
    EXPECT_FALSE(kit.find(view, "page_idx_cur_1")->isVisible());
    EXPECT_TRUE(kit.find(view, "page_idx_other_1")->isVisible());
    EXPECT_TRUE(kit.find(view, "page_idx_cur_2")->isVisible());
    EXPECT_FALSE(kit.find(view, "page_idx_other_2")->isVisible());
}

TEST_F(GiftViewTest, TheChosenGiftAndCountAreSent)
{
    // The balances cover the dearest case, 1314 gifts at 2 each for 2628 diamonds, so no send here
    // is refused.
    useGifts({ giftRow(11, 1, 5), giftRow(12, 2, 3), giftRow(13, 1, 2) });
    setBalances(10000, 10000);
    struct Case {
        const char* what;
        int gift; // -1: the default
        // Menu items count from 1 while the rules' count index starts at 0: item 2 is the count
        // 10, item 6 is 1314.
        int countItem; // 1..6, 0: the default
        std::vector<int> sent;
    };
    const Case cases[] = {
        { "the defaults: one of the first gift", -1, 0, { 11, 1 } },
        { "the second gift, ten of it", 1, 2, { 12, 10 } },
        { "the third gift, 1314 of it (the count, not the cost)", 2, 6, { 13, 1314 } },
    };
    size_t sentSoFar = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        GiftView* view = openPicker();
        ASSERT_NE(view, nullptr);
        // The first case touches neither gift nor count, so what it sends is what a fresh picker
        // starts with.
        if (c.gift >= 0) {
            ASSERT_TRUE(tapGift(view, c.gift));
            EXPECT_EQ(view->getChosenGift(), c.gift);
            // Choosing a gift must also clear the mark of the one chosen before, hence the look at
            // all three buttons.
            for (int n = 0; n < 3; ++n)
                EXPECT_EQ(kit.find(view->giftButton(n), "Image_choose")->isVisible(), n == c.gift);
        }
        if (c.countItem > 0) {
            ASSERT_TRUE(kit.tap("gifts/sel_send_num"));
            EXPECT_TRUE(kit.find(view, "Panel_sel_mun_bg")->isVisible());
            // Picking a count closes the menu and puts the number on the send label, with no
            // separate confirmation.
            ASSERT_TRUE(kit.tap("gifts/Panel_sel_mun_bg/Text_X_" + std::to_string(c.countItem)));
            EXPECT_FALSE(kit.find(view, "Panel_sel_mun_bg")->isVisible());
            EXPECT_EQ(textOf(view, "sel_send_num/Text_X/send_text"), std::to_string(c.sent[1]));
        }
        // The send takes the picker out of the scene, which could drop the last reference to it.
        // The extra one keeps the pointer valid for the getParent() check and is given back right
        // after.
        view->retain();
        ASSERT_TRUE(kit.tap("gifts/Button_send"));
        EXPECT_EQ(view->getParent(), nullptr) << "a send closes the picker";
        view->release();
        const auto all = sends(++sentSoFar);
        ASSERT_EQ(all.size(), sentSoFar);
        EXPECT_EQ(all.back(), c.sent);
        EXPECT_TRUE(shownBoxes.empty());
    }
}

TEST_F(GiftViewTest, AShortBalanceRefusesTheSend)
{
    // The count stays at its default of 1 here, so each cost is simply the price, 10.
    useGifts({ giftRow(21, 1, 10), giftRow(22, 2, 10) });
    struct Case {
        const char* what;
        int gift;
        int diamonds, tickets;
        const char* box; // null: sent
    };
    const Case cases[] = {
        { "diamonds one short", 0, 9, 1000, "gift_not_enough_diamond" },
        { "tickets one short", 1, 1000, 9, "gift_not_enough_tickets" },
        { "diamonds just enough", 0, 10, 0, nullptr },
        { "tickets just enough", 1, 0, 10, nullptr },
    };
    size_t sentSoFar = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The boxes gather over the whole test, so one left from an earlier case would spoil the
        // count of this one.
        shownBoxes.clear();
        setBalances(c.diamonds, c.tickets);
        GiftView* view = openPicker();
        ASSERT_NE(view, nullptr);
        ASSERT_TRUE(tapGift(view, c.gift));
        ASSERT_TRUE(kit.tap("gifts/Button_send"));
        // A few frames pass so that a late box or send would also be noticed.
        kit.step(3);
        if (c.box) {
            ASSERT_EQ(shownBoxes.size(), 1u);
            EXPECT_EQ(shownBoxes[0].text, texts(c.box));
            EXPECT_EQ(shownBoxes[0].firstButton, texts("MSG_BTN_OK"));
            EXPECT_TRUE(shownBoxes[0].secondButton.empty());
            EXPECT_EQ(view->getParent(), kit.scene()) << "the picker stays open";
            // The total must still be that of the earlier cases: a refusal shows a box and sends
            // nothing.
            EXPECT_EQ(server.countOf(gamemsg::kGiftSendRequest), sentSoFar);
            // A refused picker stays in the scene, and its "gifts" name would compete with that of
            // the next case's picker. A successful send needs no such step, as the picker closes
            // itself.
            view->removeFromParent();
        } else {
            EXPECT_TRUE(shownBoxes.empty());
            EXPECT_EQ(sends(++sentSoFar).size(), sentSoFar);
        }
    }
    // The balances shown are those of the moment it opened.
    setBalances(3, 4);
    GiftView* view = openPicker();
    setBalances(300, 400);
    kit.step();
    EXPECT_EQ(textOf(view, "dimond_value"), "3 >");
    EXPECT_EQ(textOf(view, "piao_value"), "4");
}

TEST_F(GiftViewTest, ClosesOnItsBackgroundAndTheBackKeyButNotOnItsPanel)
{
    struct Case {
        const char* what;
        // The two ways of closing are held as functions, so both go through the same touches first
        // and must end in the same state.
        std::function<void()> close;
    };
    const Case cases[] = {
        { "a touch on the background", [&] { kit.tap(engine::Vec2(360, 1000)); } },
        { "the back key", [&] { kit.pressBack(); } },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        GiftView* view = openPicker();
        ASSERT_NE(view, nullptr);
        // Closing removes the picker from the scene, so a reference is held for the checks made
        // after it.
        view->retain();
        kit.tap(engine::Vec2(360, 20)); // the panel's own background
        ASSERT_TRUE(kit.tap("gifts/sel_send_num"));
        kit.tap(engine::Vec2(100, 1000)); // outside the count menu: only the menu goes
        EXPECT_FALSE(kit.find(view, "Panel_sel_mun_bg")->isVisible());
        // Neither the touch on the panel nor the one that put the menu away may close the picker.
        // The second lands at the same height as the closing touch on the background, so an open
        // menu has to take it first.
        EXPECT_EQ(view->getParent(), kit.scene());
        c.close();
        kit.step();
        EXPECT_EQ(view->getParent(), nullptr);
        // A closed picker still registered for keys would go on receiving the back key after it
        // had left the screen.
        EXPECT_FALSE(KeyboardDispatcher::getInstance()->hasDelegate(view));
        view->release();
    }
    EXPECT_EQ(server.countOf(gamemsg::kGiftSendRequest), 0u);
}

TEST_F(GiftViewTest, OddConfigurations)
{
    // Ample balances, so that whatever is not sent below is held back by the configuration and not
    // by the cost.
    setBalances(1000000, 1000000);
    {
        SCOPED_TRACE("nothing configured: no buttons, and the send button sends nothing");
        useGifts({});
        GiftView* view = openPicker();
        ASSERT_NE(view, nullptr);
        EXPECT_TRUE(view->offered().empty());
        EXPECT_EQ(view->giftButton(0), nullptr);
        auto* send = in<engine::ui::Button>(view, "Button_send");
        ASSERT_NE(send, nullptr);
        EXPECT_FALSE(send->isEnabled());
        kit.tap(TestKit::centreOf(send));
        kit.step(3);
        EXPECT_EQ(view->getParent(), kit.scene());
        EXPECT_EQ(server.countOf(gamemsg::kGiftSendRequest), 0u);
        EXPECT_TRUE(shownBoxes.empty());
        // Each block opens its own picker, so the one before has to go first.
        view->removeFromParent();
    }
    {
        SCOPED_TRACE("five gifts: buttons 1 to 5 of the first page");
        std::vector<std::string> rows;
        for (int i = 1; i <= 5; ++i)
            rows.push_back(giftRow(30 + i, 1, i));
        useGifts(rows);
        GiftView* view = openPicker();
        auto* pages = in<engine::ui::PageView>(view, "PageView_1");
        for (int i = 0; i < 16; ++i) {
            // All sixteen buttons exist whatever the configuration holds. The unused ones are
            // hidden, not removed, so find() still returns them.
            engine::Node* button = kit.find(pages->getPage(i / 8), "gift_btn_" + std::to_string(i % 8 + 1));
            EXPECT_EQ(button->isVisible(), i < 5) << i;
        }
        EXPECT_TRUE(kit.find(view, "page_idx_other_2")->isVisible()) << "two pages all the same";
        view->removeFromParent();
    }
    {
        SCOPED_TRACE(
            "seventeen gifts and one of an unknown money type: sixteen buttons, the odd one left out");
        // The odd row stands first in the file, so it must neither take a button nor count towards
        // the sixteen. The offer then runs from id 41 to 56, and 57 is the one over. useGifts()
        // expects all eighteen rows from the configuration, so the leaving out happens in the
        // picker's offer.
        std::vector<std::string> rows { giftRow(99, 7, 1) };
        for (int i = 1; i <= 17; ++i)
            rows.push_back(giftRow(40 + i, 2, i));
        useGifts(rows);
        GiftView* view = openPicker();
        ASSERT_EQ(view->offered().size(), 16u);
        EXPECT_EQ(view->offered().front().ID, 41);
        EXPECT_EQ(view->offered().back().ID, 56);
        // Index 15 is the last slot of the second page, so the page must be turned before the
        // button can be tapped. The id sent, 56, shows that button and gift still agree after the
        // odd row was skipped.
        turnTo(view, 1);
        ASSERT_TRUE(tapGift(view, 15));
        ASSERT_TRUE(kit.tap("gifts/Button_send"));
        EXPECT_EQ(sends(1)[0], (std::vector<int> { 56, 1 }));
    }
}

TEST_F(GiftViewTest, ACostPastAnIntIsRefused)
{
    // 1314 x 2,000,000 does not fit an int: as an int it would wrap below the balance.
    useGifts({ giftRow(61, 1, 2000000) });
    // The largest int balance there is. The cost, 2628000000, is above it, but cut to 32 bits it
    // would be -1666967296 and seem affordable.
    setBalances(2147483647, 0);
    GiftView* view = openPicker();
    ASSERT_NE(view, nullptr);
    ASSERT_TRUE(kit.tap("gifts/sel_send_num"));
    // The sixth menu item is the count 1314.
    ASSERT_TRUE(kit.tap("gifts/Panel_sel_mun_bg/Text_X_6"));
    ASSERT_TRUE(kit.tap("gifts/Button_send"));
    kit.step(3);
    ASSERT_EQ(shownBoxes.size(), 1u);
    EXPECT_EQ(shownBoxes[0].text, texts("gift_not_enough_diamond"));
    EXPECT_EQ(server.countOf(gamemsg::kGiftSendRequest), 0u);
}

TEST_F(GiftViewTest, OpensOverAnySceneNotOnlyTheTable)
{
    // A scene of its own, as the baccarat room is: the picker and the notices need no table.
    kit.runScene();
    // Created directly, because openPicker() would join a table and lay the felt, which this test
    // must do without.
    GiftView* view = GiftView::create();
    ASSERT_NE(view, nullptr);
    view->setName("gifts");
    kit.scene()->addChild(view);
    GiftInfoView* notices = GiftInfoView::create();
    ASSERT_NE(notices, nullptr);
    kit.scene()->addChild(notices);
    kit.step();
    EXPECT_TRUE(TestKit::isShown(kit.find("gifts/Button_send")));
    // The id comes from the shipped configuration, so the notice names a gift that is really
    // configured.
    const int gift = ConfigManager::getInstance()->getGiftCfg().front().ID;
    // The message is put together by hand and dispatched as an event, since no table has been
    // joined here. The order and the types of the values form the layout: the u and LL suffixes
    // choose an unsigned and a 64-bit field, so dropping one would change the fields that follow.
    const Bytes frame = StandInServer::frame(gamemsg::kGiftNotice,
        [&](QMessage& m) { m << 0 << 2002u << std::string("Bob") << 0LL << gift << 1; });
    QMessage notice(frame.data());
    kit.dispatcher()->dispatchCustomEvent(MakeCustomEventName(gamemsg::kGiftNotice), &notice);
    EXPECT_EQ(notices->notices().size(), 1u);
    // Held across the back key, which takes the picker out of the scene, so that its parent can
    // still be read.
    view->retain();
    kit.pressBack();
    kit.step();
    EXPECT_EQ(view->getParent(), nullptr);
    view->release();
}
