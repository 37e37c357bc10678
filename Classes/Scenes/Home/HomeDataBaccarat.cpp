// The lobby model's topic: the baccarat settlement by date or by table time, and the dates
// the player can choose. Each reply replaces the whole settlement.
#include "Scenes/Home/HomeData.h"

#include "Net/Net/QMessage.h"
#include "common/EventNames.h"
#include "common/ReceivedMessage.h"

using QSystem::Net::QMessage;

namespace {

constexpr const char* kModel = "HomeData";

constexpr unsigned int kSettlementRequest = 0x102214;
constexpr unsigned int kSettlementReply = 0x102215;

} // namespace

void HomeData::addBaccaratHandlers(HandlerTable& table)
{
    table.byId[kSettlementReply] = &HomeData::ResponseBaccaratTableSettlement;
}

void HomeData::RequestBaccaratTableSettlement(int kind, const std::string& date)
{
    QMessage* message = new QMessage(kSettlementRequest, 0);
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
