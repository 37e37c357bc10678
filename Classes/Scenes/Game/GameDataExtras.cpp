// The table's extras through the game server: buy-in results, the owner's advanced
// settings, hand review and collecting, the scoreboard, the owner's commission list and
// emotes thrown at seats. Lists are replaced only by whole, successful replies.
#include "Net/Net/QMessage.h"
#include "Scenes/Game/GameData.h"
#include "Scenes/Game/GameDataInternal.h"
#include "Scenes/Game/GameScene.h"
#include "base/Log.h"
#include "base/StringFormat.h"
#include "base/TextFormat.h"
#include "common/EventNames.h"
#include "common/TextTable.h"
#include "common/UiLinks.h"
#include "engine/base/Console.h"

#include <algorithm>

using QSystem::Net::QMessage;
using namespace gamemsg;
using namespace gamewire;

// Result 0 is followed by one more integer, which is read and dropped. Only 101 and 102 put a box
// up; other codes end here without a word to the player.
void GameData::ReponseBringChips(QMessage& message)
{
    int result = -1;
    message >> result;
    if (lobbywire::readFailed(message, "ReponseBringChips"))
        return;
    if (result == 0) {
        int unused = 0;
        message >> unused;
    } else if (result == 101) {
        showTableBox("GAME_BRING_ERROR_YET");
    } else if (result == 102) {
        showTableBox("GAME_BRING_ERROR_NOSIT");
    }
}

// The outcome is the third integer, after two that are read only to reach it. Exactly 1 counts as
// approved and every other value shows the refusal text. Without a registered scene the result is
// dropped, as there is no table to show a box over.
void GameData::NotifyBringAuthResult(QMessage& message)
{
    int unused = 0;
    int result = 0;
    message >> unused >> unused >> result;
    if (lobbywire::readFailed(message, "NotifyBringAuthResult") || !scene)
        return;
    showTableBox(result == 1 ? "BRING_RESULT_YES" : "BRING_RESULT_NO");
}

// The loading overlay goes before anything is read, so a damaged reply cannot leave it up. An
// unreadable reply is turned into -1 and so ends in the failure event: whoever waits for the
// answer gets one of the two events in either case.
void GameData::ResponseMatchAdvanceSettingModdfy(QMessage& message)
{
    ui::hideLoading();
    int result = -1;
    int unused = 0;
    message >> result >> unused;
    if (lobbywire::readFailed(message, "ResponseMatchAdvanceSettingModdfy"))
        result = -1;
    DispatchCustomEvent(
        result == 0 ? events::kModiyMatchAdvanceSettingSucess : events::kModiyMatchAdvanceSettingFailed,
        nullptr);
}

// The three values are read into locals first, so a message cut short leaves matchInfo as it was.
// The event carries no data; matchInfo already holds the new settings when it is sent.
void GameData::NotifySeniorSetting(QMessage& message)
{
    bool approval = false;
    int bringMin = 0;
    int bringMax = 0;
    message >> approval >> bringMin >> bringMax;
    if (lobbywire::readFailed(message, "NotifySeniorSetting"))
        return;
    matchInfo.approval = approval;
    matchInfo.bringMin = bringMin;
    matchInfo.bringMax = bringMax;
    DispatchCustomEvent(events::kMatchSetting, nullptr);
}

