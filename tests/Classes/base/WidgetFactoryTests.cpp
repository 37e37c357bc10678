/*
 * Checks the factory functions that build labels, buttons, icons, radio buttons, round images and
 * tables with a fixed look. Each test calls a factory and reads back the properties of the node it
 * returns, such as font, size, colour, anchor and position. The expected numbers are the look
 * itself, so a change of style in a factory has to be made here too. Missing picture files are
 * tried as well and must give nullptr instead of a node.
 */
#include "base/WidgetFactory.h"

#include "engine/render/RenderTexture.h"
#include "engine/render/Renderer.h"
#include "engine/render/Scale9Sprite.h"
#include "engine/render/Sprite.h"
#include "engine/text/Label.h"
#include "engine/ui/Button.h"
#include "engine/ui/RadioButton.h"
#include "engine/ui/RadioButtonGroup.h"
#include "engine/ui/extension/TableView.h"
#include "engine/ui/extension/TableViewCell.h"
#include "engine/ui/extension/TableViewDataSource.h"
#include "engine/ui/extension/TableViewDelegate.h"
#include "kit/TestKit.h"

#include <gtest/gtest.h>

namespace {

// The kit is constructed before each test body and destroyed after it, so nodes are created only
// while it exists.
class WidgetFactoryTest : public ::testing::Test {
protected:
    engine::testkit::TestKit kit;
};

TEST_F(WidgetFactoryTest, LabelsAreAlwaysInTheSystemFont)
{
    // Whatever font name is passed, an empty one included, the label must end up with the same
    // system font.
    for (const char* font : { "Arial", "黑体", "" }) {
        SCOPED_TRACE(font);
        engine::Label* label = createLabel(
            "text", engine::Color4B(1, 2, 3, 4), font, 24, engine::Vec2(0, 0.5f), engine::Vec2(330, 0));
        ASSERT_NE(label, nullptr);
        EXPECT_EQ(label->getSystemFontName(), "幼圆");
        EXPECT_EQ(label->getSystemFontSize(), 24);
        EXPECT_EQ(label->getTextColor(), engine::Color4B(1, 2, 3, 4));
        EXPECT_EQ(label->getAnchorPoint(), engine::Vec2(0, 0.5f));
        EXPECT_EQ(label->getPosition(), engine::Vec2(330, 0));
        EXPECT_EQ(label->getHorizontalAlignment(), engine::TextHAlignment::LEFT);
        EXPECT_EQ(label->getStringNumLines(), 1);
    }
}

TEST_F(WidgetFactoryTest, TitleButtons)
{
    // The overload with a single string takes the title and uses a stretched standard picture; the
    // one with two strings below takes the picture file first.
    engine::ui::Button* wide = createTitleButton(std::string("确定"));
    ASSERT_NE(wide, nullptr);
    EXPECT_EQ(wide->getNormalFile(), "button_1.png");
    EXPECT_EQ(wide->getPressedFile(), "");
    EXPECT_EQ(wide->getTitleText(), "确定");
    EXPECT_EQ(wide->getTitleFontSize(), 26);
    EXPECT_EQ(wide->getTitleFontName(), "幼圆");
    EXPECT_EQ(wide->getTitleColor(), engine::Color3B(245, 248, 253));
    EXPECT_TRUE(wide->isScale9Enabled());
    EXPECT_EQ(wide->getContentSize(), engine::Size(580, 100));
    EXPECT_FLOAT_EQ(wide->getZoomScale(), 0.01f);

    // The title rides on the normal picture, centred on it.
    engine::ui::Button* picture = createTitleButton("ts_btnyes.png", "好");
    ASSERT_NE(picture, nullptr);
    EXPECT_EQ(picture->getNormalFile(), "ts_btnyes.png");
    ASSERT_NE(picture->getRendererNormal(), nullptr);
    // The title is a separate label among the children of the normal picture, not the button's own
    // title text, so it has to be found by type.
    engine::Label* title = nullptr;
    for (engine::Node* child : picture->getRendererNormal()->getChildren())
        if (auto* label = dynamic_cast<engine::Label*>(child))
            title = label;
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(title->getString(), "好");
    EXPECT_EQ(title->getSystemFontSize(), 28);
    EXPECT_EQ(title->getTextColor(), engine::Color4B(255, 249, 227, 255));
    EXPECT_EQ(title->getAnchorPoint(), engine::Vec2(0.5f, 0.5f));
    EXPECT_EQ(title->getPosition(), engine::Vec2(80, 35)); // the middle of 160 x 70
    EXPECT_FLOAT_EQ(picture->getZoomScale(), 0.01f);
}

TEST_F(WidgetFactoryTest, TextButtonsIgnoreTheColoursAlpha)
{
    // An alpha of 0 would make the title invisible if it were applied. Only red, green and blue
    // may reach it, and the opacity stays at 255.
    engine::ui::Button* button = createTextButton("更多", 28, engine::Color4B(192, 163, 117, 0));
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->getNormalFile(), "");
    EXPECT_EQ(button->getTitleText(), "更多");
    EXPECT_EQ(button->getTitleFontName(), "幼圆");
    EXPECT_EQ(button->getTitleFontSize(), 28);
    EXPECT_EQ(button->getTitleColor(), engine::Color3B(192, 163, 117));
    ASSERT_NE(button->getTitleLabel(), nullptr);
    EXPECT_EQ(button->getTitleLabel()->getOpacity(), 255);
}

