// The table model's match and room messages: the game-server login, the create and join
// replies with the table's snapshot, and players entering, sitting, standing and leaving.
#include "Net/Net/QMessage.h"
#include "SceneSwitcher.h"
#include "Scenes/Game/GameData.h"
#include "Scenes/Game/GameDataInternal.h"
#include "Scenes/Game/GameScene.h"
#include "Scenes/Home/HomeData.h"
#include "base/Log.h"
#include "common/EventNames.h"
#include "common/TextTable.h"
#include "common/UiLinks.h"
#include "engine/base/Console.h"
#include "network/ConnectManager.h"

using QSystem::Net::QMessage;
using namespace gamemsg;
using namespace gamewire;

namespace {

constexpr int kJoinGameOver = 100;
constexpr int kCreateClubLimit = 101;
// This refusal hides the overlay like the others but shows no box.
constexpr int kCreateSilent = 1006;

} // namespace

// The login result changes nothing in the model; the message is read only so that a damaged one is
// noticed by readFailed.
void GameData::UserLoginBack(QMessage& message)
{
    int result = 0;
    message >> result;
    lobbywire::readFailed(message, "UserLoginBack");
}

// Creating a match is the first half of entering it: a good reply stores the record and at once
// asks to join. The overlay is hidden only on the failing paths, since on success the join reply
// is still to come.
void GameData::ResponseMatchCreate(QMessage& message)
{
    int result = 0;
    message >> result;
    if (lobbywire::readFailed(message, "ResponseMatchCreate")) {
        ui::hideLoading();
        return;
    }
    if (result != 0) {
        if (result == kCreateClubLimit)
            ui::showSystemBox(TextTable::getInstance()->getTextByID("club_paiju_tishi"), "");
        else if (result != kCreateSilent)
            ui::showSystemBox(TextTable::getInstance()->getTextByID("CREATE_ERR_FAILED"), "");
        ui::hideLoading();
        return;
    }
    long long matchId = 0;
    tagMatchInfo record;
    message >> matchId;
    record.UnSerialize(message);
    if (lobbywire::readFailed(message, "ResponseMatchCreate")) {
        // Without the whole record the match cannot be found again; the overlay's time-out
        // would be the only way out.
        ui::hideLoading();
        return;
    }
    // The model and the home data both get the record before the join request goes out, so they
    // know the match by the time its reply arrives.
    matchInfo.SetMatchInfo(record);
    HomeData::getInstance()->createMatch(record);
    RequestJoinMatch(matchId);
}

// An unreadable result is treated as -1 and so takes the ordinary failure path: overlay off, the
// general box, back to the home scene. Only code 100 has a text of its own.
void GameData::ResponseJoinMatch(QMessage& message)
{
    int result = 0;
    message >> result;
    if (lobbywire::readFailed(message, "ResponseJoinMatch"))
        result = -1;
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
    readJoinSnapshot(message);
    // There may be no table scene yet. The snapshot lives in the model either way; a scene already
    // registered is told to rebuild before the switch.
    if (scene)
        scene->setSnapshot();
    ui::switchScene(SCENE_GAME);
}

