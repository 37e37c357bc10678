// The edit box, typed into through the kit's keyboard as a person types on the phone.
#include "kit/Keyboard.h"
#include "kit/TestKit.h"

#include "engine/render/Scale9Sprite.h"
#include "engine/scene/Scene.h"
#include "engine/ui/EditBox.h"

#include <gtest/gtest.h>

using namespace engine;
using engine::testkit::Keyboard;
using engine::testkit::TestKit;
using engine::ui::EditBox;
using engine::ui::EditBoxDelegate;

namespace {

// Writes each callback as a string in order of arrival, so one comparison checks the order, the
// text and the absence of extra calls.
class Recorder : public EditBoxDelegate {
public:
    void editBoxEditingDidBegin(EditBox*) override { calls.push_back("began"); }
    void editBoxEditingDidEnd(EditBox*) override { calls.push_back("ended"); }
    void editBoxTextChanged(EditBox*, const std::string& text) override
    {
        calls.push_back("changed:" + text);
    }
    void editBoxReturn(EditBox*) override { calls.push_back("return"); }
    void editBoxEditingDidEndWithAction(EditBox*, EditBoxEndAction action) override
    {
        // Only RETURN is told apart; each other end action is recorded under one name.
        calls.push_back(action == EditBoxEndAction::RETURN ? "ended-with-return" : "ended-with-other");
    }
    std::vector<std::string> calls;
};

class EditBoxTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        kit.runScene();
        box = EditBox::create(Size(400, 60), "bg_kuang.png");
        // A fatal failure in SetUp keeps the test body from running, so no test uses a null box.
        ASSERT_NE(box, nullptr);
        box->setName("code_box");
        box->setPosition(Vec2(360, 640));
        box->setDelegate(&recorder);
        kit.scene()->addChild(box);
    }
    // NOTE: the delegate outlives the kit: the kit's teardown takes the box off the stage,
    // which ends its editing and tells the delegate.
    Recorder recorder;
    // Members are destroyed in reverse order of declaration. Moving this above recorder would have
    // the kit's teardown call a delegate that is already gone.
    TestKit kit;
    Keyboard keyboard;
    EditBox* box = nullptr;
};

// Each typed character is reported on its own, so "ab" gives "changed:a" and then "changed:ab",
// and the deletion gives "changed:a" again. Return closes the keyboard and sends three calls in a
// fixed order, with the end action first.
TEST_F(EditBoxTest, TapOpensTypingChangesReturnEnds)
{
    EXPECT_EQ(box->getBackgroundSprite()->getContentSize(), Size(400, 60));
    EXPECT_FALSE(Keyboard::isShown());
    ASSERT_TRUE(kit.tap("code_box"));
    EXPECT_TRUE(box->isEditing());
    keyboard.type("ab");
    keyboard.deleteBackward();
    keyboard.pressReturn();
    EXPECT_FALSE(Keyboard::isShown());
    EXPECT_EQ(box->getText(), "a");
    EXPECT_EQ(recorder.calls,
        (std::vector<std::string> {
            "began", "changed:a", "changed:ab", "changed:a", "ended-with-return", "ended", "return" }));
}

TEST_F(EditBoxTest, InputModesAndMaximumLengthInCharacters)
{
    struct Case {
        const char* what;
        EditBox::InputMode mode;
        int maxLength;
        std::string typed, expected;
    };
    // Characters the mode refuses do not use up the limit: "12a34.5678" loses the letter and the
    // dot, and the first six of the remaining digits stay. Limits of 0 and -1 both mean no limit.
    // Length counts characters, not bytes: "a中b" is three, though it takes five bytes in UTF-8.
    const Case cases[] = {
        { "numeric keeps digits", EditBox::InputMode::NUMERIC, 6, "12a34.5678", "123456" },
        { "phone number", EditBox::InputMode::PHONE_NUMBER, -1, "+86 138-0013x", "+86 138-0013" },
        { "single line drops line breaks", EditBox::InputMode::SINGLE_LINE, 0, "ab\ncd", "abcd" },
        { "any keeps line breaks", EditBox::InputMode::ANY, 0, "ab\ncd", "ab\ncd" },
        { "Chinese counts one per character", EditBox::InputMode::SINGLE_LINE, 6, "一二三四五六七",
            "一二三四五六" },
        { "mixed at the limit", EditBox::InputMode::ANY, 3, "a中bc", "a中b" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The box is shared by all cases, so its text is emptied first and the keyboard is hidden
        // at the end. Otherwise one case's text or open editing would carry into the next.
        box->setText("");
        box->setInputMode(c.mode);
        box->setMaxLength(c.maxLength);
        box->openKeyboard();
        keyboard.type(c.typed);
        EXPECT_EQ(box->getText(), c.expected);
        keyboard.hide();
    }
    box->setMaxLength(2);
    // The limit applies to typing only; text set by code may be longer.
    box->setText("longer than two");
    EXPECT_EQ(box->getText(), "longer than two") << "setText is not cut";
}

TEST_F(EditBoxTest, PasswordIsMaskedInWhatIsDrawn)
{
    box->setInputFlag(EditBox::InputFlag::PASSWORD);
    box->setPlaceHolder("REG_PWD");
    // The placeholder is shown as it is, since only entered text is masked.
    EXPECT_EQ(box->getDisplayedText(), "REG_PWD");
    box->openKeyboard();
    keyboard.type("s3cr");
    EXPECT_EQ(box->getText(), "s3cr");
    // One dot per character: four typed, four drawn. The real text is still what getText returns.
    EXPECT_EQ(box->getDisplayedText(), "●●●●");
    EXPECT_EQ(kit.dumpTree().find("s3cr"), std::string::npos) << kit.dumpTree();
    EXPECT_NE(kit.dumpTree().find("●●●●"), std::string::npos);
}

TEST_F(EditBoxTest, DisabledBoxOpensNoKeyboardAndDisablingEndsEditing)
{
    box->setEnabled(false);
    kit.tap("code_box");
    EXPECT_FALSE(Keyboard::isShown());
    box->setEnabled(true);
    box->openKeyboard();
    // Drops the "began" call, so that the comparison below covers only what disabling sends.
    recorder.calls.clear();
    box->setEnabled(false);
    EXPECT_FALSE(Keyboard::isShown());
    EXPECT_EQ(recorder.calls, (std::vector<std::string> { "ended-with-other", "ended", "return" }));
}

// The second box has no delegate, so all recorded calls come from the first. Its last one being
// "return" shows that its editing was fully ended when the other box opened.
TEST_F(EditBoxTest, OpeningAnotherBoxEndsTheFirstAndRemovalIsSafe)
{
    EditBox* other = EditBox::create(Size(200, 60), "transparent.png");
    other->setName("other");
    other->setPosition(Vec2(360, 200));
    kit.scene()->addChild(other);
    kit.tap("code_box");
    kit.tap("other");
    EXPECT_EQ(Keyboard::target(), other);
    EXPECT_EQ(recorder.calls.back(), "return");
    keyboard.type("x");
    EXPECT_EQ(other->getText(), "x");
    EXPECT_EQ(box->getText(), "");
    // The box leaves the stage while it is still being edited, and the keyboard must not stay up
    // for it.
    other->removeFromParent();
    kit.step();
    EXPECT_FALSE(Keyboard::isShown());
}

TEST(EditBox, MissingBackgroundGivesNull)
{
    TestKit kit;
    EXPECT_EQ(EditBox::create(Size(10, 10), "no_such_background.png"), nullptr);
}

} // namespace
