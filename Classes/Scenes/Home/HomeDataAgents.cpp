// The lobby model's topic: agent information, the accounts an authorisation search found,
// and the authorisation of one of them. The model keeps the replies and announces them; no
// page of this system shows them yet.
#include "Scenes/Home/HomeData.h"

#include "Net/Net/QMessage.h"
#include "common/EventNames.h"
#include "common/ReceivedMessage.h"

using QSystem::Net::QMessage;

namespace {

constexpr const char* kModel = "HomeData";

// In the three exchanges answered here the reply's id is the request's id plus one.
constexpr unsigned int kAgentInfoRequest = 0x102101;
constexpr unsigned int kAgentInfoReply = 0x102102;
constexpr unsigned int kSearchRequest = 0x102103;
constexpr unsigned int kSearchReply = 0x102104;
constexpr unsigned int kAuthRequest = 0x102105;
constexpr unsigned int kAuthReply = 0x102106;
constexpr unsigned int kMonthRequest = 0x102201;
constexpr unsigned int kDayRequest = 0x102203;

} // namespace

void HomeData::addAgentHandlers(HandlerTable& table)
{
    // Plain assignment: a handler already entered under the same id would be replaced.
    table.byId[kAgentInfoReply] = &HomeData::ResponseAgentInfo;
    table.byId[kSearchReply] = &HomeData::ResponseSearchAccount;
    table.byId[kAuthReply] = &HomeData::ResponseAuthAgent;
}

void HomeData::RequestAgentInfo()
{
    sendMsgToFEP(new QMessage(kAgentInfoRequest, 0));
}

void HomeData::RequestAgentMonthInfo()
{
    sendMsgToFEP(new QMessage(kMonthRequest, 0));
}

void HomeData::RequestSearchAccount(const std::string& key)
{
    QMessage* message = new QMessage(kSearchRequest, 0);
    *message << key;
    sendMsgToFEP(message);
}

void HomeData::RequestAuthAgent(int accountId)
{
    QMessage* message = new QMessage(kAuthRequest, 0);
    *message << accountId;
    sendMsgToFEP(message);
}

void HomeData::RequestAgentDayInfo(int first, int second)
{
    QMessage* message = new QMessage(kDayRequest, 0);
    *message << first << second;
    sendMsgToFEP(message);
}

// Announces the reply whatever its outcome, so a listener has to look at agentInfo.result. A
// non-zero result changes that field alone; a result that can't be read leaves even that at its
// old value.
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
        // The copy is taken after the new result was stored, so assigning it back at the end keeps
        // that result.
        WireReader& in = received.in();
        // Read into a copy: a reply cut short keeps the last whole information.
        AgentInfo info = agentInfo;
        in >> info.agentValue1 >> info.agentValue2 >> info.memberCount;
        info.members.clear();
        // The count comes from the wire, so the read state ends the loop as well: a count of 1000
        // followed by three members stops at the fourth, and a negative count reads none.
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
        // All or nothing: one failed read anywhere above discards the whole copy, its complete
        // members and costs included.
        if (in.ok())
            agentInfo = info;
        else
            logBadMessage(kModel, received.msgId(), "agent information cut short");
    }
    DispatchCustomEvent(events::kAgentInfoResp);
}

void HomeData::ResponseSearchAccount(engine::EventCustom* event)
{
    ReceivedMessage received(event, kModel);
    int result = -1;
    // A refused or unreadable search keeps the previous list and announces nothing.
    if (!received.readResult(result) || result != 0)
        return;
    WireReader& in = received.in();
    int count = 0;
    in >> count;
    // Here a short reply is kept in part, unlike the agent information: a count of 5 with three
    // whole players leaves three in the list, logs the cut and still sends the event.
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
    // The account id is read only after a success, so a refusal that carries no id does not count
    // as cut short.
    if (in.ok() && result == 0)
        in >> accountId;
    if (in.failed()) {
        logBadMessage(kModel, received.msgId(), "authorisation answer cut short");
        return;
    }
    if (result != 0)
        return;
    // No early exit, so every entry with this id is marked. An id that isn't in the list changes
    // nothing here, but the event and the new request still follow.
    for (AuthSearchPlayer& player : authSearchList) {
        if (player.accountId == accountId)
            player.authorised = true;
    }
    // Listeners get the address of a local variable and must copy the number, not keep the
    // pointer.
    DispatchCustomEvent(events::kAhtuResp, &accountId);
    // Asks for the agent information again after a successful authorisation; the answer arrives in
    // ResponseAgentInfo.
    RequestAgentInfo();
}
