/*
 * Keeps the chat messages of each group in memory, along with unread counts and the sent messages
 * still waiting for an answer. Live and sent messages are appended, while batches go in at the
 * front; each path then recomputes the time lines before it tells the observers. Observers hear of
 * changes to a message list, and custom events announce changes of the unread state. A group
 * counts as unread while it has an entry in one of the two unread maps, whatever the number in it.
 */
#include "common/ChatInfoManager.h"

#include "common/EventNames.h"
#include "common/StringSplitTool.h"

#include "engine/base/Console.h"
#include "engine/event/EventDispatcher.h"
#include "engine/scene/Director.h"

#include <algorithm>
#include <set>

namespace {

// A message more than this long after the one above it gets its own time line.
constexpr int kTimeLineGapSeconds = 300;
// Only cards with more pieces than this carry a match id to update.
constexpr size_t kMatchCardMinPieces = 8;

void raise(const char* name, int groupId)
{
    // NOTE: the id lives on this stack only while the dispatch runs.
    int id = groupId;
    engine::Director::getInstance()->getEventDispatcher()->dispatchCustomEvent(name, &id);
}

} // namespace

ChatInfoManager* ChatInfoManager::getInstance()
{
    static ChatInfoManager instance;
    return &instance;
}

// Hands out the stored list itself, so the caller sees later messages and can change them. Adding
// messages may move the elements, so don't keep pointers to single messages.
std::vector<ChatMsgInfo>& ChatInfoManager::getChatMsgByGroup(int groupId)
{
    return groupOf(groupId);
}

// Each owner has at most one observer: a second call replaces the first and keeps its place in the
// order. An empty observer is ignored and does not remove the old one. The owner is only compared
// as an address.
void ChatInfoManager::addMessageOberver(const void* owner, Observer observer)
{
    if (!observer)
        return;
    for (auto& entry : m_observers) {
        if (entry.first == owner) {
            entry.second = std::move(observer);
            return;
        }
    }
    m_observers.emplace_back(owner, std::move(observer));
}

void ChatInfoManager::removeMessageOberver(const void* owner)
{
    m_observers.erase(std::remove_if(m_observers.begin(), m_observers.end(),
                          [owner](const auto& entry) { return entry.first == owner; }),
        m_observers.end());
}

// Works from a list of the owners taken at the start, so an observer whose owner is added during
// the round is first told in the next one.
void ChatInfoManager::tellObservers(int groupId, bool scrollToNewest) const
{
    // NOTE: an observer may close a page (and so remove it or another) while it is told:
    // each one is looked up again before it is called, and called through a copy.
    std::vector<const void*> owners;
    owners.reserve(m_observers.size());
    for (const auto& entry : m_observers)
        owners.push_back(entry.first);
    for (const void* owner : owners) {
        const auto found = std::find_if(m_observers.begin(), m_observers.end(),
            [owner](const auto& entry) { return entry.first == owner; });
        if (found == m_observers.end())
            continue;
        const Observer observer = found->second;
        observer(groupId, scrollToNewest);
    }
}

void ChatInfoManager::userReciveChatMsg(const ChatMsgInfo& message)
{
    const int groupId = message.groupId;
    groupOf(groupId).push_back(message);
    reCalculateTimeLabelById(groupId);
    // Observers run before the unread maps change, so one that asks hasNewMsgInGroup here does not
    // yet see this message counted.
    tellObservers(groupId, true);
    if (message.groupKind == ChatMsgInfo::kClubGroup) {
        // Club notices are stored and shown but do not make the club unread.
        if (message.type == ChatMsgInfo::kNotice)
            return;
        auto found = m_clubUnread.find(groupId);
        if (found == m_clubUnread.end())
            m_clubUnread[groupId] = 0;
        else
            ++found->second;
        raise(events::kClubRedPointStatusChanged, groupId);
    } else if (message.groupKind == ChatMsgInfo::kFriendGroup) {
        auto found = m_friendUnread.find(groupId);
        if (found == m_friendUnread.end()) {
            m_friendUnread[groupId] = 1;
            // Raised only for the first unread message of a friend group; later ones just add to
            // the count until clearChatMsgCount removes the entry.
            raise(events::kReceivedNewFriendChat, groupId);
        } else {
            ++found->second;
        }
    }
}

void ChatInfoManager::addSendingMsg(ChatMsgInfo message)
{
    const int groupId = message.groupId;
    // The number links the stored message to its waiting entry. An index would not do, since
    // addBatch inserts at the front and shifts the messages.
    message.sendNumber = ++m_lastSendNumber;
    m_awaiting.push_back({ message.groupKind, groupId, message.sendNumber });
    groupOf(groupId).push_back(std::move(message));
    reCalculateTimeLabelById(groupId);
    tellObservers(groupId, true);
}

