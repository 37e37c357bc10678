// The char-map text widget.
#include "engine/ui/TextAtlas.h"

#include "engine/text/Label.h"

namespace engine::ui {

TextAtlas* TextAtlas::create(const std::string& text, const std::string& charMapFile, int itemWidth, int itemHeight,
                             const std::string& startCharMap)
{
    TextAtlas* atlas = create();
    if (atlas)
        atlas->setProperty(text, charMapFile, itemWidth, itemHeight, startCharMap);
    return atlas;
}

bool TextAtlas::init()
{
    if (!Widget::init())
        return false;
    m_ignoreSize = true;
    return true;
}

bool TextAtlas::setProperty(const std::string& text, const std::string& charMapFile, int itemWidth, int itemHeight,
                            const std::string& startCharMap)
{
    int start = startCharMap.empty() ? 0 : static_cast<unsigned char>(startCharMap[0]);
    Label* label = Label::createWithCharMap(charMapFile, itemWidth, itemHeight, start);
    if (!label)
        return false;
    if (m_label)
        removeRenderer(m_label);
    m_label = label;
    m_label->setAnchorPoint(Vec2(0.5f, 0.5f));
    addRenderer(m_label, 0);
    m_charMapFile = charMapFile;
    m_itemWidth = itemWidth;
    m_itemHeight = itemHeight;
    m_startCharMap = startCharMap;
    setString(text);
    return true;
}

void TextAtlas::setString(const std::string& text)
{
    m_text = text;
    if (m_label)
        m_label->setString(text);
    updateContentSizeWithRenderer();
}

Size TextAtlas::getVirtualRendererSize() const { return m_label ? m_label->getContentSize() : Size::ZERO; }

Node* TextAtlas::getVirtualRenderer() { return m_label ? static_cast<Node*>(m_label) : this; }

void TextAtlas::onSizeChanged()
{
    if (m_label)
        m_label->setPosition(getContentSize().width / 2, getContentSize().height / 2);
}

void TextAtlas::copySpecialProperties(const Widget* model)
{
    if (auto* atlas = dynamic_cast<const TextAtlas*>(model)) {
        if (!atlas->m_charMapFile.empty())
            setProperty(atlas->m_text, atlas->m_charMapFile, atlas->m_itemWidth, atlas->m_itemHeight,
                        atlas->m_startCharMap);
        else
            m_text = atlas->m_text;
    }
}

} // namespace engine::ui
