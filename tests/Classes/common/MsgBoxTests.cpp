/*
 * Checks message boxes through simulated taps and back-key presses on the test kit's scene. A box
 * is created, put up with show() and stepped once before the test touches it; its callbacks append
 * to the shared answers list, whose contents and order are then compared. An answer arrives during
 * the tap or key press itself, while the box is looked for in the scene again after one more step.
 */
#include "common/MsgBox.h"

#include "OverlayFixture.h"

#include "engine/render/Sprite.h"
#include "engine/text/Label.h"

namespace {

class MsgBoxTest : public OverlayTest {
protected:
    MsgBox* box(const std::string& path = "") const
    {
        return dynamic_cast<MsgBox*>(path.empty() ? findBox() : kit.find(path));
    }
    // Searches the scene's direct children and returns the last box in the list, or nullptr when
    // there is none; with two boxes open the earlier one is passed over.
    MsgBox* findBox() const
    {
        MsgBox* last = nullptr;
        for (engine::Node* child : kit.scene()->getChildren())
            if (auto* found = dynamic_cast<MsgBox*>(child))
                last = found;
        return last;
    }
    size_t boxCount() const
    {
        size_t count = 0;
        for (engine::Node* child : kit.scene()->getChildren())
            count += dynamic_cast<MsgBox*>(child) != nullptr;
        return count;
    }
    std::vector<std::string> answers;
};

TEST_F(MsgBoxTest, OneButtonBoxRunsItsCallbackAndCloses)
{
    MsgBox* shown = MsgBox::create("标题", "网络连接失败", "确定", [this] { answers.push_back("ok"); });
    ASSERT_NE(shown, nullptr);
    shown->show();
    kit.step();

    ASSERT_EQ(findBox(), shown);
    EXPECT_EQ(shown->getLocalZOrder(), 65537);
    EXPECT_EQ(shown->getFillColor(), engine::Color4B(0, 0, 0, 150));
    EXPECT_EQ(kit.find("panel")->getPosition(), engine::Vec2(360, 640));
    EXPECT_EQ(kit.find("panel/content")->describeText(), "网络连接失败");
    EXPECT_EQ(kit.find("panel/btn_first")->describeText(), "确定");
    EXPECT_EQ(kit.find("panel/btn_first")->getPosition(), engine::Vec2(300, 120)); // W/2 of 600
    EXPECT_EQ(kit.find("btn_second"), nullptr);
    EXPECT_TRUE(KeyboardDispatcher::getInstance()->hasDelegate(shown));
    EXPECT_EQ(kit.dumpTree().find("标题"), std::string::npos); // the title is not shown

    ASSERT_TRUE(kit.tap("panel/btn_first"));
    EXPECT_EQ(answers, (std::vector<std::string> { "ok" }));
    kit.step();
    EXPECT_EQ(findBox(), nullptr);
    EXPECT_EQ(delegateCount(), 0u);
}

TEST_F(MsgBoxTest, TwoButtonsAndTheBackKeyAsTheFirst)
{
    struct Case {
        const char* what;
        // 0 stands for the back key, 1 and 2 for the buttons; the back key must give the first
        // button's answer.
        int press;
        std::vector<std::string> answers;
    };
    const Case cases[] = {
        { "first button", 1, { "no" } },
        { "second button", 2, { "yes" } },
        { "back key", 0, { "no" } },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        answers.clear();
        MsgBox* shown = MsgBox::create(
            "确定要退出吗？", "取消", [this] { answers.push_back("no"); }, "退出",
            [this] { answers.push_back("yes"); });
        ASSERT_NE(shown, nullptr);
        shown->show();
        kit.step();
        // Two buttons sit at a quarter and three quarters of the 600 wide panel: 150 and 450.
        EXPECT_EQ(kit.find("panel/btn_first")->getPosition(), engine::Vec2(150, 120));
        EXPECT_EQ(kit.find("panel/btn_second")->getPosition(), engine::Vec2(450, 120));
        EXPECT_EQ(kit.find("panel/btn_second")->describeText(), "退出");

        if (c.press == 0)
            kit.pressBack();
        else
            ASSERT_TRUE(kit.tap(c.press == 1 ? "panel/btn_first" : "panel/btn_second"));
        kit.step();
        EXPECT_EQ(answers, c.answers);
        EXPECT_EQ(findBox(), nullptr);
        EXPECT_EQ(delegateCount(), 0u);
    }
}

TEST_F(MsgBoxTest, BlocksTouchesAndTheBackKeyBeneathIt)
{
    addButtonBelow();
    KeyboardDispatcher::getInstance()->addDelegate(&below);
    MsgBox* shown = MsgBox::create("text", "OK", [this] { answers.push_back("ok"); });
    shown->show();
    kit.step();

    kit.tap(engine::Vec2(30, 30)); // outside the panel
    kit.tap(engine::Vec2(360, 640)); // on the panel, off its buttons
    EXPECT_EQ(tapsBelow, 0);
    EXPECT_TRUE(answers.empty());
    EXPECT_EQ(findBox(), shown);

    kit.pressBack();
    EXPECT_EQ(below.backKeys, 0);
    EXPECT_EQ(answers, (std::vector<std::string> { "ok" }));
    kit.step();
    // The same point as the first tap above: it now reaches the button, so the earlier silence was
    // the box's doing and not a missed target.
    kit.tap(engine::Vec2(30, 30));
    EXPECT_EQ(tapsBelow, 1);
}

TEST_F(MsgBoxTest, ACallbackThatOpensAnotherBox)
{
    MsgBox* first = MsgBox::create("first", "next", [this] {
        answers.push_back("first");
        // The second box is added while the first is still running its callback, so closing the
        // first must not take the second with it.
        MsgBox::create("second", "close", [this] { answers.push_back("second"); })->show();
    });
    first->show();
    kit.step();
    ASSERT_TRUE(kit.tap("btn_first"));
    kit.step();

    ASSERT_EQ(boxCount(), 1u);
    EXPECT_EQ(findBox()->getContentLabel()->getString(), "second");
    kit.pressBack();
    kit.step();
    EXPECT_EQ(answers, (std::vector<std::string> { "first", "second" }));
    EXPECT_EQ(boxCount(), 0u);
}

TEST_F(MsgBoxTest, TheBoxAddedLastIsOnTopAndAnsweredFirst)
{
    MsgBox::create("lower", "a", [this] { answers.push_back("lower"); })->show();
    MsgBox::create("upper", "b", [this] { answers.push_back("upper"); })->show();
    kit.step();
    kit.pressBack();
    EXPECT_EQ(answers, (std::vector<std::string> { "upper" }));
    // The panel is 600 by 400 around (360, 640), so its lower left corner is (60, 440) and the
    // button at (300, 120) lands on (360, 560). No step has run since the back key, so the
    // answered box must stop taking touches at once.
    kit.tap(engine::Vec2(360, 560)); // both first buttons lie here: the upper one is gone
    EXPECT_EQ(answers, (std::vector<std::string> { "upper", "lower" }));
}

TEST_F(MsgBoxTest, LongTextsWrapWithinThePanel)
{
    const std::string text(40, 'x');
    // Three words of 40 characters and two spaces, 122 in all, are too wide for one line of 500
    // but offer places to break.
    MsgBox* shown = MsgBox::create(text + " " + text + " " + text, "OK", nullptr);
    shown->show();
    kit.step();
    engine::Label* content = shown->getContentLabel();
    EXPECT_GT(content->getStringNumLines(), 1);
    EXPECT_LE(content->getContentSize().width, 500); // W - 100
    EXPECT_EQ(content->getHorizontalAlignment(), engine::TextHAlignment::CENTER);
    EXPECT_EQ(content->getPosition(), engine::Vec2(300, 240)); // (W/2, H/2 + 40)

    // An empty callback is not run; the box still closes.
    ASSERT_TRUE(kit.tap("btn_first"));
    kit.step();
    EXPECT_EQ(findBox(), nullptr);
}

TEST_F(MsgBoxTest, ASceneSwitchDropsTheBoxWithoutItsCallback)
{
    MsgBox::create("text", "OK", [this] { answers.push_back("ok"); })->show();
    kit.step();
    ASSERT_NE(SceneSwitcher::switchScene(SCENE_LOGIN), nullptr);
    // Checked before the step: the key delegate has to go with the switch itself, not a frame
    // later.
    EXPECT_EQ(delegateCount(), 0u);
    kit.step();
    EXPECT_EQ(kit.find("panel"), nullptr);
    EXPECT_TRUE(answers.empty());
    // A delegate left behind by the dropped box would answer this key press with ok.
    kit.pressBack();
    EXPECT_TRUE(answers.empty());
}

} // namespace
