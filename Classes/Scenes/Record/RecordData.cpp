/*
 * Sends record requests to the front-end connection and turns the replies into the model's state.
 * A request returns nothing; its answer arrives later in the handler that initCallFunc() bound to
 * the reply's id. The owner history, commission detail and baccarat handlers store what they read
 * and then raise an event, even when the message was refused or cut short, so a waiting page hears
 * of it. The bill list handler only stores, and the two single-bill handlers store nothing but
 * pass the record along with their event.
 */
#include "Scenes/Record/RecordData.h"

#include "Net/Net/QMessage.h"
#include "base/DateUtils.h"
#include "base/HeaderFunctions.h"
#include "common/EventNames.h"
#include "common/ReceivedMessage.h"
#include "network/ConnectManager.h"

#include "engine/event/EventDispatcher.h"
#include "engine/scene/Director.h"
#include "network/FrontMsgIds.h"

#include <algorithm>
#include <climits>

using QSystem::Net::QMessage;

namespace {

constexpr const char* kModel = "RecordData";

void raise(const char* name, void* userData = nullptr)
{
    engine::Director::getInstance()->getEventDispatcher()->dispatchCustomEvent(name, userData);
}

// The wire's bill id field is 32 bits wide.
int billIdOnWire(long long billId)
{
    // The range check only logs; the request still goes out with the low 32 bits, so 4294967301
    // travels as 5.
    if (billId < INT_MIN || billId > INT_MAX)
        log_string_safe(
            "log_error.txt", kModel, nullptr, "bill id %lld does not fit the request's 32 bits", billId);
    return static_cast<int>(static_cast<unsigned int>(static_cast<unsigned long long>(billId)));
}

} // namespace

RecordData* RecordData::getInstance()
{
    return instance(&RecordData::initCallFunc);
}

void RecordData::initCallFunc()
{
    // Ties each reply id to its handler; listenToHandlers() comes last, when the table is
    // complete.
    handlerMap.add(frontmsg::kBillListReply, &RecordData::ResponseMothBillList);
    handlerMap.add(frontmsg::kBillInfoReply, &RecordData::ResponseBillInfo);
    handlerMap.add(frontmsg::kBillPush, &RecordData::notifyBillBack);
    handlerMap.add(frontmsg::kCommissionDetailReply, &RecordData::ResponseMatchCommissionDetial);
    handlerMap.add(frontmsg::kCommissionHistoryReply, &RecordData::ResponseOwnerCommissionHistory);
    handlerMap.add(frontmsg::kBaccaratStatsReply, &RecordData::ResponseBaiJiaLeTongJiData);
    listenToHandlers();
}

void RecordData::sendMsgToFEP(QMessage* message)
{
    ConnectManager::getConnect(SERVER_TYPE_FEP)->sendMessage(message);
}

// --- requests -----------------------------------------------------------------------------

void RecordData::RequestBillListByMonth(int year, int month)
{
    QMessage* message = new QMessage(frontmsg::kBillListRequest, 0);
    *message << year << month;
    sendMsgToFEP(message);
}

void RecordData::RequestBillInfo(long long billId)
{
    QMessage* message = new QMessage(frontmsg::kBillInfoRequest, 0);
    *message << billIdOnWire(billId);
    sendMsgToFEP(message);
}

void RecordData::RequestMatchCommissionDetial(long long billId)
{
    QMessage* message = new QMessage(frontmsg::kCommissionDetailRequest, 0);
    *message << billIdOnWire(billId);
    sendMsgToFEP(message);
}

void RecordData::RequestOwnerCommissionHistory(int year, int month)
{
    QMessage* message = new QMessage(frontmsg::kCommissionHistoryRequest, 0);
    *message << year << month;
    sendMsgToFEP(message);
    // The day groups of the earlier history go at once, so no old day is listed while the answer
    // is on its way.
    commissionByDay.clear();
    commissionDays.clear();
}

void RecordData::RequestBaiJIaleTongji(int startTime, int endTime, int offset)
{
    QMessage* message = new QMessage(frontmsg::kBaccaratStatsRequest, 0);
    *message << startTime << endTime << offset;
    sendMsgToFEP(message);
}

// The reply handler merges rows into those already held, so without this call rows of the earlier
// range would stay among the new ones.
void RecordData::clearBaijiaLeData()
{
    baccaratTimes.clear();
    baccaratRows.clear();
    baccaratDataCount = 0;
    baccaratWinLost = 0;
}

// --- replies ------------------------------------------------------------------------------

void RecordData::ResponseMothBillList(engine::EventCustom* event)
{
    ReceivedReply reply(event, kModel);
    if (!reply.hasMessage())
        return;
    // A refused month shows as an empty one: no bills and zero totals.
    totalHands = 0;
    totalWinChips = 0;
    totalCommission = 0;
    monthBills.clear();
    if (!reply.succeeded())
        return;
    // Read into locals first: totals cut short leave the members at the zeros set above.
    int hands = 0;
    int winChips = 0;
    int commission = 0;
    int count = 0;
    reply.in() >> hands >> winChips >> commission >> count;
    if (reply.in().failed()) {
        reply.logCut("totals");
        return;
    }
    totalHands = hands;
    totalWinChips = winChips;
    totalCommission = commission;
    reply.readRecords<tagPlayerBillInfo>(
        count, "bill list", [this](tagPlayerBillInfo& bill) { monthBills.push_back(bill); });
    std::sort(monthBills.begin(), monthBills.end(),
        [](const tagPlayerBillInfo& a, const tagPlayerBillInfo& b) { return a.billTime > b.billTime; });
}

