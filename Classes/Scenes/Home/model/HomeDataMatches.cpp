// The lobby model's match side: the match cache keyed by the 64-bit match id, the lists
// that name cached matches by membership bit, the discover page's hot and followed lists,
// the followed accounts, the game server's address, the reconnection push and match ends.
#include "Scenes/Home/model/HomeData.h"

#include "Net/Net/QMessage.h"
#include "Scenes/Home/model/LobbyLinks.h"
#include "Scenes/Home/model/WireLists.h"
#include "Scenes/Home/model/WireText.h"
#include "base/Log.h"
#include "common/EventNames.h"
#include "common/ReceivedMessage.h"
#include "common/UiLinks.h"
#include "network/ConnectManager.h"
#include "network/FrontMsgIds.h"

#include <algorithm>
#include <utility>

using QSystem::Net::QMessage;

// Holds match records once, in matchCache, while the public, joined, played and created lists
// carry only ids; bits on a record tell which lists name it, and clearing a list drops records
// left without a bit. Replies arrive at the handlers registered here, which update this state and
// then tell the pages by custom events. Joining goes through LobbyLinks, at once for a cached
// match or, in returnToMatch, after a fetch of the joined list, with returningMatchId carrying the
// wish across. The hot and followed lists keep their own copies outside the cache.
void HomeData::addMatchHandlers(Handlers& table)
{
    table.add(frontmsg::kFollowListReply, &HomeData::ResponseFollowList);
    table.add(frontmsg::kGameServerAddrReply, &HomeData::ResponseGameSvrAddrInfo);
    table.add(frontmsg::kReconnectPush, &HomeData::NotifyReconnect);
    table.add(frontmsg::kCreatedMatchesReply, &HomeData::ResponseCreatedMatch);
    table.add(frontmsg::kPlayedMatchesReply, &HomeData::ResponsePlayedMatch);
    table.add(frontmsg::kJoinedMatchesReply, &HomeData::ResponseJoinedMatch);
    table.add(frontmsg::kPublicMatchesReply, &HomeData::ResponsePublicMatch);
    table.add(frontmsg::kPrivateMatchReply, &HomeData::ResponsePrivateMatchInfo);
    table.add(frontmsg::kHotMatchesReply, &HomeData::ResponseHotMatch);
    table.add(frontmsg::kFollowMatchesReply, &HomeData::ResponseFollowMatch);
    table.add(frontmsg::kMatchEndPush, &HomeData::NotifyMatchEnd);
}

// --- requests ------------------------------------------------------------------------

void HomeData::RequestGameSvrAddrInfo()
{
    sendMsgToFEP(new QMessage(frontmsg::kGameServerAddrRequest, 0));
}
void HomeData::RequestCreatedMatch()
{
    sendMsgToFEP(new QMessage(frontmsg::kCreatedMatchesRequest, 0));
}
void HomeData::RequestPlayedMatch()
{
    sendMsgToFEP(new QMessage(frontmsg::kPlayedMatchesRequest, 0));
}
void HomeData::RequestJoinedMatch()
{
    sendMsgToFEP(new QMessage(frontmsg::kJoinedMatchesRequest, 0));
}
void HomeData::RequestPublicMatch()
{
    sendMsgToFEP(new QMessage(frontmsg::kPublicMatchesRequest, 0));
}
void HomeData::RequestHotMatch()
{
    sendMsgToFEP(new QMessage(frontmsg::kHotMatchesRequest, 0));
}
void HomeData::RequestFollowMatch()
{
    sendMsgToFEP(new QMessage(frontmsg::kFollowMatchesRequest, 0));
}

void HomeData::RequestPrivateMatchInfo(int code)
{
    QMessage* msg = new QMessage(frontmsg::kPrivateMatchRequest, 0);
    *msg << code;
    sendMsgToFEP(msg);
}

void HomeData::RequestInvFriendInMatch(const std::vector<unsigned int>& accountIds, long long matchId)
{
    // With nobody to invite, no message is sent.
    if (accountIds.empty())
        return;
    // The number of accounts goes ahead of them: inviting accounts 5 and 8 to match 70 writes 70,
    // 2, 5, 8.
    QMessage* msg = new QMessage(frontmsg::kMatchInviteRequest, 0);
    *msg << matchId << static_cast<int>(accountIds.size());
    for (unsigned int accountId : accountIds)
        *msg << accountId;
    sendMsgToFEP(msg);
}

// --- cache -----------------------------------------------------------------------------

MatchInfo* HomeData::getMatchInfoByMatchID(long long matchId)
{
    // The pointer leads into the cache and dies with its entry. A list reply may erase and
    // recreate even a match that it names again, so look the match up anew instead of keeping the
    // pointer across replies.
    auto found = matchCache.find(matchId);
    return found == matchCache.end() ? nullptr : &found->second;
}

