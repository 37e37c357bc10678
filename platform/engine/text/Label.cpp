/*
 * Keeps a text's font, style and limits, and turns them into line widths and a content size. The
 * creators load or check the font before the text is laid out; afterwards a setter that affects
 * measurement stores its value and calls updateContent, which picks the glyph widths for the label
 * type and passes them to layoutText. Alignment, colours and shadow do not enter the measurement,
 * so changing them costs no layout. Drawing measures nothing: it sends the text with the size and
 * colours already stored.
 */
#include "engine/text/Label.h"

#include "engine/base/Console.h"
#include "engine/platform/FileUtils.h"
#include "engine/render/Texture2D.h"
#include "engine/render/TextureCache.h"
#include "engine/text/FontMetrics.h"
#include "engine/text/FontTable.h"

#include <cstdlib>
#include <sstream>

namespace engine {

namespace {

// The value of "key=" in a ".fnt" line; false when absent or not a number.
bool fntValue(const std::string& line, const char* key, float& out)
{
    // The leading space makes the key match only as a whole word, so "advance" is not found inside
    // "xadvance". The line gets a space too, so that a key at its very start can match.
    std::string pattern = std::string(" ") + key + "=";
    size_t pos = (" " + line).find(pattern);
    if (pos == std::string::npos)
        return false;
    // The match position counts the added space, hence the minus one. For "char id=65" and "id",
    // the match is at 5 and the pattern has 4 characters, so reading starts at 8, on the "6".
    const char* start = line.c_str() + pos + pattern.size() - 1;
    char* end = nullptr;
    double v = std::strtod(start, &end);
    if (end == start)
        return false;
    out = static_cast<float>(v);
    return true;
}

// This check has to come before measuring, because FontTable::resolve answers an unknown name with
// the default font and would hide a missing one.
bool ttfFontExists(const std::string& fontFile)
{
    return FileUtils::getInstance()->isFileExist(fontFile) || FontTable::getInstance()->hasEntry(fontFile);
}

} // namespace

bool Label::init()
{
    setAnchorPoint(Vec2(0.5f, 0.5f));
    return true;
}

// The font name is not checked: an unknown one is measured with the table's default. The fields
// are set directly rather than through the setters, so creation costs a single layout.
Label* Label::createWithSystemFont(const std::string& text, const std::string& font, float fontSize,
    const Size& dimensions, TextHAlignment hAlignment, TextVAlignment vAlignment)
{
    auto* label = new (std::nothrow) Label();
    bool ok = label && label->init();
    if (ok) {
        label->m_type = Type::SYSTEM_FONT;
        label->m_systemFont = font;
        label->m_fontSize = fontSize;
        label->m_dimensions = dimensions;
        label->setAlignment(hAlignment, vAlignment);
        label->m_text = text;
        label->updateContent();
    }
    return finishCreate(label, ok);
}

Label* Label::createWithTTF(const std::string& text, const std::string& fontFile, float fontSize,
    const Size& dimensions, TextHAlignment hAlignment, TextVAlignment vAlignment)
{
    // The label is laid out three times on this path: in setTTFConfig with the text still empty,
    // in startText, and in setDimensions.
    Label* label = createWithTTF(TTFConfig(fontFile, fontSize), text, hAlignment, 0);
    if (label) {
        label->setAlignment(hAlignment, vAlignment);
        label->setDimensions(dimensions.width, dimensions.height);
    }
    return label;
}

Label* Label::createWithTTF(
    const TTFConfig& config, const std::string& text, TextHAlignment hAlignment, int maxLineWidth)
{
    auto* label = new (std::nothrow) Label();
    bool ok = label && label->init() && label->setTTFConfig(config);
    if (ok)
        label->startText(text, hAlignment, maxLineWidth);
    return finishCreate(label, ok);
}

Label* Label::createWithBMFont(
    const std::string& fntFile, const std::string& text, TextHAlignment hAlignment, int maxLineWidth)
{
    auto* label = new (std::nothrow) Label();
    bool ok = label && label->init() && label->loadBitmapFont(fntFile);
    if (ok)
        label->startText(text, hAlignment, maxLineWidth);
    return finishCreate(label, ok);
}

void Label::startText(const std::string& text, TextHAlignment hAlignment, int maxLineWidth)
{
    m_hAlignment = hAlignment;
    m_maxLineWidth = static_cast<float>(maxLineWidth);
    m_text = text;
    updateContent();
}

// The label starts with an empty text; setString supplies the characters later.
Label* Label::createWithCharMap(
    const std::string& charMapFile, int itemWidth, int itemHeight, int startCharMap)
{
    auto* label = new (std::nothrow) Label();
    bool ok = label && label->init() && label->setCharMap(charMapFile, itemWidth, itemHeight, startCharMap);
    return finishCreate(label, ok);
}

bool Label::setTTFConfig(const TTFConfig& config)
{
    // Written as a negated comparison so that a NaN size is refused along with zero and negative
    // ones. A refusal leaves the label as it was.
    if (!ttfFontExists(config.fontFilePath) || !(config.fontSize > 0)) {
        log("Label: no TTF font \"%s\"", config.fontFilePath.c_str());
        return false;
    }
    m_type = Type::TTF;
    m_ttf = config;
    // The configuration replaces outline and bold set earlier, so an outline size of 0 here
    // switches off one made by enableOutline.
    m_outlineSize = config.outlineSize;
    m_bold = config.bold;
    updateContent();
    return true;
}

bool Label::loadBitmapFont(const std::string& fntFile)
{
    std::string text;
    if (!FileUtils::getInstance()->getContents(fntFile, text)) {
        log("Label: no bitmap font \"%s\"", fntFile.c_str());
        return false;
    }
    // Filled locally and moved into the label only once it proves usable, so a bad file does not
    // disturb the font in place. This function does not lay out; startText does so afterwards.
    BitmapFont font;
    std::istringstream lines(text);
    std::string line;
    while (std::getline(lines, line)) {
        // The space after the tag matters: "char " must not match the "chars count=" line of the
        // same format.
        if (line.compare(0, 7, "common ") == 0) {
            fntValue(line, "lineHeight", font.lineHeight);
        } else if (line.compare(0, 5, "char ") == 0) {
            float id = 0;
            float advance = 0;
            // A row lacking either value is skipped instead of failing the file, and a repeated id
            // keeps its last advance.
            if (fntValue(line, "id", id) && fntValue(line, "xadvance", advance) && id >= 0)
                font.advances[static_cast<char32_t>(id)] = advance;
        }
    }
    if (!(font.lineHeight > 0) || font.advances.empty()) {
        log("Label: \"%s\" is not a bitmap font", fntFile.c_str());
        return false;
    }
    m_type = Type::BMFONT;
    m_fntFile = fntFile;
    m_bitmapFont = std::move(font);
    return true;
}

bool Label::setCharMap(const std::string& file, int itemWidth, int itemHeight, int startChar)
{
    // The cell size is tested first, so a bad size is refused without loading the picture.
    if (itemWidth <= 0 || itemHeight <= 0 || !TextureCache::getInstance()->addImage(file)) {
        log("Label: no char map \"%s\" (%d x %d)", file.c_str(), itemWidth, itemHeight);
        return false;
    }
    m_type = Type::CHARMAP;
    m_charMapFile = file;
    m_itemWidth = itemWidth;
    m_itemHeight = itemHeight;
    m_startChar = startChar;
    updateContent();
    return true;
}

void Label::setString(const std::string& text)
{
    // An unchanged text returns before the layout, so callers may set the same string repeatedly
    // at little cost.
    if (text == m_text)
        return;
    m_text = text;
    updateContent();
}

void Label::setSystemFontName(const std::string& font)
{
    m_systemFont = font;
    updateContent();
}

void Label::setSystemFontSize(float size)
{
    m_fontSize = size;
    updateContent();
}

// For bitmap fonts this is the line height from the file, not the one given to setLineHeight.
float Label::getRenderingFontSize() const
{
    switch (m_type) {
    case Type::TTF:
        return m_ttf.fontSize;
    case Type::BMFONT:
        return m_bitmapFont.lineHeight;
    case Type::CHARMAP:
        return static_cast<float>(m_itemHeight);
    case Type::SYSTEM_FONT:
        break;
    }
    return m_fontSize;
}

void Label::setTextColor(const Color4B& color)
{
    m_textColor = color;
}

void Label::setDimensions(float width, float height)
{
    m_dimensions = Size(width, height);
    updateContent();
}

void Label::setMaxLineWidth(float width)
{
    m_maxLineWidth = width;
    updateContent();
}

void Label::enableWrap(bool enable)
{
    m_wrap = enable;
    updateContent();
}

void Label::setLineHeight(float height)
{
    m_lineHeight = height;
    updateContent();
}

float Label::getLineHeight() const
{
    // Reports the height the last layout used, so a label with no height of its own set shows the
    // font's value rather than 0.
    return m_layout.lineHeight;
}

void Label::setAdditionalKerning(float space)
{
    m_additionalKerning = space;
    updateContent();
}

void Label::enableOutline(const Color4B& color, int outlineSize)
{
    m_outlineColor = color;
    // The default of -1, like 0, changes only the colour and keeps the present size; disableEffect
    // is the way to remove an outline.
    if (outlineSize > 0) {
        m_outlineSize = outlineSize;
        updateContent();
    }
}

void Label::enableShadow(const Color4B& color, const Size& offset, int)
{
    m_shadow = true;
    m_shadowColor = color;
    m_shadowOffset = offset;
}

void Label::enableBold()
{
    if (m_bold)
        return;
    m_bold = true;
    updateContent();
}

void Label::disableEffect()
{
    m_outlineSize = 0;
    m_shadow = false;
    m_bold = false;
    updateContent();
}

// For system and TTF fonts this asks the table again, so an unknown name yields the default's path
// and can log the fallback. The face index within the file is not part of the answer.
std::string Label::getFontFilePath() const
{
    switch (m_type) {
    case Type::SYSTEM_FONT:
        return FontTable::getInstance()->resolve(m_systemFont).path;
    case Type::TTF:
        return FontTable::getInstance()->resolve(m_ttf.fontFilePath).path;
    case Type::BMFONT:
        return m_fntFile;
    case Type::CHARMAP:
        break;
    }
    return m_charMapFile;
}

// Every change that affects size ends here. The steps are to settle the limits, lay out with the
// widths of the label type, add the outline and let fixed dimensions override the result.
void Label::updateContent()
{
    ++m_layouts;
    TextLayoutOptions options;
    // With a dimensions width of 200 and a line limit of 300 the text wraps at 200; with wrapping
    // off the limit is 0, which layoutText takes as none.
    float wrapWidth = m_dimensions.width > 0 ? m_dimensions.width : m_maxLineWidth;
    options.maxWidth = m_wrap ? wrapWidth : 0;
    options.extraAdvance = m_additionalKerning + (m_bold ? 1.0f : 0.0f);
    options.lineHeight = m_lineHeight;
    float outline = 0;
    switch (m_type) {
    case Type::SYSTEM_FONT:
    case Type::TTF: {
        bool ttf = m_type == Type::TTF;
        const FontFace* face = FontMetrics::getInstance()->face(
            ttf ? m_ttf.fontFilePath : m_systemFont, ttf ? m_ttf.fontSize : m_fontSize);
        if (!face) {
            // Clears the previous result, so that lines measured with another font are not
            // reported for this one.
            m_layout = TextLayoutResult();
            break;
        }
        m_layout = layoutText(*face, m_text, options);
        outline = static_cast<float>(m_outlineSize);
        break;
    }
    case Type::BMFONT: {
        if (!(options.lineHeight > 0))
            options.lineHeight = m_bitmapFont.lineHeight;
        const auto& advances = m_bitmapFont.advances;
        m_layout = layoutText(
            [&advances](char32_t c) {
                auto it = advances.find(c);
                // A character the font lacks has no width of its own but still receives the extra
                // advance.
                return it == advances.end() ? 0.0f : it->second;
            },
            m_text, options);
        break;
    }
    case Type::CHARMAP: {
        // Char maps break only at newlines, and their line height stays the cell height whatever
        // setLineHeight says. With 20 x 30 cells and no extra advance, "12\n345" measures 60 x 60.
        options.maxWidth = 0;
        options.lineHeight = static_cast<float>(m_itemHeight);
        float cell = static_cast<float>(m_itemWidth);
        m_layout = layoutText([cell](char32_t) { return cell; }, m_text, options);
        break;
    }
    }
    // An outline of 2 turns a width of 80 into 84. A zero extent stays zero, so an empty text does
    // not take up room for its outline.
    float width = m_layout.width > 0 ? m_layout.width + 2 * outline : 0;
    float height = m_layout.height > 0 ? m_layout.height + 2 * outline : 0;
    if (m_dimensions.width > 0)
        width = m_dimensions.width;
    if (m_dimensions.height > 0)
        height = m_dimensions.height;
    setContentSize(Size(width, height));
}

void Label::draw(Renderer& renderer, const AffineTransform& transform, uint32_t)
{
    if (m_text.empty())
        return;
    RenderCommand command;
    command.kind = "label";
    command.node = this;
    command.what = m_text;
    command.transform = transform;
    command.rect = Rect(Vec2::ZERO, getContentSize());
    const Color3B& tint = getDisplayedColor();
    // Dividing by 255 treats the tint as a fraction: a red of 200 under a tint of 128 gives 200 *
    // 128 / 255 = 100. Node opacity scales alpha alone.
    command.color = Color4B(static_cast<uint8_t>(m_textColor.r * tint.r / 255),
        static_cast<uint8_t>(m_textColor.g * tint.g / 255),
        static_cast<uint8_t>(m_textColor.b * tint.b / 255),
        static_cast<uint8_t>(m_textColor.a * getDisplayedOpacity() / 255));
    command.globalZOrder = getGlobalZOrder();
    renderer.addCommand(command);
}

} // namespace engine
