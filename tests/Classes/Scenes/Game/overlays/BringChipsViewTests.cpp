// The buy-in dialog at a table of the stand-in game server: the amount and its range as the
// owner set them (also a range that ends below its start), the account's chips against the
// amount, the selector dragged, the buy-in read back, the store asked for, the owner's new
// settings while open, touches outside (standing up a seat that waits to buy in), the back
// key and swallowing, and the dialog drawn.
#include "PanelsFixture.h"

#include "Scenes/Game/overlays/BringChipsView.h"
#include "base/KeyboardDispatcher.h"
#include "base/TextFormat.h"
#include "common/BlockValueSelector.h"
#include "common/EventNames.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "kit/Screenshot.h"

using namespace tabletest;
using engine::Vec2;

namespace {

// The tests act on a dialog sitting in a live scene, with taps, drags and server notices, and then
// read the result back from its named widgets and from the requests the server received.
// openDialog has to run first, because the helpers and tests go through the dialog pointer, which
// is null until then.
class BringTest : public PanelsTest {
protected:
    // Ann seated on seat 0 with the member type given; the owner's range min..max of 200.
    BringChipsView* openDialog(int memberType = kMemberWaitBring, int bringMin = 1, int bringMax = 8)
    {
        // The range goes into the snapshot before the table is joined, so the dialog created
        // afterwards finds it in the joined match.
        Snapshot s = tableWith(true);
        s.match.bringUnit = 200;
        s.match.bringMin = bringMin;
        s.match.bringMax = bringMax;
        s.seated[0].memberType = memberType;
        joinTable(s);
        addFelt();
        dialog = BringChipsView::create();
        EXPECT_NE(dialog, nullptr);
        kit.scene()->addChild(dialog, 256);
        kit.step();
        return dialog;
    }

    std::string value(const char* name) const
    {
        auto* text = dynamic_cast<engine::ui::Text*>(kit.find(dialog, name));
        return text ? text->getString() : "<none>";
    }
    engine::Color4B chipsColour() const
    {
        auto* text = dynamic_cast<engine::ui::Text*>(kit.find(dialog, "TEXT_CHIPS_VALUE"));
        return text ? text->getTextColor() : engine::Color4B();
    }
    // Drags the thumb to a stop of the selector.
    void dragTo(int position)
    {
        // The drag starts at the middle of the thumb wherever it now stands, and ends at a fixed
        // point of the selector, 10 plus the step width times the position. Stops are therefore
        // absolute: dragTo(0) after dragTo(7) returns to the first one. Both points are converted
        // to world space.
        BlockValueSelector* selector = dialog->getSelector();
        const Vec2 from
            = selector->getThumb()->convertToWorldSpace(Vec2(selector->getThumb()->getContentSize().width / 2,
                selector->getThumb()->getContentSize().height / 2));
        const Vec2 to = selector->convertToWorldSpace(
            Vec2(10.0f + selector->getStep() * position, selector->getContentSize().height / 2));
        kit.drag(from, to);
    }
    std::vector<std::vector<int>> brings(size_t count) { return bodies(gamemsg::kBringRequest, count); }

    BringChipsView* dialog = nullptr;
};

} // namespace

TEST_F(BringTest, TheAmountAndItsRange)
{
    // Amounts are long long because the last case reaches 2 * 2000000000 = 4000000000, which a
    // 32-bit int cannot hold.
    struct Case {
        const char* what;
        int unit, low, high;
        int positions;
        std::vector<long long> amounts;
        bool logged;
    };
    const Case cases[] = {
        { "200 in steps 1..8", 200, 1, 8, 8, { 200, 400, 600, 800, 1000, 1200, 1400, 1600 }, false },
        { "one step", 100, 5, 5, 1, { 500 }, false },
        { "a range ending below its start gives its start alone", 100, 6, 2, 1, { 600 }, true },
        { "large steps do not wrap", 2000000000, 1, 2, 2, { 2000000000LL, 4000000000LL }, false },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        MatchInfo match;
        match.bringUnit = c.unit;
        match.bringMin = c.low;
        match.bringMax = c.high;
        // The log keeps growing over the cases, so its length before the call is what tells
        // whether this case wrote to it.
        const size_t logBefore = errorLog().size();
        const BringChipsView::Range range = BringChipsView::rangeOf(match);
        // An ordered range has high - low + 1 stops, and stop p is worth unit * (low + p). For 200
        // and 1..8 that is 8 stops, the last worth 200 * (1 + 7) = 1600; for 100 and 6..2 the
        // single stop is worth 600.
        EXPECT_EQ(range.positions, c.positions);
        std::vector<long long> amounts;
        for (int p = 0; p < range.positions; ++p)
            amounts.push_back(range.amountAt(p));
        EXPECT_EQ(amounts, c.amounts);
        EXPECT_EQ(errorLog().size() > logBefore, c.logged);
    }
}

