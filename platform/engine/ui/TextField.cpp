// The text field widget.
#include "engine/ui/TextField.h"

#include "engine/text/Label.h"
#include "engine/ui/TextRules.h"

namespace engine::ui {

TextField* TextField::create(const std::string& placeholder, const std::string& fontName, float fontSize)
{
    TextField* field = create();
    if (field) {
        field->setFontName(fontName);
        field->setFontSize(fontSize);
        field->setPlaceHolder(placeholder);
    }
    return field;
}

TextField::~TextField()
{
    detachKeyboard();
}

bool TextField::init()
{
    if (!Widget::init())
        return false;
    m_label = Label::createWithSystemFont("", "Arial", 20);
    if (!m_label)
        return false;
    m_label->setAnchorPoint(Vec2(0.5f, 0.5f));
    addRenderer(m_label, 0);
    m_ignoreSize = true;
    setTouchEnabled(true);
    refresh();
    return true;
}

std::string TextField::getDisplayedText() const
{
    if (m_text.empty())
        return m_placeHolder;
    return m_passwordEnabled ? textrules::masked(m_text, m_passwordStyle) : m_text;
}

void TextField::refresh()
{
    m_label->setString(getDisplayedText());
    m_label->setTextColor(m_text.empty() ? m_placeHolderColor : m_textColor);
    updateContentSizeWithRenderer();
}

void TextField::setString(const std::string& text)
{
    m_text = text;
    if (m_maxLengthEnabled && m_maxLength > 0) {
        std::string cut;
        size_t count = 0;
        for (const std::string& character : textrules::splitCharacters(text)) {
            if (count++ >= static_cast<size_t>(m_maxLength))
                break;
            cut += character;
        }
        m_text = cut;
    }
    refresh();
}

void TextField::setPlaceHolder(const std::string& text)
{
    m_placeHolder = text;
    refresh();
}

void TextField::setPlaceHolderColor(const Color4B& color)
{
    m_placeHolderColor = color;
    refresh();
}

void TextField::setTextColor(const Color4B& color)
{
    m_textColor = color;
    refresh();
}

void TextField::setFontSize(float size)
{
    m_label->setSystemFontSize(size);
    refresh();
}

void TextField::setFontName(const std::string& name)
{
    m_label->setSystemFontName(name);
    refresh();
}

void TextField::setPasswordEnabled(bool enabled)
{
    m_passwordEnabled = enabled;
    refresh();
}

void TextField::setPasswordStyleText(const std::string& text)
{
    if (!text.empty())
        m_passwordStyle = textrules::splitCharacters(text).front();
    refresh();
}

Size TextField::getVirtualRendererSize() const
{
    return m_label->getContentSize();
}
Node* TextField::getVirtualRenderer()
{
    return m_label;
}

void TextField::onSizeChanged()
{
    m_label->setPosition(getContentSize().width / 2, getContentSize().height / 2);
}

void TextField::tell(EventType type)
{
    if (m_callback) {
        ccTextFieldCallback callback = m_callback;
        callback(this, type);
    }
}

void TextField::releaseUpEvent()
{
    Widget::releaseUpEvent();
    attachWithIME();
}

void TextField::attachWithIME()
{
    if (!isEnabled() || hasKeyboard())
        return;
    attachKeyboard();
    tell(EventType::ATTACH_WITH_IME);
}

void TextField::didNotSelectSelf()
{
    if (hasKeyboard())
        keyboardDidHide();
}

void TextField::insertText(const std::string& text)
{
    if (!hasKeyboard())
        return;
    std::string next = m_text;
    size_t count = textrules::countCharacters(next);
    for (const std::string& character : textrules::splitCharacters(text)) {
        if (character == "\n" || character == "\r")
            continue;
        if (m_maxLengthEnabled && m_maxLength > 0 && count >= static_cast<size_t>(m_maxLength))
            break;
        next += character;
        ++count;
    }
    if (next == m_text)
        return;
    m_text = next;
    refresh();
    tell(EventType::INSERT_TEXT);
}

void TextField::deleteBackward()
{
    if (!hasKeyboard() || m_text.empty())
        return;
    m_text = textrules::dropLastCharacter(m_text);
    refresh();
    tell(EventType::DELETE_BACKWARD);
}

void TextField::pressReturn()
{
    keyboardDidHide();
}

void TextField::keyboardDidHide()
{
    detachKeyboard();
    tell(EventType::DETACH_WITH_IME);
}

void TextField::copySpecialProperties(const Widget* model)
{
    auto* field = dynamic_cast<const TextField*>(model);
    if (!field)
        return;
    m_placeHolder = field->m_placeHolder;
    m_textColor = field->m_textColor;
    m_placeHolderColor = field->m_placeHolderColor;
    m_maxLengthEnabled = field->m_maxLengthEnabled;
    m_maxLength = field->m_maxLength;
    m_passwordEnabled = field->m_passwordEnabled;
    m_passwordStyle = field->m_passwordStyle;
    m_label->setSystemFontName(field->m_label->getSystemFontName());
    m_label->setSystemFontSize(field->m_label->getSystemFontSize());
    m_callback = field->m_callback;
    setString(field->m_text);
}

} // namespace engine::ui