void ChatInfoManager::sendAnswered(int groupKind, bool accepted)
{
    // An answer names only the kind of group, so it is taken to belong to the oldest waiting
    // message of that kind. This relies on answers arriving in the order of sending.
    auto oldest = std::find_if(
        m_awaiting.begin(), m_awaiting.end(), [&](const Awaiting& a) { return a.groupKind == groupKind; });
    if (oldest == m_awaiting.end()) {
        engine::log("%s: an answer for no message of kind %d", __func__, groupKind);
        return;
    }
    // Copied first, because the erase makes the iterator invalid.
    const Awaiting answered = *oldest;
    m_awaiting.erase(oldest);
    if (accepted)
        return;
    for (ChatMsgInfo& message : groupOf(answered.groupId)) {
        if (message.sendNumber == answered.sendNumber) {
            message.refused = true;
            tellObservers(answered.groupId, false);
            return;
        }
    }
}

void ChatInfoManager::addBatch(const std::vector<ChatMsgInfo>& batch, bool logEach)
{
    std::set<int> touched;
    for (const ChatMsgInfo& message : batch) {
        if (logEach)
            engine::log("%s clubId->%d,content->%s", __func__, message.groupId, message.content.c_str());
        std::vector<ChatMsgInfo>& group = groupOf(message.groupId);
        // Each message goes in front of the one before it, so a batch must run from newest to
        // oldest: 30, 20, 10 put before a stored 40 gives 10, 20, 30, 40.
        group.insert(group.begin(), message);
        touched.insert(message.groupId);
    }
    // Once per group after the batch: the lines depend only on the final order, and a
    // recount per message would walk a long history once for every message of the batch.
    for (int groupId : touched)
        reCalculateTimeLabelById(groupId);
}

void ChatInfoManager::historyMsgReceived(const std::vector<ChatMsgInfo>& batch)
{
    if (batch.empty())
        return;
    addBatch(batch, true);
    // Only the group of the batch's last message is announced, although addBatch can fill several.
    tellObservers(batch.back().groupId, true);
}

void ChatInfoManager::searchMsgReceived(const std::vector<ChatMsgInfo>& batch)
{
    if (batch.empty())
        return;
    addBatch(batch, false);
    // False tells the observers not to scroll to the newest message, unlike after a history batch.
    tellObservers(batch.back().groupId, false);
}

void ChatInfoManager::updateMatchStatus(const std::string& matchId, bool flag)
{
    for (auto& [groupId, messages] : m_groups) {
        for (ChatMsgInfo& message : messages) {
            if (message.type != ChatMsgInfo::kMatchCard)
                continue;
            std::vector<std::string> pieces = StringSplitTool::split(message.content, ",");
            // A card ends its fields with a comma or not; an empty last piece is no field.
            if (!pieces.empty() && pieces.back().empty())
                pieces.pop_back();
            // The size test also guards the access to pieces[2]. With the flag true and match id
            // 77, "0,a,77,b,c,d,e,f" becomes "1,a,77,b,c,d,e,f". Observers are not told, so an
            // open page does not learn of the change from here.
            if (pieces.size() >= kMatchCardMinPieces && pieces[2] == matchId)
                pieces[0] = flag ? "1" : "0";
            std::string joined;
            for (size_t i = 0; i < pieces.size(); ++i) {
                if (i)
                    joined += ',';
                joined += pieces[i];
            }
            message.content = joined;
        }
    }
}

void ChatInfoManager::reCalculateTimeLabelById(int groupId)
{
    std::vector<ChatMsgInfo>& group = groupOf(groupId);
    for (size_t i = 0; i < group.size(); ++i) {
        if (i == 0) {
            group[i].showTime = true;
            continue;
        }
        // 64-bit so that times far apart never wrap.
        const long long gap = static_cast<long long>(group[i].dwTime) - group[i - 1].dwTime;
        engine::log("%s    currentMsg->dwTime - preMsg->dwTime  %lld", __func__, gap);
        // Each message is compared with its direct predecessor, not with the last one that got a
        // line. Times 1000, 1300 and 1601 give gaps of 300 and 301, so only the first and third
        // show a time. A message older than its predecessor has a negative gap and shows none.
        group[i].showTime = gap > kTimeLineGapSeconds;
    }
}

bool ChatInfoManager::hasNewMsgInGroup(int groupId) const
{
    if (m_clubUnread.count(groupId)) {
        engine::log("club----- group id %d has new chat msg", groupId);
        return true;
    }
    if (m_friendUnread.count(groupId)) {
        engine::log("friend---- group id %d has new chat msg", groupId);
        return true;
    }
    return false;
}

// An id found in both maps gives the friend count; an id in neither gives 0.
int ChatInfoManager::friendChatMsgCnt(int groupId) const
{
    if (auto found = m_friendUnread.find(groupId); found != m_friendUnread.end())
        return found->second;
    if (auto found = m_clubUnread.find(groupId); found != m_clubUnread.end())
        return found->second;
    return 0;
}

void ChatInfoManager::clearChatMsgCount(int groupId)
{
    m_friendUnread.erase(groupId);
    // The event is raised only if a club entry was there, and after its removal, so listeners that
    // ask again find the group read.
    if (m_clubUnread.erase(groupId))
        raise(events::kClubRedPointStatusChanged, groupId);
}

// Observers stay registered and the send counter runs on, so numbers are not used again. Nobody is
// told that the lists are now empty.
void ChatInfoManager::clearData()
{
    m_groups.clear();
    m_awaiting.clear();
    m_friendUnread.clear();
    m_clubUnread.clear();
}
