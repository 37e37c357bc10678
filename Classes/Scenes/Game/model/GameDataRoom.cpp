// The table model's match and room messages: the game-server login, the create and join
// replies with the table's snapshot, and players entering, sitting, standing and leaving.
#include "Net/Net/QMessage.h"
#include "Scenes/Game/model/GameData.h"
#include "Scenes/Game/model/GameDataInternal.h"
#include "Scenes/Game/scene/GameScene.h"
#include "Scenes/Home/model/HomeData.h"
#include "base/Log.h"
#include "common/EventNames.h"
#include "common/RunningScene.h"
#include "common/TextTable.h"
#include "common/UiLinks.h"
#include "engine/base/Console.h"
#include "network/ConnectManager.h"

using QSystem::Net::QMessage;
using namespace gamemsg;
using namespace gamewire;

namespace {

// Result codes of two replies: the first belongs to the join, the other two to the create.
constexpr int kJoinGameOver = 100;
constexpr int kCreateClubLimit = 101;
constexpr int kCreateSilent = 1006;

} // namespace

void GameData::UserLoginBack(QMessage& message)
{
    // Only read, so that a short answer is logged.
    ReceivedReply received(message, "UserLoginBack");
}

// Creating a match does not enter it: after a good reply the handler asks to join, and
// ResponseJoinMatch opens the table. Each early return has to hide the loading overlay itself,
// while the success path leaves it up during the join request.
void GameData::ResponseMatchCreate(QMessage& message)
{
    ReceivedReply received(message, "ResponseMatchCreate");
    if (!received) {
        ui::hideLoading();
        return;
    }
    WireReader& in = received.in();
    const int result = received.result();
    if (result != 0) {
        // Code 101 has its own text, 1006 shows no box, and any other failure gets the general
        // one; a result of 1006 still hides the overlay and ends here.
        if (result == kCreateClubLimit)
            ui::showSystemBox(TextTable::getInstance()->getTextByID("club_paiju_tishi"), "");
        else if (result != kCreateSilent)
            ui::showSystemBox(TextTable::getInstance()->getTextByID("CREATE_ERR_FAILED"), "");
        ui::hideLoading();
        return;
    }
    long long matchId = 0;
    tagMatchInfo record;
    in >> matchId;
    in.record([&](QSystem::Text::ByteStream& stream) { record.UnSerialize(stream); });
    if (received.cutShort("body")) {
        // Without the whole record the match cannot be found again; the overlay's time-out
        // would be the only way out.
        ui::hideLoading();
        return;
    }
    // Reached only with a complete record. The model and HomeData both have it before the join
    // request goes out.
    matchInfo.SetMatchInfo(record);
    HomeData::getInstance()->createMatch(record);
    RequestJoinMatch(matchId);
}

// Turns the join result into a scene change: any failure leads to the home scene, success to the
// table filled from the snapshot.
void GameData::ResponseJoinMatch(QMessage& message)
{
    ReceivedReply received(message, "ResponseJoinMatch");
    // An unreadable reply counts as -1, so it takes the general failure branch below instead of
    // opening a table without data.
    const int result = received ? received.result() : -1;
    if (result != 0) {
        ui::hideLoading();
        if (result == kJoinGameOver)
            ui::showSystemBox(TextTable::getInstance()->getTextByID("JOIN_ERR_GAMEOVER"), "");
        else
            ui::showSystemBox("加入房间失败，请重试！", "");
        ui::switchScene(SCENE_HOME);
        return;
    }
    // A snapshot cut short keeps what it held: the server has seated us all the same.
    readJoinSnapshot(received);
    // The scene pointer may be null at this point. When a scene is attached, it is told of the new
    // snapshot only after the model has been filled.
    if (scene)
        scene->setSnapshot();
    ui::switchScene(SCENE_GAME);
}

