// One join request on the club join requests page: the applicant's avatar and name, the
// request text, and the agree and refuse buttons that the page wires for each fill.
// Main thread only.
//
// Widget names (layout "ClubJoinAskCell.csb"): "text_user_name", "text_applyInfo",
// "button_yes", "button_no"; the avatar is "applicant_avatar".
#pragma once

#include "engine/ui/extension/TableViewCell.h"

class AvartarView;
namespace engine::ui {
class Button;
class Text;
} // namespace engine::ui

class ClubAskCell : public engine::extension::TableViewCell {
public:
    static constexpr const char* kLayout = "ClubJoinAskCell.csb";

    ENGINE_CREATE_FUNC(ClubAskCell)

    AvartarView* avatarView = nullptr;
    engine::ui::Text* nameText = nullptr;
    engine::ui::Text* applyInfoText = nullptr;
    engine::ui::Button* agreeButton = nullptr;
    engine::ui::Button* refuseButton = nullptr;
    engine::Node* rootNode = nullptr;

protected:
    ClubAskCell() = default;
    bool init() override;

private:
    bool initUI();
};
