// The char-map text widget.
#include "engine/ui/TextAtlas.h"

#include "engine/text/Label.h"

namespace engine::ui {

TextAtlas* TextAtlas::create(const std::string& text, const std::string& charMapFile, int itemWidth,
    int itemHeight, const std::string& startCharMap)
{
    TextAtlas* atlas = create();
    if (atlas)
        atlas->setProperty(text, charMapFile, itemWidth, itemHeight, startCharMap);
    return atlas;
}

bool TextAtlas::setProperty(const std::string& text, const std::string& charMapFile, int itemWidth,
    int itemHeight, const std::string& startCharMap)
{
    int start = startCharMap.empty() ? 0 : static_cast<unsigned char>(startCharMap[0]);
    Label* label = Label::createWithCharMap(charMapFile, itemWidth, itemHeight, start);
    if (!label)
        return false;
    adoptLabel(label);
    m_charMapFile = charMapFile;
    m_itemWidth = itemWidth;
    m_itemHeight = itemHeight;
    m_startCharMap = startCharMap;
    setString(text);
    return true;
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