// The reads follow the message layout, so leaving one out or moving it shifts every value behind
// it. Single values are stored block by block after a cutShort check, lists entry by entry. A
// false answer therefore means that the earlier parts are already in the model and the rest keeps
// its old values.
bool GameData::readJoinSnapshot(ReceivedMessage& received)
{
    WireReader& in = received.in();
    const char* handler = "ResponseJoinMatch";
    int matchId = 0;
    in >> matchId;
    tagMatchInfo record;
    tagTexasInningInfo inning;
    tagMatchStatus status;
    in.record([&](QSystem::Text::ByteStream& stream) { record.UnSerialize(stream); });
    in.record([&](QSystem::Text::ByteStream& stream) { inning.UnSerializeAll(stream); });
    in.record([&](QSystem::Text::ByteStream& stream) { status.UnSerialize(stream); });
    // The three records and the match id are stored together or not at all.
    if (received.cutShort("body"))
        return false;
    matchInfo.matchId = matchId;
    matchInfo.SetMatchInfo(record);
    matchInfo.SetInningInfo(inning);
    matchInfo.SetMatchStatus(status);

    int members = 0;
    in >> members;
    // The count goes through boundedCount before it drives the loop, as do the pot, player and
    // watcher counts below.
    members = received.boundedCount(members);
    for (int i = 0; i < members; ++i) {
        PlayerBaseInfo member;
        in.record([&](QSystem::Text::ByteStream& stream) { member.parseBaseFromMsg(stream); });
        if (received.cutShort("record"))
            return false;
        // Everyone in the room is registered first, without a seat. The seated list further down
        // replaces the records of those who sit with fuller ones.
        players->addBasePlayer(member);
    }

    // Indexes 0 and 5 are not used, but they have to be read to reach the values behind them.
    int values[7] = {};
    for (int& value : values)
        in >> value;
    int cards[kPublicCardCount] = { -1, -1, -1, -1, -1 };
    for (int& card : cards)
        in >> card;
    if (received.cutShort("body"))
        return false;
    inningStatus = values[1];
    bankerSeat = seatOrNone(values[2], handler);
    waitOpSeat = seatOrNone(values[3], handler);
    waitOpTime = values[4];
    curRound = values[6];
    std::copy(std::begin(cards), std::end(cards), std::begin(publicCards));

    for (int seat = 0; seat < GamePlayerManager::kSeatCount; ++seat) {
        HandSeat entry;
        in >> entry.dealtIn >> entry.playerId;
        if (received.cutShort("body"))
            return false;
        handSeats[seat] = entry;
        // The id is stored as sent in handSeats, but the manager gets 0 for a seat not dealt in:
        // dealtIn false with id 57 registers 0, and GamePlayerManager::onOperation then looks for
        // no player to give chips to.
        players->setGamePlayrID(seat, entry.dealtIn ? entry.playerId : 0);
    }

    int poolCount = 0;
    in >> poolCount;
    poolCount = received.boundedCount(poolCount);
    pools.clear();
    for (int i = 0; i < poolCount; ++i) {
        int pool = 0;
        in >> pool;
        if (received.cutShort("body"))
            return false;
        // Pots beyond the limit are still read, because the player count comes after them. Only
        // the first extra one is logged, so three too many make one line.
        if (i < kMaxPools)
            pools.push_back(pool);
        else if (i == kMaxPools)
            received.logBad(
                "more than " + std::to_string(kMaxPools) + " pots; the table keeps the first ones");
    }

    // Stands unless the list below holds the local player on a valid seat; someone who only
    // watches keeps it.
    selfStatus = kStatusOut;
    int seated = 0;
    in >> seated;
    seated = received.boundedCount(seated);
    writeLog("GAME PLAYER:%d\n", seated);
    for (int i = 0; i < seated; ++i) {
        GamePlayer player;
        in.record([&](QSystem::Text::ByteStream& stream) { player.parseDetailFromMsg(stream); });
        if (received.cutShort("record"))
            return false;
        writeLog("%d\t%s", player.base.playerId, player.base.nickname.c_str());
        players->addGamePlayer(player);
        // The local player's seat, cards and status are copied out of his own entry. With a seat
        // outside 0..8 the entry is passed over here, and selfStatus stays out.
        if (IsSelf(player.base.playerId) && GamePlayerManager::isSeat(player.base.seat)) {
            selfSeat = player.base.seat;
            selfCards[0] = player.game.card1;
            selfCards[1] = player.game.card2;
            selfStatus = player.game.status;
        }
    }

    bool addTimeOffered = false;
    int price = 0;
    int preselected = kActionNone;
    in >> addTimeOffered >> price >> preselected;
    int shown[2] = { -1, -1 };
    in >> shown[0] >> shown[1];
    if (received.cutShort("body"))
        return false;
    // The price counts only with the offer flag: true with 20 stores 20, false with 20 stores -1.
    addTimePrice = addTimeOffered ? price : -1;
    autoOperation = preselected;
    willShowCards.clear();
    // -1 stands for no card, so 12 and -1 leave a list of one entry, and two times -1 an empty
    // list.
    for (int card : shown) {
        if (card != -1)
            willShowCards.push_back(card);
    }

    // The watchers are read past: the host head block keeps its own list.
    int unused = 0;
    int watcherCount = 0;
    in >> unused >> watcherCount;
    watcherCount = received.boundedCount(watcherCount);
    for (int i = 0; i < watcherCount; ++i) {
        unsigned int accountId = 0;
        long long photoId = 0;
        in >> accountId >> photoId;
        if (received.cutShort("record"))
            return false;
    }
    in >> unused >> unused;
    // Everything has been stored by now; a false answer here only reports that the tail was short.
    return !received.cutShort("body");
}

void GameData::MatchStatusNotify(QMessage& message)
{
    ReceivedMessage received(message, "MatchStatusNotify");
    WireReader& in = received.in();
    int unused = 0;
    tagMatchStatus status;
    in >> unused;
    in.record([&](QSystem::Text::ByteStream& stream) { status.UnSerialize(stream); });
    if (received.cutShort("body"))
        return;
    matchInfo.SetMatchStatus(status);
    // Listeners get a pointer to the model's status, not to the local copy, so the new status has
    // to be stored first.
    DispatchCustomEvent(events::kMatchStatusUpdate, &matchInfo.status);
}

