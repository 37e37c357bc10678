// The lobby model's friend topic: the friend list with the pending requests and each
// friend's profile, searching, phone contacts, friend requests and the server's notices.
#include "Scenes/Home/model/HomeData.h"

#include "Net/Net/QMessage.h"
#include "Scenes/Home/model/WireLists.h"
#include "Scenes/Home/model/WireText.h"
#include "common/EventNames.h"
#include "common/ReceivedMessage.h"
#include "common/TextTable.h"
#include "common/UiLinks.h"
#include "engine/base/Console.h"
#include "network/FrontMsgIds.h"

#include <algorithm>

using QSystem::Net::QMessage;

namespace {

constexpr size_t kPhoneSlice = 50;

} // namespace

void HomeData::addFriendHandlers(Handlers& table)
{
    table.add(frontmsg::kNewMessagesPush, &HomeData::NewMessagesNotify);
    table.add(frontmsg::kFriendListReply, &HomeData::UserFriendListBack);
    table.add(frontmsg::kFriendInfoReply, &HomeData::UserFriendInfoBack);
    table.add(frontmsg::kFriendSearchReply, &HomeData::UserSearchFriendResponse);
    table.add(frontmsg::kPhoneUploadReply, &HomeData::UserPhoneUploadBack);
    table.add(frontmsg::kPhoneFriendsReply, &HomeData::UserPhoneFriendInGameBack);
    table.add(frontmsg::kAddFriendReply, &HomeData::UserInviteFriend);
    table.add(frontmsg::kFriendRequestPush, &HomeData::UserMsgAddFriend);
    table.add(frontmsg::kFriendDecisionReply, &HomeData::UserDealAddFriend);
    table.add(frontmsg::kNewFriendPush, &HomeData::UserNewFriendNotify);
    table.add(frontmsg::kDeleteFriendReply, &HomeData::UserDeleteFriendResult);
    table.add(frontmsg::kSpecialFriendReply, &HomeData::RequestSetSpecialFriendBack);
}

void HomeData::RequestFriendList()
{
    sendMsgToFEP(new QMessage(frontmsg::kFriendListRequest, 0));
}

void HomeData::RequestSearchFriend(const std::string& text)
{
    ui::showLoading();
    QMessage* msg = new QMessage(frontmsg::kFriendSearchRequest, 0);
    *msg << text;
    sendMsgToFEP(msg);
}

void HomeData::RequestUpLoadPhone(const std::vector<long long>& numbers)
{
    // Nothing to send means no answer to wait for: an overlay would stay up.
    if (numbers.empty())
        return;
    ui::showLoading();
    pendingPhoneUploads = 0;
    for (size_t first = 0; first < numbers.size(); first += kPhoneSlice) {
        const size_t count = std::min(kPhoneSlice, numbers.size() - first);
        QMessage* msg = new QMessage(frontmsg::kPhoneUploadRequest, 0);
        *msg << static_cast<int>(count);
        for (size_t i = first; i < first + count; ++i) {
            tagPhoneNumInfo number;
            number.phoneNumber = numbers[i];
            number.Serialize(*msg);
        }
        sendMsgToFEP(msg);
        ++pendingPhoneUploads;
    }
}

void HomeData::RequestPhoneInGame()
{
    ui::showLoading();
    sendMsgToFEP(new QMessage(frontmsg::kPhoneFriendsRequest, 0));
}

void HomeData::RequestAddFriend(int accountId, const std::string&)
{
    QMessage* msg = new QMessage(frontmsg::kAddFriendRequest, 0);
    *msg << accountId;
    sendMsgToFEP(msg);
}

void HomeData::RequestAddFriend(int index)
{
    if (index < 0 || static_cast<size_t>(index) >= friendSearchResults.size())
        return;
    RequestAddFriend(
        static_cast<int>(friendSearchResults[static_cast<size_t>(index)].accountId), std::string());
}

void HomeData::RequestDealAddFriend(int accountId, int decision)
{
    ui::showLoading();
    QMessage* msg = new QMessage(frontmsg::kFriendDecisionRequest, 0);
    *msg << accountId << decision;
    sendMsgToFEP(msg);
}

