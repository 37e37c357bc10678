// The lobby model's account and statistics requests and the two statistics replies.
#include "Scenes/Home/model/HomeData.h"

#include "Net/Net/QMessage.h"
#include "Scenes/Home/model/AnalyticsReports.h"
#include "Scenes/Home/model/WireText.h"
#include "common/EventNames.h"
#include "common/ReceivedMessage.h"
#include "common/UiLinks.h"
#include "engine/base/Console.h"
#include "network/FrontMsgIds.h"

#include <cstdint>

using QSystem::Net::QMessage;

void HomeData::addStatisticHandlers(Handlers& table)
{
    table.add(frontmsg::kWinLostReply, &HomeData::UserWinLostBack);
    table.add(frontmsg::kStatisticCostReply, &HomeData::ResponseStatisticCost);
}

void HomeData::RequestInfoByID(int accountId)
{
    QMessage* msg = new QMessage(frontmsg::kFriendInfoRequest, 0);
    *msg << accountId;
    sendMsgToFEP(msg);
}

void HomeData::RequestAccountStatus(int accountId)
{
    QMessage* msg = new QMessage(frontmsg::kAccountStatusRequest, 0);
    *msg << accountId;
    sendMsgToFEP(msg);
}

void HomeData::RequestGameWinAndLost(int accountId)
{
    QMessage* msg = new QMessage(frontmsg::kWinLostRequest, 0);
    *msg << accountId << 0;
    sendMsgToFEP(msg);
}

void HomeData::RequestStaticCostReQ(RequestStatisicCostType costType, int accountId)
{
    ui::showLoading();
    pendingStatisticCostType = costType;
    QMessage* msg = new QMessage(frontmsg::kStatisticCostRequest, 0);
    *msg << accountId << 0 << static_cast<int>(costType);
    sendMsgToFEP(msg);
}

void HomeData::UserWinLostBack(engine::EventCustom* event)
{
    ReceivedReply received(event, "UserWinLostBack");
    if (!received.hasMessage())
        return;
    if (received.result() != 0) {
        DispatchCustomEvent(events::kWinLostInfo, nullptr);
        return;
    }
    tagAccountStatistic statistic;
    received.in().record([&](QSystem::Text::ByteStream& stream) { statistic.UnSerialize(stream); });
    // A cut record is still the best the server said: its missing counters stay 0.
    received.cutShort("body");
    DispatchCustomEvent(events::kWinLostInfo, &statistic);
}

void HomeData::ResponseStatisticCost(engine::EventCustom* event)
{
    ui::hideLoading();
    int result = -1;
    int charged = 0;
    ReceivedMessage received(event, "ResponseStatisticCost");
    if (!received)
        return;
    received.in() >> result >> charged;
    received.cutShort("body");
    const int costType = pendingStatisticCostType;
    pendingStatisticCostType = -1;
    if (result != 0) {
        engine::log("查看统计失败");
        ui::showSystemBox("查看统计失败", "提示");
        return;
    }
    // The listeners act on the kind they paid for (3 opens another player's analysis), so
    // the event carries the cost type asked for; the reply's value without a request.
    const int carried = costType >= 0 ? costType : charged;
    DispatchCustomEvent(
        events::kRequestStatisicSucessNotify, reinterpret_cast<void*>(static_cast<intptr_t>(carried)));
    RequestUserinfo();
    if (charged != 0)
        analytics::onPurchase("查看数据分析", 1, 10);
}
