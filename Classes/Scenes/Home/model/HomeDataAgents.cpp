// The lobby model's topic: agent information, the accounts an authorisation search found,
// and the authorisation of one of them. The model keeps the replies and announces them; no
// page of this system shows them yet.
#include "Scenes/Home/model/HomeData.h"

#include "Net/Net/QMessage.h"
#include "common/EventNames.h"
#include "common/ReceivedMessage.h"
#include "network/FrontMsgIds.h"

using QSystem::Net::QMessage;

namespace {

constexpr const char* kModel = "HomeData";

} // namespace

void HomeData::addAgentHandlers(Handlers& table)
{
    table.add(frontmsg::kAgentInfoReply, &HomeData::ResponseAgentInfo);
    table.add(frontmsg::kAgentSearchReply, &HomeData::ResponseSearchAccount);
    table.add(frontmsg::kAgentAuthReply, &HomeData::ResponseAuthAgent);
}

void HomeData::RequestAgentInfo()
{
    sendMsgToFEP(new QMessage(frontmsg::kAgentInfoRequest, 0));
}

void HomeData::RequestAgentMonthInfo()
{
    sendMsgToFEP(new QMessage(frontmsg::kAgentMonthRequest, 0));
}

void HomeData::RequestSearchAccount(const std::string& key)
{
    QMessage* message = new QMessage(frontmsg::kAgentSearchRequest, 0);
    *message << key;
    sendMsgToFEP(message);
}

void HomeData::RequestAuthAgent(int accountId)
{
    QMessage* message = new QMessage(frontmsg::kAgentAuthRequest, 0);
    *message << accountId;
    sendMsgToFEP(message);
}

void HomeData::RequestAgentDayInfo(int first, int second)
{
    QMessage* message = new QMessage(frontmsg::kAgentDayRequest, 0);
    *message << first << second;
    sendMsgToFEP(message);
}

void HomeData::ResponseAgentInfo(engine::EventCustom* event)
{
    ReceivedMessage received(event, kModel);
    if (!received)
        return;
    int result = -1;
    const bool hasResult = received.readResult(result);
    if (hasResult)
        agentInfo.result = result;
    if (hasResult && result == 0) {
        WireReader& in = received.in();
        // Read into a copy: a reply cut short keeps the last whole information.
        AgentInfo info = agentInfo;
        in >> info.agentValue1 >> info.agentValue2 >> info.memberCount;
        info.members.clear();
        for (int i = 0; i < info.memberCount && in.ok(); ++i) {
            AgentMember member;
            in >> member.memberKey >> member.memberName >> member.memberValue1 >> member.memberValue2
                >> member.memberValue3;
            if (in.ok())
                info.members.push_back(member);
        }
        in >> info.agentValue3 >> info.agentValue4 >> info.agentValue5 >> info.costCount;
        info.costs.clear();
        for (int i = 0; i < info.costCount && in.ok(); ++i) {
            AgentCostInfo cost;
            in >> cost.costValue1 >> cost.costValue2 >> cost.costValue3;
            if (in.ok())
                info.costs.push_back(cost);
        }
        in >> info.agentValue6;
        if (in.ok())
            agentInfo = info;
        else
            logBadMessage(kModel, received.msgId(), "agent information cut short");
    }
    DispatchCustomEvent(events::kAgentInfoResp);
}

void HomeData::ResponseSearchAccount(engine::EventCustom* event)
{
    ReceivedReply received(event, kModel);
    if (!received.succeeded())
        return;
    WireReader& in = received.in();
    int count = 0;
    in >> count;
    authSearchList.clear();
    for (int i = 0; i < count && in.ok(); ++i) {
        AuthSearchPlayer player;
        in >> player.accountId >> player.name >> player.searchValue >> player.authorised;
        if (in.ok())
            authSearchList.push_back(player);
    }
    if (in.failed())
        logBadMessage(kModel, received.msgId(), "search answer cut short");
    DispatchCustomEvent(events::kAuthSearchResp);
}

void HomeData::ResponseAuthAgent(engine::EventCustom* event)
{
    ReceivedMessage received(event, kModel);
    if (!received)
        return;
    WireReader& in = received.in();
    int result = -1;
    int accountId = 0;
    in >> result;
    if (in.ok() && result == 0)
        in >> accountId;
    if (in.failed()) {
        logBadMessage(kModel, received.msgId(), "authorisation answer cut short");
        return;
    }
    if (result != 0)
        return;
    for (AuthSearchPlayer& player : authSearchList) {
        if (player.accountId == accountId)
            player.authorised = true;
    }
    DispatchCustomEvent(events::kAhtuResp, &accountId);
    RequestAgentInfo();
}