void HomeData::RequestDeleteFriend(int accountId)
{
    ui::showLoading();
    QMessage* msg = new QMessage(frontmsg::kDeleteFriendRequest, 0);
    *msg << accountId;
    sendMsgToFEP(msg);
}

void HomeData::RequestSetSpecialFriend(int accountId, int flag)
{
    QMessage* msg = new QMessage(frontmsg::kSpecialFriendRequest, 0);
    *msg << accountId << flag;
    sendMsgToFEP(msg);
}

UserInfo* HomeData::getPlayerInfoByID(int accountId)
{
    auto found = userInfoMap.find(accountId);
    return found == userInfoMap.end() ? nullptr : found->second.get();
}

void HomeData::UserFriendListBack(engine::EventCustom* event)
{
    static const char* kHandler = "UserFriendListBack";
    ReceivedMessage received(event, kHandler);
    if (!received)
        return;
    WireReader& in = received.in();
    specialFriendCount = 0;
    int result = -1;
    in >> result;
    if (result != 0) {
        engine::log("------UserFriendListBack------faild");
        return;
    }
    int wireCount = 0;
    in >> wireCount;
    const int count = received.boundedCount(wireCount);
    pendingStatusCount = count;
    friendIdList.clear();
    friendList.clear();
    const bool whole = lobbywire::readRecords<FriendInfo>(
        received, count,
        [](WireReader& from, FriendInfo& info) {
            from >> info.accountId >> info.nickName >> info.photoId >> info.spareInt >> info.specialFlag;
        },
        [&](FriendInfo& info) {
            if (info.specialFlag == 1)
                ++specialFriendCount;
            const int accountId = info.accountId;
            friendList.push_back(std::make_unique<FriendInfo>(std::move(info)));
            RequestInfoByID(accountId);
            friendIdList.push_back(static_cast<unsigned int>(accountId));
        });
    // The status replies to wait for are those of the profiles actually asked for.
    pendingStatusCount = static_cast<int>(friendList.size());

    friendApplyList.clear();
    if (whole) {
        lobbywire::readCountedRecords<FriendApplyInfo>(
            received,
            [](WireReader& from, FriendApplyInfo& apply) {
                from >> apply.accountId >> apply.nickName >> apply.photoId >> apply.spareInt;
            },
            [&](FriendApplyInfo& apply) {
                friendApplyList.push_back(std::make_unique<FriendApplyInfo>(std::move(apply)));
            });
    }
    DispatchCustomEvent(events::kUserFriendListBack);
}

void HomeData::UserFriendInfoBack(engine::EventCustom* event)
{
    ReceivedReply received(event, "UserFriendInfoBack");
    if (!received.succeeded())
        return;
    WireReader& in = received.in();
    tagUnionAccountInfo account;
    in.record([&](QSystem::Text::ByteStream& stream) { account.UnSerializeBase(stream); });
    if (received.cutShort("body"))
        return;
    auto info = std::make_unique<UserInfo>();
    info->accountId = static_cast<int>(account.accountId);
    info->nickName = lobbywire::fieldText(account.nickName);
    info->sex = account.sex;
    info->photoId = account.photoId;
    info->vipLevel = account.vipLevel;
    // One record per account: the newer profile replaces the older one.
    userInfoMap[info->accountId] = std::move(info);
    RequestAccountStatus(static_cast<int>(account.accountId));
}

void HomeData::UserSearchFriendResponse(engine::EventCustom* event)
{
    static const char* kHandler = "UserSearchFriendResponse";
    ui::hideLoading();
    ReceivedMessage received(event, kHandler);
    if (!received)
        return;
    WireReader& in = received.in();
    int result = -1;
    int count = 0;
    in >> result >> count;
    friendSearchResults.clear();
    if (result == 0) {
        lobbywire::readRecords<tagUnionAccountInfo>(
            received, count,
            [](WireReader& from, tagUnionAccountInfo& account) {
                from.record([&](QSystem::Text::ByteStream& stream) { account.UnSerializeBase(stream); });
            },
            [&](tagUnionAccountInfo& account) { friendSearchResults.push_back(account); });
    }
    DispatchCustomEvent(events::kSearchFriendEnd, &result);
}

