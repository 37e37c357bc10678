// The chat messages of the run, in memory: one list per chat group (a club's chat or the
// chat with one friend), the unread counts behind the red points of the club list, the tab
// bar and the friend list, and every open chat page told when a group changes (each page
// picks its own group). Sends nothing: the lobby model hands messages in, the chat pages
// read the lists back. Main thread only.
#pragma once

#include "common/ChatMsgInfo.h"

#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

class ChatInfoManager {
public:
    // (group id, scroll to the newest message)
    using Observer = std::function<void(int groupId, bool scrollToNewest)>;

    static ChatInfoManager* getInstance();
    virtual ~ChatInfoManager() = default;

    // The group's list, made empty when the group is new; valid until clearData.
    std::vector<ChatMsgInfo>& getChatMsgByGroup(int groupId);

    // A message from the server: stored, counted unread, the page told.
    void userReciveChatMsg(const ChatMsgInfo& message);
    // A message the player has just sent, already stamped with sender and time; it awaits
    // the server's answer, which comes in the order the messages of its kind went out.
    void addSendingMsg(ChatMsgInfo message);
    // The answer to the oldest message of that group kind still awaiting one: a refused
    // message is marked so and its page told (the rows stay where they are).
    void sendAnswered(int groupKind, bool accepted);
    size_t awaitingAnswers() const { return m_awaiting.size(); }
    // Batches of stored messages, each put ahead of what its group holds: the history read
    // at login (the page then shows the newest) and older messages of one group (the page
    // stays where it is).
    void historyMsgReceived(const std::vector<ChatMsgInfo>& batch);
    void searchMsgReceived(const std::vector<ChatMsgInfo>& batch);

    // Rewrites the status field of every match card of that match.
    void updateMatchStatus(const std::string& matchId, bool flag);
    void reCalculateTimeLabelById(int groupId);

    // One observer per owner (a chat page, from its entering the stage to its leaving):
    // a second one of the same owner replaces the first. An observer removed while the
    // store tells the others is not called any more.
    void addMessageOberver(const void* owner, Observer observer);
    void removeMessageOberver(const void* owner);
    void clearMessageObervers() { m_observers.clear(); }
    size_t messageOberverCount() const { return m_observers.size(); }

    bool hasNewMsgInGroup(int groupId) const;
    bool hasClubNewChat() const { return !m_clubUnread.empty(); }
    bool hasFriendNewChat() const { return !m_friendUnread.empty(); }
    int friendChatMsgCnt(int groupId) const;
    void clearChatMsgCount(int groupId);
    // Every group and count; the observers stay.
    void clearData();

private:
    ChatInfoManager() = default;
    std::vector<ChatMsgInfo>& groupOf(int groupId) { return m_groups[groupId]; }
    void addBatch(const std::vector<ChatMsgInfo>& batch, bool logEach);
    void tellObservers(int groupId, bool scrollToNewest) const;

    struct Awaiting {
        int groupKind = 0;
        int groupId = 0;
        unsigned int sendNumber = 0;
    };

    std::map<int, std::vector<ChatMsgInfo>> m_groups;
    std::vector<Awaiting> m_awaiting; // oldest first
    unsigned int m_lastSendNumber = 0;
    std::vector<std::pair<const void*, Observer>> m_observers; // in the order they came
    std::map<int, int> m_friendUnread;
    // A club group is here exactly while it has unread messages; only presence is read.
    std::map<int, int> m_clubUnread;
};
