// One cell of the player panel's emote list: either a self emote's animation node (the
// panel keeps the node and lends it to the cell) or a magic emote's icon with its price.
#pragma once

#include "engine/ui/extension/TableViewCell.h"

#include <string>

namespace engine {
class Label;
class Sprite;
} // namespace engine

class SelfEmoteCell : public engine::extension::TableViewCell {
public:
    static constexpr float kWidth = 130;
    static constexpr float kHeight = 210;

    ENGINE_CREATE_FUNC(SelfEmoteCell)
    bool init() override;

    // Shows the node at the cell's emote place; icon and price hidden.
    void setEmoteNode(engine::Node* node);
    void setMagicEmote(const std::string& icon, int price);
    // Hides the icon and gives the lent node back (out of the cell, forgotten).
    void clearEmoteNode();

    engine::Node* getEmoteNode() const { return m_emoteNode; }
    engine::Sprite* getIcon() const { return m_icon; }
    engine::Label* getPriceLabel() const { return m_price; }

protected:
    SelfEmoteCell() = default;

private:
    engine::Node* m_emoteNode = nullptr; // lent by the panel, a child while shown
    engine::Sprite* m_icon = nullptr;
    engine::Sprite* m_chipsIcon = nullptr;
    engine::Label* m_price = nullptr;
};
