/*
 * Switches one reusable cell between a borrowed animation node and an icon with a price.
 * setMagicEmote() does not detach a borrowed node, so clearEmoteNode() comes first when a cell
 * changes from one to the other.
 */
#include "Scenes/Game/overlays/SelfEmoteCell.h"

#include "base/LabelPresets.h"

#include "engine/render/Sprite.h"
#include "engine/text/Label.h"

#include <string>

using engine::Vec2;

namespace {

const Vec2 kEmotePlace(65, 105);
const Vec2 kChipsIconPlace(35, 40);
const Vec2 kPricePlace(55, 40);

} // namespace

bool SelfEmoteCell::init()
{
    if (!TableViewCell::init())
        return false;
    setContentSize({ kWidth, kHeight });
    m_icon = engine::Sprite::create();
    m_icon->setName("emote_icon");
    m_icon->setPosition(kEmotePlace);
    m_icon->setVisible(false);
    addChild(m_icon);
    m_chipsIcon = engine::Sprite::create("icon_give_cm.png");
    // An empty sprite stands in for a missing picture, so the other methods can use m_chipsIcon
    // without a null test.
    if (!m_chipsIcon)
        m_chipsIcon = engine::Sprite::create();
    m_chipsIcon->setName("emote_chips_icon");
    m_chipsIcon->setPosition(kChipsIconPlace);
    addChild(m_chipsIcon);
    m_price = createLabelCream24("", kPricePlace, Vec2(0, 0.5f));
    if (!m_price)
        return false;
    m_price->setName("emote_price");
    addChild(m_price);
    return true;
}

void SelfEmoteCell::setEmoteNode(engine::Node* node)
{
    // Ahead of the null test, so that passing null still returns the node lent before.
    clearEmoteNode();
    if (!node)
        return;
    m_emoteNode = node;
    node->setPosition(kEmotePlace);
    addChild(node);
    m_icon->setVisible(false);
    m_chipsIcon->setVisible(false);
    m_price->setVisible(false);
}

void SelfEmoteCell::setMagicEmote(const std::string& icon, int price)
{
    m_icon->setTexture(icon);
    m_icon->setVisible(true);
    m_price->setString(std::to_string(price));
    m_chipsIcon->setVisible(true);
    m_price->setVisible(true);
}

void SelfEmoteCell::clearEmoteNode()
{
    m_icon->setVisible(false);
    if (!m_emoteNode)
        return;
    // False keeps the node's actions and scheduled callbacks, so the panel can lend it again.
    m_emoteNode->removeFromParentAndCleanup(false);
    m_emoteNode = nullptr;
}
