// The one-to-one chat with a friend: the chat's messages over the input bar, the friend's
// nickname as the title and the option button to the friend's information page. The
// lobby scene keeps one page; the friend list switches it to a friend (updateInfo). Hiding
// clears the friend's unread count; a deleted friend hides it. Main thread only.
#pragma once

#include "Scenes/Home/friends/ChatPage.h"
#include "Scenes/Home/friends/FriendCellInfo.h"

class FriendChatPage : public ChatPage {
public:
    ENGINE_CREATE_FUNC(FriendChatPage)

    void show() override;
    void hide() override;
    void updateInfo(const FriendCellInfo& row);
    void setShowCareerRecordPageCallback(std::function<void(FriendCellInfo& row)> callback)
    {
        m_careerRecordCallback = std::move(callback);
    }
    void showUserDetail(engine::Ref* sender, engine::ui::Widget::TouchEventType type);
    void rquestMsgsFrom(ChatMsgInfo& oldest) override;

    int getFriendId() const { return m_groupId; }
    const FriendCellInfo& getFriendInfo() const { return m_friendInfo; }

protected:
    FriendChatPage() = default;
    using TitleWithBackLayer::init;
    bool init() override;
    void send(ChatMsgInfo& message) override;
    void beforeNewMessageReload(const engine::Size& content) override;

private:
    void _initUI();
    void _initEvent();

    FriendCellInfo m_friendInfo;
    std::function<void(FriendCellInfo&)> m_careerRecordCallback;
};
