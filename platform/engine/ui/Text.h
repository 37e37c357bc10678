// The text widget: a system-font (or TTF) label. Its size follows the text unless
// ignoreContentAdaptWithSize(false); then the size set is the text area and the text
// wraps inside it.
#pragma once

#include "engine/text/Label.h"
#include "engine/ui/Widget.h"

namespace engine::ui {

class Text : public Widget {
public:
    ENGINE_CREATE_FUNC(Text)
    static Text* create(const std::string& text, const std::string& fontName, float fontSize);
    bool init() override;

    void setString(const std::string& text) override;
    std::string getString() const override { return m_label->getString(); }
    // In UTF-8 characters.
    size_t getStringLength() const;
    void setFontSize(float size);
    float getFontSize() const { return m_fontSize; }
    // A font file (".ttf") is used as a TTF font; any other name as a system font.
    void setFontName(const std::string& name);
    const std::string& getFontName() const { return m_fontName; }
    void setTextColor(const Color4B& color) { m_label->setTextColor(color); }
    const Color4B& getTextColor() const { return m_label->getTextColor(); }
    void setTextAreaSize(const Size& size);
    Size getTextAreaSize() const { return m_label->getDimensions(); }
    void setTextHorizontalAlignment(TextHAlignment alignment) { m_label->setHorizontalAlignment(alignment); }
    void setTextVerticalAlignment(TextVAlignment alignment) { m_label->setVerticalAlignment(alignment); }
    TextHAlignment getTextHorizontalAlignment() const { return m_label->getHorizontalAlignment(); }
    TextVAlignment getTextVerticalAlignment() const { return m_label->getVerticalAlignment(); }
    void ignoreContentAdaptWithSize(bool ignore) override;
    Size getVirtualRendererSize() const override { return m_label->getContentSize(); }
    Node* getVirtualRenderer() override { return m_label; }
    Size getAutoRenderSize() const;

protected:
    Text() = default;
    void onSizeChanged() override;
    Widget* createCloneInstance() const override { return Text::create(); }
    void copySpecialProperties(const Widget* model) override;

private:
    Label* m_label = nullptr;
    std::string m_fontName = "Arial";
    float m_fontSize = 10;
};

} // namespace engine::ui
