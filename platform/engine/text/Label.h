// A text on the stage. System-font and TTF labels are measured with FreeType on the font
// the font table gives (see TextLayout for the line-breaking rules); bitmap-font labels
// read a ".fnt" file; char-map labels cut a picture into equal cells.
//
// Content size after every change, deterministic for a given font:
//   width  = the dimensions' width when set, else the widest line;
//   height = the dimensions' height when set, else lines × line height;
//   an outline of size s adds 2s to both (TTF and system font).
// Wrapping width: the dimensions' width when set, else the maximum line width (0: none).
// Bold adds one point to every glyph's advance.
#pragma once

#include "engine/render/Renderer.h"
#include "engine/scene/Node.h"
#include "engine/text/TextLayout.h"

#include <cstddef>
#include <map>
#include <string>

namespace engine {

class Texture2D;

enum class TextHAlignment { LEFT, CENTER, RIGHT };
enum class TextVAlignment { TOP, CENTER, BOTTOM };

struct TTFConfig {
    std::string fontFilePath;
    float fontSize = 12;
    int outlineSize = 0;
    bool bold = false;
    TTFConfig() = default;
    TTFConfig(const std::string& file, float size, int outline = 0)
        : fontFilePath(file)
        , fontSize(size)
        , outlineSize(outline)
    {
    }
};

class Label : public Node {
public:
    enum class Type { SYSTEM_FONT, TTF, BMFONT, CHARMAP };

    ENGINE_CREATE_FUNC(Label)
    static Label* createWithSystemFont(const std::string& text, const std::string& font, float fontSize,
        const Size& dimensions = Size::ZERO, TextHAlignment hAlignment = TextHAlignment::LEFT,
        TextVAlignment vAlignment = TextVAlignment::TOP);
    // Null when the font file is neither on the search paths nor in the font table.
    static Label* createWithTTF(const std::string& text, const std::string& fontFile, float fontSize,
        const Size& dimensions = Size::ZERO, TextHAlignment hAlignment = TextHAlignment::LEFT,
        TextVAlignment vAlignment = TextVAlignment::TOP);
    static Label* createWithTTF(const TTFConfig& config, const std::string& text,
        TextHAlignment hAlignment = TextHAlignment::LEFT, int maxLineWidth = 0);
    // Null when the ".fnt" file is missing or malformed.
    static Label* createWithBMFont(const std::string& fntFile, const std::string& text,
        TextHAlignment hAlignment = TextHAlignment::LEFT, int maxLineWidth = 0);
    // Null when the picture does not exist or the cell size is not positive.
    static Label* createWithCharMap(
        const std::string& charMapFile, int itemWidth, int itemHeight, int startCharMap);

    bool init() override;

    void setString(const std::string& text);
    const std::string& getString() const { return m_text; }
    // How often the text was laid out (a font search and a layout each): what a caller's
    // work on the label costs, for tests that bound it.
    size_t getLayoutCount() const { return m_layouts; }
    Type getLabelType() const { return m_type; }

    void setSystemFontName(const std::string& font);
    const std::string& getSystemFontName() const { return m_systemFont; }
    void setSystemFontSize(float size);
    float getSystemFontSize() const { return m_fontSize; }
    bool setTTFConfig(const TTFConfig& config);
    const TTFConfig& getTTFConfig() const { return m_ttf; }
    // The size in points whatever the type (the cell height for char maps).
    float getRenderingFontSize() const;

    void setTextColor(const Color4B& color);
    const Color4B& getTextColor() const { return m_textColor; }

    void setDimensions(float width, float height);
    Size getDimensions() const { return m_dimensions; }
    void setWidth(float width) { setDimensions(width, m_dimensions.height); }
    void setHeight(float height) { setDimensions(m_dimensions.width, height); }
    float getWidth() const { return m_dimensions.width; }
    float getHeight() const { return m_dimensions.height; }
    void setMaxLineWidth(float width);
    float getMaxLineWidth() const { return m_maxLineWidth; }
    void enableWrap(bool enable);
    bool isWrapEnabled() const { return m_wrap; }
    // 0: the font's own.
    void setLineHeight(float height);
    float getLineHeight() const;
    void setAdditionalKerning(float space);
    float getAdditionalKerning() const { return m_additionalKerning; }

    void setAlignment(TextHAlignment h) { m_hAlignment = h; }
    void setAlignment(TextHAlignment h, TextVAlignment v)
    {
        m_hAlignment = h;
        m_vAlignment = v;
    }
    void setHorizontalAlignment(TextHAlignment h) { m_hAlignment = h; }
    void setVerticalAlignment(TextVAlignment v) { m_vAlignment = v; }
    TextHAlignment getHorizontalAlignment() const { return m_hAlignment; }
    TextVAlignment getVerticalAlignment() const { return m_vAlignment; }

    void enableOutline(const Color4B& color, int outlineSize = -1);
    void enableShadow(
        const Color4B& color = Color4B::BLACK, const Size& offset = Size(2, -2), int blurRadius = 0);
    void enableBold();
    void disableEffect();
    bool isOutlineEnabled() const { return m_outlineSize > 0; }
    int getOutlineSize() const { return m_outlineSize; }
    const Color4B& getOutlineColor() const { return m_outlineColor; }
    bool isShadowEnabled() const { return m_shadow; }
    const Size& getShadowOffset() const { return m_shadowOffset; }
    const Color4B& getShadowColor() const { return m_shadowColor; }
    bool isBold() const { return m_bold; }

    // After layout: one entry per line, with its width.
    const std::vector<TextLine>& getLines() const { return m_layout.lines; }
    int getStringNumLines() const { return static_cast<int>(m_layout.lines.size()); }
    // The file behind the font (resolved for system and TTF fonts).
    std::string getFontFilePath() const;

    std::string describeText() const override { return m_text; }
    void draw(Renderer& renderer, const AffineTransform& transform, uint32_t flags) override;

protected:
    Label() = default;

private:
    struct BitmapFont {
        float lineHeight = 0;
        std::map<char32_t, float> advances;
    };
    bool loadBitmapFont(const std::string& fntFile);
    bool setCharMap(const std::string& file, int itemWidth, int itemHeight, int startChar);
    void updateContent();
    // The last step of the font-file creators, once the font has loaded.
    void startText(const std::string& text, TextHAlignment hAlignment, int maxLineWidth);

    Type m_type = Type::SYSTEM_FONT;
    std::string m_text;
    size_t m_layouts = 0;
    std::string m_systemFont = "Arial";
    float m_fontSize = 12;
    TTFConfig m_ttf;
    std::string m_fntFile;
    BitmapFont m_bitmapFont;
    std::string m_charMapFile;
    int m_itemWidth = 0;
    int m_itemHeight = 0;
    int m_startChar = 0;

    Color4B m_textColor = Color4B::WHITE;
    Size m_dimensions;
    float m_maxLineWidth = 0;
    bool m_wrap = true;
    float m_lineHeight = 0;
    float m_additionalKerning = 0;
    TextHAlignment m_hAlignment = TextHAlignment::LEFT;
    TextVAlignment m_vAlignment = TextVAlignment::TOP;

    int m_outlineSize = 0;
    Color4B m_outlineColor;
    bool m_shadow = false;
    Color4B m_shadowColor = Color4B::BLACK;
    Size m_shadowOffset;
    bool m_bold = false;

    TextLayoutResult m_layout;
};

} // namespace engine
