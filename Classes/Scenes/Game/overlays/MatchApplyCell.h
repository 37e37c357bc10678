// One buy-in application in the host's list: the applicant's nickname, the chips asked to
// bring, approve and deny buttons, and above the first application of each match its match
// name. The row keeps its own copy of the application, so a button acts on the one it
// shows; the row itself changes only when the server's answer changes the list. Main thread
// only.
//
// Child names: "match_name", "nickname", "bring_text", "chips", "btn_yes", "btn_no",
// "line".
#pragma once

#include "Scenes/Home/model/LobbyMatchRecords.h"
#include "engine/ui/extension/TableViewCell.h"

class SpriteButton;

namespace engine {
class Label;
class Sprite;
} // namespace engine

class MatchApplyCell : public engine::extension::TableViewCell {
public:
    static constexpr float kWidth = 720;
    static constexpr float kHeadHeight = 158; // a row carrying its match's name
    static constexpr float kHeight = 75;
    static constexpr int kApprove = 1;
    static constexpr int kDeny = 2;

    ENGINE_CREATE_FUNC(MatchApplyCell)

    void updateInfo(ApplyBringChipInfo info);
    const ApplyBringChipInfo& getInfo() const { return m_info; }

protected:
    MatchApplyCell() = default;
    bool init() override;

private:
    void initUI();
    void initEvent();
    void decide(int decision);

    engine::Label* m_matchName = nullptr;
    engine::Label* m_nickname = nullptr;
    engine::Label* m_chips = nullptr;
    SpriteButton* m_approveButton = nullptr;
    SpriteButton* m_denyButton = nullptr;
    engine::Sprite* m_line = nullptr;
    ApplyBringChipInfo m_info;
};
