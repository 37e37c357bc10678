// The lobby model's topic: the baccarat settlement by date or by table time, and the dates
// the player can choose. Each reply replaces the whole settlement.
#include "Scenes/Home/model/HomeData.h"

#include "Net/Net/QMessage.h"
#include "common/EventNames.h"
#include "common/ReceivedMessage.h"
#include "network/FrontMsgIds.h"

using QSystem::Net::QMessage;

namespace {

constexpr const char* kModel = "HomeData";

} // namespace

void HomeData::addBaccaratHandlers(Handlers& table)
{
    table.add(frontmsg::kBaccaratSettlementReply, &HomeData::ResponseBaccaratTableSettlement);
}

void HomeData::RequestBaccaratTableSettlement(int kind, const std::string& date)
{
    QMessage* message = new QMessage(frontmsg::kBaccaratSettlementRequest, 0);
    *message << static_cast<unsigned char>(kind & 0xff) << date;
    sendMsgToFEP(message);
}

void HomeData::ResponseBaccaratTableSettlement(engine::EventCustom* event)
{
    ReceivedMessage received(event, kModel);
    if (!received)
        return;
    if (!baccaratSettlement.unSerialize(received.in()))
        logBadMessage(kModel, received.msgId(), "settlement cut short");
    DispatchCustomEvent(events::kGetBaccaratSettlement);
}
