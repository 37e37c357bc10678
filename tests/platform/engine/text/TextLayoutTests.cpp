/*
 * Checks how text is broken into lines and measured, against a real font face of size 30. The
 * fixture fetches the face after the base fixture has loaded the font table, and its helpers turn
 * a text into a summed width or a list of line strings. Latin limits are computed from the face's
 * own advances, so they follow the font, while CJK limits use plain numbers because such a glyph
 * is exactly 30 wide.
 */
#include "engine/text/TextLayout.h"

#include "engine/text/FontFace.h"
#include "engine/text/FontMetrics.h"

#include "TextFixture.h"

using engine::layoutText;
using engine::TextLayoutOptions;

class TextLayoutTest : public TextFixture {
protected:
    void SetUp() override
    {
        TextFixture::SetUp();
        m_face = engine::FontMetrics::getInstance()->face("幼圆", 30);
        ASSERT_NE(m_face, nullptr);
    }

    // Adds up advances per decoded character, not per byte, with no spacing between them. The
    // wrapping cases use it to set a limit that falls exactly on a chosen character.
    float width(const std::string& text) const
    {
        float w = 0;
        for (char32_t c : engine::decodeUtf8(text))
            w += m_face->advance(c);
        return w;
    }

    // Keeps only the text of each line. A maxWidth of 0 means no wrapping, so only explicit breaks
    // split the text.
    std::vector<std::string> lines(const std::string& text, float maxWidth) const
    {
        TextLayoutOptions options;
        options.maxWidth = maxWidth;
        std::vector<std::string> out;
        for (const engine::TextLine& line : layoutText(*m_face, text, options).lines)
            out.push_back(line.text);
        return out;
    }

    const engine::FontFace* m_face = nullptr;
};

TEST_F(TextLayoutTest, FontMetricsAreTheFontsOwn)
{
    // CJK ideographs are one em wide in this font; Latin letters are narrower and differ.
    EXPECT_FLOAT_EQ(m_face->advance(U'中'), 30);
    EXPECT_GT(m_face->advance(U'W'), m_face->advance(U'i'));
    EXPECT_GT(m_face->lineHeight(), 30);
    EXPECT_LT(m_face->lineHeight(), 45);
    const engine::FontFace* small = engine::FontMetrics::getInstance()->face("幼圆", 15);
    EXPECT_FLOAT_EQ(small->advance(U'中'), 15);
    EXPECT_EQ(engine::FontMetrics::getInstance()->face("黑体", 30)->advance(U'a'), m_face->advance(U'a'));
}

TEST_F(TextLayoutTest, OneLineMeasuresItsAdvances)
{
    engine::TextLayoutResult r = layoutText(*m_face, "Hi 你好", {});
    ASSERT_EQ(r.lines.size(), 1u);
    EXPECT_FLOAT_EQ(r.width, width("Hi 你好"));
    EXPECT_FLOAT_EQ(r.height, m_face->lineHeight());
    engine::TextLayoutResult empty = layoutText(*m_face, "", {});
    EXPECT_TRUE(empty.lines.empty());
    EXPECT_EQ(empty.width, 0);
    EXPECT_EQ(empty.height, 0);
}

TEST_F(TextLayoutTest, WrapsCjkAnywhereAndLatinAtSpaces)
{
    struct Case {
        const char* what;
        std::string text;
        float maxWidth;
        std::vector<std::string> lines;
    };
    const float em = 30;
    // A limit equal to the text's width still fits: three ideographs in 90 stay on one line. With
    // a limit of 10 against glyphs of 30, each line still takes one glyph, so layout goes on
    // instead of stalling.
    const Case cases[] = {
        { "CJK three per line", "一二三四五六七", 3 * em, { "一二三", "四五六", "七" } },
        { "CJK exact fit", "一二三", 3 * em, { "一二三" } },
        { "Latin at spaces", "aaa bbb ccc", width("aaa bbb") + 1, { "aaa bbb", "ccc" } },
        { "space at the edge dropped", "aaa aaa", width("aaa"), { "aaa", "aaa" } },
        { "long word cut", "abcdefgh", width("abcd"), { "abcd", "efgh" } },
        { "mixed: CJK breaks after a word", "hello世界", width("hello世"), { "hello世", "界" } },
        { "mixed: word moves whole", "世界 hello", width("世界 hel"), { "世界", "hello" } },
        { "explicit breaks kept", "一\n\n二", 0, { "一", "", "二" } },
        { "narrower than one glyph", "一二", 10, { "一", "二" } },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(lines(c.text, c.maxWidth), c.lines);
    }
}

TEST_F(TextLayoutTest, SizeAfterWrappingIsWidestLineByLineCount)
{
    TextLayoutOptions options;
    // Three glyphs take 90 and a fourth would need 120, so seven split 3, 3 and 1. The width
    // reported is the widest line, 90, not the limit of 100.
    options.maxWidth = 100;
    engine::TextLayoutResult r = layoutText(*m_face, "一二三四五六七", options);
    ASSERT_EQ(r.lines.size(), 3u);
    EXPECT_FLOAT_EQ(r.width, 90);
    EXPECT_FLOAT_EQ(r.height, 3 * m_face->lineHeight());

    options.lineHeight = 50;
    // The extra advance counts after the last glyph too: 3 * (30 + 2) = 96, which still fits in
    // 100. The line height set above replaces the font's, giving 3 * 50 = 150.
    options.extraAdvance = 2;
    r = layoutText(*m_face, "一二三四五六七", options);
    EXPECT_EQ(r.lines.size(), 3u);
    EXPECT_FLOAT_EQ(r.width, 96);
    EXPECT_FLOAT_EQ(r.height, 150);
}

TEST_F(TextLayoutTest, MalformedUtf8IsMeasuredNotDropped)
{
    // The cut-off lead byte C3 becomes one replacement character and does not swallow the valid 中
    // after it. FF gives one more, and the encoded surrogate ED A0 80 gives three, one per byte.
    std::u32string decoded
        = engine::decodeUtf8(std::string("a\xC3") + "\xE4\xB8\xAD" + "\xFF" + "\xED\xA0\x80");
    EXPECT_EQ(decoded, (std::u32string { U'a', 0xFFFD, U'中', 0xFFFD, 0xFFFD, 0xFFFD, 0xFFFD }));
    EXPECT_EQ(engine::encodeUtf8(U"a中😀"), "a\xE4\xB8\xAD\xF0\x9F\x98\x80");
    engine::TextLayoutResult r = layoutText(*m_face, "\xFF\xFE", {});
    ASSERT_EQ(r.lines.size(), 1u);
    EXPECT_GT(r.width, 0);
}
