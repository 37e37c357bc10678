// The records data model: the signed-in player's bills of one month, the bill of one
// finished table and the one pushed when a table ends, the club owner's commission history
// of a month grouped by day, the commission detail of one table, and the baccarat statistics
// over a date range. Created in the launch step and listening for the whole run, so the
// end-of-table bill reaches the table whatever page is shown. Main thread only.
#pragma once

#include "Scenes/Record/RecordRecords.h"

#include "common/MessageModel.h"

#include <map>
#include <vector>

namespace engine {
class EventCustom;
}

namespace QSystem::Net {
class QMessage;
}

class RecordData : public MessageModel<RecordData> {
public:
    static RecordData* getInstance();

    // Hands the message to the front-end connection, which owns it from then on.
    void sendMsgToFEP(QSystem::Net::QMessage* message);

    void RequestBillListByMonth(int year, int month);
    // The wire carries 32 bits of a bill id; an id that does not fit is logged as an error.
    void RequestBillInfo(long long billId);
    void RequestMatchCommissionDetial(long long billId);
    void RequestOwnerCommissionHistory(int year, int month);
    // End: the start of the last day + 86400; offset: the rows already loaded.
    void RequestBaiJIaleTongji(int startTime, int endTime, int offset);

    const std::vector<tagPlayerBillInfo>* getMonthBillInfos() const { return &monthBills; }
    int getTotalHandsCnt() const { return totalHands; }
    int getTotalWinChips() const { return totalWinChips; }
    int getTotalCommissionCnt() const { return totalCommission; }
    std::map<int, std::vector<tagOwnerChouShuiInfo>> getCurrentMonthCommissionMap() const
    {
        return commissionByDay;
    }
    std::vector<int> getCurrentMonthCommissionList() const { return commissionDays; }
    int getCurrentMonthMatchCnt() const { return monthMatchCount; }
    long long getCurrentMonthCommissionCnt() const { return monthCommission; }
    std::vector<tagChouShuiInfo> getCurrentMatchCommissionList() const { return matchCommissionList; }
    const std::map<int, BaijialeTongJiDate>* getBaiJiaLeTongJIMap() const { return &baccaratRows; }
    const std::vector<int>* getBaiJiaLeTongJIList() const { return &baccaratTimes; }
    int getBaiJiaLeDataCnt() const { return baccaratDataCount; }
    float getBaijialeWinLost() const { return baccaratWinLost; }
    // Before the statistics page asks for a new date range.
    void clearBaijiaLeData();

    // Reply handlers, bound to their ids by initCallFunc.
    void ResponseMothBillList(engine::EventCustom* event);
    void ResponseBillInfo(engine::EventCustom* event);
    void notifyBillBack(engine::EventCustom* event);
    void ResponseMatchCommissionDetial(engine::EventCustom* event);
    void ResponseOwnerCommissionHistory(engine::EventCustom* event);
    void ResponseBaiJiaLeTongJiData(engine::EventCustom* event);

private:
    friend class MessageModel<RecordData>;

    RecordData() = default;
    void initCallFunc();

    std::vector<tagPlayerBillInfo> monthBills;
    int totalHands = 0;
    int totalWinChips = 0;
    std::map<int, std::vector<tagOwnerChouShuiInfo>> commissionByDay;
    std::vector<int> commissionDays;
    int monthMatchCount = 0;
    long long monthCommission = 0; // the sum of the month's tables
    int totalCommission = 0;
    std::vector<tagChouShuiInfo> matchCommissionList;
    std::map<int, BaijialeTongJiDate> baccaratRows;
    std::vector<int> baccaratTimes;
    int baccaratDataCount = 0;
    float baccaratWinLost = 0;
};