TEST_F(BringTest, ShownWithTheFirstStepAndTheAccountsChips)
{
    openDialog();
    EXPECT_FALSE(dialog->isVisible()) << "hidden until shown";
    UserData::getInstance()->SetChipsNum(200);
    dialog->show();
    EXPECT_EQ(dialog->getPanel()->getPosition(), Vec2(360, 640));
    EXPECT_EQ(dialog->getSelector()->getMaxValue(), 8u);
    EXPECT_EQ(dialog->getSelector()->getValue(), 0);
    EXPECT_EQ(value("TEXT_BRING_VALUE"), "200");
    EXPECT_EQ(value("TEXT_CHIPS_VALUE"), formatText(texts("GAME_BRING_TOTAL_FORMAT"), 200));
    EXPECT_EQ(kit.find(dialog, "SLIDER"), nullptr) << "the placeholder gave its place to the selector";

    // Chips equal to the amount are enough; one step more is not.
    struct Case {
        int position;
        const char* amount;
        bool enabled;
    };
    // The last case returns to the first stop, so the button's state, its title and the red colour
    // must also change back, not just switch once.
    for (const Case& c : { Case { 0, "200", true }, Case { 1, "400", false }, Case { 7, "1600", false },
             Case { 0, "200", true } }) {
        SCOPED_TRACE(c.position);
        dragTo(c.position);
        EXPECT_EQ(dialog->getSelector()->getValue(), c.position);
        EXPECT_EQ(value("TEXT_BRING_VALUE"), c.amount);
        EXPECT_EQ(dialog->getOkButton()->isEnabled(), c.enabled);
        EXPECT_EQ(
            dialog->getOkButton()->getTitleText(), texts(c.enabled ? "MSG_BTN_OK" : "BRING_CHIPS_SHORT"));
        EXPECT_EQ(
            chipsColour(), c.enabled ? engine::Color4B(192, 163, 117, 255) : engine::Color4B(255, 0, 0, 255));
    }
}

TEST_F(BringTest, OkSendsTheBuyInOrAsksForTheStore)
{
    openDialog();
    UserData::getInstance()->SetChipsNum(5000);
    dialog->show();
    // Stop 2 is the third step, 200 * (1 + 2) = 600, well within the 5000 chips.
    dragTo(2);
    ASSERT_TRUE(kit.tap("bring_view/BUTTON_OK"));
    EXPECT_FALSE(dialog->isVisible());
    EXPECT_EQ(brings(1), (std::vector<std::vector<int>> { { 600, 0 } })) << "the amount, then the seat";

    // The chips dropped after the refresh: OK still enabled, the store instead of a buy-in.
    dialog->show();
    dragTo(3);
    // Stop 3 costs 800. The 5000 chips covered it when the thumb was dragged, the 700 do not when
    // OK is touched, so the balance has to be compared again at the touch.
    UserData::getInstance()->SetChipsNum(700);
    kit.clearEvents();
    ASSERT_TRUE(kit.tap("bring_view/BUTTON_OK"));
    EXPECT_FALSE(dialog->isVisible());
    EXPECT_EQ(kit.eventCount(events::kSceneOpenstore), 1u);
    // A stray buy-in gets a few frames to reach the server; the one request counted is that of the
    // first OK.
    kit.step(5);
    EXPECT_EQ(server.countOf(gamemsg::kBringRequest), 1u);
}