TEST_F(WidgetFactoryTest, IconsRadioButtonsAndTheEmptyHint)
{
    engine::Sprite* icon = createIcon("wu.png", engine::Vec2(5, 6));
    ASSERT_NE(icon, nullptr);
    EXPECT_EQ(icon->getPosition(), engine::Vec2(5, 6));
    // A missing file gives nullptr, so callers have to check before they use the icon.
    EXPECT_EQ(createIcon("no_such_picture.png", engine::Vec2()), nullptr);
    engine::Sprite* bet = createBetIcon(engine::Vec2(1, 2));
    ASSERT_NE(bet, nullptr);
    EXPECT_EQ(bet->describeText(), "game_bet_1.png");

    // A null group is allowed and leaves the button on its own; with a group, the factory also
    // adds the button to it.
    engine::ui::RadioButton* alone = createRadioButton(engine::Vec2(10, 20), nullptr);
    ASSERT_NE(alone, nullptr);
    EXPECT_EQ(alone->getGroup(), nullptr);
    EXPECT_EQ(alone->getPosition(), engine::Vec2(10, 20));
    engine::ui::RadioButtonGroup* group = engine::ui::RadioButtonGroup::create();
    engine::ui::RadioButton* grouped = createRadioButton(engine::Vec2(), group);
    ASSERT_NE(grouped, nullptr);
    EXPECT_EQ(grouped->getGroup(), group);
    EXPECT_EQ(group->getNumberOfRadioButtons(), 1u);

    engine::Node* hint = createEmptyError("还没有记录");
    ASSERT_NE(hint, nullptr);
    // Stops the test here if the count is wrong, as the next lines index children 0 and 1. The
    // order matters: picture first, text second.
    ASSERT_EQ(hint->getChildrenCount(), 2u);
    auto* picture = dynamic_cast<engine::Sprite*>(hint->getChildren()[0]);
    auto* text = dynamic_cast<engine::Label*>(hint->getChildren()[1]);
    ASSERT_NE(picture, nullptr);
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(picture->describeText(), "wu.png");
    EXPECT_EQ(picture->getPosition(), engine::Vec2(250, 0));
    EXPECT_EQ(text->getString(), "还没有记录");
    EXPECT_EQ(text->getTextColor(), engine::Color4B(145, 139, 129, 255));
    EXPECT_EQ(text->getSystemFontSize(), 24);
    // Anchored at the middle of its left edge, the text begins at x 330 however long it is, to the
    // right of the picture centred at 250.
    EXPECT_EQ(text->getAnchorPoint(), engine::Vec2(0, 0.5f));
    EXPECT_EQ(text->getPosition(), engine::Vec2(330, 0));
}

