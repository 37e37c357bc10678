// The add-time button at a table of the stand-in game server: its price states, the tap
// that buys extra think time (read back from the server), and its picture.
#include "ControlsFixture.h"

#include "Scenes/Game/controls/AddTimeView.h"
#include "kit/Screenshot.h"

using namespace tabletest;

namespace {

TEST(AddTimeViewRules, PriceStates)
{
    // faceFor is a pure function of price and diamonds, so the rules need neither a table nor a
    // view.
    struct Case {
        const char* what;
        int price, diamonds;
        bool visible, free, payable;
    };
    // Payable means that the price is no higher than the diamonds: 20 against 20 passes, 21
    // against 20 does not. It is worked out even when nothing is offered, so -1 counts as payable
    // while the button stays hidden; visible has to be looked at as well.
    const Case cases[] = {
        { "nothing to buy", -1, 100, false, false, true },
        { "free, with no diamonds", 0, 0, true, true, true },
        { "as dear as the diamonds", 20, 20, true, false, true },
        { "one diamond short", 21, 20, true, false, false },
        { "cheap", 5, 20, true, false, true },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const AddTimeView::PriceFace face = AddTimeView::faceFor(c.price, c.diamonds);
        EXPECT_EQ(face.visible, c.visible);
        EXPECT_EQ(face.free, c.free);
        EXPECT_EQ(face.payable, c.payable);
    }
}

class AddTimeTest : public ControlsTest {
protected:
    // At the table with the price the server offers (-1: none) and the diamonds given.
    AddTimeView* atTable(int price, int diamonds)
    {
        Snapshot s = seatedAt(1000);
        // A price of 0 is still an offer, a free one; only a negative price clears the flag.
        s.addTimeOffered = price >= 0;
        s.addTimePrice = price;
        joinTable(s);
        // The diamonds live in a singleton that outlasts a test, so they are set for every table,
        // and before show() puts the price on the button.
        UserData::getInstance()->SetDiamonNum(diamonds);
        AddTimeView* view = AddTimeView::create();
        // ASSERT_NE cannot be used in a function that returns a value, so a failure is noted here
        // and the null goes back to the caller, whose own ASSERT_NE ends the test.
        EXPECT_NE(view, nullptr);
        if (!view)
            return nullptr;
        view->setPosition(engine::Vec2(570, 106));
        kit.scene()->addChild(view);
        view->show();
        kit.step();
        return view;
    }

    static bool isRed(engine::Label* label)
    {
        // Alpha is left out of the comparison.
        const engine::Color4B colour = label->getTextColor();
        return colour.r == 255 && colour.g == 0 && colour.b == 0;
    }
};

TEST_F(AddTimeTest, APayablePriceIsBoughtWithATap)
{
    AddTimeView* view = atTable(20, 20);
    ASSERT_NE(view, nullptr);
    EXPECT_TRUE(view->isVisible());
    EXPECT_EQ(view->getPriceLabel()->getString(), "20");
    EXPECT_FALSE(isRed(view->getPriceLabel()));
    EXPECT_EQ(view->getCaption()->getString(), TextTable::getInstance()->getTextByID("GAME_ADD_TIME_VALUE"));
    EXPECT_TRUE(kit.tap("add_time"));
    EXPECT_FALSE(view->isVisible()) << "hidden until the next turn";
    ASSERT_EQ(bodies(kAddTimeRequest, 1), std::vector<std::vector<int>>({ {} })) << "an empty body";

    // The next turn offers the next extension at a price beyond the diamonds.
    ASSERT_TRUE(deliver(kTurnNotice, [](QMessage& m) { m << 0 << 40; }));
    // The purchase hid the button, and it takes another show() to bring it back with the new
    // price.
    view->show();
    EXPECT_TRUE(view->isVisible());
    EXPECT_EQ(view->getPriceLabel()->getString(), "40");
    EXPECT_TRUE(isRed(view->getPriceLabel()));
    kit.tap(kit.centreOf(view));
    // A request that must not come cannot be waited for, so a few steps give a wrong one time to
    // go out. The count of 1 below is the earlier purchase.
    kit.step(10);
    EXPECT_EQ(server.countOf(kAddTimeRequest), 1u) << "a price beyond the diamonds takes no touch";
    EXPECT_TRUE(view->isVisible());
}

TEST_F(AddTimeTest, AFreeExtensionNeedsNoDiamonds)
{
    AddTimeView* view = atTable(0, 0);
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(
        view->getPriceLabel()->getString(), TextTable::getInstance()->getTextByID("ADD_TIME_PRICE_FREE"));
    EXPECT_FALSE(isRed(view->getPriceLabel()));
    // Taken before the tap, because buying hides the button.
    EXPECT_TRUE(engine::testkit::screenshot(kit, view, "AddTimeViewFree"));
    EXPECT_TRUE(kit.tap("add_time"));
    EXPECT_EQ(sent(kAddTimeRequest).size(), 1u);
}

TEST_F(AddTimeTest, NothingOfferedHidesTheButton)
{
    // Plenty of diamonds, so only the missing offer can be what hides it.
    AddTimeView* view = atTable(-1, 500);
    ASSERT_NE(view, nullptr);
    EXPECT_FALSE(view->isVisible());
}

TEST_F(AddTimeTest, Renders)
{
    // 30 against 10 diamonds gives the visible but unpayable face.
    AddTimeView* view = atTable(30, 10);
    ASSERT_NE(view, nullptr);
    EXPECT_TRUE(engine::testkit::screenshot(kit, view, "AddTimeViewTooDear"));
}

} // namespace