const std::vector<long long>& HomeData::getMatchIDList()
{
    // The result is a member rebuilt on each call, so a reference from an earlier call changes
    // with it, and NotifyMatchEnd also removes ids from it. Copy the list to keep a snapshot.
    matchIdList.clear();
    for (const auto& entry : matchCache)
        matchIdList.push_back(entry.first);
    return matchIdList;
}

void HomeData::createMatch(const tagMatchInfo& record)
{
    MatchInfo& match = matchCache[record.matchId];
    match.SetMatchInfo(record);
    // Address and port come from the game connection as it stands now, so the connection must
    // already point at this match's server. A later change there does not reach this entry.
    const std::pair<std::string, int> address = ConnectManager::getConnect(SERVER_TYPE_GAME)->getSvrAddr();
    match.serverAddress = address.first;
    match.serverPort = address.second;
}

void HomeData::cacheClubMatch(const MatchInfo& match)
{
    MatchInfo& cached = matchCache[match.matchId];
    cached = match;
    // The bit is set after the copy, because the assignment overwrites what the entry held.
    cached.SetMatchBelong(MatchInfo::kBelongClub);
}

// --- lists -----------------------------------------------------------------------------

void HomeData::clearMatchList(std::vector<long long>& ids, int bit)
{
    for (long long id : ids) {
        auto found = matchCache.find(id);
        // DelMatchBelong returns the bits that remain. A match both public and joined survives the
        // clearing of the public list with its joined bit; clearing the joined list then leaves 0
        // and the entry goes. The end() test covers ids whose entry has already been erased.
        if (found != matchCache.end() && found->second.DelMatchBelong(bit) == 0)
            matchCache.erase(found);
    }
    // The ids go last, since the loop needs them to find the entries.
    ids.clear();
}

void HomeData::clearPublicMatchList()
{
    clearMatchList(publicMatchIds, MatchInfo::kBelongPublic);
}
void HomeData::clearJoinedMatchList()
{
    clearMatchList(joinedMatchIds, MatchInfo::kBelongJoined);
}
void HomeData::clearPlayedMatchList()
{
    clearMatchList(playedMatchIds, MatchInfo::kBelongPlayed);
}
void HomeData::clearCreatedMatchList()
{
    clearMatchList(createdMatchIds, MatchInfo::kBelongCreated);
}

void HomeData::readMatchList(
    engine::EventCustom* event, std::vector<long long>& ids, int bit, const char* handler)
{
    ReceivedReply received(event, handler);
    if (!received.succeeded())
        return;
    // Clearing must come before reading: the new records set the same bit, and clearing afterwards
    // would strip it again. A refused reply never gets here and leaves list and cache as they
    // were.
    clearMatchList(ids, bit);
    lobbywire::readCountedRecords<tagUnionMatchInfo>(
        received,
        [](WireReader& in, tagUnionMatchInfo& entry) {
            in.record([&](QSystem::Text::ByteStream& stream) { entry.UnSerialize(stream); });
        },
        [&](tagUnionMatchInfo& entry) {
            ids.push_back(entry.matchId);
            // A match already cached for another list is updated in place and gains this bit, so
            // the lists share one record.
            MatchInfo& cached = matchCache[entry.matchId];
            cached.SetUnionMatchInfo(entry);
            cached.SetMatchBelong(bit);
        });
}

void HomeData::ResponseCreatedMatch(engine::EventCustom* event)
{
    readMatchList(event, createdMatchIds, MatchInfo::kBelongCreated, "ResponseCreatedMatch");
    // Largest id first: 5, 9, 7 becomes 9, 7, 5. After a refusal this sorts the kept list again,
    // and the event still goes out.
    std::sort(createdMatchIds.begin(), createdMatchIds.end(), std::greater<long long>());
    DispatchCustomEvent(events::kCreateedMatchListUpdate);
}

void HomeData::ResponsePlayedMatch(engine::EventCustom* event)
{
    readMatchList(event, playedMatchIds, MatchInfo::kBelongPlayed, "ResponsePlayedMatch");
    DispatchCustomEvent(events::kFoundMatchList);
}

void HomeData::ResponseJoinedMatch(engine::EventCustom* event)
{
    readMatchList(event, joinedMatchIds, MatchInfo::kBelongJoined, "ResponseJoinedMatch");
    DispatchCustomEvent(events::kFoundMatchList);
    // Set only while returnToMatch waits for this reply; an ordinary refresh of the list ends
    // here.
    if (!returningMatchId)
        return;
    // The wish is emptied before it is acted on, so a later joined list cannot trigger the same
    // join again.
    const long long matchId = *std::exchange(returningMatchId, std::nullopt);
    // This searches the whole cache, so a match that another reply brought in meanwhile is joined
    // too.
    if (getMatchInfoByMatchID(matchId)) {
        LobbyLinks::JoinMatchById(matchId);
        return;
    }
    // Refused, or the match is not among the player's: the lobby rather than the sign-in.
    writeLog("returning to match %lld: the joined list does not hold it; to the lobby", matchId);
    enterOwnScene();
}

