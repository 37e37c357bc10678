// One member on the club members page: avatar, name, date of the last login, the own-row
// or plain background, and the creator's or a manager's badge. Main thread only.
//
// Widget names (layout "ClubMenberCell.csb"): "text_userName", "text_last_login_time",
// "text_buttonName", "button", "bg_self", "bg"; the avatar is "member_avatar".
#pragma once

#include "engine/ui/extension/TableViewCell.h"

class AvartarView;
struct stClubMebData;
namespace engine::ui {
class Button;
class Text;
} // namespace engine::ui

class ClubMemberCell : public engine::extension::TableViewCell {
public:
    static constexpr const char* kLayout = "ClubMenberCell.csb";

    ENGINE_CREATE_FUNC(ClubMemberCell)
    void updateCell(const stClubMebData& member);

    engine::Node* rootNode = nullptr;
    AvartarView* avatarView = nullptr;
    engine::ui::Text* nameText = nullptr;
    engine::ui::Text* loginText = nullptr;
    engine::ui::Text* badgeText = nullptr;
    engine::ui::Button* badgeButton = nullptr;
    engine::Node* selfBackground = nullptr;
    engine::Node* background = nullptr;

protected:
    ClubMemberCell() = default;
    bool init() override;

private:
    bool initUI();
};
