// The lobby model's buy-in applications: the host's pending applications from every table
// he hosts, kept as one run of records per table with the run's first record its head.
#include "Scenes/Home/model/HomeData.h"

#include "Net/Net/QMessage.h"
#include "Scenes/Home/model/WireText.h"
#include "common/EventNames.h"
#include "common/ReceivedMessage.h"
#include "common/UiLinks.h"
#include "network/FrontMsgIds.h"

#include <algorithm>

using QSystem::Net::QMessage;

void HomeData::addApplyHandlers(Handlers& table)
{
    table.add(frontmsg::kApplyListReply, &HomeData::MatchApplyListBack);
    table.add(frontmsg::kApplyDecisionReply, &HomeData::MatchApplyDelBack);
    table.add(frontmsg::kApplyNewPush, &HomeData::NewApplyChipInfoNotify);
    table.add(frontmsg::kApplyRemovedPush, &HomeData::DeleteApplyChipInfoNotify);
}

void HomeData::RequestMatchApplyList()
{
    applyList.clear();
    sendMsgToFEP(new QMessage(frontmsg::kApplyListRequest, 0));
}

void HomeData::RequestMatchApplyDel(int keyA, int keyB, int applicant, int chips, int decision)
{
    QMessage* msg = new QMessage(frontmsg::kApplyDecisionRequest, 0);
    *msg << keyA << keyB << applicant << chips << decision;
    sendMsgToFEP(msg);
}

void HomeData::MatchApplyListBack(engine::EventCustom* event)
{
    static const char* kHandler = "MatchApplyListBack";
    ReceivedMessage received(event, kHandler);
    if (!received)
        return;
    WireReader& in = received.in();
    int result = -1;
    in >> result;
    if (result != 0) {
        DispatchCustomEvent(events::kMatchRecoredFailed);
        return;
    }
    int tables = 0;
    in >> tables;
    tables = received.boundedCount(tables);
    bool cut = false;
    for (int t = 0; t < tables && !cut; ++t) {
        ApplyBringChipInfo table;
        int count = 0;
        in >> table.tableKeyA >> table.tableKeyB >> table.tableName >> count;
        if (received.cutShort("record"))
            break;
        count = received.boundedCount(count);
        for (int i = 0; i < count; ++i) {
            ApplyBringChipInfo record = table;
            in >> record.applicantId >> record.applicantName >> record.value >> record.chips;
            if ((cut = received.cutShort("record")))
                break;
            record.groupHead = i == 0;
            applyList.push_back(record);
        }
    }
    DispatchCustomEvent(events::kMatchRecoredSuccess);
}

void HomeData::NewApplyChipInfoNotify(engine::EventCustom* event)
{
    ApplyBringChipInfo record;
    ReceivedMessage received(event, "NewApplyChipInfoNotify");
    if (!received)
        return;
    received.in() >> record.tableKeyA >> record.tableKeyB >> record.tableName >> record.applicantId
        >> record.applicantName >> record.value >> record.chips;
    if (received.cutShort("body"))
        return;
    record.groupHead = true;
    auto sameTable = std::find_if(applyList.begin(), applyList.end(),
        [&record](const ApplyBringChipInfo& other) { return other.tableKeyB == record.tableKeyB; });
    if (sameTable != applyList.end()) {
        sameTable->groupHead = false;
        applyList.insert(sameTable, record);
    } else {
        applyList.push_back(record);
    }
    DispatchCustomEvent(events::kApplyChipCountChange);
}

void HomeData::removeApplication(int keyA, int keyB, int applicant)
{
    auto found = std::find_if(applyList.begin(), applyList.end(), [=](const ApplyBringChipInfo& record) {
        return record.tableKeyA == keyA && record.tableKeyB == keyB && record.applicantId == applicant;
    });
    if (found == applyList.end())
        return;
    auto next = found + 1;
    if (next != applyList.end() && found->groupHead && next->tableKeyB == found->tableKeyB
        && next->tableKeyA == found->tableKeyA)
        next->groupHead = true;
    applyList.erase(found);
    DispatchCustomEvent(events::kApplyChipCountChange);
}

void HomeData::MatchApplyDelBack(engine::EventCustom* event)
{
    ui::hideLoading();
    int result = -1, keyA = 0, keyB = 0, applicant = 0;
    ReceivedMessage received(event, "MatchApplyDelBack");
    if (!received)
        return;
    received.in() >> result >> keyA >> keyB >> applicant;
    if (result != 0) {
        DispatchCustomEvent(events::kApplyDealFailed);
        return;
    }
    // Removing on a guessed key could take another player's application.
    if (received.cutShort("body"))
        return;
    removeApplication(keyA, keyB, applicant);
}

void HomeData::DeleteApplyChipInfoNotify(engine::EventCustom* event)
{
    ReceivedMessage received(event, "DeleteApplyChipInfoNotify");
    if (!received)
        return;
    WireReader& in = received.in();
    int keyA = 0, keyB = 0, applicant = 0;
    in >> keyA >> keyB >> applicant;
    if (received.cutShort("body"))
        return;
    removeApplication(keyA, keyB, applicant);
}
