// The lobby model's topic: clubs seen from the lobby: joining, join decisions, dismissal,
// removal, notices and invitations. No club record is kept here: every success asks the club
// model for a fresh list, and the club pages, which listen to some of these ids after this
// model, act only when it marked the message's resultFlag.
#include "Scenes/Home/model/HomeData.h"

#include "Net/Net/QMessage.h"
#include "Scenes/Home/model/ClubData.h"
#include "common/ChatInfoManager.h"
#include "common/ReceivedMessage.h"
#include "common/TextTable.h"
#include "common/UiLinks.h"

#include "network/FrontMsgIds.h"

using QSystem::Net::QMessage;

namespace {

constexpr const char* kModel = "HomeData";

// A one-button box without title whose button only closes it.
void showBox(const char* textId, const char* buttonId)
{
    ui::showTextBox(textId, buttonId);
}

void askForClubList()
{
    ClubData::getInstance()->RequestClubList();
}

} // namespace

void HomeData::addClubHandlers(Handlers& table)
{
    table.add(frontmsg::kClubJoinReply, &HomeData::UserJoinClubBack);
    table.add(frontmsg::kClubJoinDecisionReply, &HomeData::joinClubDealAck);
    table.add(frontmsg::kClubRemovedPush, &HomeData::UserDeleteClubNotify);
    table.add(frontmsg::kClubInviteReply, &HomeData::RequestAddClubMemberBack);
    table.addAfterSorted(frontmsg::kClubDismissReply, &HomeData::UserDismissClubBack);
    table.addAfterSorted(frontmsg::kClubNoticePush, &HomeData::ClubNoticePush);
}

void HomeData::RequestJoinClub(int clubId, const std::string&)
{
    ui::showLoading();
    QMessage* message = new QMessage(frontmsg::kClubJoinRequest, 0);
    *message << clubId;
    sendMsgToFEP(message);
}

void HomeData::RequestAddClubMember(int clubId, unsigned int accountId)
{
    QMessage* message = new QMessage(frontmsg::kClubInviteRequest, 0);
    *message << clubId << accountId;
    sendMsgToFEP(message);
}

void HomeData::RequestUserInClub(int)
{
}

std::vector<ClubInfo>& HomeData::getClubList()
{
    return ClubData::getInstance()->GetClubList();
}

void HomeData::UserJoinClubBack(engine::EventCustom* event)
{
    ui::hideLoading();
    ReceivedMessage received(event, kModel);
    if (!received)
        return;
    int result = -1;
    const bool hasResult = received.readResult(result);
    received.message()->resultFlag = 0;
    if (!hasResult)
        return;
    if (result == 0) {
        askForClubList();
        received.message()->resultFlag = 1;
    } else if (result == 100) {
        showBox("user_join_club_err_club_count_limit", "ERRORLNFO_BUTTON_A_01");
    }
}

void HomeData::joinClubDealAck(engine::EventCustom* event)
{
    ReceivedMessage received(event, kModel);
    int result = -1;
    received.readResult(result);
    ui::hideLoading();
    if (result == 0)
        askForClubList();
    else if (result == 101)
        showBox("club_apply_deal_club_member_limit", "create_club_err_msg_btn");
    else if (result == 100)
        showBox("club_apply_deal_club_join_cnt_limit", "create_club_err_msg_btn");
}

void HomeData::UserDismissClubBack(engine::EventCustom* event)
{
    ReceivedMessage received(event, kModel);
    if (!received)
        return;
    int result = -1;
    unsigned int clubId = 0;
    received.in() >> result >> clubId;
    received.message()->resultFlag = 0;
    if (received.in().failed()) {
        logBadMessage(kModel, received.msgId(), "dismiss answer cut short");
        // The club id is only passed on; a success without it still dismissed the club.
        if (result != 0)
            return;
    }
    if (result == 0) {
        received.message()->resultFlag = 1;
        askForClubList();
    } else if (result == 100) {
        showBox("club_delete_err_match_not_end", "APPLYRECORD_SURE");
    }
}

void HomeData::UserDeleteClubNotify(engine::EventCustom* event)
{
    ReceivedMessage received(event, kModel);
    if (!received)
        return;
    int kind = 0;
    std::string clubName;
    received.in() >> kind >> clubName;
    received.message()->resultFlag = 0;
    if (received.in().failed()) {
        logBadMessage(kModel, received.msgId(), "club-removed push cut short");
        // The name is only carried; a known kind still removes the club.
    }
    if (kind != 1 && kind != 2)
        return;
    received.message()->resultFlag = 1;
    askForClubList();
    ChatInfoManager::getInstance()->clearData();
    RequestChatMessage();
}

void HomeData::ClubNoticePush(engine::EventCustom* event)
{
    ReceivedReply received(event, kModel);
    if (!received.succeeded())
        return;
    int value = 0;
    std::string text;
    unsigned long long id = 0;
    received.in() >> value >> text >> id;
    if (received.in().failed()) {
        logBadMessage(kModel, received.msgId(), "club notice cut short");
        return;
    }
    askForClubList();
}

void HomeData::RequestAddClubMemberBack(engine::EventCustom* event)
{
    ReceivedMessage received(event, kModel);
    int result = -1;
    received.readResult(result);
    if (result == 0) {
        ui::showSystemBox("", "邀请成功！");
        askForClubList();
        return;
    }
    TextTable* texts = TextTable::getInstance();
    const char* textId = result == 100 ? "club_invite_page_err100"
        : result == 103                ? "club_invite_page_err101"
                                       : "club_invite_page_err_unkown";
    ui::showSystemBox("", texts->getTextByID(textId));
}