// Everything is parsed into locals and stored only at the end, so each early return leaves the
// last good review and the counters untouched.
void GameData::ResponseInningReview(QMessage& message)
{
    const char* handler = "ResponseInningReview";
    int result = -1;
    message >> result;
    if (lobbywire::readFailed(message, handler))
        return;
    if (result != 0) {
        writeLog("%s MSG_G2C_TEXAS_INNING_LAST_TEXAS_ACK error(%d)", handler, result);
        return;
    }
    int handNo = 0;
    // A working copy: the reply fills only its two collect counters, and they are copied back once
    // every line has been read.
    CollectStatus counts = collectStatus;
    int latest = 0;
    bool collected = false;
    int count = 0;
    message >> handNo >> counts.collectedCount >> counts.collectLimit >> latest >> collected >> count;
    if (lobbywire::readFailed(message, handler))
        return;
    // The count comes off the wire, so it goes through boundedCount before it may drive the loop.
    count = lobbywire::boundedCount(message, count, handler);
    std::vector<ReviewInfo> lines;
    for (int i = 0; i < count; ++i) {
        // The buffer position before the record is what stalled() needs to judge whether reading
        // this line got anywhere.
        const unsigned int before = message.BufLen();
        ReviewInfo line;
        int unused = 0;
        message >> unused >> line.nickname >> line.photoId >> line.playerId >> line.folded >> line.card1
            >> line.card2;
        // The read order is the wire format: own cards, public cards, card type, best cards, then
        // winnings and fee. The two arrays carry no length on the wire, so their sizes in
        // ReviewInfo must match what the server sends.
        for (int& card : line.publicCards)
            message >> card;
        message >> line.cardType;
        for (int& card : line.bestCards)
            message >> card;
        message >> line.winChips >> line.fee;
        if (lobbywire::stalled(message, before, handler))
            return; // a review cut short is not shown
        lines.push_back(line);
    }
    // Nothing below can fail, so the counters, the latest hand number and the review change
    // together. The lines are assigned, not appended: asking for the same hand twice does not
    // double them.
    collectStatus.collectedCount = counts.collectedCount;
    collectStatus.collectLimit = counts.collectLimit;
    inningCount = latest;
    HandReviewInfo& entry = reviews[handNo];
    entry.collected = collected;
    entry.lines = lines;
    DispatchCustomEvent(events::kReviewResp, nullptr);
}

// Only result 0 carries a hand number, so the body is read inside that case and checked a second
// time.
void GameData::ResponseCollect(QMessage& message)
{
    int result = -1;
    message >> result;
    if (lobbywire::readFailed(message, "ResponseCollect"))
        return;
    switch (result) {
    case 0: {
        int handNo = 0;
        message >> handNo;
        if (lobbywire::readFailed(message, "ResponseCollect"))
            return;
        // The hand is marked and the counter raised here rather than fetched again. The next
        // review reply overwrites the counter with the server's own number.
        reviews[handNo].collected = true;
        ++collectStatus.collectedCount;
        DispatchCustomEvent(events::kCollectUpdate, nullptr);
        return;
    }
    case 100:
        showTableBox("GAME_COLLECT_ERROR_END");
        return;
    case 101:
        showTableBox("GAME_COLLECT_ERROR_YET");
        return;
    case 102:
        showTableBox("GAME_COLLECT_ERROR_MAX");
        return;
    // Codes without a text of their own are shown by number: a result of 105 is formatted into the
    // message. That is why the box is built here from finished text, while the cases above pass a
    // text id.
    default: {
        TextTable* texts = TextTable::getInstance();
        const std::string text = formatText(texts->getTextByID("GAME_COLLECT_ERROR_FORMAT"), result);
        ui::showBox({ text, texts->getTextByID("MSG_BTN_OK") });
        return;
    }
    }
}