void HomeData::returnToMatch(long long matchId)
{
    // A cached match needs no round trip.
    if (getMatchInfoByMatchID(matchId)) {
        LobbyLinks::JoinMatchById(matchId);
        return;
    }
    // Stored before the request so that ResponseJoinedMatch finds it. A second call before the
    // reply replaces the first match.
    returningMatchId = matchId;
    RequestJoinedMatch();
}

void HomeData::ResponsePublicMatch(engine::EventCustom* event)
{
    readMatchList(event, publicMatchIds, MatchInfo::kBelongPublic, "ResponsePublicMatch");
    DispatchCustomEvent(events::kFoundMatchList);
}

void HomeData::ResponsePrivateMatchInfo(engine::EventCustom* event)
{
    ReceivedReply received(event, "ResponsePrivateMatchInfo");
    // Only the presence of a message is tested here, because a non-zero result gets its own answer
    // below: the loading overlay goes and a box says that the match is already over.
    if (!received.hasMessage())
        return;
    if (received.result() != 0) {
        ui::hideLoading();
        ui::showSystemBox("该牌局已经结束", "");
        return;
    }
    tagUnionMatchInfo entry;
    received.in().record([&](QSystem::Text::ByteStream& stream) { entry.UnSerialize(stream); });
    // A cut entry would join on no address: the lookup ends as a failed one.
    if (received.cutShort("body")) {
        ui::hideLoading();
        return;
    }
    long long matchId = entry.matchId;
    // Cached before the event and the join, so that the match can be found by its id in both.
    matchCache[matchId].SetUnionMatchInfo(entry);
    // Here the event carries the address of a local id, while ResponseCreatedMatch sends the same
    // event without one. Listeners must handle both forms and copy the id if they need it later.
    DispatchCustomEvent(events::kCreateedMatchListUpdate, &matchId);
    LobbyLinks::JoinMatchById(matchId);
}

void HomeData::ResponseHotMatch(engine::EventCustom* event)
{
    static const char* kHandler = "ResponseHotMatch";
    ReceivedMessage received(event, kHandler);
    if (!received)
        return;
    WireReader& in = received.in();
    hotMatchList.clear();
    int count = 0;
    in >> count;
    count = received.boundedCount(count);
    // Both passes append to one list: two matches and one room give three entries, matches first.
    const auto keep = [&](HotMatchInfo& hot) { hotMatchList.push_back(hot); };
    // The matches, then the rooms: a match cut short ends both lists. A missing room count
    // leaves the match count, which the end of the body then cuts.
    if (lobbywire::readRecords<HotMatchInfo>(
            received, count,
            [](WireReader& from, HotMatchInfo& hot) {
                // The kind tells readers which member is filled, match or room; NotifyMatchEnd
                // relies on it too.
                hot.kind = HotMatchInfo::kKindMatch;
                from.record([&](QSystem::Text::ByteStream& stream) { hot.match.UnSerialize(stream); });
                from >> hot.opaque;
            },
            keep)) {
        in >> count;
        lobbywire::readRecords<HotMatchInfo>(
            received, count,
            [](WireReader& from, HotMatchInfo& hot) {
                hot.kind = HotMatchInfo::kKindRoom;
                from.record([&](QSystem::Text::ByteStream& stream) { hot.room.UnSerialize(stream); });
                from >> hot.opaque;
            },
            keep);
    }
    // Sent for a cut body as well, with the entries read up to the cut.
    DispatchCustomEvent(events::kHotMatchList);
}

