// The time warning: when it is due (a table of frame sequences), its texts from the shipped
// text table, its drop, stay, fade and removal on the frame clock, the once-per-table rule
// driven frame by frame as the table's step does, and its picture over a plain table.
#include "Scenes/Game/overlays/TimeWarningTrigger.h"
#include "Scenes/Game/overlays/TimeWarningView.h"

#include "common/TextTable.h"
#include "engine/platform/FileUtils.h"
#include "engine/render/PictureManifest.h"
#include "engine/scene/LayerColor.h"
#include "engine/scene/Scene.h"
#include "engine/text/Label.h"
#include "kit/Screenshot.h"
#include "kit/TestKit.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using engine::Vec2;

namespace {

// Checks the rule that decides when the time warning is due, then the banner it brings up, and
// last the two together. The trigger is fed plain sequences of remaining seconds or hands and
// needs no scene. The banner runs in a bare scene on the kit's frame clock, with the shipped texts
// and pictures. The end type links both halves: 1 selects the 120-second threshold and the
// two-minute text, while the other values tried here select the two-hand threshold or the
// one-minute text.
constexpr int kByTime = 1;
constexpr int kByHands = 2;

// The frame (index into left) in which the trigger answers true; -1 for none. Fails the
// test when it answers true twice.
int dueFrame(int endType, const std::vector<int>& left)
{
    // A new trigger for each sequence, because it remembers having fired and would stay silent in
    // the next one.
    TimeWarningTrigger trigger;
    int due = -1;
    for (size_t i = 0; i < left.size(); ++i) {
        // The loop runs on after the first hit, so a second answer in a later frame is caught.
        if (trigger.update(endType, left[i])) {
            EXPECT_EQ(due, -1) << "due again in frame " << i;
            due = static_cast<int>(i);
        }
    }
    EXPECT_EQ(trigger.hasFired(), due >= 0);
    return due;
}

TEST(TimeWarningTriggerRules, DueOnceWhenTheLeftValueReachesItsThreshold)
{
    struct Case {
        const char* what;
        int endType;
        std::vector<int> left;
        int due;
    };
    // The warning is due when the value arrives at or below the threshold from above, or starts
    // exactly on it, and is still above 0. In 122, 121, 119 the step from 121 to 119 passes 120,
    // so frame 2 is due. Starting at 119 is too late, and a drop from 121 to 0 means the match is
    // over. For hands the threshold is 2, so 4, 3, 1 is due in frame 2 as well.
    const Case cases[] = {
        { "timed, counting down", kByTime, { 123, 122, 121, 120, 120, 119, 118 }, 3 },
        { "timed, a long frame jumps over 120", kByTime, { 122, 121, 119, 118 }, 2 },
        { "timed, a long frame jumps far", kByTime, { 300, 45, 44 }, 1 },
        { "timed, entered at 120", kByTime, { 120, 119 }, 0 },
        { "timed, entered later", kByTime, { 119, 118, 0 }, -1 },
        { "timed, not yet", kByTime, { 600, 400, 121 }, -1 },
        { "timed, over before the warning", kByTime, { 122, 121, 0, 0 }, -1 },
        { "timed, not started: the whole length", kByTime, { 1800, 1800, 1800 }, -1 },
        { "timed, the clock goes back after it", kByTime, { 121, 120, 125, 120 }, 1 },
        { "hands, one at a time", kByHands, { 4, 3, 3, 2, 2, 1 }, 3 },
        { "hands, two at once", kByHands, { 4, 3, 1 }, 2 },
        { "hands, entered with 2 left", kByHands, { 2, 1 }, 0 },
        { "hands, entered with 1 left", kByHands, { 1, 0 }, -1 },
        { "hands, end type 0 counts as hands", 0, { 3, 2 }, 1 },
        { "hands, 120 means nothing", kByHands, { 121, 120 }, -1 },
        { "timed, 2 means nothing more", kByTime, { 3, 2 }, -1 },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(dueFrame(c.endType, c.left), c.due);
    }
}

class TimeWarningViewTest : public ::testing::Test {
protected:
    // The resource root and search path come first, because the picture manifest and the texts are
    // read from there.
    void SetUp() override
    {
        engine::FileUtils* files = engine::FileUtils::getInstance();
        files->setDefaultResourceRootPath(QV_SHIPPED_RESOURCES);
        files->addSearchPath(QV_SHIPPED_RESOURCES "/res/config/");
        ASSERT_TRUE(engine::PictureManifest::getInstance()->loadFile(QV_SHIPPED_RESOURCES "/pictures.json"));
        // Drops the table a former test may have left, with its language, so the texts are loaded
        // anew.
        TextTable::destroyInstance();
        kit.runScene();
        // A plain backdrop of the full 720 by 1280 screen at z-order -1, behind the warning, which
        // is added at the default order.
        kit.scene()->addChild(engine::LayerColor::create(engine::Color4B(16, 84, 52, 255), 720, 1280), -1);
    }
    // One test switches the shared text table to another language; without this the change would
    // reach the tests after it.
    void TearDown() override { TextTable::destroyInstance(); }

