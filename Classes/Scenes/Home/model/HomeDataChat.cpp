// The lobby model's topic: club and friend chat messages: the history read at login, older
// messages fetched while the player scrolls back, received messages, the end of a shared
// match, and sending. Every message goes into the chat store, which the chat pages read.
#include "Scenes/Home/model/HomeData.h"

#include "Net/Net/QMessage.h"
#include "common/ChatInfoManager.h"
#include "common/EventNames.h"
#include "common/ReceivedMessage.h"
#include "common/StringSplitTool.h"
#include "common/UiLinks.h"
#include "common/UserData.h"

#include "engine/base/Clock.h"
#include "network/FrontMsgIds.h"

#include <cstdlib>

using QSystem::Net::QMessage;

namespace {

constexpr const char* kModel = "HomeData";

constexpr int kNotFriends = 100;
constexpr float kToastSeconds = 2;

// The full layout from groupKind on (the pushes put their own leading value before it).
bool readFullTail(WireReader& in, ChatMsgInfo& message)
{
    in >> message.groupKind >> message.groupId >> message.type >> message.senderId >> message.senderName
        >> message.photoId >> message.dwTime >> message.content;
    return in.ok();
}

// The short layout of the history and older-message replies.
bool readShort(WireReader& in, ChatMsgInfo& message, int groupId)
{
    message.groupId = groupId;
    in >> message.type >> message.senderId >> message.senderName >> message.photoId >> message.dwTime
        >> message.content;
    return in.ok();
}

// Groups of short messages: int32 group count, then per group its id, a message count and
// the messages. False when the body ended inside them; what was read whole is in the batch.
bool readGroups(WireReader& in, std::vector<ChatMsgInfo>& batch)
{
    int groups = 0;
    in >> groups;
    for (int g = 0; g < groups && in.ok(); ++g) {
        int groupId = 0;
        int count = 0;
        in >> groupId >> count;
        for (int i = 0; i < count && in.ok(); ++i) {
            ChatMsgInfo message;
            if (readShort(in, message, groupId))
                batch.push_back(message);
        }
    }
    return in.ok();
}

} // namespace

void HomeData::addChatHandlers(Handlers& table)
{
    table.add(frontmsg::kChatHistoryReply, &HomeData::UserHistoryChatMsgBack);
    table.add(frontmsg::kChatPush, &HomeData::UserChatMsgBack);
    table.add(frontmsg::kChatMatchOverPush, &HomeData::ChatMatchGameOverPush);
    table.add(frontmsg::kChatMoreReply, &HomeData::UserMoreChatMsgBack);
    table.add(frontmsg::kClubChatReply, &HomeData::UserSendClubChatBack);
    table.add(frontmsg::kFriendChatReply, &HomeData::UserSendFriendChatBack);
}

void HomeData::RequestChatMessage()
{
    sendMsgToFEP(new QMessage(frontmsg::kChatHistoryRequest, 0));
}

void HomeData::RequestChatMessageFrom(const ChatMsgInfo& oldest)
{
    QMessage* message = new QMessage(frontmsg::kChatMoreRequest, 0);
    *message << oldest.groupKind << oldest.groupId << oldest.dwTime << oldest.senderName;
    sendMsgToFEP(message);
}

void HomeData::sendClubChatMsg(ChatMsgInfo& message)
{
    message.groupKind = ChatMsgInfo::kClubGroup;
    sendChatMsg(frontmsg::kClubChatRequest, message);
}

void HomeData::sendFriendChatMsg(ChatMsgInfo& message)
{
    message.groupKind = ChatMsgInfo::kFriendGroup;
    sendChatMsg(frontmsg::kFriendChatRequest, message);
}

