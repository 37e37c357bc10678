// The lobby model's topic: store products and VIP cards bought with diamonds. A bought
// product refreshes the balances through the user information; a bought VIP card sets the
// level and its end time and is reported to the analytics SDK.
#include "Scenes/Home/model/HomeData.h"

#include "Net/Net/QMessage.h"
#include "Scenes/Home/model/AnalyticsReports.h"
#include "base/StringFormat.h"
#include "common/ConfigManager.h"
#include "common/ReceivedMessage.h"
#include "common/TextTable.h"
#include "common/UiLinks.h"
#include "common/UserData.h"

#include "engine/base/Console.h"
#include "network/FrontMsgIds.h"

using QSystem::Net::QMessage;

namespace {

constexpr const char* kModel = "HomeData";

constexpr int kVipLevelTooLow = 1; // the card is below the level the player holds

void showOkBox(const char* textId)
{
    ui::showTextBox(textId, "MSG_BTN_OK");
}

} // namespace

void HomeData::addStoreHandlers(Handlers& table)
{
    table.add(frontmsg::kBuyProductReply, &HomeData::UserDiamondBuyEndBack);
    table.add(frontmsg::kBuyVipReply, &HomeData::ResponseBuyVIP);
}

void HomeData::RequestBuyDiamoond(int productId, int price)
{
    ++purchaseCounter;
    QMessage* message = new QMessage(frontmsg::kBuyProductRequest, 0);
    *message << productId << price << purchaseCounter;
    sendMsgToFEP(message);
}

void HomeData::RequestBuyVip(int vipId)
{
    QMessage* message = new QMessage(frontmsg::kBuyVipRequest, 0);
    *message << vipId;
    sendMsgToFEP(message);
}

void HomeData::UserDiamondBuyEndBack(engine::EventCustom* event)
{
    ReceivedReply received(event, kModel);
    if (!received.succeeded())
        return;
    RequestUserinfo();
    int unused = 0;
    received.in() >> unused;
    showOkBox("BUY_CHIPS_SUCCESS");
}

void HomeData::ResponseBuyVIP(engine::EventCustom* event)
{
    ReceivedMessage received(event, kModel);
    int result = -1;
    if (!received.readResult(result))
        return;
    WireReader& in = received.in();
    if (result == kVipLevelTooLow) {
        showOkBox("VIP_BUYERROR_HIGHER");
        return;
    }
    if (result != 0)
        return;
    int level = 0;
    long long endTime = 0;
    in >> level >> endTime;
    if (in.failed()) {
        logBadMessage(kModel, received.msgId(), "VIP answer cut short");
        return;
    }
    UserData::getInstance()->SetVipLevel(level);
    UserData::getInstance()->SetVipEndTime(endTime);
    const std::vector<VipCfg>& rows = ConfigManager::getInstance()->getVipCfg();
    // A level the configuration does not know still tells the player; nothing is reported.
    const bool known = level >= 0 && static_cast<size_t>(level) < rows.size();
    if (!known)
        log_string_safe("log_error.txt", kModel, nullptr, "VIP level %d has no configuration row", level);
    const VipCfg row = known ? rows[static_cast<size_t>(level)] : VipCfg();
    if (known)
        analytics::onPurchase(row.name, 1, row.price);
    showOkBox("VIP_BUYED");
    if (known)
        analytics::onEvent(
            fmtstr("Buy Vip(%s) Get Chips", row.name), { { "Get Chips", fmtstr("%d", row.giveChips) } });
}