    // As the table's step does once per scene when the trigger answers true.
    TimeWarningView* showWarning(int endType)
    {
        TimeWarningView* view = TimeWarningView::create();
        // EXPECT and an explicit return, since a gtest ASSERT cannot be used in a function that
        // returns a value.
        EXPECT_NE(view, nullptr);
        if (!view)
            return nullptr;
        view->setEndType(endType);
        kit.scene()->addChild(view);
        view->show();
        // Borrowed: the view takes itself off the scene about 3.4 seconds later, so a caller that
        // needs it longer must retain it.
        return view;
    }
    // Counts what is still attached to the scene; a warning that has removed itself no longer
    // appears.
    std::vector<TimeWarningView*> warningsShown() const
    {
        std::vector<TimeWarningView*> shown;
        for (engine::Node* child : kit.scene()->getChildren()) {
            if (auto* view = dynamic_cast<TimeWarningView*>(child))
                shown.push_back(view);
        }
        return shown;
    }

    engine::testkit::TestKit kit;
};

TEST_F(TimeWarningViewTest, SaysTheHandsTextUnlessTheMatchEndsByTime)
{
    struct Case {
        int endType;
        const char* text;
    };
    const Case cases[] = { { kByTime, "牌局将在两分钟后结束" }, { kByHands, "牌局将在一分钟后结束" },
        { 0, "牌局将在一分钟后结束" }, { -1, "牌局将在一分钟后结束" } };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.endType);
        TimeWarningView* view = TimeWarningView::create();
        ASSERT_NE(view, nullptr);
        // The one-minute text is there from creation, before an end type is set.
        EXPECT_EQ(view->getLabel()->getString(), "牌局将在一分钟后结束");
        view->setEndType(c.endType);
        EXPECT_EQ(view->getLabel()->getString(), c.text);
    }

    // Switched before the next view is created, so that its first text is already English.
    TextTable::getInstance()->setLanguage(2);
    TimeWarningView* english = TimeWarningView::create();
    ASSERT_NE(english, nullptr);
    EXPECT_EQ(english->getLabel()->getString(), "The match ends in a minute.");
    english->setEndType(kByTime);
    EXPECT_EQ(english->getLabel()->getString(), "The match ends in two minutes.");
    // Also proves that both texts were found in the table in both languages.
    EXPECT_FALSE(kit.console().contains("no config text"));
}

TEST_F(TimeWarningViewTest, LabelSitsInTheMiddleInTheCreamPreset)
{
    TimeWarningView* view = TimeWarningView::create();
    ASSERT_NE(view, nullptr);
    engine::Label* label = view->getLabel();
    const engine::Size size = view->getContentSize();
    EXPECT_EQ(label->getParent(), view);
    EXPECT_EQ(label->getAnchorPoint(), Vec2(0.5f, 0.5f));
    // With the anchor in the label's middle, half the content size centres it whatever the length
    // of the text.
    EXPECT_EQ(label->getPosition(), Vec2(size.width / 2, size.height / 2));
    EXPECT_EQ(label->getTextColor(), engine::Color4B(255, 249, 227, 255));
    EXPECT_FLOAT_EQ(label->getSystemFontSize(), 26);
    EXPECT_EQ(label->getSystemFontName(), "幼圆");
    // Without the cascade the label would stay opaque while the banner behind it fades.
    EXPECT_TRUE(view->isCascadeOpacityEnabled());
}

