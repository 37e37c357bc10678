/*
 * Checks how a label turns text, font and limits into lines and a content size, and what it hands
 * to the renderer. Expected sizes come from the same FontMetrics faces the label uses, or from
 * ideographs as wide as the font size, so the sums can be done by hand. The fixture resets the
 * director and reloads the picture manifest for each test, because these singletons outlive it.
 */
#include "engine/text/Label.h"

#include "engine/render/PictureManifest.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Director.h"
#include "engine/text/FontMetrics.h"

#include "TextFixture.h"

#include <fstream>

using engine::Label;
using engine::Size;

class LabelTest : public TextFixture {
protected:
    void SetUp() override
    {
        engine::Director::getInstance()->reset();
        TextFixture::SetUp();
        // The manifest is shared and one test below adds a picture to it, so it is emptied before
        // loading.
        engine::PictureManifest::getInstance()->clear();
        // A failed load here stops the test body from running.
        ASSERT_TRUE(engine::PictureManifest::getInstance()->loadFile(QV_RESOURCES_DIR "/pictures.json"));
    }

    void TearDown() override
    {
        engine::Director::getInstance()->reset();
        engine::TextureCache::getInstance()->removeAllTextures();
        TextFixture::TearDown();
    }

    // Dereferences the face directly, so the font must resolve and the size must be above 0.
    float lineHeight(const char* font, float size) const
    {
        return engine::FontMetrics::getInstance()->face(font, size)->lineHeight();
    }

    float advance(const char* font, float size, char32_t c) const
    {
        return engine::FontMetrics::getInstance()->face(font, size)->advance(c);
    }
};

TEST_F(LabelTest, SystemFontLabelMeasuresOneLine)
{
    Label* title = Label::createWithSystemFont("设置", "幼圆", 30);
    ASSERT_NE(title, nullptr);
    // Two ideographs of 30 each make 60.
    EXPECT_EQ(title->getContentSize(), Size(60, lineHeight("幼圆", 30)));
    EXPECT_EQ(title->getStringNumLines(), 1);
    EXPECT_EQ(title->describeText(), "设置");
    EXPECT_EQ(title->getHorizontalAlignment(), engine::TextHAlignment::LEFT);
    EXPECT_EQ(title->getVerticalAlignment(), engine::TextVAlignment::TOP);

    title->setString("ID:12");
    float w = 0;
    for (char32_t c : std::u32string(U"ID:12"))
        w += advance("幼圆", 30, c);
    // The width is the plain sum of the advances, with no kerning between glyphs.
    EXPECT_FLOAT_EQ(title->getContentSize().width, w);
    title->setString("");
    EXPECT_EQ(title->getContentSize(), Size(0, 0));

    // Each change of text is one layout; the same text again is none.
    const size_t layouts = title->getLayoutCount();
    title->setString("12");
    title->setString("12");
    title->setString("13");
    EXPECT_EQ(title->getLayoutCount(), layouts + 2);
}

TEST_F(LabelTest, MaxLineWidthWrapsAndGrowsTheHeight)
{
    // The message box: white, size 30, lines at most W - 100 = 500 wide, centred.
    std::string text;
    for (int i = 0; i < 40; ++i)
        text += "字";
    Label* content = Label::createWithSystemFont(text, "幼圆", 30);
    ASSERT_NE(content, nullptr);
    content->setMaxLineWidth(500);
    content->setHorizontalAlignment(engine::TextHAlignment::CENTER);
    // 16 ideographs of 30 fit in 500: 40 make 16 + 16 + 8.
    EXPECT_EQ(content->getStringNumLines(), 3);
    // The width is that of the longest line, 16 * 30 = 480, not the limit of 500.
    EXPECT_EQ(content->getContentSize(), Size(480, 3 * lineHeight("幼圆", 30)));

    Label* chat = Label::createWithSystemFont("hello world again", "Consolas", 20);
    float spaceAndWord = advance("Consolas", 20, U'h') * 5 + advance("Consolas", 20, U' ')
        + advance("Consolas", 20, U'w') * 5;
    // Just wide enough for "hello world"; the extra unit absorbs rounding in the summed advances.
    chat->setMaxLineWidth(spaceAndWord + 1);
    ASSERT_EQ(chat->getStringNumLines(), 2);
    // The space at the break belongs to neither line.
    EXPECT_EQ(chat->getLines()[0].text, "hello world");
    EXPECT_EQ(chat->getLines()[1].text, "again");
    // The width limit is still set, but no longer breaks the line.
    chat->enableWrap(false);
    EXPECT_EQ(chat->getStringNumLines(), 1);
}

