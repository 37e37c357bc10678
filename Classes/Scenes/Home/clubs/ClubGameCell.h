// One match of a club's match list: the creator's avatar and name, the match name, blinds,
// players of seats, the state (waiting, or minutes since it was opened) and the hours left
// of its length. A match no longer cached leaves the row as it was. Main thread only.
//
// Widget names (layout "ClubMatchItem.csb"): "text_create_name", "text_match_name",
// "text_blind", "text_member", "text_duation", "text_time"; the avatar is "creator_avatar".
#pragma once

#include "engine/ui/extension/TableViewCell.h"

class AvartarView;
namespace engine::ui {
class Text;
}

class ClubGameCell : public engine::extension::TableViewCell {
public:
    static constexpr const char* kLayout = "ClubMatchItem.csb";

    ENGINE_CREATE_FUNC(ClubGameCell)
    void setMatchID(long long matchId);
    long long getMatchID() const { return m_matchId; }
    static long long _getMinutesForm(long long time);

    engine::ui::Text* text(const char* name) const;
    AvartarView* getAvatar() const { return m_avatar; }

protected:
    ClubGameCell() = default;
    bool init() override;

private:
    bool initUI();

    AvartarView* m_avatar = nullptr;
    engine::ui::Text* m_matchName = nullptr;
    engine::ui::Text* m_creatorName = nullptr;
    engine::ui::Text* m_blinds = nullptr;
    engine::ui::Text* m_state = nullptr;
    engine::ui::Text* m_seats = nullptr;
    engine::ui::Text* m_length = nullptr;
    long long m_matchId = 0;
    engine::Node* m_root = nullptr;
};
