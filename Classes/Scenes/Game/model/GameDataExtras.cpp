// The table's extras through the game server: buy-in results, the owner's advanced
// settings, hand review and collecting, the scoreboard, the owner's commission list and
// emotes thrown at seats. Lists are replaced only by whole, successful replies.
#include "Net/Net/QMessage.h"
#include "Scenes/Game/model/GameData.h"
#include "Scenes/Game/model/GameDataInternal.h"
#include "Scenes/Game/scene/GameScene.h"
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

// Only refusals 101 and 102 reach the player, each with its own text. Success changes nothing in
// the model and raises no event, and other results pass silently.
void GameData::ReponseBringChips(QMessage& message)
{
    ReceivedReply received(message, "ReponseBringChips");
    if (!received)
        return;
    WireReader& in = received.in();
    const int result = received.result();
    if (result == 0) {
        int unused = 0;
        in >> unused;
    } else if (result == 101) {
        showTableBox("GAME_BRING_ERROR_YET");
    } else if (result == 102) {
        showTableBox("GAME_BRING_ERROR_NOSIT");
    }
}

// The result is the third number on the wire, so the two before it must be read even though they
// are not used. Result 1 shows the yes text and every other value the no text.
void GameData::NotifyBringAuthResult(QMessage& message)
{
    ReceivedMessage received(message, "NotifyBringAuthResult");
    WireReader& in = received.in();
    int unused = 0;
    int result = 0;
    in >> unused >> unused >> result;
    // Without this check a cut body would leave result at 0 and be shown to the player as a
    // refusal.
    if (received.cutShort("body") || !scene)
        return;
    showTableBox(result == 1 ? "BRING_RESULT_YES" : "BRING_RESULT_NO");
}

// Exactly one of two events is raised for each reply, success for result 0 and failure for the
// rest, so a waiting listener gets an answer even from a broken frame.
void GameData::ResponseMatchAdvanceSettingModdfy(QMessage& message)
{
    ReceivedMessage received(message, "ResponseMatchAdvanceSettingModdfy");
    WireReader& in = received.in();
    // Hidden before anything is read, so no later outcome can leave the loading view on the
    // screen.
    ui::hideLoading();
    int result = -1;
    int unused = 0;
    in >> result >> unused;
    // The result may have been read as 0 before the body ran out; it is set back to -1 so that a
    // partial reply counts as a failure.
    if (received.cutShort("body"))
        result = -1;
    DispatchCustomEvent(
        result == 0 ? events::kModiyMatchAdvanceSettingSucess : events::kModiyMatchAdvanceSettingFailed,
        nullptr);
}

void GameData::NotifySeniorSetting(QMessage& message)
{
    ReceivedMessage received(message, "NotifySeniorSetting");
    WireReader& in = received.in();
    bool approval = false;
    int bringMin = 0;
    int bringMax = 0;
    in >> approval >> bringMin >> bringMax;
    if (received.cutShort("body"))
        return;
    // The three values were read into locals and are stored together, so a cut frame leaves the
    // old settings whole and raises no event.
    matchInfo.approval = approval;
    matchInfo.bringMin = bringMin;
    matchInfo.bringMax = bringMax;
    DispatchCustomEvent(events::kMatchSetting, nullptr);
}

// Reads one hand's review into locals, the head first and then one line per player, and stores it
// under its hand number only when every line is complete.
void GameData::ResponseInningReview(QMessage& message)
{
    ReceivedReply received(message, "ResponseInningReview");
    if (!received)
        return;
    WireReader& in = received.in();
    const char* handler = "ResponseInningReview";
    const int result = received.result();
    if (result != 0) {
        writeLog("%s MSG_G2C_TEXAS_INNING_LAST_TEXAS_ACK error(%d)", handler, result);
        return;
    }
    int handNo = 0;
    // A working copy takes the numbers from the wire; collectStatus itself is written only after
    // the last line has been read.
    CollectStatus counts = collectStatus;
    int latest = 0;
    bool collected = false;
    int count = 0;
    in >> handNo >> counts.collectedCount >> counts.collectLimit >> latest >> collected >> count;
    if (received.cutShort("body"))
        return;
    // The server's count is held to the body before it drives the loop, so a huge number cannot
    // keep the loop running or the list growing.
    count = received.boundedCount(count);
    std::vector<ReviewInfo> lines;
    for (int i = 0; i < count; ++i) {
        ReviewInfo line;
        int unused = 0;
        in >> unused >> line.nickname >> line.photoId >> line.playerId >> line.folded >> line.card1
            >> line.card2;
        for (int& card : line.publicCards)
            in >> card;
        in >> line.cardType;
        for (int& card : line.bestCards)
            in >> card;
        in >> line.winChips >> line.fee;
        if (received.cutShort("record"))
            return; // a review cut short is not shown
        lines.push_back(line);
    }
    collectStatus.collectedCount = counts.collectedCount;
    collectStatus.collectLimit = counts.collectLimit;
    inningCount = latest;
    // The index operator creates the entry for a hand not held yet; for a known hand the old lines
    // are replaced, not added to. A count of 0 stores an empty review and still raises the event.
    HandReviewInfo& entry = reviews[handNo];
    entry.collected = collected;
    entry.lines = lines;
    DispatchCustomEvent(events::kReviewResp, nullptr);
}

