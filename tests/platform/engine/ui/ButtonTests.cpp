// The button: faces, nine-slice size, press zoom, title, disabled look.
#include "kit/TestKit.h"

#include "engine/render/Scale9Sprite.h"
#include "engine/scene/Scene.h"
#include "engine/text/Label.h"
#include "engine/ui/Button.h"

#include <gtest/gtest.h>

using namespace engine;
using engine::testkit::TestKit;
using engine::ui::Button;

namespace {

// Keeps a running scene for each test, so that buttons can be touched through the kit and not only
// called.
class ButtonTest : public ::testing::Test {
protected:
    void SetUp() override { kit.runScene(); }
    // Puts the button's centre at (360, 640), the point the tests touch, and names it so that tap
    // can find it. The button is passed back so that creation and placing fit in one expression.
    Button* place(Button* button)
    {
        button->setName("btn");
        button->setPosition(Vec2(360, 640));
        kit.scene()->addChild(button);
        return button;
    }
    TestKit kit;
};

TEST_F(ButtonTest, SizeComesFromTheNormalPictureUnlessNineSliced)
{
    Button* button = place(Button::create("button_1.png"));
    EXPECT_EQ(button->getContentSize(), Size(580, 100));
    // Without nine-slice the call has no effect on the size. The same call after
    // setScale9Enabled(true) sets both the button and its normal renderer.
    button->setContentSize(Size(100, 40));
    EXPECT_EQ(button->getContentSize(), Size(580, 100)) << "a plain button keeps its picture's size";
    button->setScale9Enabled(true);
    button->setContentSize(Size(300, 80));
    EXPECT_EQ(button->getContentSize(), Size(300, 80));
    EXPECT_EQ(button->getRendererNormal()->getContentSize(), Size(300, 80));
    button->loadTextureNormal("titlebg.png");
    EXPECT_EQ(button->getContentSize(), Size(300, 80)) << "a new picture keeps the nine-slice size";
}

TEST_F(ButtonTest, ButtonWithoutPicturesTakesItsTitleSize)
{
    Button* button = place(Button::create());
    button->setTitleFontName("幼圆");
    button->setTitleFontSize(26);
    button->setTitleText("确定");
    // With no picture the title is the only source of a size. The tap below depends on it, as a
    // button of zero size would give the finger nothing to hit.
    EXPECT_EQ(button->getContentSize(), button->getTitleLabel()->getContentSize());
    EXPECT_GT(button->getContentSize().width, 0);
    EXPECT_TRUE(kit.tap("btn"));
}

TEST_F(ButtonTest, PressZoomGrowsTheFaceTitleAndWhatLiesOnTheNormalRenderer)
{
    Button* button = place(Button::create("button_1.png"));
    button->setTitleText("OK");
    // The zoom is added to a scale of 1, so a pressed face is drawn at 1 + 0.01 = 1.01.
    button->setZoomScale(0.01f);
    Label* onFace = Label::createWithSystemFont("x", "幼圆", 20);
    // A child of the renderer, not of the button, takes the press zoom through its parent's
    // transform. Its own scale stays untouched, so the check below reads the world transform,
    // whose a is the horizontal scale here.
    button->getRendererNormal()->addChild(onFace);

    kit.touchBegan(Vec2(360, 640));
    EXPECT_FLOAT_EQ(button->getRendererNormal()->getScaleX(), 1.01f);
    EXPECT_FLOAT_EQ(button->getTitleLabel()->getScale(), 1.01f);
    EXPECT_FLOAT_EQ(onFace->getNodeToWorldTransform().a, 1.01f);
    kit.touchEnded(Vec2(360, 640));
    EXPECT_FLOAT_EQ(button->getRendererNormal()->getScaleX(), 1.0f);

    // A zoom of 0 turns the effect off: the pressed scale is 1 + 0 = 1.
    button->setZoomScale(0);
    kit.touchBegan(Vec2(360, 640));
    EXPECT_FLOAT_EQ(button->getRendererNormal()->getScaleX(), 1.0f);
    kit.touchEnded(Vec2(360, 640));
}

TEST_F(ButtonTest, PressedAndDisabledPicturesShowInTheirStates)
{
    Button* button = place(Button::create("button_1.png", "titlebg.png", "wu.png"));
    // Joins the names of all visible faces, so comparing with a single name also proves that the
    // other two are hidden.
    auto shown = [&] {
        std::string names;
        for (auto* face :
            { button->getRendererNormal(), button->getRendererClicked(), button->getRendererDisabled() })
            if (face->isVisible())
                names += face->getPictureName() + ";";
        return names;
    };
    EXPECT_EQ(shown(), "button_1.png;");
    kit.touchBegan(Vec2(360, 640));
    EXPECT_EQ(shown(), "titlebg.png;");
    EXPECT_FLOAT_EQ(button->getRendererClicked()->getScaleX(), 1.0f) << "no zoom without the pressed action";
    kit.touchEnded(Vec2(360, 640));
    button->setEnabled(false);
    EXPECT_EQ(shown(), "wu.png;");
    int touched = 0;
    // The listener is added while the button is disabled, so a count of 0 shows that the tap never
    // reached it.
    button->addTouchEventListener([&](Ref*, ui::Widget::TouchEventType) { ++touched; });
    kit.tap(Vec2(360, 640));
    EXPECT_EQ(touched, 0);
    button->setEnabled(true);
    EXPECT_EQ(shown(), "button_1.png;");
}

TEST_F(ButtonTest, EmptyPressedAndDisabledNamesAndMissingPictures)
{
    kit.console().clear();
    Button* button = place(Button::create("button_1.png", "", ""));
    // An empty name means no picture for that state, so disabling must not leave the button blank.
    button->setEnabled(false);
    EXPECT_TRUE(button->getRendererNormal()->isVisible()) << "no disabled picture: the normal one shows";
    // A failed load keeps the former picture and its name, and the console names the file that was
    // not found.
    button->loadTextureNormal("no_such_picture.png");
    EXPECT_EQ(button->getNormalFile(), "button_1.png");
    EXPECT_TRUE(kit.console().contains("no_such_picture.png"));
}

TEST_F(ButtonTest, TitleSettersAndGetters)
{
    Button* button = place(Button::create("button_1.png"));
    button->setTitleText("BRING_CHIPS_SHORT");
    button->setTitleColor(Color3B(245, 248, 253));
    button->setTitleFontSize(26);
    button->setTitleFontName("幼圆");
    EXPECT_EQ(button->getTitleText(), "BRING_CHIPS_SHORT");
    EXPECT_EQ(button->getTitleColor(), Color3B(245, 248, 253));
    EXPECT_FLOAT_EQ(button->getTitleFontSize(), 26);
    EXPECT_EQ(button->getTitleFontName(), "幼圆");
    // The title sits at the middle of the 580 x 100 picture: (290, 50).
    EXPECT_EQ(button->getTitleLabel()->getPosition(), Vec2(290, 50));
    EXPECT_NE(kit.dumpTree().find("text=\"BRING_CHIPS_SHORT\""), std::string::npos);
}

} // namespace