// Builds the new scoreboard aside and swaps it in only when every record was read. A reply with no
// records is still a success: it empties the board and sends the event.
void GameData::ResponseMatchChipsStatus(QMessage& message)
{
    const char* handler = "ResponseMatchChipsStatus";
    int result = -1;
    message >> result;
    if (lobbywire::readFailed(message, handler) || result != 0)
        return;
    int count = 0;
    message >> count;
    count = lobbywire::boundedCount(message, count, handler);
    std::vector<ChipsStatus> lines;
    for (int i = 0; i < count; ++i) {
        const unsigned int before = message.BufLen();
        ChipsStatus line;
        tagTexasMatchAccountInfo account;
        message >> line.playerId >> line.nickname;
        account.UnSerializeBase(message);
        if (lobbywire::stalled(message, before, handler) || lobbywire::readFailed(message, handler))
            return; // the scoreboard shown stays whole
        line.buyIn = account.bringTotal;
        line.chips = account.chips;
        // A member who has bought nothing in is left off the board, but the record had to be read
        // all the same to reach the next one.
        if (line.buyIn != 0)
            lines.push_back(line);
    }
    // Highest profit first; equal profits keep the order of the message, which a plain sort would
    // not promise. The comparison must stay strict, since >= would break the ordering rule the
    // standard sort relies on.
    std::stable_sort(lines.begin(), lines.end(),
        [](const ChipsStatus& a, const ChipsStatus& b) { return a.profit() > b.profit(); });
    scoreboard = lines;
    DispatchCustomEvent(events::kGamebillOk, nullptr);
}

// The reply is nested, hands with lines inside them, and is flattened into one list here. Each
// line therefore carries its hand number, and a hand without lines leaves no trace in the list.
void GameData::ResponseMatchOwnerChips(QMessage& message)
{
    const char* handler = "ResponseMatchOwnerChips";
    int result = -1;
    message >> result;
    if (lobbywire::readFailed(message, handler))
        return;
    if (result != 0) {
        engine::log("请求房主服务费详情错误：%d", result);
        return;
    }
    int hands = 0;
    message >> hands;
    hands = lobbywire::boundedCount(message, hands, handler);
    std::vector<HostCutInfo> lines;
    for (int h = 0; h < hands; ++h) {
        int handNo = 0;
        int count = 0;
        // Both header values are checked before the inner loop, because the count decides how many
        // lines are taken as belonging to this hand.
        message >> handNo >> count;
        if (lobbywire::readFailed(message, handler))
            return;
        count = lobbywire::boundedCount(message, count, handler);
        for (int i = 0; i < count; ++i) {
            const unsigned int before = message.BufLen();
            HostCutInfo line;
            line.handNo = handNo;
            message >> line.winnerName >> line.winChips >> line.cutChips;
            if (lobbywire::stalled(message, before, handler) || lobbywire::readFailed(message, handler))
                return;
            // Marks where a hand ends in the flat list: with three lines, i = 0 and 1 give false
            // and i = 2 gives true.
            line.lastOfHand = i == count - 1;
            lines.push_back(line);
        }
    }
    hostCutList = lines;
    DispatchCustomEvent(events::kHostcutResp, nullptr);
}

// The reply only confirms and logs the cost. Showing the emote is left to NotifyEmoteSend.
void GameData::ResponseSendEmote(QMessage& message)
{
    int result = -1;
    message >> result;
    if (lobbywire::readFailed(message, "ResponseSendEmote") || result != 0)
        return;
    int cost = 0;
    message >> cost;
    if (!lobbywire::readFailed(message, "ResponseSendEmote"))
        engine::log("Send Emote Success, Cost %d", cost);
}

// The target seat is checked for every kind, the sender's only when kind is not 0. With kind 0,
// fromSeat -1 and toSeat 4, only the 4 is checked and the -1 is passed on to the scene as it came.
void GameData::NotifyEmoteSend(QMessage& message)
{
    int emoteId = 0;
    int kind = 0;
    int fromSeat = -1;
    int toSeat = -1;
    message >> emoteId >> kind >> fromSeat >> toSeat;
    if (lobbywire::readFailed(message, "NotifyEmoteSend") || !scene)
        return;
    // A self emote names no sender seat that matters; a magic one needs both.
    if (!checkServerSeat(toSeat, "NotifyEmoteSend")
        || (kind != 0 && !checkServerSeat(fromSeat, "NotifyEmoteSend")))
        return;
    scene->performanceEmote(fromSeat, toSeat, emoteId, kind);
}
