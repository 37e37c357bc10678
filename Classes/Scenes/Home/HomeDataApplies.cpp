// The lobby model's buy-in applications: the host's pending applications from every table
// he hosts, kept as one run of records per table with the run's first record its head.
#include "Scenes/Home/HomeData.h"

#include "Net/Net/QMessage.h"
#include "Scenes/Home/HomeDataInternal.h"
#include "Scenes/Home/WireText.h"
#include "common/EventNames.h"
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
    // The reply handler only appends, so emptying the list here is what keeps the old records from
    // showing up twice. Until the answer comes the list holds nothing but pushed applications.
    applyList.clear();
    sendMsgToFEP(new QMessage(frontmsg::kApplyListRequest, 0));
}

void HomeData::RequestMatchApplyDel(int keyA, int keyB, int applicant, int chips, int decision)
{
    QMessage* msg = new QMessage(frontmsg::kApplyDecisionRequest, 0);
    *msg << keyA << keyB << applicant << chips << decision;
    sendMsgToFEP(msg);
}

// Reads a count of tables, each with its keys, its name and its own count of applications. A reply
// cut short keeps the records read so far and still ends in the success event.
void HomeData::MatchApplyListBack(engine::EventCustom* event)
{
    static const char* kHandler = "MatchApplyListBack";
    QMessage* msg = homewire::messageOf(event, kHandler);
    if (!msg)
        return;
    int result = -1;
    *msg >> result;
    if (result != 0) {
        DispatchCustomEvent(events::kMatchRecoredFailed);
        return;
    }
    int tables = 0;
    *msg >> tables;
    tables = lobbywire::boundedCount(*msg, tables, kHandler);
    // The break in the inner loop leaves that loop alone; cut carries the stop to the outer one,
    // which would otherwise read the next table from a spent message.
    bool cut = false;
    for (int t = 0; t < tables && !cut; ++t) {
        const unsigned int tableStart = msg->BufLen();
        ApplyBringChipInfo table;
        int count = 0;
        *msg >> table.tableKeyA >> table.tableKeyB >> table.tableName >> count;
        if (lobbywire::stalled(*msg, tableStart, kHandler))
            break;
        count = lobbywire::boundedCount(*msg, count, kHandler);
        for (int i = 0; i < count; ++i) {
            const unsigned int before = msg->BufLen();
            // Each record starts as a copy of the table's keys and name, then gets its applicant.
            // A table with no applications therefore leaves no trace in the list.
            ApplyBringChipInfo record = table;
            *msg >> record.applicantId >> record.applicantName >> record.value >> record.chips;
            if ((cut = lobbywire::stalled(*msg, before, kHandler)))
                break;
            // Three applications for a table give true, false, false.
            record.groupHead = i == 0;
            applyList.push_back(record);
        }
    }
    DispatchCustomEvent(events::kMatchRecoredSuccess);
}

void HomeData::NewApplyChipInfoNotify(engine::EventCustom* event)
{
    QMessage* msg = homewire::messageOf(event, "NewApplyChipInfoNotify");
    if (!msg)
        return;
    ApplyBringChipInfo record;
    *msg >> record.tableKeyA >> record.tableKeyB >> record.tableName >> record.applicantId
        >> record.applicantName >> record.value >> record.chips;
    // Checked before the list is touched, so a half-read application is never added.
    if (lobbywire::readFailed(*msg, "NewApplyChipInfoNotify"))
        return;
    record.groupHead = true;
    // A table's records stand together, so the first match is the head of its run. The new record
    // goes in front of it and takes over as head: A1 (head), A2 becomes A3 (head), A1, A2. With no
    // match it starts a run of its own at the end.
    auto sameTable = std::find_if(applyList.begin(), applyList.end(),
        [&record](const ApplyBringChipInfo& other) { return other.tableKeyB == record.tableKeyB; });
    if (sameTable != applyList.end()) {
        // Must come before the insert, which invalidates the iterator.
        sameTable->groupHead = false;
        applyList.insert(sameTable, record);
    } else {
        applyList.push_back(record);
    }
    DispatchCustomEvent(events::kApplyChipCountChange);
}

// Shared by the decision's reply and the removal push. If both arrive for one application, the
// second finds nothing and returns without an event.
void HomeData::removeApplication(int keyA, int keyB, int applicant)
{
    auto found = std::find_if(applyList.begin(), applyList.end(), [=](const ApplyBringChipInfo& record) {
        return record.tableKeyA == keyA && record.tableKeyB == keyB && record.applicantId == applicant;
    });
    if (found == applyList.end())
        return;
    auto next = found + 1;
    // When the head goes, the next record of the same table inherits the flag: removing A1 from A1
    // (head), A2, B1 (head) makes A2 the head. The end test comes first because next may not be
    // dereferenced there, and the flag is passed on before the erase invalidates both iterators.
    if (next != applyList.end() && found->groupHead && next->tableKeyB == found->tableKeyB
        && next->tableKeyA == found->tableKeyA)
        next->groupHead = true;
    applyList.erase(found);
    DispatchCustomEvent(events::kApplyChipCountChange);
}

void HomeData::MatchApplyDelBack(engine::EventCustom* event)
{
    // Done before any check, so the loading display is taken down on every way out.
    ui::hideLoading();
    QMessage* msg = homewire::messageOf(event, "MatchApplyDelBack");
    if (!msg)
        return;
    int result = -1, keyA = 0, keyB = 0, applicant = 0;
    *msg >> result >> keyA >> keyB >> applicant;
    // Tested before the read check, so a refusal is announced even when the keys are missing from
    // it. The application then stays in the list.
    if (result != 0) {
        DispatchCustomEvent(events::kApplyDealFailed);
        return;
    }
    // Removing on a guessed key could take another player's application.
    if (lobbywire::readFailed(*msg, "MatchApplyDelBack"))
        return;
    removeApplication(keyA, keyB, applicant);
}

// The server's own removal: it carries the keys without a result. If they can't be read in full,
// the list stays as it is.
void HomeData::DeleteApplyChipInfoNotify(engine::EventCustom* event)
{
    QMessage* msg = homewire::messageOf(event, "DeleteApplyChipInfoNotify");
    if (!msg)
        return;
    int keyA = 0, keyB = 0, applicant = 0;
    *msg >> keyA >> keyB >> applicant;
    if (lobbywire::readFailed(*msg, "DeleteApplyChipInfoNotify"))
        return;
    removeApplication(keyA, keyB, applicant);
}