void HomeData::ResponseFollowMatch(engine::EventCustom* event)
{
    static const char* kHandler = "ResponseFollowMatch";
    ReceivedMessage received(event, kHandler);
    if (!received)
        return;
    int count = 0;
    received.in() >> count;
    followMatchList.clear();
    lobbywire::readRecords<FollowMatchInfo>(
        received, count,
        [](WireReader& in, FollowMatchInfo& entry) {
            in >> entry.gameOpen >> entry.opaque >> entry.sortValue >> entry.kind;
            // The kind precedes the record because it decides how the next bytes are read. Any
            // value other than kKindRoom is read as a match.
            if (entry.kind == HotMatchInfo::kKindRoom)
                in.record([&](QSystem::Text::ByteStream& stream) { entry.room.UnSerialize(stream); });
            else
                in.record([&](QSystem::Text::ByteStream& stream) { entry.match.UnSerialize(stream); });
        },
        [&](FollowMatchInfo& entry) { followMatchList.push_back(entry); });
    if (followMatchList.size() > 1)
        std::sort(followMatchList.begin(), followMatchList.end(),
            [](const FollowMatchInfo& a, const FollowMatchInfo& b) {
                // Open games come first, and within each group the larger sortValue leads: open 3,
                // closed 9, open 5 becomes open 5, open 3, closed 9. Equal entries compare false
                // both ways, as std::sort requires.
                if (a.gameOpen != b.gameOpen)
                    return a.gameOpen;
                return a.sortValue > b.sortValue;
            });
    DispatchCustomEvent(events::kFollowMatchList);
}

void HomeData::ResponseFollowList(engine::EventCustom* event)
{
    static const char* kHandler = "ResponseFollowList";
    ReceivedMessage received(event, kHandler);
    if (!received)
        return;
    followedAccountIds.clear();
    lobbywire::readCountedRecords<unsigned int>(
        received, [](WireReader& in, unsigned int& accountId) { in >> accountId; },
        [&](unsigned int accountId) { followedAccountIds.push_back(accountId); });
    // The host head block reads the same message after the model.
    received.message()->SeekBegin(0);
    DispatchCustomEvent(events::kFollowList);
}

void HomeData::ResponseGameSvrAddrInfo(engine::EventCustom* event)
{
    ReceivedReply received(event, "ResponseGameSvrAddrInfo");
    // No create request follows a refusal: the overlay of createGame goes with the error
    // filter's box instead of staying for its whole time-out.
    if (!received.succeeded()) {
        ui::hideLoading();
        return;
    }
    WireReader& in = received.in();
    std::string host;
    int port = 0;
    in >> host >> port;
    // Checked before the connection is touched, so a partial address never replaces the one in
    // use.
    if (received.cutShort("body")) {
        ui::hideLoading();
        return;
    }
    // The address is set before the event, so a listener that goes on to use the game connection
    // finds the new one.
    ConnectManager::getConnect(SERVER_TYPE_GAME)->resetAddrInfo(host, port);
    DispatchCustomEvent(events::kGetGamesvraddr);
}

void HomeData::NotifyReconnect(engine::EventCustom* event)
{
    ReceivedMessage received(event, "NotifyReconnect");
    if (!received)
        return;
    WireReader& in = received.in();
    // The match id is a 32-bit word in this push, unlike the 64-bit ids elsewhere here; reading it
    // wider would swallow bytes of the host. It is widened only for the join. resultWord is read
    // just to reach the fields behind it.
    int resultWord = 0, matchId = 0, port = 0, unused = 0;
    std::string host;
    in >> resultWord >> matchId >> host >> port;
    // Without the whole address there is nothing to reconnect to; the last word is unused.
    if (received.cutShort("body"))
        return;
    in >> unused;
    ConnectManager::getConnect(SERVER_TYPE_GAME)->resetAddrInfo(host, port);
    LobbyLinks::JoinMatchById(static_cast<long long>(matchId));
}

void HomeData::NotifyMatchEnd(engine::EventCustom* event)
{
    ReceivedMessage received(event, "NotifyMatchEnd");
    if (!received)
        return;
    WireReader& in = received.in();
    long long matchId = 0;
    in >> matchId;
    // A partly read id must not reach the removals below.
    if (received.cutShort("body"))
        return;
    // The record goes whatever bits it still has, so its id must leave the id lists as well; an id
    // left behind would make getMatchInfoByMatchID return nullptr.
    matchCache.erase(matchId);
    for (std::vector<long long>* ids :
        { &matchIdList, &publicMatchIds, &joinedMatchIds, &playedMatchIds, &createdMatchIds })
        ids->erase(std::remove(ids->begin(), ids->end(), matchId), ids->end());
    hotMatchList.erase(std::remove_if(hotMatchList.begin(), hotMatchList.end(),
                           [matchId](const HotMatchInfo& hot) {
                               // The kind is tested first because a room entry has no match filled
                               // in, and its matchId would mean nothing.
                               return hot.kind == HotMatchInfo::kKindMatch && hot.match.matchId == matchId;
                           }),
        hotMatchList.end());
    // The events follow all the removals, so a listener to the first one already finds the cache,
    // the id lists and the hot list without the match.
    DispatchCustomEvent(events::kFoundMatchList);
    DispatchCustomEvent(events::kCreateedMatchListUpdate);
    DispatchCustomEvent(events::kHotMatchList);
    DispatchCustomEvent(events::kFollowMatchList);
}
