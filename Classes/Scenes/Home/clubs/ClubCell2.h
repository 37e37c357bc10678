// One row of the club tab: the club's picture, name, running-match count, level stars, the
// creator mark, the join-request button (pending requests) and the red point (unread chat,
// or pending requests once the red point event names the club). Filled again on every reuse
// by updateInfo. Main thread only.
//
// Widget names (layout "UIClubCell.csb"): "ROOT", "ICON_CREATOR", "POINT",
// "TEXT_POINT_NUM", "TEXT_CLUB_NAME", "TEXT_MATCH_CNT", "level_start_0".."level_start_7",
// "join_apply_button"; the avatar is "club_avatar".
#pragma once

#include "common/MessageListeners.h"

#include "engine/ui/extension/TableViewCell.h"

#include <array>
#include <functional>

class AvartarView;
namespace engine::ui {
class Button;
class Text;
} // namespace engine::ui

class ClubCell2 : public engine::extension::TableViewCell {
public:
    static constexpr const char* kLayout = "UIClubCell.csb";
    static constexpr size_t kStars = 8;
    static constexpr float kOwnNameX = 210;
    static constexpr float kOtherNameX = 159;
    static constexpr float kNameY = 106;

    ENGINE_CREATE_FUNC(ClubCell2)
    void updateInfo(int clubId);
    void setShowClubAskPageCallback(std::function<void(int clubId)> callback)
    {
        m_askCallback = std::move(callback);
    }

    int getClubId() const { return m_clubId; }
    engine::Node* getRedPoint() const { return m_point; }
    engine::Node* getCreatorIcon() const { return m_creatorIcon; }
    engine::ui::Text* getNameText() const { return m_name; }
    engine::ui::Text* getMatchCountText() const { return m_matchCount; }
    engine::ui::Button* getAskButton() const { return m_askButton; }
    engine::Node* getStar(size_t i) const { return i < kStars ? m_stars[i] : nullptr; }
    AvartarView* getAvatar() const { return m_avatar; }

protected:
    ClubCell2() = default;
    bool init() override;

private:
    bool initUI();
    void initEvent();
    void onRedPointChanged(int clubId);

    engine::Node* m_root = nullptr;
    AvartarView* m_avatar = nullptr;
    engine::Node* m_creatorIcon = nullptr;
    engine::Node* m_point = nullptr;
    engine::ui::Text* m_pointNumber = nullptr;
    engine::ui::Text* m_name = nullptr;
    engine::ui::Text* m_matchCount = nullptr;
    std::array<engine::Node*, kStars> m_stars {};
    engine::ui::Button* m_askButton = nullptr;
    int m_clubId = 0;
    std::function<void(int)> m_askCallback;
    MessageListeners m_listeners;
};