// Reads the snapshot strictly in wire order and stores it section by section. A false return
// therefore means a partial update: sections before the break are new, those after it keep their
// old values. A field added or skipped here shifts everything behind it.
bool GameData::readJoinSnapshot(QMessage& message)
{
    const char* handler = "ResponseJoinMatch";
    int matchId = 0;
    message >> matchId;
    tagMatchInfo record;
    tagTexasInningInfo inning;
    tagMatchStatus status;
    record.UnSerialize(message);
    inning.UnSerializeAll(message);
    status.UnSerialize(message);
    if (lobbywire::readFailed(message, handler))
        return false;
    // The three records are checked once, after the last of them, so match, hand and status
    // details are replaced together or not at all.
    matchInfo.matchId = matchId;
    matchInfo.SetMatchInfo(record);
    matchInfo.SetInningInfo(inning);
    matchInfo.SetMatchStatus(status);

    int members = 0;
    message >> members;
    members = lobbywire::boundedCount(message, members, handler);
    for (int i = 0; i < members; ++i) {
        const unsigned int before = message.BufLen();
        PlayerBaseInfo member;
        member.parseBaseFromMsg(message);
        if (lobbywire::stalled(message, before, handler))
            return false;
        // Members are added as they are read, so those before a damaged record stay known to the
        // player manager.
        players->addBasePlayer(member);
    }

    int values[7] = {};
    for (int& value : values)
        message >> value;
    int cards[kPublicCardCount] = { -1, -1, -1, -1, -1 };
    for (int& card : cards)
        message >> card;
    if (lobbywire::readFailed(message, handler))
        return false;
    // Seven integers are read, but values[0] and values[5] are only passed over. The two seats go
    // through seatOrNone because they come from the server unchecked.
    inningStatus = values[1];
    bankerSeat = seatOrNone(values[2], handler);
    waitOpSeat = seatOrNone(values[3], handler);
    waitOpTime = values[4];
    curRound = values[6];
    std::copy(std::begin(cards), std::end(cards), std::begin(publicCards));

    // There is no count on the wire: every seat of the table is sent, empty or not.
    for (int seat = 0; seat < GamePlayerManager::kSeatCount; ++seat) {
        HandSeat entry;
        message >> entry.dealtIn >> entry.playerId;
        if (lobbywire::readFailed(message, handler))
            return false;
        handSeats[seat] = entry;
        // The player manager gets id 0 for a seat that is not in the hand, while handSeats keeps
        // the id as sent. With dealtIn false and id 57, handSeats holds 57 and the manager 0.
        players->setGamePlayrID(seat, entry.dealtIn ? entry.playerId : 0);
    }

    int poolCount = 0;
    message >> poolCount;
    poolCount = lobbywire::boundedCount(message, poolCount, handler);
    pools.clear();
    for (int i = 0; i < poolCount; ++i) {
        int pool = 0;
        message >> pool;
        if (lobbywire::readFailed(message, handler))
            return false;
        // Surplus pots are still read, or the fields behind them would be misread. Testing for
        // equality logs the fault once: with kMaxPools + 3 pots, three are dropped and one line is
        // written.
        if (i < kMaxPools)
            pools.push_back(pool);
        else if (i == kMaxPools)
            logFault(handler, " more than %d pots; the table keeps the first ones", kMaxPools);
    }

    // Set before the list is read, so that a player who is not among the seated ends up as out
    // instead of keeping the status of an earlier table.
    selfStatus = kStatusOut;
    int seated = 0;
    message >> seated;
    seated = lobbywire::boundedCount(message, seated, handler);
    writeLog("GAME PLAYER:%d\n", seated);
    for (int i = 0; i < seated; ++i) {
        const unsigned int before = message.BufLen();
        GamePlayer player;
        player.parseDetailFromMsg(message);
        if (lobbywire::stalled(message, before, handler))
            return false;
        writeLog("%d\t%s", player.base.playerId, player.base.nickname.c_str());
        players->addGamePlayer(player);
        // The own seat, cards and status are copied out of the list, since the model keeps them
        // apart from the other players'. An entry for the player without a valid seat changes none
        // of them.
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
    message >> addTimeOffered >> price >> preselected;
    int shown[2] = { -1, -1 };
    message >> shown[0] >> shown[1];
    if (lobbywire::readFailed(message, handler))
        return false;
    // -1 stands for no offer, which differs from a price of 0: AddTimeView hides the button for
    // the first and shows it as free for the second.
    addTimePrice = addTimeOffered ? price : -1;
    autoOperation = preselected;
    willShowCards.clear();
    // -1 marks a card not chosen, so the list ends up with none, one or two cards: -1 and 23 give
    // a single entry, 23.
    for (int card : shown) {
        if (card != -1)
            willShowCards.push_back(card);
    }

    // The watchers are read past: the host head block keeps its own list.
    int unused = 0;
    int watcherCount = 0;
    message >> unused >> watcherCount;
    watcherCount = lobbywire::boundedCount(message, watcherCount, handler);
    for (int i = 0; i < watcherCount; ++i) {
        const unsigned int before = message.BufLen();
        unsigned int accountId = 0;
        long long photoId = 0;
        message >> accountId >> photoId;
        if (lobbywire::stalled(message, before, handler))
            return false;
    }
    // Two closing integers are read only so that the final check covers the whole message.
    message >> unused >> unused;
    return !lobbywire::readFailed(message, handler);
}

void GameData::MatchStatusNotify(QMessage& message)
{
    int unused = 0;
    tagMatchStatus status;
    message >> unused;
    status.UnSerialize(message);
    if (lobbywire::readFailed(message, "MatchStatusNotify"))
        return;
    matchInfo.SetMatchStatus(status);
    // The event points at the status stored in the model, not at the local record, which is gone
    // when the handler returns.
    DispatchCustomEvent(events::kMatchStatusUpdate, &matchInfo.status);
}

// The rewind stands outside the condition, so it also happens after a failed read; without it the
// next reader would start at the end of this member.
void GameData::OtherPlayerInRoom(QMessage& message)
{
    PlayerBaseInfo member;
    member.parseBaseFromMsg(message);
    if (!lobbywire::readFailed(message, "OtherPlayerInRoom"))
        players->addBasePlayer(member);
    // The host's head block reads the same member after us.
    message.SeekBegin(0);
}

// The connection is closed and the table's data cleared only once the server has confirmed with 0.
// A refusal or an unreadable reply leaves the player at the table.
void GameData::UserLeaveRoomBack(QMessage& message)
{
    int result = -1;
    message >> result;
    if (lobbywire::readFailed(message, "UserLeaveRoomBack") || result != 0)
        return;
    ConnectManager::getConnect(SERVER_TYPE_GAME)->closeConnect();
    ClearUserData();
}

void GameData::NotifyPlayerLeaveMatch(QMessage& message)
{
    int playerId = 0;
    message >> playerId;
    if (!lobbywire::readFailed(message, "NotifyPlayerLeaveMatch"))
        players->leaveMatch(playerId);
}

void GameData::ReponseMatchStart(QMessage& message)
{
    int result = -1;
    message >> result;
    if (!lobbywire::readFailed(message, "ReponseMatchStart") && result == 0 && scene)
        scene->hideGameWaitPage();
}

// Only hides the overlay and logs the outcome. The seat is taken in NotifyPlayerSitdown, so the
// two messages need not arrive in a fixed order.
void GameData::ResponseInningSitdown(QMessage& message)
{
    ui::hideLoading();
    int result = -1;
    message >> result;
    if (result == 0) {
        int seat = -1;
        message >> seat;
        if (!lobbywire::readFailed(message, "ResponseInningSitdown"))
            engine::log("坐下成功:%d", seat);
        return;
    }
    if (!lobbywire::readFailed(message, "ResponseInningSitdown"))
        engine::log("坐下失败:%d", result);
}

void GameData::NotifyPlayerSitdown(QMessage& message)
{
    int playerId = 0;
    int seat = -1;
    message >> playerId >> seat;
    if (lobbywire::readFailed(message, "NotifyPlayerSitdown")
        || !checkServerSeat(seat, "NotifyPlayerSitdown"))
        return;
    // The player is seated before the event goes out, so listeners find the seat filled. The state
    // is kMemberWaitBring, as the chips are still to be brought.
    players->sitdown(seat, playerId, 0, kMemberWaitBring);
    if (IsSelf(playerId))
        selfSeat = seat;
    // The event carries the address of a local variable: a listener must copy the seat number and
    // not keep the pointer.
    DispatchCustomEvent(events::kPlayerSit, &seat);
}

// Only logs the result; the seat is freed by NotifyPlayerStandUp.
void GameData::ResponseStandup(QMessage& message)
{
    int result = -1;
    message >> result;
    lobbywire::readFailed(message, "ResponseStandup");
    writeLog("%s standup result(%d)", "ResponseStandup", result);
}

void GameData::NotifyPlayerStandUp(QMessage& message)
{
    int playerId = 0;
    int seat = -1;
    message >> playerId >> seat;
    if (lobbywire::readFailed(message, "NotifyPlayerStandUp"))
        return;
    if (!GamePlayerManager::isSeat(seat))
        assertLine("NotifyPlayerStandUp", __LINE__);
    if (!checkServerSeat(seat, "NotifyPlayerStandUp"))
        return;
    // Here the event comes first, the reverse of sitting down: listeners can still look up who is
    // leaving the seat, which standUp then takes out of the model.
    DispatchCustomEvent(events::kPlayerStandup, &seat);
    players->standUp(seat, playerId);
    if (IsSelf(playerId)) {
        selfSeat = -1;
        selfStatus = kStatusOut;
    }
}

// Seat -1 is accepted as a player without a seat: the status is updated, but there is no seat on
// the scene to redraw. Any other seat must pass the server-seat check, or the whole message is
// dropped.
void GameData::NotifyPlayerState(QMessage& message)
{
    int playerId = 0;
    int memberType = 0;
    int deadline = 0;
    int seat = -1;
    int chips = 0;
    message >> playerId >> memberType >> deadline >> seat >> chips;
    if (lobbywire::readFailed(message, "NotifyPlayerState"))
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
