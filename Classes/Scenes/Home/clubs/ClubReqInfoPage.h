// A club found by a search, with the one button to apply for membership: name as the
// title, picture, members of the limit, level with stars, id, founder, founding date and the
// description (shown, not editable). The button reads applied or joined when the player
// already is in the club or has applied, and turns applied when the lobby model has marked
// the application's answer a success. Main thread only.
//
// Widget names (layout "ClubReqInfoPage.csb"): "Image_18", "button_quit", "Text_2_2",
// "Text_2", "Text_2_1", "text_member", "text_star", "text_user_id", "text_creator_name",
// "text_comment_title_0", "level_panel" with "leven_star_0".."leven_star_6"; made here:
// "club_avatar", "desc_box".
#pragma once

#include "Scenes/Home/model/ClubRecords.h"
#include "common/MessageListeners.h"
#include "common/TitleWithBackLayer.h"

#include <array>

class AvartarView;
namespace engine::ui {
class Button;
class EditBox;
class Text;
} // namespace engine::ui

class ClubReqInfoPage : public TitleWithBackLayer {
public:
    static constexpr const char* kLayout = "ClubReqInfoPage.csb";
    static constexpr size_t kStars = 7;

    ENGINE_CREATE_FUNC(ClubReqInfoPage)
    using TitleWithBackLayer::init;
    bool init() override;

    void UpdateLayerInfo(const ClubInfo* club);
    void updateClubLevelUI(int level);

    // Set by the results page whenever it opens this page.
    bool fromSearch = false;

    const ClubInfo& getClub() const { return m_club; }
    engine::ui::Button* getApplyButton() const { return m_applyButton; }
    engine::ui::EditBox* getDescBox() const { return m_descBox; }
    AvartarView* getAvatar() const { return m_avatar; }
    engine::Node* findWidget(const char* name) const;

protected:
    ClubReqInfoPage() = default;
    ~ClubReqInfoPage() override;

private:
    bool initUI();
    void initEvent();
    void apply(int clubId);
    void placeBeside(engine::Node* value, const char* caption);

    AvartarView* m_avatar = nullptr;
    engine::ui::Button* m_applyButton = nullptr;
    MessageListeners m_listeners;
    ClubInfo m_club;
    // The club this page applied to with success: until the club list says so, a members
    // answer must not offer the application again.
    int m_appliedClubId = 0;
    engine::Node* m_root = nullptr;
    engine::ui::EditBox* m_descBox = nullptr;
    engine::ui::Text* m_memberText = nullptr;
    engine::ui::Text* m_starText = nullptr;
    engine::ui::Text* m_idText = nullptr;
    engine::ui::Text* m_creatorText = nullptr;
    engine::ui::Text* m_createdText = nullptr;
    engine::Node* m_levelPanel = nullptr;
    std::array<engine::Node*, kStars> m_stars {};
};