void HomeData::UserPhoneUploadBack(engine::EventCustom* event)
{
    ui::hideLoading();
    if (!ReceivedReply(event, "UserPhoneUploadBack").succeeded())
        return;
    --pendingPhoneUploads;
    if (pendingPhoneUploads < 1)
        RequestPhoneInGame();
}

void HomeData::UserPhoneFriendInGameBack(engine::EventCustom* event)
{
    static const char* kHandler = "UserPhoneFriendInGameBack";
    ui::hideLoading();
    ReceivedReply received(event, kHandler);
    if (!received.succeeded())
        return;
    std::vector<PhoneFrindList> contacts;
    lobbywire::readCountedRecords<tagUnionAccountInfo>(
        received,
        [](WireReader& in, tagUnionAccountInfo& account) {
            in.record([&](QSystem::Text::ByteStream& stream) { account.UnSerializePhone(stream); });
        },
        [&](tagUnionAccountInfo& account) {
            contacts.push_back({ account.phoneNumber, static_cast<int>(account.accountId), 0 });
        });
    DispatchCustomEvent(events::kPhoneFriendList, &contacts);
}

void HomeData::UserInviteFriend(engine::EventCustom* event)
{
    int result = -1;
    if (ReceivedMessage received { event, "UserInviteFriend" })
        received.in() >> result;
    DispatchCustomEvent(events::kAddFriendEnd, &result);
}

void HomeData::UserMsgAddFriend(engine::EventCustom*)
{
    DispatchCustomEvent(events::kFriendApplyNewMessage);
    RequestFriendList();
}

void HomeData::UserDealAddFriend(engine::EventCustom* event)
{
    ui::hideLoading();
    int result = -1;
    if (ReceivedMessage received { event, "UserDealAddFriend" })
        received.in() >> result;
    DispatchCustomEvent(events::kMsgDealEnd);
    RequestFriendList();
    const char* textId = nullptr;
    switch (result) {
    case 1:
        textId = "ADD_FRIEND_ERROR_FAILED";
        break;
    case 100:
        textId = "ADD_FRIEND_ERROR_OTHERLIMIT";
        break;
    case 101:
        textId = "ADD_FRIEND_ERROR_MYLIMIT";
        break;
    default:
        return;
    }
    ui::showTextBox(textId, "MSG_BTN_OK");
}

void HomeData::UserNewFriendNotify(engine::EventCustom* event)
{
    RequestFriendList();
    if (ReceivedMessage received { event, "UserNewFriendNotify" }) {
        WireReader& in = received.in();
        int accountId = 0, spare = 0;
        std::string nickName;
        long long photoId = 0;
        in >> accountId >> nickName >> photoId >> spare;
    }
}

void HomeData::UserDeleteFriendResult(engine::EventCustom* event)
{
    ui::hideLoading();
    ReceivedReply received(event, "UserDeleteFriendResult");
    if (!received.succeeded())
        return;
    WireReader& in = received.in();
    std::string unused;
    in >> unused;
    RequestFriendList();
    DispatchCustomEvent(events::kDeleteFriendEnd);
}

void HomeData::RequestSetSpecialFriendBack(engine::EventCustom* event)
{
    int result = -1;
    if (ReceivedMessage received { event, "RequestSetSpecialFriendBack" })
        received.in() >> result;
    if (result != 0)
        return;
    RequestFriendList();
    DispatchCustomEvent(events::kSetSpecialEnd);
}

void HomeData::NewMessagesNotify(engine::EventCustom* event)
{
    static const char* kHandler = "NewMessagesNotify";
    ReceivedMessage received(event, kHandler);
    if (!received)
        return;
    int count = 0;
    received.in() >> count;
    messageList.clear();
    lobbywire::readRecords<MessageInfo>(
        received, count,
        [](WireReader& in, MessageInfo& notice) {
            char unread = 0; // 8-bit on the wire, non-zero meaning set
            char hidden = 0;
            in >> notice.messageKey >> notice.messageNumber >> notice.time >> notice.title >> notice.body
                >> unread >> hidden >> notice.photoId;
            notice.unread = unread != 0;
            notice.hidden = hidden != 0;
        },
        [&](MessageInfo& notice) { messageList.push_back(std::move(notice)); });
    DispatchCustomEvent(events::kNewMessagesNotify);
}