void HomeData::sendChatMsg(unsigned int msgId, ChatMsgInfo& message)
{
    QMessage* request = new QMessage(msgId, 0);
    *request << message.groupId << message.type << message.content;
    sendMsgToFEP(request);
    UserData* user = UserData::getInstance();
    message.senderName = user->GetUserName();
    message.photoId = user->GetPhotoID();
    message.senderId = static_cast<int>(user->getAccountID());
    message.dwTime = static_cast<int>(engine::Clock::getInstance()->wallTime());
    ChatInfoManager::getInstance()->addSendingMsg(message);
}

void HomeData::UserChatMsgBack(engine::EventCustom* event)
{
    ReceivedMessage received(event, kModel);
    if (!received)
        return;
    ChatMsgInfo message;
    received.in() >> message.extraInt;
    if (!readFullTail(received.in(), message)) {
        logBadMessage(kModel, received.msgId(), "chat message cut short");
        return;
    }
    ChatInfoManager::getInstance()->userReciveChatMsg(message);
}

void HomeData::UserHistoryChatMsgBack(engine::EventCustom* event)
{
    ReceivedMessage received(event, kModel);
    if (!received)
        return;
    WireReader& in = received.in();
    int result = -1;
    int groups = 0;
    in >> result;
    std::vector<ChatMsgInfo> batch;
    bool whole = in.ok();
    if (whole && result == 0) {
        whole = readGroups(in, batch);
    } else if (whole) {
        // A failed reply still carries its second list.
        in >> groups;
    }
    if (whole)
        whole = readGroups(in, batch);
    if (!whole)
        logBadMessage(kModel, received.msgId(), "chat history cut short");
    ChatInfoManager::getInstance()->historyMsgReceived(batch);
}

void HomeData::UserMoreChatMsgBack(engine::EventCustom* event)
{
    ReceivedMessage received(event, kModel);
    if (!received)
        return;
    WireReader& in = received.in();
    int result = -1;
    int groupId = 0;
    int count = 0;
    in >> result >> groupId >> count;
    if (in.failed()) {
        logBadMessage(kModel, received.msgId(), "older messages cut short");
        return;
    }
    if (result != 0 || count < 1)
        return;
    std::vector<ChatMsgInfo> batch;
    for (int i = 0; i < count; ++i) {
        ChatMsgInfo message;
        if (!readShort(in, message, groupId)) {
            logBadMessage(kModel, received.msgId(), "older messages cut short");
            break;
        }
        batch.push_back(message);
    }
    ChatInfoManager::getInstance()->searchMsgReceived(batch);
}

void HomeData::ChatMatchGameOverPush(engine::EventCustom* event)
{
    ReceivedMessage received(event, kModel);
    if (!received)
        return;
    int leading = 0;
    ChatMsgInfo message;
    received.in() >> leading;
    if (!readFullTail(received.in(), message)) {
        logBadMessage(kModel, received.msgId(), "end-of-match push cut short");
        return;
    }
    const std::vector<std::string> pieces = StringSplitTool::split(message.content, ",");
    if (pieces.size() >= 3)
        ChatInfoManager::getInstance()->updateMatchStatus(
            pieces[2], std::strtol(pieces[0].c_str(), nullptr, 10) != 0);
    DispatchCustomEvent(events::kMatchGamerOverNotify, &message);
}

void HomeData::UserSendClubChatBack(engine::EventCustom* event)
{
    ReceivedMessage received(event, kModel);
    int result = 0;
    if (received)
        received.in() >> result;
    ChatInfoManager::getInstance()->sendAnswered(ChatMsgInfo::kClubGroup, result == 0);
    if (result != 0)
        ui::showToast("消息发送失败", kToastSeconds);
}

void HomeData::UserSendFriendChatBack(engine::EventCustom* event)
{
    ReceivedMessage received(event, kModel);
    int result = 0;
    if (received)
        received.in() >> result;
    ChatInfoManager::getInstance()->sendAnswered(ChatMsgInfo::kFriendGroup, result == 0);
    if (result == kNotFriends)
        ui::showToast("不是好友关系，消息发送失败", kToastSeconds);
    else if (result != 0)
        ui::showToast("消息发送失败", kToastSeconds);
}