TEST_F(TimeWarningViewTest, DropsInStaysThreeSecondsFadesAndRemovesItself)
{
    TimeWarningView* view = showWarning(kByTime);
    ASSERT_NE(view, nullptr);
    // Keeps the object alive past its own removal, so that its parent can still be read at the
    // end. Checks up to the release are EXPECTs, because an ASSERT would return early and leak the
    // reference.
    view->retain();
    const float half = view->getContentSize().height / 2;
    EXPECT_TRUE(view->isVisible());
    // Starts just above the upper screen edge. For a banner 60 high, half is 30: it moves from
    // 1310 to 1210, which leaves 40 between its top and the edge.
    EXPECT_EQ(view->getPosition(), Vec2(360, 1280 + half));

    kit.stepSeconds(0.1);
    EXPECT_LT(view->getPositionY(), 1280 + half);
    EXPECT_GT(view->getPositionY(), 1280 - half - 40);
    kit.stepSeconds(0.1);
    // The drop takes 0.2 seconds and ends exactly on the resting place.
    EXPECT_EQ(view->getPosition(), Vec2(360, 1280 - half - 40));

    // 3.1 seconds after show, still fully opaque; the next 0.2 lead into the fade, which ends at
    // 3.4.
    kit.stepSeconds(2.9);
    EXPECT_EQ(view->getOpacity(), 255);
    EXPECT_EQ(view->getParent(), kit.scene());
    kit.stepSeconds(0.2);
    // Halfway through the fade: the label fades with the banner.
    EXPECT_LT(view->getOpacity(), 255);
    EXPECT_GT(view->getOpacity(), 0);
    EXPECT_EQ(view->getLabel()->getDisplayedOpacity(), view->getOpacity());
    kit.stepSeconds(0.05);
    EXPECT_EQ(view->getParent(), kit.scene());
    // 3.4 s after show: faded out and gone.
    kit.step(3);
    EXPECT_EQ(view->getParent(), nullptr);
    EXPECT_TRUE(warningsShown().empty());
    view->release();
}

// The table's step once a frame: the seconds left of a timed match from 125 s down, one
// second each 60 frames, with the warning shown once through the trigger.
TEST_F(TimeWarningViewTest, ATimedMatchShowsItOnceAtTwoMinutesLeft)
{
    TimeWarningTrigger trigger;
    int shownAt = -1;
    // Ten seconds of frames. Integer division holds each value for 60 frames: frame 299 still
    // gives 121 and frame 300 gives 120, so the trigger sees 120 sixty times and may answer once.
    for (int frame = 0; frame < 60 * 10; ++frame) {
        const int left = 125 - frame / 60;
        if (trigger.update(kByTime, left)) {
            EXPECT_EQ(shownAt, -1);
            shownAt = left;
            ASSERT_NE(showWarning(kByTime), nullptr);
        }
        kit.step();
        // Frame 330, half a second after the warning came up: it has finished dropping and is not
        // yet fading.
        if (left == 120 && frame % 60 == 30) {
            ASSERT_EQ(warningsShown().size(), 1u);
            EXPECT_EQ(warningsShown()[0]->getLabel()->getString(), "牌局将在两分钟后结束");
        }
    }
    EXPECT_EQ(shownAt, 120);
    // Frames 300 to 599 last five seconds, longer than the 3.4 the banner lives.
    EXPECT_TRUE(warningsShown().empty());
}

TEST_F(TimeWarningViewTest, AMatchOfTwentyHandsShowsItWhenEighteenArePlayed)
{
    const int handLimit = 20;
    TimeWarningTrigger trigger;
    std::vector<int> shownAtHands;
    for (int played = 15; played <= 20; ++played) {
        // Each hand lasts 120 frames, so the same remaining count is reported again and again;
        // with 18 of 20 played it is 2, the threshold.
        for (int frame = 0; frame < 120; ++frame) {
            if (trigger.update(kByHands, handLimit - played)) {
                shownAtHands.push_back(played);
                ASSERT_NE(showWarning(kByHands), nullptr);
                kit.step();
                ASSERT_EQ(warningsShown().size(), 1u);
                EXPECT_EQ(warningsShown()[0]->getLabel()->getString(), "牌局将在一分钟后结束");
            }
            kit.step();
        }
    }
    // A single entry proves both the moment and that hands 19 and 20 bring no second warning.
    EXPECT_EQ(shownAtHands, std::vector<int>({ 18 }));
}

TEST_F(TimeWarningViewTest, RendersOverTheTable)
{
    ASSERT_NE(showWarning(kByTime), nullptr);
    // One second falls between the end of the drop and the start of the fade, so the picture shows
    // the banner at rest and opaque.
    kit.stepSeconds(1);
    EXPECT_TRUE(engine::testkit::screenshot(kit, "TimeWarningView"));
}

} // namespace