void GameData::ResponseCollect(QMessage& message)
{
    ReceivedReply received(message, "ResponseCollect");
    if (!received)
        return;
    WireReader& in = received.in();
    const int result = received.result();
    switch (result) {
    case 0: {
        int handNo = 0;
        in >> handNo;
        if (received.cutShort("body"))
            return;
        // If this hand's review was never loaded, this creates an entry that is marked collected
        // but has no lines.
        reviews[handNo].collected = true;
        // Counted up locally because this reply carries no total; the next successful review reply
        // overwrites it with the server's number.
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
    // A result without a text of its own is shown by number, put into the format text.
    default: {
        TextTable* texts = TextTable::getInstance();
        const std::string text = formatText(texts->getTextByID("GAME_COLLECT_ERROR_FORMAT"), result);
        ui::showBox({ text, texts->getTextByID("MSG_BTN_OK") });
        return;
    }
    }
}

// Builds a new scoreboard beside the old one, sorts it and swaps it in at the end. A failed reply
// is dropped without a message or an event.
void GameData::ResponseMatchChipsStatus(QMessage& message)
{
    ReceivedReply received(message, "ResponseMatchChipsStatus");
    if (!received.succeeded())
        return;
    WireReader& in = received.in();
    int count = 0;
    in >> count;
    count = received.boundedCount(count);
    std::vector<ChipsStatus> lines;
    for (int i = 0; i < count; ++i) {
        ChipsStatus line;
        tagTexasMatchAccountInfo account;
        in >> line.playerId >> line.nickname;
        // The account is a record of its own inside the line, so it is unpacked through the
        // reader's record call and not field by field.
        in.record([&](QSystem::Text::ByteStream& stream) { account.UnSerializeBase(stream); });
        if (received.cutShort("record") || received.cutShort("body"))
            return; // the scoreboard shown stays whole
        line.buyIn = account.bringTotal;
        line.chips = account.chips;
        // Players who have bought in for nothing are left off the scoreboard.
        if (line.buyIn != 0)
            lines.push_back(line);
    }
    // Highest profit first. The sort is stable, so equal profits keep the server's order: 50, 200,
    // 50 becomes 200 followed by the two 50s as they were sent.
    std::stable_sort(lines.begin(), lines.end(),
        [](const ChipsStatus& a, const ChipsStatus& b) { return a.profit() > b.profit(); });
    scoreboard = lines;
    DispatchCustomEvent(events::kGamebillOk, nullptr);
}

// The body is a list of hands, each with its own list of winners. Both levels are flattened into
// one list in wire order, with the hand number repeated on each line.
void GameData::ResponseMatchOwnerChips(QMessage& message)
{
    ReceivedReply received(message, "ResponseMatchOwnerChips");
    if (!received)
        return;
    WireReader& in = received.in();
    const int result = received.result();
    if (result != 0) {
        engine::log("请求房主服务费详情错误：%d", result);
        return;
    }
    int hands = 0;
    in >> hands;
    hands = received.boundedCount(hands);
    std::vector<HostCutInfo> lines;
    for (int h = 0; h < hands; ++h) {
        int handNo = 0;
        int count = 0;
        in >> handNo >> count;
        if (received.cutShort("body"))
            return;
        // The inner count is bounded separately, since each hand brings its own number from the
        // wire.
        count = received.boundedCount(count);
        for (int i = 0; i < count; ++i) {
            HostCutInfo line;
            line.handNo = handNo;
            in >> line.winnerName >> line.winChips >> line.cutChips;
            if (received.cutShort("record") || received.cutShort("body"))
                return;
            // Marks where one hand ends in the flat list: with three winners only the line with i
            // = 2 is marked. A hand with no winners adds no line and so no mark.
            line.lastOfHand = i == count - 1;
            lines.push_back(line);
        }
    }
    hostCutList = lines;
    DispatchCustomEvent(events::kHostcutResp, nullptr);
}

// Success is only logged here with its cost; the emote is played from NotifyEmoteSend.
void GameData::ResponseSendEmote(QMessage& message)
{
    ReceivedReply received(message, "ResponseSendEmote");
    if (!received.succeeded())
        return;
    WireReader& in = received.in();
    int cost = 0;
    in >> cost;
    if (!received.cutShort("body"))
        engine::log("Send Emote Success, Cost %d", cost);
}

void GameData::NotifyEmoteSend(QMessage& message)
{
    ReceivedMessage received(message, "NotifyEmoteSend");
    WireReader& in = received.in();
    int emoteId = 0;
    int kind = 0;
    int fromSeat = -1;
    int toSeat = -1;
    in >> emoteId >> kind >> fromSeat >> toSeat;
    // The scene is tested before the seats, because the emote is played directly on it and not
    // through an event.
    if (received.cutShort("body") || !scene)
        return;
    // A self emote names no sender seat that matters; a magic one needs both.
    if (!checkServerSeat(toSeat, "NotifyEmoteSend")
        || (kind != 0 && !checkServerSeat(fromSeat, "NotifyEmoteSend")))
        return;
    scene->performanceEmote(fromSeat, toSeat, emoteId, kind);
}