TEST_F(WidgetFactoryTest, RoundImagesStretchThePictureToTheMask)
{
    struct Case {
        const char* picture;
        engine::Size size;
    };
    // The mask "btn_head_2.png" is 120 x 120.
    const Case cases[] = {
        { "bg.png", engine::Size(720, 1280) }, // larger and of other proportions
        { "wu.png", engine::Size(60, 60) }, // smaller
    };
    // Each axis is scaled on its own, so proportions are not kept: 720 x 1280 gets 120 / 720 =
    // 0.167 across and 120 / 1280 = 0.094 down, while 60 x 60 is doubled.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.picture);
        engine::Sprite* picture = engine::Sprite::create(c.picture);
        ASSERT_NE(picture, nullptr);
        engine::Sprite* round = makeRoundImage(picture, "btn_head_2.png");
        ASSERT_NE(round, nullptr);
        EXPECT_EQ(round->getContentSize(), engine::Size(120, 120));
        EXPECT_FLOAT_EQ(picture->getScaleX(), 120 / c.size.width);
        EXPECT_FLOAT_EQ(picture->getScaleY(), 120 / c.size.height);
        EXPECT_TRUE(picture->isFlippedY());
        EXPECT_EQ(picture->getPosition(), engine::Vec2(60, 60));
        // With these factors the picture is multiplied by the alpha already drawn and added to
        // what is there, so it leaves no trace where that alpha is 0.
        EXPECT_EQ(picture->getBlendFunc().src, engine::gl::DST_ALPHA);
        EXPECT_EQ(picture->getBlendFunc().dst, engine::gl::ONE);
        // The picture is never attached to a parent, so the caller can still place it elsewhere.
        EXPECT_EQ(picture->getParent(), nullptr);
    }
    EXPECT_EQ(makeRoundImage(engine::Sprite::create("wu.png"), "no_such_mask.png"), nullptr);
}

// Serves as data source and delegate at once: five rows of 300 x 100, which make 500 points of
// content.
class Rows : public engine::extension::TableViewDataSource, public engine::extension::TableViewDelegate {
public:
    engine::Size cellSizeForTable(engine::extension::TableView*) override { return engine::Size(300, 100); }
    engine::extension::TableViewCell* tableCellAtIndex(
        engine::extension::TableView* table, ssize_t idx) override
    {
        // Takes a cell that has scrolled out of use, if there is one; a null result means a new
        // cell has to be created.
        engine::extension::TableViewCell* cell = table->dequeueCell();
        if (!cell)
            cell = engine::extension::TableViewCell::create();
        // Set on both paths, because a reused cell still carries the index of its former row.
        cell->setIdx(idx);
        return cell;
    }
    ssize_t numberOfCellsInTableView(engine::extension::TableView*) override { return 5; }
    void tableCellTouched(engine::extension::TableView*, engine::extension::TableViewCell*) override { }
};

TEST_F(WidgetFactoryTest, VerticalTablesLayTheirRowsTopDown)
{
    Rows rows;
    // A height of 250 shows rows 0 and 1 and half of row 2, so both cells compared below are
    // loaded.
    engine::extension::TableView* table = createVerticalTable(&rows, &rows, engine::Size(300, 250), "rows");
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(table->getName(), "rows");
    EXPECT_EQ(table->getDirection(), engine::extension::ScrollView::Direction::VERTICAL);
    EXPECT_EQ(table->getVerticalFillOrder(), engine::extension::TableView::VerticalFillOrder::TOP_DOWN);
    EXPECT_EQ(table->getDataSource(), &rows);
    EXPECT_EQ(table->getDelegate(), &rows);
    // Loaded: the first rows are shown, the first at the top of the content.
    ASSERT_NE(table->cellAtIndex(0), nullptr);
    // y grows upwards, so the larger value belongs to the higher row.
    EXPECT_GT(table->cellAtIndex(0)->getPositionY(), table->cellAtIndex(1)->getPositionY());
}

} // namespace
