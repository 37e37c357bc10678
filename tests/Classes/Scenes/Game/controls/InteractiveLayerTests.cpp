// The action bar: its rules as tables of cases, then the bar at a table of the stand-in
// game server, touched like a person would: the turn's buttons, the slider, the quick
// raises, the fold confirmation, the automatic actions, the table buttons and the menu,
// the back key; every request read back from the server field by field; and its pictures.
#include "ControlsFixture.h"

#include "Scenes/Game/controls/ActionBarRules.h"
#include "Scenes/Game/controls/AddTimeView.h"
#include "Scenes/Game/controls/BetControlSlider.h"
#include "Scenes/Game/controls/InteractiveLayer.h"
#include "Scenes/Game/controls/InterfaceDelegate.h"
#include "base/KeyboardDispatcher.h"
#include "common/EventNames.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/ProgressTimer.h"
#include "engine/render/Scale9Sprite.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "kit/Screenshot.h"

#include <cmath>

using namespace tabletest;
using engine::Vec2;

namespace {

using Steps = std::vector<int>;
using Bodies = std::vector<std::vector<int>>;

// --- the rules ----------------------------------------------------------------------------

TEST(ActionBarRules, RaiseSteps)
{
    struct Case {
        const char* what;
        int call, unit, chips;
        Steps steps;
        bool canRaise;
    };
    // The steps start at 0 and then climb above the call in runs that widen with the unit: five
    // steps of 1 unit, then steps of 5 units up to 50, of 20 up to 150, of 50 up to 400, of 200 up
    // to 1000 and of 1000 up to 3000. The chips close the list. With call 4, unit 2 and chips 50
    // that gives 6 to 14 by twos, 24, 34 and 44 by tens, then 50 for the rest.
    const Case cases[] = {
        { "unit 2, call 0, chips 100: 15 entries", 0, 2, 100,
            { 0, 2, 4, 6, 8, 10, 20, 30, 40, 50, 60, 70, 80, 90, 100 }, true },
        { "unit 2, call 4, chips 50", 4, 2, 50, { 0, 6, 8, 10, 12, 14, 24, 34, 44, 50 }, true },
        { "chips below call + unit", 4, 2, 5, { 0, 5 }, false },
        { "chips equal to call + unit", 4, 2, 6, { 0, 6 }, true },
        { "a step equal to the chips is listed once", 0, 2, 10, { 0, 2, 4, 6, 8, 10 }, true },
        { "every run", 0, 1, 5000,
            { 0, 1, 2, 3, 4, 5, 10, 15, 20, 25, 30, 35, 40, 45, 50, 70, 90, 110, 130, 150, 200, 250, 300, 350,
                400, 600, 800, 1000, 2000, 3000, 5000 },
            true },
        { "no unit: the first run ends at once", 0, 0, 3,
            { 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 3 }, true },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(actionbar::raiseSteps(c.call, c.unit, c.chips), c.steps);
        // A raise needs at least call + unit in chips, so with call 4 and unit 2 the answer turns
        // from false at 5 chips to true at 6. The steps still end on the chips when it is false,
        // which leaves all in reachable.
        EXPECT_EQ(actionbar::canRaise(c.call, c.unit, c.chips), c.canRaise);
    }

    SCOPED_TRACE("a blind of a million: 3000 units do not fit an int");
    // With this unit the last run would end at 3,000,000,000, above the largest 32-bit int of
    // 2,147,483,647. An int product would wrap to a negative number and break the order of the
    // list or its end.
    const Steps big = actionbar::raiseSteps(0, 1000000, 2000000000);
    EXPECT_EQ(big.back(), 2000000000);
    // 1000 units make 1,000,000,000 and 2000 units make exactly the chips. That amount appears
    // once, as the last entry, so the one before it must be the 1000-unit step.
    EXPECT_EQ(big[big.size() - 2], 1000000000);
    EXPECT_TRUE(std::is_sorted(big.begin(), big.end()));
}

TEST(ActionBarRules, CallButtonFace)
{
    struct Case {
        const char* what;
        int call, chips;
        actionbar::CallFace face;
        const char* picture;
        const char* ring;
    };
    // The face depends on the call against the chips: 0 is a check, anything from the chips
    // upwards is all in, and the rest is a call. The third case pins the boundary, where a call of
    // 100 with 100 chips is already all in. Check and all in share one ring picture; only a plain
    // call has its own.
    const Case cases[] = {
        { "nothing to call: check", 0, 100, actionbar::CallFace::CHECK, "game_op_check.png",
            "allinthinking.png" },
        { "a call below the chips", 40, 100, actionbar::CallFace::CALL, "game_op_follow.png",
            "self_thinking.png" },
        { "a call of all the chips", 100, 100, actionbar::CallFace::ALL_IN, "game_op_allin.png",
            "allinthinking.png" },
        { "a call above the chips", 400, 100, actionbar::CallFace::ALL_IN, "game_op_allin.png",
            "allinthinking.png" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const actionbar::CallFace face = actionbar::callFace(c.call, c.chips);
        EXPECT_EQ(face, c.face);
        EXPECT_STREQ(actionbar::callPicture(face), c.picture);
        EXPECT_STREQ(actionbar::ringPicture(face), c.ring);
    }
}

TEST(ActionBarRules, QuickRaises)
{
    struct Case {
        const char* what;
        int call, unit, chips, pot;
        bool potMode;
        std::array<int, 3> amounts;
        std::array<bool, 3> enabled;
    };
    // Blind mode holds while the pot is at most 1.5 units and offers 2, 3 and 4 units. Above that,
    // pot mode offers half, two thirds and the whole of the pot, so a pot of 10 gives 5, 6 and 10.
    // An amount is enabled when it lies between call + unit and the chips, both ends included:
    // with call 25 and unit 10 the least is 35, so only 40 of 20, 30 and 40 passes.
    const Case cases[] = {
        { "unit 2, pot 3: blind mode", 0, 2, 100, 3, false, { 4, 6, 8 }, { true, true, true } },
        { "pot exactly 1.5 units: still blind mode", 0, 2, 100, 3, false, { 4, 6, 8 }, { true, true, true } },
        { "unit 2, pot 10: pot mode, two thirds truncated", 0, 2, 100, 10, true, { 5, 6, 10 },
            { true, true, true } },
        { "pot mode beyond the chips, though all in is possible", 0, 2, 7, 10, true, { 5, 6, 10 },
            { true, true, false } },
        { "pot mode below unit + call", 4, 2, 100, 10, true, { 5, 6, 10 }, { false, true, true } },
        { "blind amounts below unit + call", 25, 10, 1000, 15, false, { 20, 30, 40 },
            { false, false, true } },
        { "blind amounts above the chips", 0, 10, 30, 10, false, { 20, 30, 40 }, { true, true, false } },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const actionbar::QuickRaise quick = actionbar::quickRaises(c.call, c.unit, c.chips, c.pot);
        EXPECT_EQ(quick.potMode, c.potMode);
        EXPECT_EQ(quick.amounts, c.amounts);
        EXPECT_EQ(quick.enabled, c.enabled);
    }
    // The two picture sets use their suffixes in opposite ways. In blind mode the plain name is
    // the normal picture and _0 the pressed one, while in pot mode _0 is normal and _1 pressed.
    // The array index is one less than the number in the file name.
    const actionbar::QuickRaise blind = actionbar::quickRaises(0, 2, 100, 3);
    EXPECT_EQ(blind.normalPictures[0], "btn_blind_1.png");
    EXPECT_EQ(blind.pressedPictures[2], "btn_blind_3_0.png");
    const actionbar::QuickRaise pot = actionbar::quickRaises(0, 2, 100, 10);
    EXPECT_EQ(pot.normalPictures[1], "btn_pool_2_0.png");
    EXPECT_EQ(pot.pressedPictures[1], "btn_pool_2_1.png");
}

TEST(ActionBarRules, AutomaticActionFaces)
{
    struct Case {
        const char* what;
        int call, chips, autoOperation;
        const char* fold;
        const char* callPicture;
        const char* label;
    };
    // The stored choice is -1 for none, 0 for check, 1 for call, 3 for all in and 4 for fold. A
    // picture ending in _1 is lit only when the choice matches the face now shown. In the last
    // case a stored call (1) meets an all-in face because 300 exceeds the 100 chips, so nothing is
    // lit. The label carries an amount only for a call below the chips.
    const Case cases[] = {
        { "nothing chosen, nothing to call", 0, 100, -1, "game_auto_giveup_0.png", "game_auto_pass_0.png",
            "" },
        { "check chosen", 0, 100, 0, "game_auto_giveup_0.png", "game_auto_pass_1.png", "" },
        { "fold chosen", 0, 100, 4, "game_auto_giveup_1.png", "game_auto_pass_0.png", "" },
        { "a call to make", 30, 100, -1, "game_auto_giveup_0.png", "game_auto_follow_0.png", "30" },
        { "call chosen", 30, 100, 1, "game_auto_giveup_0.png", "game_auto_follow_1.png", "30" },
        { "a call of all the chips", 100, 100, -1, "game_auto_giveup_0.png", "game_auto_allin_0.png", "" },
        { "all in chosen", 300, 100, 3, "game_auto_giveup_0.png", "game_auto_allin_1.png", "" },
        { "a call chosen, then the bet went beyond the chips", 300, 100, 1, "game_auto_giveup_0.png",
            "game_auto_allin_0.png", "" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const actionbar::AutoFaces faces = actionbar::autoFaces(c.call, c.chips, c.autoOperation);
        EXPECT_EQ(faces.foldPicture, c.fold);
        EXPECT_EQ(faces.callPicture, c.callPicture);
        EXPECT_EQ(faces.callLabel, c.label);
    }
}

// --- the bar at a table ------------------------------------------------------------------

// The table scene's side of the bar: every command written down.
struct RecordingDelegate : InterfaceDelegate {
    // Commands pile up in the order they arrive, so a test that compares the whole list clears it
    // first.
    std::vector<std::string> commands;
    void onBtnReview() override { commands.push_back("review"); }
    void onBtnStatistic() override { commands.push_back("statistic"); }
    void onBtnMenu() override { commands.push_back("menu"); }
    void onBtnStart() override { commands.push_back("start"); }
    void onBtnChat() override { commands.push_back("chat"); }
    void onBtnBring() override { commands.push_back("bring"); }
    void onBtnStandup() override { commands.push_back("standup"); }
    void onBtnType() override { commands.push_back("type"); }
    void onBtnEnd() override { commands.push_back("end"); }
    void onBtnQuit() override { commands.push_back("quit"); }
    void onBtnHost() override { commands.push_back("host"); }
    void onBtnShare() override { commands.push_back("share"); }
    void onBtnInv() override { commands.push_back("invite"); }
    void onBtnRequest() override { commands.push_back("request"); }
    void onBtnGift() override { commands.push_back("gift"); }
};

// A back-key delegate below the bar, to see what the bar lets through.
struct LowerDelegate : KeyboardDispatcherDelegate {
    // Counts the keys that got past the bar. The count runs on through a test, so expectations on
    // it are totals.
    int keys = 0;
    bool onKeyReleased() override
    {
        ++keys;
        return true;
    }
};

// Holds the bar, the two delegates it is watched through and the helpers that touch it. A test
// calls atTable() first, since the other helpers read bar without a null check, and then drives
// the bar's state itself through calls such as showActionBtn() and HideActionBtn().
class ActionBarTest : public ControlsTest {
protected:
    void TearDown() override
    {
        // The dispatcher is a singleton that was given the address of lower, a member of this
        // fixture. It is emptied before the fixture goes, or a back key in a later test could
        // reach a destroyed object.
        KeyboardDispatcher::getInstance()->clear();
        ControlsTest::TearDown();
    }

    // Ann on seat 0 with her chips and her bet on the street, Bob on seat 1 with his; the
    // blind (the raise unit) as given. A new bar on the table scene, as the scene adds it;
    // a later call joins again with the new snapshot and replaces the bar.
    InteractiveLayer* atTable(int chips, int ownBet, int otherBet, int unit, unsigned int ownerId = kSelfId)
    {
        Snapshot s = seatedAt(chips, ownerId);
        s.bigBlind = unit;
        s.smallBlind = unit / 2;
        // The call the bar works with is the gap between the two bets: ownBet 0 against otherBet 4
        // makes a call of 4.
        s.seated[0].roundBet = ownBet;
        s.seated[1].roundBet = otherBet;
        // Only the first call joins and registers lower. Registering it again would count each key
        // twice, and registering it ahead of the bar keeps it beneath the bar in the order the
        // back key takes.
        if (!joined) {
            joinTable(s);
            KeyboardDispatcher::getInstance()->addDelegate(&lower);
            joined = true;
        } else {
            EXPECT_TRUE(deliver(kJoinReply, [&](QMessage& m) { writeSnapshot(m, s); }));
        }
        // The old bar leaves the scene before the new one is made. With two bars in place, lookups
        // by name could find the old one's buttons.
        if (bar)
            bar->removeFromParent();
        bar = InteractiveLayer::create();
        // The ASSERT macros need a function returning void, so this one reports the failure and
        // returns null, and the caller stops the test with ASSERT_NE.
        EXPECT_NE(bar, nullptr);
        if (!bar)
            return nullptr;
        bar->setDelegate(&delegate);
        kit.scene()->addChild(bar, 255);
        kit.step();
        return bar;
    }

    // The chips in all pots, as the server's next action broadcast (Bob checks) tells them.
    void setPot(int pot)
    {
        // A failed assertion here leaves only this helper, and the test goes on. The tests set the
        // pot before showActionBtn(), so that the quick raises are worked out from the new pot.
        ASSERT_TRUE(deliver(kActionNotice, [pot](QMessage& m) { m << 1 << 0 << 0 << 5000 << 0 << pot; }));
    }

    BetControlSlider* slider() const { return bar->getSlider(); }
    engine::ui::Button* button(const std::string& name) const
    {
        return kit.findAs<engine::ui::Button>("interactive_layer/" + name);
    }
    Vec2 sliderPicture() const { return engine::testkit::TestKit::centreOf(slider()->getRaisePicture()); }
    // Drags the slider from its picture up to a position and lets go.
    void slideTo(int position)
    {
        // A position is an index into getRaiseSteps(), with getIntervalHeight() between
        // neighbours. The drag goes through a point halfway up, so the slider sees movement before
        // the finger reaches its goal.
        const Vec2 from = sliderPicture();
        const float up = slider()->getIntervalHeight() * static_cast<float>(position);
        kit.touchBegan(from);
        kit.touchMoved(from + Vec2(0, up / 2));
        kit.touchMoved(from + Vec2(0, up));
        kit.touchEnded(from + Vec2(0, up));
    }
    // The action requests sent so far, after waiting for count of them.
    Bodies actions(size_t count) { return bodies(kActionRequest, count); }
    // Nothing more of an id goes out: a few frames later the server has no more of it.
    void expectNoMore(unsigned int msgId, size_t count)
    {
        // The extra frames give a late or doubled request time to go out before the count is
        // taken. The count is the total for the test, not the number since the last check.
        kit.step(10);
        EXPECT_TRUE(server.waitForFrames(server.frameCount(), 10ms));
        EXPECT_EQ(server.countOf(msgId), count) << std::hex << msgId;
    }

    // The amount label on the call button's picture (beside the caption).
    engine::Label* callLabel() const
    {
        // The amount label is recognised only by not being named caption, so another label without
        // that name on the picture could be taken for it. Null means there is none, which the
        // tests check before they use it.
        for (engine::Node* child : button("btn_call")->getRendererNormal()->getChildren()) {
            auto* label = dynamic_cast<engine::Label*>(child);
            if (label && label->getName() != "caption")
                return label;
        }
        return nullptr;
    }
    // A betting button's caption.
    std::string caption(const std::string& name) const
    {
        auto* label
            = dynamic_cast<engine::Label*>(button(name)->getRendererNormal()->getChildByName("caption"));
        // A missing caption comes back as a text no caption is expected to have, so the comparison
        // fails with a readable message instead of dereferencing null.
        return label ? label->getString() : std::string("(none)");
    }
    static std::string text(const char* id) { return TextTable::getInstance()->getTextByID(id); }
    void announceApplications()
    {
        // The event carries no data. A listener has to read the applications from HomeData, so a
        // test changes applyList first and announces the change afterwards.
        kit.dispatcher()->dispatchCustomEvent(events::kApplyChipCountChange, nullptr);
    }

    // What the menu's entries send to the scene, each tapped in turn when it is shown
    // and enabled (the sound entry aside).
    std::vector<std::string> menuCommands()
    {
        // The result then holds this round only, in the order of the entry ids. An entry that is
        // hidden or disabled shows up as a gap in the list, not as a failure.
        delegate.commands.clear();
        for (int id = InteractiveLayer::kBtnMenuStandup; id <= InteractiveLayer::kBtnMenuEnd; ++id) {
            SCOPED_TRACE(id);
            EXPECT_TRUE(kit.tap("BUTTON_SETTING"));
            EXPECT_TRUE(bar->isMenuOpen());
            engine::ui::Button* entry = bar->getMenuButton(id);
            EXPECT_NE(entry, nullptr);
            // The sound entry is left out because a tap on it flips the stored music switch and
            // would leave it changed.
            if (entry && id != InteractiveLayer::kBtnMenuSound && kit.isShown(entry) && entry->isEnabled())
                kit.tap(engine::testkit::TestKit::centreOf(entry));
            // Each round has to begin with the menu closed, because the tap on BUTTON_SETTING at
            // its top is expected to open it.
            bar->hideMenu(); // the scene does so before it opens a page
        }
        return delegate.commands;
    }

    RecordingDelegate delegate;
    LowerDelegate lower;
    // A plain pointer to the bar in the scene. A test that takes the bar away itself must set it
    // to null or not use it again.
    InteractiveLayer* bar = nullptr;
    bool joined = false;
};

TEST_F(ActionBarTest, AFreeCheckTurn)
{
    ASSERT_NE(atTable(100, 0, 0, 2), nullptr);
    bar->showActionBtn();
    EXPECT_TRUE(kit.isShown(bar->getActionLayer()));
    EXPECT_EQ(bar->getRaiseSteps(), Steps({ 0, 2, 4, 6, 8, 10, 20, 30, 40, 50, 60, 70, 80, 90, 100 }));
    // Fifteen entries leave 14 gaps between them, and the slider counts the gaps.
    EXPECT_EQ(slider()->getApartNumber(), 14u);
    EXPECT_EQ(slider()->getConfirmLabel()->getString(), "100");
    EXPECT_EQ(slider()->getThumbLabel()->getString(), "0");
    EXPECT_EQ(button("btn_call")->getNormalFile(), "game_op_check.png");
    ASSERT_NE(callLabel(), nullptr);
    // The amount label exists on a check too and is only hidden, since there is no amount to show.
    EXPECT_FALSE(callLabel()->isVisible());
    EXPECT_EQ(caption("btn_call"), text("GAME_BTN_CHECK"));
    EXPECT_EQ(caption("btn_fold"), text("GAME_BTN_FOLD"));
    EXPECT_EQ(caption("btn_raise"), text("GAME_BTN_RAISE"));
    engine::ProgressTimer* ring = bar->getCountdownRing();
    EXPECT_EQ(ring->getSprite()->getPictureName(), "allinthinking.png");
    EXPECT_EQ(ring->getPosition(), Vec2(80, 35)) << "the middle of the check button";
    EXPECT_TRUE(button("btn_raise")->isEnabled());
    EXPECT_FALSE(button("btn_raise")->isVisible()) << "the slider's picture is the raise control";
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        engine::ui::Button* quick = button("btn_quick_raise_" + std::to_string(i));
        // No pot has been announced yet, so the blind set is expected. Its amounts 4, 6 and 8 all
        // lie between the least raise of 2 and the 100 chips.
        EXPECT_EQ(quick->getNormalFile(), "btn_blind_" + std::to_string(i + 1) + ".png");
        EXPECT_TRUE(quick->isEnabled());
    }
    EXPECT_TRUE(bar->getAddTimeView()->isVisible());
    EXPECT_EQ(bar->getAddTimeView()->getPosition(), Vec2(570, 106));

    // Folding when a check is free is asked first; cancelling sends nothing.
    EXPECT_TRUE(kit.tap("btn_fold"));
    ASSERT_NE(bar->getFoldConfirmation(), nullptr);
    EXPECT_EQ(boxes().size(), 1u);
    EXPECT_EQ(boxes()[0]->getContentLabel()->getString(),
        TextTable::getInstance()->getTextByID("GAME_SURE_GIVEUP"));
    EXPECT_TRUE(kit.tap("btn_first"));
    // One frame passes before the box is expected to be gone. The turn must still be open after
    // cancelling, because the second fold below starts from it.
    kit.step();
    EXPECT_EQ(bar->getFoldConfirmation(), nullptr);
    EXPECT_TRUE(boxes().empty());
    EXPECT_TRUE(kit.isShown(bar->getActionLayer()));
    expectNoMore(kActionRequest, 0);

    EXPECT_TRUE(kit.tap("btn_fold"));
    EXPECT_TRUE(kit.tap("btn_second"));
    // Fold is action 4 with an amount of 0. Sending it closes the turn at once, with no answer
    // from the server.
    EXPECT_EQ(actions(1), Bodies({ { 4, 0 } }));
    EXPECT_FALSE(bar->getActionLayer()->isVisible());
    EXPECT_FALSE(slider()->isVisible());
}

TEST_F(ActionBarTest, ACallAndAFoldGoOutAtOnce)
{
    ASSERT_NE(atTable(50, 0, 4, 2), nullptr);
    bar->showActionBtn();
    EXPECT_EQ(bar->getRaiseSteps(), Steps({ 0, 6, 8, 10, 12, 14, 24, 34, 44, 50 }));
    EXPECT_EQ(button("btn_call")->getNormalFile(), "game_op_follow.png");
    ASSERT_NE(callLabel(), nullptr);
    EXPECT_TRUE(callLabel()->isVisible());
    EXPECT_EQ(callLabel()->getString(), "4");
    EXPECT_EQ(callLabel()->getPosition(), Vec2(80, 55));
    EXPECT_EQ(caption("btn_call"), text("GAME_BTN_CALL")) << "under the amount";
    EXPECT_EQ(bar->getCountdownRing()->getSprite()->getPictureName(), "self_thinking.png");
    EXPECT_EQ(bar->getCountdownRing()->getPosition(), Vec2(46, 54.5f));

    EXPECT_TRUE(kit.tap("btn_call"));
    // Action 1 carries the amount to add, here 4 less the 0 already bet.
    EXPECT_EQ(actions(1), Bodies({ { 1, 4 } }));
    EXPECT_FALSE(bar->getActionLayer()->isVisible());

    // The server has not answered the call, so the table's state is unchanged and the new turn
    // again has 4 to call. Folding therefore gives up nothing free, and the request goes out
    // without a box.
    bar->showActionBtn();
    EXPECT_TRUE(kit.tap("btn_fold"));
    EXPECT_EQ(bar->getFoldConfirmation(), nullptr) << "nothing free to give up";
    EXPECT_EQ(actions(2), Bodies({ { 1, 4 }, { 4, 0 } }));
}

TEST_F(ActionBarTest, ShortOfARaise)
{
    // A call of 4 with a unit of 2 and 5 chips: all in or nothing.
    ASSERT_NE(atTable(5, 0, 4, 2), nullptr);
    bar->showActionBtn();
    EXPECT_EQ(bar->getRaiseSteps(), Steps({ 0, 5 }));
    // The least raise would be 4 + 2 = 6, more than the 5 chips, so the raise button is off. The
    // slider still works and has a single step, the chips themselves. The call of 4 stays below
    // the chips and keeps its ordinary picture.
    EXPECT_FALSE(button("btn_raise")->isEnabled());
    EXPECT_EQ(button("btn_call")->getNormalFile(), "game_op_follow.png");
    slideTo(1);
    // Position 1 stands for 5, which is all the chips, so the request is the all-in action without
    // an amount and not a raise of 5.
    EXPECT_EQ(actions(1), Bodies({ { 3 } }));
}

TEST_F(ActionBarTest, TheSliderRaisesGoesAllInOrWaits)
{
    ASSERT_NE(atTable(100, 0, 0, 2), nullptr);
    bar->showActionBtn();

    // Position 0 raises nothing and leaves the controls open.
    kit.tap(sliderPicture());
    EXPECT_TRUE(kit.isShown(bar->getActionLayer()));
    expectNoMore(kActionRequest, 0);

    // Position 8 stands for 40; the quick raises hide while the finger is down.
    const Vec2 from = sliderPicture();
    kit.touchBegan(from);
    EXPECT_FALSE(button("btn_quick_raise_1")->isVisible());
    kit.touchMoved(from + Vec2(0, slider()->getIntervalHeight() * 8));
    EXPECT_EQ(slider()->getThumbLabel()->getString(), "40");
    EXPECT_EQ(slider()->getThumb()->getPictureName(), "bet_control_thumb.png");
    kit.touchEnded(from + Vec2(0, slider()->getIntervalHeight() * 8));
    EXPECT_TRUE(button("btn_quick_raise_1")->isVisible());
    EXPECT_EQ(actions(1), Bodies({ { 2, 40 } }));
    EXPECT_FALSE(bar->getActionLayer()->isVisible());

    // The top is all in, with the all-in thumb.
    bar->showActionBtn();
    // The last gesture ended on position 8. A new turn has to start from 0, or a mere tap would
    // raise the old amount.
    EXPECT_EQ(slider()->getValue(), 0);
    kit.touchBegan(from);
    // 2000 is far beyond the slider's top, so this also checks that the position stops at the last
    // step.
    kit.touchMoved(from + Vec2(0, 2000));
    EXPECT_EQ(slider()->getThumbLabel()->getString(), "ALL IN");
    EXPECT_EQ(slider()->getThumb()->getPictureName(), "bet_control_allin.png");
    kit.touchEnded(from + Vec2(0, 2000));
    EXPECT_EQ(actions(2), Bodies({ { 2, 40 }, { 3 } }));
    expectNoMore(kActionRequest, 2);
}

TEST_F(ActionBarTest, OneSliderGestureSendsOneRequest)
{
    ASSERT_NE(atTable(100, 0, 0, 2), nullptr);
    bar->showActionBtn();
    // Up to the top and lifted on the confirm button, where the thumb ends.
    const Vec2 confirm = engine::testkit::TestKit::centreOf(slider()->getConfirmButton());
    kit.touchBegan(sliderPicture());
    kit.touchMoved(confirm);
    kit.touchEnded(confirm);
    EXPECT_EQ(actions(1), Bodies({ { 3 } }));
    expectNoMore(kActionRequest, 1);

    // A second finger on the confirm button, then the first lifted.
    bar->showActionBtn();
    // The last argument numbers the finger. Finger 0 holds position 3, which stands for 6, while
    // finger 1 taps the confirm button. The tap must send nothing, and the raise of 6 goes out
    // when finger 0 lifts.
    kit.touchBegan(sliderPicture(), 0);
    kit.touchMoved(sliderPicture() + Vec2(0, slider()->getIntervalHeight() * 3), 0);
    kit.touchBegan(engine::testkit::TestKit::centreOf(slider()->getConfirmButton()), 1);
    kit.touchEnded(engine::testkit::TestKit::centreOf(slider()->getConfirmButton()), 1);
    kit.touchEnded(sliderPicture() + Vec2(0, slider()->getIntervalHeight() * 3), 0);
    EXPECT_EQ(actions(2), Bodies({ { 3 }, { 2, 6 } }));
    expectNoMore(kActionRequest, 2);
}

TEST_F(ActionBarTest, QuickRaisesInBothModes)
{
    ASSERT_NE(atTable(100, 0, 0, 2), nullptr);
    setPot(3);
    bar->showActionBtn();
    EXPECT_TRUE(kit.tap("btn_quick_raise_2"));
    // A pot of 3 is exactly 1.5 units of 2, still blind mode, so the third button raises 4 units,
    // which is 8.
    EXPECT_EQ(actions(1), Bodies({ { 2, 8 } }));

    setPot(10);
    bar->showActionBtn();
    EXPECT_EQ(button("btn_quick_raise_1")->getNormalFile(), "btn_pool_2_0.png");
    EXPECT_EQ(button("btn_quick_raise_1")->getPressedFile(), "btn_pool_2_1.png");
    EXPECT_TRUE(kit.tap("btn_quick_raise_1"));
    EXPECT_EQ(actions(2), Bodies({ { 2, 8 }, { 2, 6 } })) << "two thirds of 10, truncated";

    // A pot of 150 puts the whole-pot raise beyond the 100 chips.
    setPot(150);
    bar->showActionBtn();
    EXPECT_FALSE(button("btn_quick_raise_2")->isEnabled());
    kit.tap(engine::testkit::TestKit::centreOf(button("btn_quick_raise_2")));
    expectNoMore(kActionRequest, 2);
}

TEST_F(ActionBarTest, TouchesThatEndOutsideDoNothing)
{
    ASSERT_NE(atTable(50, 0, 4, 2), nullptr);
    bar->showActionBtn();
    const char* buttons[] = { "btn_fold", "btn_call", "btn_quick_raise_0" };
    for (const char* name : buttons) {
        SCOPED_TRACE(name);
        // The finger goes down on the button and lifts far from it. A button acts on a touch that
        // ends on it, so this is how a person takes back a press.
        EXPECT_TRUE(kit.pressAndSlideOff(name, Vec2(360, 1000)));
    }
    EXPECT_TRUE(kit.pressAndSlideOff("BUTTON_CHAT", Vec2(360, 1000)));
    expectNoMore(kActionRequest, 0);
    EXPECT_TRUE(delegate.commands.empty());
    EXPECT_TRUE(kit.isShown(bar->getActionLayer()));
}

TEST_F(ActionBarTest, AFoldConfirmationDiesWithTheTurn)
{
    ASSERT_NE(atTable(100, 0, 0, 2), nullptr);
    bar->showActionBtn();
    EXPECT_TRUE(kit.tap("btn_fold"));
    ASSERT_EQ(boxes().size(), 1u);
    engine::ui::Button* confirm = boxes()[0]->getSecondButton();
    // The place is taken while the box is open, since the button must not be used once the box has
    // closed. Touching that place later shows that nothing there still confirms the fold.
    const Vec2 confirmAt = engine::testkit::TestKit::centreOf(confirm);
    bar->HideActionBtn(); // the turn timed out
    kit.step();
    EXPECT_TRUE(boxes().empty());
    EXPECT_EQ(bar->getFoldConfirmation(), nullptr);
    kit.tap(confirmAt);
    expectNoMore(kActionRequest, 0);

    // The same when the bar leaves the table while the box is open.
    bar->showActionBtn();
    EXPECT_TRUE(kit.tap("btn_fold"));
    ASSERT_EQ(boxes().size(), 1u);
    bar->removeFromParent();
    // Nothing here keeps the removed bar alive, so the pointer is cleared before anything can use
    // it.
    bar = nullptr;
    kit.step();
    EXPECT_TRUE(boxes().empty());
    kit.tap(confirmAt);
    expectNoMore(kActionRequest, 0);
}

TEST_F(ActionBarTest, AutomaticActionsWhileWaiting)
{
    ASSERT_NE(atTable(100, 0, 30, 10), nullptr);
    bar->showAutoOperation();
    EXPECT_EQ(button("btn_auto_call")->getNormalFile(), "game_auto_follow_0.png");
    EXPECT_EQ(caption("btn_auto_call"), text("GAME_AUTO_CALL"));
    EXPECT_EQ(caption("btn_auto_fold"), text("GAME_AUTO_FOLD"));

    EXPECT_TRUE(kit.tap("btn_auto_call"));
    EXPECT_EQ(bodies(kAutoRequest, 1), Bodies({ { 1 } }));
    EXPECT_EQ(button("btn_auto_call")->getNormalFile(), "game_auto_follow_1.png");
    // The same button is a toggle. The second tap sends a cancel request, so the count of
    // automatic requests stays at one, and the picture falls back to the unlit one.
    EXPECT_TRUE(kit.tap("btn_auto_call"));
    EXPECT_EQ(sent(kAutoCancelRequest).size(), 1u);
    EXPECT_EQ(button("btn_auto_call")->getNormalFile(), "game_auto_follow_0.png");
    EXPECT_TRUE(kit.tap("btn_auto_fold"));
    EXPECT_EQ(bodies(kAutoRequest, 2), Bodies({ { 1 }, { 4 } }));
    EXPECT_EQ(button("btn_auto_fold")->getNormalFile(), "game_auto_giveup_1.png");

    // During the own turn the toggles change nothing.
    bar->showActionBtn();
    kit.tap(engine::testkit::TestKit::centreOf(button("btn_auto_call")));
    expectNoMore(kAutoRequest, 2);
    expectNoMore(kAutoCancelRequest, 1);
    EXPECT_EQ(model->GetAutoOperation(), 4);

    bar->resetGame();
    EXPECT_FALSE(button("btn_auto_fold")->isVisible());
    EXPECT_FALSE(bar->getActionLayer()->isVisible());
}

TEST_F(ActionBarTest, TheTableButtonsGoToTheScene)
{
    ASSERT_NE(atTable(100, 0, 0, 2), nullptr);
    // The applications button shows only to the owner and only while the list holds something. One
    // empty entry is enough, and the table's owner is the player by default.
    HomeData::getInstance()->applyList.push_back(ApplyBringChipInfo());
    announceApplications();
    struct Case {
        const char* button;
        const char* command;
    };
    const Case cases[] = {
        { "BUTTON_CHAT", "chat" },
        { "BUTTON_REVIEW", "review" },
        { "BUTTON_SHARE", "share" },
        { "BUTTON_GIFT", "gift" },
        { "BUTTON_RECORD", "statistic" },
        { "btn_apply", "request" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button);
        // Emptying the list before each tap lets the comparison prove that the button sent its own
        // command and no second one.
        delegate.commands.clear();
        EXPECT_TRUE(kit.tap(c.button));
        EXPECT_EQ(delegate.commands, std::vector<std::string>({ c.command }));
    }
    EXPECT_FALSE(button("BUTTON_VOICE")->isVisible()) << "no push-to-talk at the table";
}

TEST_F(ActionBarTest, TheMenuOfTheOwnerAndOfAGuest)
{
    ASSERT_NE(atTable(100, 0, 0, 2, kSelfId), nullptr);
    bar->setPlayerSitdown(true);
    // Each entry has its caption from the text table.
    const char* captions[] = { "GAME_MENU_STANDUP", "GAME_MENU_HOST", "GAME_MENU_TYPE", "GAME_MENU_BRING",
        "GAME_MENU_SHARE", "GAME_MENU_INVITE", "GAME_MENU_SOUND", "GAME_MENU_QUIT", "GAME_MENU_END" };
    for (int i = 0; i < InteractiveLayer::kMenuEntryCount; ++i) {
        SCOPED_TRACE(i);
        auto* entryText
            = dynamic_cast<engine::ui::Text*>(bar->getMenuButton(InteractiveLayer::kBtnMenuStandup + i)
                                                  ->getChildByName("TEXT_" + std::to_string(i)));
        ASSERT_NE(entryText, nullptr);
        EXPECT_EQ(entryText->getString(), text(captions[i]));
    }
    EXPECT_EQ(menuCommands(),
        std::vector<std::string>({ "standup", "host", "type", "bring", "share", "invite", "end" }))
        << "the owner ends the match";

    // The second call sends a fresh snapshot with another owner and replaces the bar, so the seat
    // has to be set again on the new one.
    ASSERT_NE(atTable(100, 0, 0, 2, 2002), nullptr);
    bar->setPlayerSitdown(true);
    EXPECT_EQ(
        menuCommands(), std::vector<std::string>({ "standup", "type", "bring", "share", "invite", "quit" }))
        << "a guest leaves, and has no host settings";
}

TEST_F(ActionBarTest, MenuEntriesFollowTheSeatAndTheClub)
{
    ASSERT_NE(atTable(100, 0, 0, 2), nullptr);
    auto enabled = [this](int id) { return bar->getMenuButton(id)->isEnabled(); };
    EXPECT_FALSE(bar->isMenuOpen()) << "closed at first";
    EXPECT_FALSE(enabled(InteractiveLayer::kBtnMenuStandup));
    // The player owns this table, yet the host entry is off until the menu is opened. showMenu()
    // is what brings it up to date, as checked further down.
    EXPECT_FALSE(enabled(InteractiveLayer::kBtnMenuHost));
    EXPECT_FALSE(enabled(InteractiveLayer::kBtnMenuBring));
    bar->setPlayerSitdown(true);
    EXPECT_TRUE(enabled(InteractiveLayer::kBtnMenuStandup));
    EXPECT_TRUE(enabled(InteractiveLayer::kBtnMenuBring));
    EXPECT_TRUE(enabled(InteractiveLayer::kBtnMenuShare));
    bar->setClubMatch();
    EXPECT_FALSE(enabled(InteractiveLayer::kBtnMenuShare));
    EXPECT_FALSE(enabled(InteractiveLayer::kBtnMenuInvite));
    // Leaving the seat must switch the stand-up entry off again, also for an owner. The host entry
    // does not depend on the seat.
    bar->setPlayerSitdown(false);
    bar->showMenu();
    EXPECT_TRUE(enabled(InteractiveLayer::kBtnMenuHost))
        << "the host's settings follow ownership when opened";
    EXPECT_FALSE(enabled(InteractiveLayer::kBtnMenuStandup));

    // The sound entry flips the stored switch and shows the new state.
    engine::ui::Button* sound = bar->getMenuButton(InteractiveLayer::kBtnMenuSound);
    // The switch is stored outside the bar, so its state is read first and the test holds
    // whichever way it stood. menu_close.png goes with music on and menu_open.png with music off.
    const bool on = PlayMusic::getInstance()->IsPlayMusic();
    EXPECT_EQ(sound->getNormalFile(), on ? "menu_close.png" : "menu_open.png");
    kit.tap(engine::testkit::TestKit::centreOf(sound));
    EXPECT_EQ(PlayMusic::getInstance()->IsPlayMusic(), !on);
    EXPECT_EQ(sound->getNormalFile(), on ? "menu_open.png" : "menu_close.png");
    EXPECT_TRUE(bar->isMenuOpen()) << "a touch on an entry is the entry's";
}

TEST_F(ActionBarTest, AnOpenMenuSwallowsTouchesAndTheBackKey)
{
    ASSERT_NE(atTable(50, 0, 4, 2), nullptr);
    bar->showActionBtn();
    bar->showMenu();
    // A touch outside the panel closes the menu and reaches nothing under it: the menu
    // takes the touch on the chat button's place.
    const Vec2 chat = engine::testkit::TestKit::centreOf(kit.find("BUTTON_CHAT"));
    EXPECT_EQ(kit.nodeTouchedAt(chat), kit.find("UIGameMenu"));
    bar->showMenu();
    kit.tap(chat);
    EXPECT_FALSE(bar->isMenuOpen());
    EXPECT_TRUE(delegate.commands.empty());
    bar->showMenu();
    kit.tap(engine::testkit::TestKit::centreOf(button("btn_call")));
    // The touch that closes the menu is used up by it. The call button underneath sends nothing
    // although the turn is open.
    EXPECT_FALSE(bar->isMenuOpen());
    expectNoMore(kActionRequest, 0);
    // A touch on the panel between its entries keeps it open.
    bar->showMenu();
    kit.tap(Vec2(700, 990));
    EXPECT_TRUE(bar->isMenuOpen());

    kit.pressBack();
    EXPECT_FALSE(bar->isMenuOpen());
    EXPECT_EQ(lower.keys, 0) << "consumed by the bar";
    kit.pressBack();
    EXPECT_EQ(lower.keys, 1) << "a closed menu lets the key through";

    // Off the stage the bar is no longer asked.
    bar->showMenu();
    bar->retain();
    bar->removeFromParent();
    kit.pressBack();
    EXPECT_EQ(lower.keys, 2);
    bar->release();
}

TEST_F(ActionBarTest, TheApplicationsButtonIsTheOwners)
{
    struct Case {
        const char* what;
        unsigned int ownerId;
        bool listed;
        bool shownAtFirst;
        bool shownAfterAChange;
    };
    const Case cases[] = {
        { "owner, applications waiting", kSelfId, true, true, true },
        { "owner, none waiting", kSelfId, false, false, true },
        { "a guest who hosts other tables", 2002, true, false, false },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The list is filled before the bar is made, because shownAtFirst is about what a new bar
        // reads for itself without any event.
        HomeData::getInstance()->applyList.clear();
        if (c.listed)
            HomeData::getInstance()->applyList.push_back(ApplyBringChipInfo());
        ASSERT_NE(atTable(100, 0, 0, 2, c.ownerId), nullptr);
        EXPECT_EQ(button("btn_apply")->isVisible(), c.shownAtFirst);
        // For the owner, two applications bring the button up even if it began hidden. For a guest
        // it stays hidden although the list is full, since those applications belong to other
        // tables.
        HomeData::getInstance()->applyList.assign(2, ApplyBringChipInfo());
        announceApplications();
        EXPECT_EQ(button("btn_apply")->isVisible(), c.shownAfterAChange);
        HomeData::getInstance()->applyList.clear();
        announceApplications();
        EXPECT_FALSE(button("btn_apply")->isVisible());
    }
}

TEST_F(ActionBarTest, TheCountdownRingCarriesItsEffects)
{
    ASSERT_NE(atTable(50, 0, 4, 2), nullptr);
    bar->showActionBtn();
    engine::ProgressTimer* ring = bar->getCountdownRing();
    const float w = ring->getContentSize().width;
    const float h = ring->getContentSize().height;
    const float r = w / 2;
    struct Case {
        float percent;
        Vec2 end;
    };
    // The head runs clockwise from the top as the percentage falls. Its angle is top + (1 -
    // percent / 100) * 2 pi, with x = w/2 - cos * r and y = h/2 + sin * r. At 75 the cosine is
    // close to -1, which puts the head at the right edge; at 50 it is at the bottom. The 0.01
    // added to top sets it slightly past each of these points.
    const double top = 3.14159265 / 2 + 0.01;
    const Case cases[] = {
        { 100, Vec2(w / 2 - std::cos(top) * r, h / 2 + std::sin(top) * r) },
        { 75, Vec2(w / 2 - std::cos(top + 3.14159265 / 2) * r, h / 2 + std::sin(top + 3.14159265 / 2) * r) },
        { 50, Vec2(w / 2 - std::cos(top + 3.14159265) * r, h / 2 + std::sin(top + 3.14159265) * r) },
        { 0, Vec2(w / 2 - std::cos(top + 2 * 3.14159265) * r, h / 2 + std::sin(top + 2 * 3.14159265) * r) },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.percent);
        bar->updateProgressTimer(c.percent);
        EXPECT_FLOAT_EQ(ring->getPercentage(), c.percent);
        EXPECT_NEAR(bar->getRingHeadBatch()->getPositionX(), c.end.x, 1e-3);
        EXPECT_NEAR(bar->getRingHeadBatch()->getPositionY(), c.end.y, 1e-3);
        // The trail has to sit exactly where the head is, or the two effects would drift apart as
        // the ring runs down.
        EXPECT_EQ(bar->getRingTrailBatch()->getPosition(), bar->getRingHeadBatch()->getPosition());
    }
    // The loop ended on 0 percent, a full turn on from 100 and so the same point at the top. The
    // height matches h because the ring is as tall as it is wide, which makes h/2 + r equal to h.
    EXPECT_NEAR(bar->getRingHeadBatch()->getPositionY(), h, 0.01) << "the head starts at the top";
    EXPECT_EQ(bar->getRingHeadBatch()->getCapacity(), 500);
    EXPECT_FLOAT_EQ(bar->getRingHeadBatch()->getScale(), 0.5f);
    bar->HideActionBtn();
    EXPECT_FLOAT_EQ(ring->getPercentage(), 0);
}

TEST_F(ActionBarTest, Renders)
{
    ASSERT_NE(atTable(500, 0, 40, 20), nullptr);
    // With unit 20 and a pot of 60 the quick raises are in pot mode at 30, 40 and 60. The least
    // raise is 40 + 20 = 60, so the picture has two disabled buttons and one enabled.
    setPot(60);
    bar->showActionBtn();
    bar->updateProgressTimer(70);
    EXPECT_TRUE(engine::testkit::screenshot(kit, bar, "InteractiveLayerTurn"));
    const Vec2 from = sliderPicture();
    kit.touchBegan(from);
    // Position 3 stands for 100, the call of 40 plus three units of 20.
    kit.touchMoved(from + Vec2(0, slider()->getIntervalHeight() * 3));
    EXPECT_TRUE(engine::testkit::screenshot(kit, bar, "InteractiveLayerSlider"));
    // The touch is cancelled and not ended, because lifting the finger at this position would send
    // a raise and close the turn.
    kit.touchCancelled(from + Vec2(0, slider()->getIntervalHeight() * 3));

    bar->HideActionBtn();
    bar->showAutoOperation();
    bar->setPlayerSitdown(true);
    bar->showMenu();
    // The check only probes: the menu, which a touch outside it closes, stays open for it.
    EXPECT_TRUE(engine::testkit::screenshot(kit, bar, "InteractiveLayerWaitingWithMenu"));
    EXPECT_TRUE(kit.find(bar, "BACKGROUND")->isVisible());
}

} // namespace
