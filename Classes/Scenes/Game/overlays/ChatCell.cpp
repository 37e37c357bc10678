/*
 * Builds a table row from a phrase label and a separator image; init must succeed before setText,
 * which uses the label unchecked.
 */
#include "Scenes/Game/overlays/ChatCell.h"

#include "base/LabelPresets.h"

#include "engine/render/Sprite.h"
#include "engine/text/Label.h"

bool ChatCell::init()
{
    if (!TableViewCell::init())
        return false;
    setContentSize({ kWidth, kHeight });
    m_label = createLabelStone28("", engine::Vec2(48, 46), engine::Vec2(0, 0.5f));
    if (!m_label)
        return false;
    m_label->setName("phrase");
    addChild(m_label);
    // The separator is decoration: a row without its image still works.
    if (engine::Sprite* line = engine::Sprite::create("chat_line.png")) {
        line->setPosition(engine::Vec2(360, 1));
        addChild(line);
    }
    return true;
}

void ChatCell::setText(const std::string& text)
{
    m_label->setString(text);
}