TEST_F(BringTest, TheOwnersNewSettingsResetTheSelectorWhileOpen)
{
    openDialog();
    UserData::getInstance()->SetChipsNum(1000);
    dialog->show();
    // Stop 4 is 200 * (1 + 4) = 1000, exactly the account's chips.
    dragTo(4);
    EXPECT_EQ(value("TEXT_BRING_VALUE"), "1000");
    // The notice carries the new first and last step but no unit, which stays 200: steps 3..4 give
    // two stops, starting at 200 * 3 = 600.
    ASSERT_TRUE(deliver(gamemsg::kSettingNotice, [](QMessage& m) { m << true << 3 << 4; }));
    EXPECT_EQ(dialog->getSelector()->getMaxValue(), 2u);
    EXPECT_EQ(dialog->getSelector()->getValue(), 0);
    EXPECT_EQ(value("TEXT_BRING_VALUE"), "600");
    EXPECT_TRUE(dialog->getOkButton()->isEnabled());
    // A range from the server that ends below its start: the start alone.
    ASSERT_TRUE(deliver(gamemsg::kSettingNotice, [](QMessage& m) { m << true << 9 << 2; }));
    EXPECT_EQ(dialog->getSelector()->getMaxValue(), 1u);
    EXPECT_EQ(value("TEXT_BRING_VALUE"), "1800");
    // 200 * 9 = 1800 is more than the 1000 chips, so the new settings must refresh the button as
    // well as the amount.
    EXPECT_FALSE(dialog->getOkButton()->isEnabled());
}

TEST_F(BringTest, TouchesOutsideCloseItAndStandUpASeatWaitingToBuyIn)
{
    struct Case {
        const char* what;
        int memberType;
        size_t standRequests;
    };
    const Case cases[] = {
        { "waiting to buy in: closes and stands up", kMemberWaitBring, 1 },
        { "already playing: only closes", kMemberPlaying, 0 },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        openDialog(c.memberType);
        dialog->show();
        kit.tap(Vec2(360, 700)); // inside the panel, on no widget
        EXPECT_TRUE(dialog->isVisible());
        // The server's count runs on from one case to the next, so only the difference belongs to
        // this touch.
        const size_t before = server.countOf(gamemsg::kStandRequest);
        kit.tap(Vec2(360, 1100));
        EXPECT_FALSE(dialog->isVisible());
        if (c.standRequests) {
            EXPECT_EQ(sent(gamemsg::kStandRequest, before + 1).size(), before + 1);
        }
        // For the seat already playing these steps are the proof: an unwanted request would have
        // time to arrive before the count is compared.
        kit.step(5);
        EXPECT_EQ(server.countOf(gamemsg::kStandRequest), before + c.standRequests);
        // The next case makes its own dialog, so this one must leave the scene or it would lie
        // there along with the new one.
        dialog->removeFromParent();
    }
}

TEST_F(BringTest, TheBackKeyClosesItWithoutStandingUpAndTouchesAreSwallowed)
{
    openDialog();
    int under = 0;
    auto* below = engine::ui::Button::create("btn_follow.png");
    // This is the very point touched later to close the dialog, and the button lies below it in z
    // order, 1 against 256.
    below->setPosition(Vec2(360, 1100));
    below->addClickEventListener([&under](engine::Ref*) { ++under; });
    kit.scene()->addChild(below, 1);

    dialog->show();
    EXPECT_TRUE(KeyboardDispatcher::getInstance()->hasDelegate(dialog));
    kit.pressBack();
    EXPECT_FALSE(dialog->isVisible());
    EXPECT_FALSE(KeyboardDispatcher::getInstance()->hasDelegate(dialog));
    kit.step(5);
    // The seat is waiting to buy in, the state in which a touch outside stands it up, so zero
    // requests shows that the back key takes another way out.
    EXPECT_EQ(server.countOf(gamemsg::kStandRequest), 0u);

    dialog->show();
    kit.tap(Vec2(360, 1100));
    EXPECT_EQ(under, 0) << "the open dialog swallows the touch";
    // The first touch closed the dialog, so the same point now reaches the button; a hidden dialog
    // must not go on claiming touches.
    kit.tap(Vec2(360, 1100));
    EXPECT_EQ(under, 1);
}

TEST_F(BringTest, RendersTheDialog)
{
    openDialog();
    UserData::getInstance()->SetChipsNum(1000);
    dialog->show();
    dragTo(3);
    kit.step();
    EXPECT_TRUE(engine::testkit::screenshot(kit, "BringChipsView"));
}