TEST_F(LabelTest, DimensionsFixTheSizeAndWrapAtTheirWidth)
{
    Label* tip = Label::createWithSystemFont("一二三四五六七八九十", "黑体", 18, Size(90, 200),
        engine::TextHAlignment::CENTER, engine::TextVAlignment::CENTER);
    ASSERT_NE(tip, nullptr);
    EXPECT_EQ(tip->getContentSize(), Size(90, 200));
    // Five ideographs of 18 fill the width of 90, so ten need two lines; the box keeps its height
    // of 200 all the same.
    EXPECT_EQ(tip->getStringNumLines(), 2);
    // Zero dimensions give the size back to the text: 10 * 18 = 180 on one line.
    tip->setDimensions(0, 0);
    EXPECT_EQ(tip->getStringNumLines(), 1);
    EXPECT_EQ(tip->getContentSize(), Size(180, lineHeight("黑体", 18)));
    tip->setLineHeight(40);
    tip->setMaxLineWidth(100);
    // Five ideographs fit in 100 and take 90; two lines at the set height of 40 make 80.
    EXPECT_EQ(tip->getContentSize(), Size(90, 80));
}

TEST_F(LabelTest, TtfLabelsNeedAKnownFontFile)
{
    Label* row = Label::createWithTTF("你好 hi", "MSYH.TTF", 26);
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->getLabelType(), Label::Type::TTF);
    Label* same = Label::createWithSystemFont("你好 hi", "幼圆", 26);
    EXPECT_EQ(row->getContentSize(), same->getContentSize());
    EXPECT_EQ(Label::createWithTTF("x", "fonts/nowhere.ttf", 20), nullptr);
    EXPECT_EQ(countLogged("no TTF font \"fonts/nowhere.ttf\""), 1u);

    // The outline grows the label on each side; bold widens every glyph by a point.
    Size plain = row->getContentSize();
    row->enableOutline(engine::Color4B::BLACK, 2);
    // An outline of 2 on both sides adds 4 to each axis.
    EXPECT_EQ(row->getContentSize(), Size(plain.width + 4, plain.height + 4));
    // Takes the outline away first, so that the width below shows the effect of bold alone.
    row->disableEffect();
    row->enableBold();
    // Five glyphs, the space included, give 5 points.
    EXPECT_FLOAT_EQ(row->getContentSize().width, plain.width + 5);
    row->enableShadow();
    EXPECT_TRUE(row->isShadowEnabled());
    EXPECT_EQ(row->getShadowOffset(), Size(2, -2));
}

TEST_F(LabelTest, BitmapFontAndCharMapLabels)
{
    // The temporary stream closes at the end of this statement, so the file is complete before the
    // label reads it.
    std::ofstream(m_root + "num.fnt")
        << "info face=\"num\" size=32\n"
           "common lineHeight=40 base=30 scaleW=256 scaleH=256 pages=1\n"
           "char id=48 x=0 y=0 width=20 height=30 xoffset=0 yoffset=0 xadvance=22\n"
           "char id=49 x=20 y=0 width=12 height=30 xoffset=0 yoffset=0 xadvance=14\n";
    Label* digits = Label::createWithBMFont("num.fnt", "1010");
    ASSERT_NE(digits, nullptr);
    // The width adds up xadvance, not the glyph widths: 14 + 22 + 14 + 22 = 72. The height is the
    // common lineHeight.
    EXPECT_EQ(digits->getContentSize(), Size(72, 40));
    std::ofstream(m_root + "empty.fnt") << "info face=\"x\"\n";
    EXPECT_EQ(Label::createWithBMFont("empty.fnt", "1"), nullptr);
    EXPECT_EQ(Label::createWithBMFont("absent.fnt", "1"), nullptr);

    engine::PictureManifest::getInstance()->addPicture("num_atlas.png", { 220, 30, { 255, 255, 255, 255 } });
    Label* atlas = Label::createWithCharMap("num_atlas.png", 22, 30, '0');
    ASSERT_NE(atlas, nullptr);
    atlas->setString("12345");
    // Each character takes one cell whatever its shape: 5 * 22 = 110.
    EXPECT_EQ(atlas->getContentSize(), Size(110, 30));
    EXPECT_EQ(Label::createWithCharMap("no_atlas.png", 22, 30, '0'), nullptr);
    EXPECT_EQ(Label::createWithCharMap("num_atlas.png", 0, 30, '0'), nullptr);
}

TEST_F(LabelTest, DrawRecordsTheTextInItsColour)
{
    Label* label = Label::createWithSystemFont("赢", "幼圆", 24);
    label->setTextColor(engine::Color4B(192, 163, 117, 255));
    label->setOpacity(128);
    engine::Renderer renderer;
    // Visited directly with its own renderer, so neither a scene nor a frame is needed.
    label->visit(renderer, engine::AffineTransform::IDENTITY, 0);
    ASSERT_EQ(renderer.getCommands().size(), 1u);
    const engine::RenderCommand& c = renderer.getCommands()[0];
    EXPECT_EQ(c.kind, "label");
    EXPECT_EQ(c.what, "赢");
    // Opacity only scales the alpha, 255 * 128 / 255 = 128; the text colour itself is passed on
    // unchanged.
    EXPECT_EQ(c.color, engine::Color4B(192, 163, 117, 128));
}
