// The older page of one player, built in code with its own Chinese texts: avatar, nickname,
// "ID:%d", a row of the clubs the player has joined, and by its mode (the node tag: 1 a
// friend, 2 a club member) the delete-friend button on the title bar or a role line that
// stays hidden. It follows "DelFriendSuc" (the account to show, null to hide) and
// "UserInClubsBack" (the player's clubs), which nothing raises; no page opens it.
// Main thread only.
//
// Widget names: "member_upper_panel" holding "member_avatar", "member_name", "member_id",
// "member_role" and "member_change_role"; "member_add_friend", "member_clubs_caption",
// "member_lower_panel" holding the scroll view "member_clubs" with "member_club_0".."4";
// the delete-friend button is the base's "btn_option".
#pragma once

#include "common/MessageListeners.h"
#include "common/TitleWithBackLayer.h"

#include <vector>

namespace engine {
class EventCustom;
class Label;
class Sprite;
namespace ui {
class Button;
class ScrollView;
} // namespace ui
} // namespace engine

class MemberInfoPage : public TitleWithBackLayer {
public:
    static constexpr int kFriendMode = 1;
    static constexpr int kClubMemberMode = 2;
    static constexpr int kClubSlots = 5;

    ENGINE_CREATE_FUNC(MemberInfoPage)
    using TitleWithBackLayer::init;
    bool init() override;

    void UpdateUserInfo(engine::EventCustom* event);
    void UserInClubsBack(engine::EventCustom* event);
    void DeleteFriend();

    int getAccountId() const { return m_accountId; }
    engine::Sprite* getAvatar() const { return m_avatar; }
    engine::Label* getRoleLabel() const { return m_roleLabel; }
    engine::ui::Button* getChangeRoleButton() const { return m_changeRoleButton; }
    engine::ui::Button* getAddFriendButton() const { return m_addFriendButton; }
    engine::ui::Button* getOptionButton() const { return m_optionButton; }
    const std::vector<engine::Sprite*>& getClubPictures() const { return m_clubPictures; }

protected:
    MemberInfoPage() = default;
    ~MemberInfoPage() override;

private:
    bool initUI();
    void initEvent();

    engine::Sprite* m_avatar = nullptr;
    engine::Label* m_nameLabel = nullptr;
    engine::Label* m_idLabel = nullptr;
    engine::Label* m_roleLabel = nullptr;
    engine::ui::Button* m_changeRoleButton = nullptr;
    engine::ui::Button* m_addFriendButton = nullptr;
    engine::Label* m_clubsCaption = nullptr;
    std::vector<engine::Sprite*> m_clubPictures;
    engine::ui::ScrollView* m_clubsView = nullptr;
    int m_accountId = 0;
    MessageListeners m_listeners;
};
