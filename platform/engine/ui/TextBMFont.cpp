// The bitmap-font text widget.
#include "engine/ui/TextBMFont.h"

#include "engine/text/Label.h"

namespace engine::ui {

TextBMFont* TextBMFont::create(const std::string& text, const std::string& fntFile)
{
    TextBMFont* widget = create();
    if (widget) {
        widget->setFntFile(fntFile);
        widget->setString(text);
    }
    return widget;
}

bool TextBMFont::init()
{
    if (!Widget::init())
        return false;
    m_ignoreSize = true;
    return true;
}

bool TextBMFont::setFntFile(const std::string& fntFile)
{
    Label* label = Label::createWithBMFont(fntFile, m_text);
    if (!label)
        return false;
    if (m_label)
        removeRenderer(m_label);
    m_label = label;
    m_label->setAnchorPoint(Vec2(0.5f, 0.5f));
    addRenderer(m_label, 0);
    m_fntFile = fntFile;
    updateContentSizeWithRenderer();
    return true;
}

void TextBMFont::setString(const std::string& text)
{
    m_text = text;
    if (m_label)
        m_label->setString(text);
    updateContentSizeWithRenderer();
}

Size TextBMFont::getVirtualRendererSize() const { return m_label ? m_label->getContentSize() : Size::ZERO; }

Node* TextBMFont::getVirtualRenderer() { return m_label ? static_cast<Node*>(m_label) : this; }

void TextBMFont::onSizeChanged()
{
    if (m_label)
        m_label->setPosition(getContentSize().width / 2, getContentSize().height / 2);
}

void TextBMFont::copySpecialProperties(const Widget* model)
{
    if (auto* font = dynamic_cast<const TextBMFont*>(model)) {
        m_text = font->m_text;
        if (!font->m_fntFile.empty())
            setFntFile(font->m_fntFile);
        setString(font->m_text);
    }
}

} // namespace engine::ui
