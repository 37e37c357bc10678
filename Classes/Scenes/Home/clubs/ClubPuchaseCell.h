// One level of "clubshop.json" on the club level page: the level's picture, member and
// manager limits, validity (red when the player's diamonds fall short of its cost) and cost.
// Main thread only.
//
// Widget names (layout "ClubPurchaseItem.csb"): "text_level", "text_people_limit",
// "text_mng_limit", "text_validate", "img_logo", "text_diamond_cost".
#pragma once

#include "common/ConfigRecords.h"

#include "engine/ui/extension/TableViewCell.h"

namespace engine::ui {
class Text;
}

class ClubPuchaseCell : public engine::extension::TableViewCell {
public:
    static constexpr const char* kLayout = "ClubPurchaseItem.csb";

    ENGINE_CREATE_FUNC(ClubPuchaseCell)
    void updateInfo(const ClubShopItem& item);
    const ClubShopItem& getShopItemInfo() const { return m_item; }
    engine::ui::Text* text(const char* name) const;
    engine::Node* findWidget(const char* name) const;

protected:
    ClubPuchaseCell() = default;
    bool init() override;

private:
    engine::Node* m_root = nullptr;
    ClubShopItem m_item;
};
