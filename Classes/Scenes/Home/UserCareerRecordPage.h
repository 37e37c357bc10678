// The career page of a club member, as the club members page opens it: the member's avatar,
// name, id and role, the win and loss statistics asked for, and for the club's creator
// looking at somebody else the role button (make or revoke a manager) and the title bar's
// remove button, whose actions the members page plugs in. It hides itself when a member of
// the current club is removed. Main thread only.
//
// Widget names (layout "UserCareerRecordPage.csb"): "text_name", "text_id", "text_role",
// "button_role"; the avatar is "career_avatar", the remove button the base's "btn_option".
#pragma once

#include "Scenes/Home/ClubRecords.h"
#include "common/MessageListeners.h"
#include "common/TitleWithBackLayer.h"

#include <functional>

class AvartarView;
class HomeScene;
namespace engine::ui {
class Button;
class Text;
} // namespace engine::ui

class UserCareerRecordPage : public TitleWithBackLayer {
public:
    static constexpr const char* kLayout = "UserCareerRecordPage.csb";
    static constexpr int kClubMember = 0;

    ENGINE_CREATE_FUNC(UserCareerRecordPage)
    using TitleWithBackLayer::init;
    bool init() override;

    void UpdataUserData(const stClubMebData& member, int pageType);
    void setHomeScene(HomeScene* scene) { m_homeScene = scene; }

    std::function<void(UserCareerRecordPage* page)> roleButtonCallback;
    std::function<void(UserCareerRecordPage* page)> optionButtonCallback;

    engine::ui::Button* getRoleButton() const { return m_roleButton; }
    engine::ui::Button* getOptionButton() const { return m_optionButton; }
    engine::ui::Text* getRoleText() const { return m_roleText; }
    const stClubMebData& getMember() const { return m_member; }

protected:
    UserCareerRecordPage() = default;
    ~UserCareerRecordPage() override;

private:
    bool initUI();
    void initEvent();

    engine::Node* m_root = nullptr;
    AvartarView* m_avatar = nullptr;
    engine::ui::Text* m_nameText = nullptr;
    engine::ui::Text* m_idText = nullptr;
    engine::ui::Text* m_roleText = nullptr;
    engine::ui::Button* m_roleButton = nullptr;
    stClubMebData m_member;
    HomeScene* m_homeScene = nullptr;
    MessageListeners m_listeners;
};