// Adds the newcomer as a member only; a seat comes later, with NotifyPlayerSitdown.
void GameData::OtherPlayerInRoom(QMessage& message)
{
    ReceivedMessage received(message, "OtherPlayerInRoom");
    WireReader& in = received.in();
    PlayerBaseInfo member;
    in.record([&](QSystem::Text::ByteStream& stream) { member.parseBaseFromMsg(stream); });
    if (!received.cutShort("body"))
        players->addBasePlayer(member);
}

// Only a successful reply closes the game connection and clears the table's data. After a refusal
// both stay, since the player is still in the room.
void GameData::UserLeaveRoomBack(QMessage& message)
{
    ReceivedReply received(message, "UserLeaveRoomBack");
    if (!received.succeeded())
        return;
    ConnectManager::getConnect(SERVER_TYPE_GAME)->closeConnect();
    ClearUserData();
}

void GameData::NotifyPlayerLeaveMatch(QMessage& message)
{
    ReceivedMessage received(message, "NotifyPlayerLeaveMatch");
    WireReader& in = received.in();
    int playerId = 0;
    in >> playerId;
    if (!received.cutShort("body"))
        players->leaveMatch(playerId);
}

void GameData::ReponseMatchStart(QMessage& message)
{
    ReceivedReply received(message, "ReponseMatchStart");
    if (received.succeeded() && scene)
        scene->hideGameWaitPage();
}

// The reply only ends the wait and is logged. The seat itself is taken in NotifyPlayerSitdown,
// which also serves the other players.
void GameData::ResponseInningSitdown(QMessage& message)
{
    ReceivedMessage received(message, "ResponseInningSitdown");
    WireReader& in = received.in();
    // Hidden before the first read, so a short reply cannot leave the overlay up.
    ui::hideLoading();
    int result = -1;
    in >> result;
    if (result == 0) {
        int seat = -1;
        in >> seat;
        if (!received.cutShort("body"))
            engine::log("坐下成功:%d", seat);
        return;
    }
    if (!received.cutShort("body"))
        engine::log("坐下失败:%d", result);
}

// The player sits down with 0 chips as a member waiting to buy in; NotifyPlayerState can bring his
// chips and new member type later.
void GameData::NotifyPlayerSitdown(QMessage& message)
{
    ReceivedMessage received(message, "NotifyPlayerSitdown");
    WireReader& in = received.in();
    int playerId = 0;
    int seat = -1;
    in >> playerId >> seat;
    if (received.cutShort("body") || !checkServerSeat(seat, "NotifyPlayerSitdown"))
        return;
    players->sitdown(seat, playerId, 0, kMemberWaitBring);
    if (IsSelf(playerId))
        selfSeat = seat;
    // Sent after the manager and selfSeat are up to date, so listeners find the player on the
    // seat. The pointer is to a local variable and must not be kept after the handler returns.
    DispatchCustomEvent(events::kPlayerSit, &seat);
}

// Only logs the result; the seat is freed in NotifyPlayerStandUp.
void GameData::ResponseStandup(QMessage& message)
{
    ReceivedReply received(message, "ResponseStandup");
    writeLog("%s standup result(%d)", "ResponseStandup", received.result());
}

void GameData::NotifyPlayerStandUp(QMessage& message)
{
    ReceivedMessage received(message, "NotifyPlayerStandUp");
    WireReader& in = received.in();
    int playerId = 0;
    int seat = -1;
    in >> playerId >> seat;
    if (received.cutShort("body"))
        return;
    if (!GamePlayerManager::isSeat(seat))
        assertLine("NotifyPlayerStandUp", __LINE__);
    if (!checkServerSeat(seat, "NotifyPlayerStandUp"))
        return;
    // Here the event comes before the change, the reverse of sitting down: listeners can still
    // look up who is on the seat. After standUp the look-up would answer the empty member.
    DispatchCustomEvent(events::kPlayerStandup, &seat);
    players->standUp(seat, playerId);
    if (IsSelf(playerId)) {
        selfSeat = -1;
        selfStatus = kStatusOut;
    }
}

// Seat -1 is allowed and means a member without a seat: his record is updated, but there is no
// seat to redraw. Any other seat has to pass checkServerSeat, or the whole message is dropped.
void GameData::NotifyPlayerState(QMessage& message)
{
    ReceivedMessage received(message, "NotifyPlayerState");
    WireReader& in = received.in();
    int playerId = 0;
    int memberType = 0;
    int deadline = 0;
    int seat = -1;
    int chips = 0;
    in >> playerId >> memberType >> deadline >> seat >> chips;
    if (received.cutShort("body"))
        return;
    if (seat != -1 && !checkServerSeat(seat, "NotifyPlayerState"))
        return;
    players->updatePlayerStatus(playerId, memberType, seat, deadline, chips);
    if (seat != -1 && scene)
        scene->updatePlayerState(seat);
}

void GameData::PlayerChatBack(QMessage&)
{
    // The table chat reads this message itself.
}