void RecordData::ResponseOwnerCommissionHistory(engine::EventCustom* event)
{
    ReceivedMessage received(event, kModel);
    if (!received)
        return;
    commissionByDay.clear();
    commissionDays.clear();
    monthMatchCount = 0;
    monthCommission = 0;
    int result = -1;
    int count = 0;
    received.in() >> result >> count;
    if (received.in().failed())
        received.logBad("no result or count");
    if (received.in().ok() && result == 0) {
        // This is the count the server states, not the number of tables actually read.
        monthMatchCount = count;
        received.readRecords<tagOwnerChouShuiInfo>(
            count, "commission history", [this](tagOwnerChouShuiInfo& table) {
                // The first table of a day adds the day to both containers, later ones only to the
                // map: days 5, 3, 5 give the list 5, 3 and two tables under 5. That keeps
                // commissionDays free of duplicates and equal to the map's keys.
                auto day = commissionByDay.find(table.day);
                if (day == commissionByDay.end()) {
                    commissionDays.push_back(table.day);
                    day = commissionByDay.emplace(table.day, std::vector<tagOwnerChouShuiInfo>()).first;
                }
                day->second.push_back(table);
                monthCommission += table.commission; // 64-bit: a month of 32-bit tables cannot wrap it
            });
        for (auto& [day, tables] : commissionByDay)
            std::sort(tables.begin(), tables.end(),
                [](const tagOwnerChouShuiInfo& a, const tagOwnerChouShuiInfo& b) {
                    return a.startTime < b.startTime;
                });
        std::sort(commissionDays.begin(), commissionDays.end());
    }
    // Raised after a refusal or an unreadable header too, with empty lists and zero totals, so
    // that a waiting page can redraw.
    raise(events::kUserMonthRecordBack);
}

void RecordData::ResponseMatchCommissionDetial(engine::EventCustom* event)
{
    ReceivedMessage received(event, kModel);
    if (!received)
        return;
    matchCommissionList.clear();
    WireReader& in = received.in();
    int result = -1;
    int count = 0;
    in >> result >> count;
    if (in.failed())
        received.logBad("no result or count");
    if (in.ok() && result == 0) {
        // A cut reply ends the loop at the first hand not read whole, whatever count says; a count
        // of 0 or less reads none.
        for (int i = 0; i < count; ++i) {
            tagChouShuiInfo hand;
            const bool whole = hand.unSerialize(in);
            // A hand cut short keeps the players read whole: they are what was taken.
            if (whole || !hand.players.empty())
                matchCommissionList.push_back(hand);
            if (!whole) {
                received.logCut("commission detail");
                break;
            }
        }
    }
    raise(events::kMatchCommissionBack);
}

void RecordData::ResponseBillInfo(engine::EventCustom* event)
{
    ReceivedReply reply(event, kModel);
    if (!reply.succeeded())
        return;
    // The event carries the address of the record being read, so a listener that needs the bill
    // later takes a copy, as RecordDetailPage::onBillBack() does.
    reply.readRecords<tagMatchBillInfo>(
        1, "bill", [](tagMatchBillInfo& bill) { raise(events::kBillInfoBack, &bill); });
}

void RecordData::notifyBillBack(engine::EventCustom* event)
{
    ReceivedMessage received(event, kModel);
    if (!received)
        return;
    // The same record as in a bill reply, but with an event of its own and no result code tested
    // before it.
    received.readRecords<tagMatchBillInfo>(
        1, "bill", [](tagMatchBillInfo& bill) { raise(events::kMatchbillOk, &bill); });
}

void RecordData::ResponseBaiJiaLeTongJiData(engine::EventCustom* event)
{
    ReceivedMessage received(event, kModel);
    if (!received)
        return;
    WireReader& in = received.in();
    int winLost = 0;
    int dataCount = 0;
    int count = 0;
    in >> winLost >> dataCount >> count;
    if (in.failed()) {
        received.logCut("header");
    } else {
        // The wire's whole number counts tenths: 125 becomes 12.5.
        baccaratWinLost = static_cast<float>(winLost) / 10;
        baccaratDataCount = dataCount;
        received.readRecords<BaijialeTongJiDate>(count, "rows", [this](BaijialeTongJiDate& row) {
            // Replies add to the rows already held. A row whose playTime is known replaces the old
            // one and adds no second time, so baccaratTimes and the map's keys stay the same set.
            if (!baccaratRows.count(row.playTime))
                baccaratTimes.push_back(row.playTime);
            baccaratRows[row.playTime] = row;
        });
        std::sort(baccaratTimes.begin(), baccaratTimes.end());
        // Worked out again for all rows, since new ones can sort in front of a row that led its
        // day before. It compares neighbours and so needs the sorted list: times on days 1, 1 and
        // 2 give true, false, true.
        for (size_t i = 0; i < baccaratTimes.size(); ++i) {
            BaijialeTongJiDate& row = baccaratRows[baccaratTimes[i]];
            row.firstOfDay = i == 0 || !DateUtils::isSameDay(baccaratTimes[i - 1], baccaratTimes[i]);
        }
    }
    raise(events::kBaijileTongjiDataBack);
}
