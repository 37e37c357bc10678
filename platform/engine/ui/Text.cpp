// The text widget.
#include "engine/ui/Text.h"

#include "engine/text/TextLayout.h"

namespace engine::ui {

namespace {
bool isFontFile(const std::string& name)
{
    auto dot = name.rfind('.');
    if (dot == std::string::npos)
        return false;
    std::string ext = name.substr(dot);
    for (char& c : ext)
        c = static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
    return ext == ".ttf" || ext == ".otf" || ext == ".ttc";
}

size_t utf8Length(const std::string& text)
{
    size_t count = 0;
    for (unsigned char c : text)
        if ((c & 0xC0) != 0x80)
            ++count;
    return count;
}
} // namespace

Text* Text::create(const std::string& text, const std::string& fontName, float fontSize)
{
    Text* widget = create();
    if (!widget)
        return nullptr;
    widget->setFontName(fontName);
    widget->setFontSize(fontSize);
    widget->setString(text);
    return widget;
}

bool Text::init()
{
    if (!Widget::init())
        return false;
    m_label = Label::createWithSystemFont("", m_fontName, m_fontSize);
    if (!m_label)
        return false;
    m_label->setAnchorPoint(Vec2(0.5f, 0.5f));
    addRenderer(m_label, 0);
    m_ignoreSize = true;
    updateContentSizeWithRenderer();
    return true;
}

void Text::setString(const std::string& text)
{
    m_label->setString(text);
    updateContentSizeWithRenderer();
}

size_t Text::getStringLength() const
{
    return utf8Length(m_label->getString());
}

void Text::setFontSize(float size)
{
    m_fontSize = size;
    if (m_label->getLabelType() == Label::Type::TTF) {
        TTFConfig config = m_label->getTTFConfig();
        config.fontSize = size;
        m_label->setTTFConfig(config);
    } else {
        m_label->setSystemFontSize(size);
    }
    updateContentSizeWithRenderer();
}

void Text::setFontName(const std::string& name)
{
    m_fontName = name;
    if (isFontFile(name)) {
        TTFConfig config(name, m_fontSize);
        if (m_label->setTTFConfig(config)) {
            updateContentSizeWithRenderer();
            return;
        }
    }
    m_label->setSystemFontName(name);
    m_label->setSystemFontSize(m_fontSize);
    updateContentSizeWithRenderer();
}

void Text::setTextAreaSize(const Size& size)
{
    m_label->setDimensions(size.width, size.height);
    updateContentSizeWithRenderer();
}

Size Text::getAutoRenderSize() const
{
    return m_label->getContentSize();
}

void Text::ignoreContentAdaptWithSize(bool ignore)
{
    if (ignore)
        m_label->setDimensions(0, 0);
    Widget::ignoreContentAdaptWithSize(ignore);
    onSizeChanged();
}

void Text::onSizeChanged()
{
    const Size& size = getContentSize();
    if (!m_ignoreSize && (m_label->getDimensions() != size))
        m_label->setDimensions(size.width, size.height);
    m_label->setPosition(size.width / 2, size.height / 2);
}

void Text::copySpecialProperties(const Widget* model)
{
    auto* text = dynamic_cast<const Text*>(model);
    if (!text)
        return;
    setFontName(text->m_fontName);
    setFontSize(text->m_fontSize);
    setTextColor(text->getTextColor());
    setTextHorizontalAlignment(text->getTextHorizontalAlignment());
    setTextVerticalAlignment(text->getTextVerticalAlignment());
    m_label->setDimensions(text->m_label->getDimensions().width, text->m_label->getDimensions().height);
    setString(text->getString());
}

} // namespace engine::ui
