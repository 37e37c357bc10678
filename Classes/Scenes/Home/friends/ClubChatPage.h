// The chat room of one of the player's clubs: the club's messages over the input bar, the
// club's name as the title, the option button to the club information page and the
// create-match button with the club's match count, which opens the club's match list.
// The lobby scene keeps one page and switches it between clubs (reloadClubChat). Opening
// and leaving the page clear the club's unread count and refresh its red point. It hides
// itself when the player leaves, dismisses or loses a club. Main thread only.
//
// Widget names: those of ChatPage, "btn_create_match", "create_match_caption",
// "match_count".
#pragma once

#include "Scenes/Home/friends/ChatPage.h"

#include "engine/ui/EditBoxDelegate.h"

namespace engine {
class Label;
}

class ClubChatPage : public ChatPage, public engine::ui::EditBoxDelegate {
public:
    static ClubChatPage* create(int clubId);

    void show() override;
    void hide() override;
    void reloadClubChat(int clubId);
    void setClubInfoBtnCallback(std::function<void(int clubId)> callback)
    {
        m_clubInfoCallback = std::move(callback);
    }
    void setShowClubMatchListCallback(std::function<void(int clubId)> callback)
    {
        m_matchListCallback = std::move(callback);
    }
    void setClubCreateMatchBtnCallback(std::function<void(int kind, int clubId)> callback)
    {
        m_createMatchCallback = std::move(callback);
    }
    void rquestMsgsFrom(ChatMsgInfo& oldest) override;
    void _pressentingGamelistPage();

    int getClubId() const { return m_groupId; }
    engine::Label* getMatchCountLabel() const { return m_matchCountLabel; }

    void editBoxEditingDidBegin(engine::ui::EditBox* box) override;
    void editBoxEditingDidEnd(engine::ui::EditBox* box) override;
    void editBoxReturn(engine::ui::EditBox* box) override;

protected:
    ClubChatPage() = default;
    using TitleWithBackLayer::init;
    bool init(int clubId);
    void send(ChatMsgInfo& message) override;

private:
    void initUI();
    void initEvent();
    void clearUnread();

    std::function<void(int)> m_clubInfoCallback;
    std::function<void(int)> m_matchListCallback;
    std::function<void(int, int)> m_createMatchCallback; // kept; no control calls it
    engine::Label* m_matchCountLabel = nullptr;
};
