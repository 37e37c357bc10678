// One club found by a search: picture, name, members of the limit, city and level stars.
// Main thread only.
//
// Widget names (layout "clubSearchResultItem.csb"): "text_club_name", "text_member_cout",
// "text_city", "star_1".."star_9"; the avatar is "club_avatar".
#pragma once

#include "engine/ui/extension/TableViewCell.h"

#include <array>

class AvartarView;
struct ClubInfo;
namespace engine::ui {
class Text;
}

class ClubSearchCell : public engine::extension::TableViewCell {
public:
    static constexpr const char* kLayout = "clubSearchResultItem.csb";
    static constexpr size_t kStars = 9;

    ENGINE_CREATE_FUNC(ClubSearchCell)
    void updateInfo(const ClubInfo& club);

    int getClubId() const { return m_clubId; }
    engine::ui::Text* getNameText() const { return m_name; }
    engine::ui::Text* getMemberText() const { return m_members; }
    engine::ui::Text* getCityText() const { return m_city; }
    engine::Node* getStar(size_t level) const
    {
        return level >= 1 && level <= kStars ? m_stars[level - 1] : nullptr;
    }
    AvartarView* getAvatar() const { return m_avatar; }

protected:
    ClubSearchCell() = default;
    bool init() override;

private:
    bool initUI();

    engine::Node* m_root = nullptr;
    AvartarView* m_avatar = nullptr;
    engine::ui::Text* m_name = nullptr;
    engine::ui::Text* m_members = nullptr;
    engine::ui::Text* m_city = nullptr;
    std::array<engine::Node*, kStars> m_stars {};
    int m_clubId = 0;
};
