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

bool TextBMFont::setFntFile(const std::string& fntFile)
{
    Label* label = Label::createWithBMFont(fntFile, m_text);
    if (!label)
        return false;
    adoptLabel(label);
    m_fntFile = fntFile;
    updateContentSizeWithRenderer();
    return true;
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
