/*
 * Sends the club requests and turns the replies and pushes into the club, member and match lists
 * that the pages read. A request's fields are written by the local send helper and leave over the
 * FEP connection; the answer comes to the handler bound in _registCallFunc, which reads the body
 * in wire order, updates the lists and only then raises a named event. Some answers lead to
 * further requests: a new club list asks for the join requests of every club in it, and those are
 * stored inside the club entries. The lists are replaced or extended in place, so pointers into
 * them are short-lived.
 */
#include "Scenes/Home/model/ClubData.h"

#include "Net/Net/QMessage.h"
#include "Scenes/Home/model/AnalyticsReports.h"
#include "Scenes/Home/model/HomeData.h"
#include "base/HeaderFunctions.h"
#include "base/StringFormat.h"
#include "common/ConfigManager.h"
#include "common/EventNames.h"
#include "common/ReceivedMessage.h"
#include "common/RunningScene.h"
#include "common/TextTable.h"
#include "common/UiLinks.h"
#include "common/UserData.h"
#include "network/ConnectManager.h"

#include "engine/base/Console.h"
#include "engine/event/EventDispatcher.h"
#include "engine/scene/Director.h"
#include "network/FrontMsgIds.h"

#include <algorithm>
#include <climits>
#include <initializer_list>

using QSystem::Net::QMessage;

namespace {

constexpr const char* kModel = "ClubData";

constexpr int kSearchById = 2;
constexpr int kSearchByName = 1;
constexpr int kAgree = 1;
constexpr int kRefuse = 2;

// Sort bonuses: the player's own clubs first; a creator's login counts two years later and
// a manager's one year later than it was.
constexpr long long kOwnClubBonus = 1000000;
// 63072000 is 2 x 365 x 86400 and the manager's bonus is half of it, so login times are taken to
// be in seconds.
constexpr long long kCreatorBonus = 63072000;
constexpr long long kManagerBonus = 31536000;

// Several callers pass the address of a local variable as user data, so a listener has to copy
// what it wants to keep before it returns.
void raise(const char* name, void* userData = nullptr)
{
    engine::Director::getInstance()->getEventDispatcher()->dispatchCustomEvent(name, userData);
}

// The field writer runs inside this call, which is why the requests' lambdas may capture their
// arguments by reference. A null writer sends a message without fields, as the club list request
// does.
void send(unsigned int msgId, const std::function<void(QMessage&)>& fields, bool showOverlay)
{
    if (showOverlay)
        ui::showLoading();
    QMessage* message = new QMessage(msgId, 0);
    if (fields)
        fields(*message);
    ClubData::getInstance()->sendMsgToFEP(message);
}

void hideOverlay()
{
    ui::hideLoading();
}

// A one-button box without title whose button only closes it.
void showFailure(const char* textId)
{
    ui::showTextBox(textId, "create_club_err_msg_btn");
}

// The box of a failed reply's result code: the text listed for it, otherwise the one for
// other codes (none when that is null). False, with nothing shown, for the success code 0.
struct FailureText {
    int result;
    const char* textId;
};

// A failure without a matching text still returns true, so the caller stops. For example, code 104
// in a role reply is not listed and has no other text: no box appears, yet the body is not read.
bool showResultFailure(int result, std::initializer_list<FailureText> texts, const char* otherText)
{
    if (result == 0)
        return false;
    for (const FailureText& text : texts) {
        if (text.result == result) {
            showFailure(text.textId);
            return true;
        }
    }
    if (otherText)
        showFailure(otherText);
    return true;
}

// The prologue of a reply whose failure shows a box: the overlay goes, and a failed result
// shows its box. True when the reply succeeded and its body is to be read.
bool succeededElseShowFailure(
    const ReceivedReply& reply, std::initializer_list<FailureText> texts, const char* otherText)
{
    // The overlay goes before the reply is tested, so an unreadable reply cannot leave it up. Such
    // a reply returns false without a box, because its result is never asked for.
    hideOverlay();
    return reply && !showResultFailure(reply.result(), texts, otherText);
}

// The user data of a role change: the operation in the high word, the member's account
// id in the low one.
long long roleChange(int operation, int accountId)
{
    // Both halves pass through unsigned int, otherwise a negative account id would be
    // sign-extended over the operation. Operation 3 on account 5 gives 3 x 4294967296 + 5 =
    // 12884901893.
    return static_cast<long long>(
        (static_cast<unsigned long long>(static_cast<unsigned int>(operation)) << 32)
        | static_cast<unsigned int>(accountId));
}

// Narrowed to int, the type the account ids of role replies and pushes are read into, so that the
// two compare directly.
int ownAccountId()
{
    return static_cast<int>(UserData::getInstance()->getAccountID());
}

// One entry of a club's match list, read by the match record's own stream reader.
struct ClubMatchEntry {
    // The wrapper gives the match record the unSerialize(WireReader&) form that the other list
    // records have, so readList can take it like them.
    tagUnionMatchInfo entry;
    bool unSerialize(WireReader& in)
    {
        in.record([this](QSystem::Text::ByteStream& stream) { entry.UnSerialize(stream); });
        return in.ok();
    }
};

} // namespace

ClubData* ClubData::getInstance()
{
    return instance(&ClubData::_registCallFunc);
}

void ClubData::_registCallFunc()
{
    handlerMap.add(frontmsg::kClubSearchReply, &ClubData::UserSearchClubBack);
    handlerMap.add(frontmsg::kClubSearchByCityReply, &ClubData::ResponseSearchClubByCity);
    handlerMap.add(frontmsg::kClubListReply, &ClubData::UserClubListBack);
    handlerMap.add(frontmsg::kClubInfoReply, &ClubData::ResponseClubInfo);
    handlerMap.add(frontmsg::kClubCreateReply, &ClubData::UserCreateClubBack);
    handlerMap.add(frontmsg::kClubJoinRequestPush, &ClubData::NotifyClubJoinAdk);
    handlerMap.add(frontmsg::kClubAskReply, &ClubData::UserClubAskBack);
    handlerMap.add(frontmsg::kClubQuitReply, &ClubData::UserLeaveClubBack);
    handlerMap.add(frontmsg::kClubRoleReply, &ClubData::ResponseMngClubMemberRole);
    handlerMap.add(frontmsg::kClubRolePush, &ClubData::NotifyClubRoleChanged);
    handlerMap.add(frontmsg::kClubLevelReply, &ClubData::ResponseUpdateClubLevel);
    handlerMap.add(frontmsg::kClubModifyReply, &ClubData::ResponseModifyClubIndo);
    handlerMap.add(frontmsg::kClubMatchListReply, &ClubData::ResponseCLubMatchList);
    // Comes after the adds, so that the handler map is complete when the listening starts.
    listenToHandlers();
}

void ClubData::sendMsgToFEP(QMessage* message)
{
    ConnectManager::getConnect(SERVER_TYPE_FEP)->sendMessage(message);
}

// --- requests -----------------------------------------------------------------------------

void ClubData::RequestSearchClub(unsigned int clubId)
{
    // Both searches share one message id, and the leading number tells their bodies apart: 2 is
    // followed by an unsigned id, 1 by a name.
    send(
        frontmsg::kClubSearchRequest, [&](QMessage& m) { m << kSearchById << clubId; }, true);
}

void ClubData::RequestSearchClub(const std::string& name)
{
    send(
        frontmsg::kClubSearchRequest, [&](QMessage& m) { m << kSearchByName << name; }, true);
}

void ClubData::RequestSearchClubByCity(int cityId)
{
    send(
        frontmsg::kClubSearchByCityRequest, [&](QMessage& m) { m << cityId; }, true);
}

void ClubData::RequestClubList()
{
    // The overlay is shown only while the home scene runs; in other scenes the list is refreshed
    // without it. The reply handler hides the overlay in both cases.
    send(frontmsg::kClubListRequest, nullptr, RunningScene::getId() == SCENE_HOME);
}

void ClubData::RequestClubInfo(int clubId)
{
    // Remembered for NotifyClubRoleChanged, which applies a pushed role change to the member list
    // only when it concerns this club.
    currentClubId = clubId;
    send(
        frontmsg::kClubInfoRequest, [&](QMessage& m) { m << clubId; }, false);
}

void ClubData::RequestCreateClub(const std::string& name, int cityId, long long pictureId)
{
    // A misfit is only logged and the request still goes out with the low 32 bits, so 4294967297
    // would travel as 1.
    if (pictureId < 0 || pictureId > static_cast<long long>(UINT_MAX))
        log_string_safe("log_error.txt", kModel, nullptr,
            "picture id %lld does not fit the create request's 32 bits", pictureId);
    const unsigned int wirePicture = static_cast<unsigned int>(static_cast<unsigned long long>(pictureId));
    send(
        frontmsg::kClubCreateRequest, [&](QMessage& m) { m << name << wirePicture << cityId; }, true);
}

void ClubData::RequestAgreeJoinCLub(int clubId, int accountId)
{
    // Agreeing and refusing use the same message and differ only in the middle field, 1 or 2.
    send(
        frontmsg::kClubJoinDecisionRequest, [&](QMessage& m) { m << clubId << kAgree << accountId; }, true);
}

void ClubData::RequestRefuseJoinClub(int clubId, int accountId)
{
    send(
        frontmsg::kClubJoinDecisionRequest, [&](QMessage& m) { m << clubId << kRefuse << accountId; }, true);
}

void ClubData::RequestClubAsk(unsigned int clubId)
{
    // Sent once per club after a list reply and again on a join-request push, so it works in the
    // background and leaves the overlay alone.
    send(
        frontmsg::kClubAskRequest, [&](QMessage& m) { m << clubId; }, false);
}

void ClubData::RequestQuitClub(int clubId)
{
    send(
        frontmsg::kClubQuitRequest, [&](QMessage& m) { m << clubId; }, true);
}

void ClubData::RequestMngClubMemberRole(int clubId, int accountId, int operation)
{
    send(
        frontmsg::kClubRoleRequest, [&](QMessage& m) { m << clubId << accountId << operation; }, true);
}

void ClubData::RequestDismissClub(int clubId)
{
    send(
        frontmsg::kClubDismissRequest, [&](QMessage& m) { m << clubId; }, true);
}

void ClubData::RequestUpdateClubLevel(int clubId, int level)
{
    send(
        frontmsg::kClubLevelRequest, [&](QMessage& m) { m << clubId << level; }, true);
}

void ClubData::RequestModifyClubInfo(
    int clubId, long long pictureId, int cityId, bool managerCanCreateMatch, const std::string& description)
{
    engine::log("修改为城市 %d", cityId);
    // Here the picture id is written as a long long, not cut to 32 bits as when creating a club.
    // ResponseModifyClubIndo reads the same five fields back in this order.
    send(
        frontmsg::kClubModifyRequest,
        [&](QMessage& m) { m << clubId << pictureId << cityId << managerCanCreateMatch << description; },
        false);
}

void ClubData::RequestClubMatchList(int clubId)
{
    // Emptied when asking, because the reply handler only appends. Without this a second request
    // would add its matches behind those of the club shown before.
    matchList.clear();
    send(
        frontmsg::kClubMatchListRequest, [&](QMessage& m) { m << clubId; }, true);
}

// --- getters ------------------------------------------------------------------------------

ClubInfo* ClubData::getClubInfoById(int clubId)
{
    // The pointer leads into the vector, so it is good only until clubList is next cleared,
    // extended or sorted. Look the club up again after a reply instead of keeping it.
    for (ClubInfo& club : clubList) {
        if (club.clubId == clubId)
            return &club;
    }
    return nullptr;
}

bool ClubData::isJoinedClub(int clubId) const
{
    return std::any_of(
        clubList.begin(), clubList.end(), [clubId](const ClubInfo& c) { return c.clubId == clubId; });
}

MatchInfo* ClubData::getMatchInfoById(long long matchId)
{
    // As with clubs, the pointer leads into the vector and does not outlive the next change of
    // matchList.
    for (MatchInfo& match : matchList) {
        if (match.matchId == matchId)
            return &match;
    }
    return nullptr;
}

int ClubData::getCreatedClubMatchCnt() const
{
    // Despite the name this counts clubs, not matches: those whose creator is the signed-in
    // account.
    const int own = ownAccountId();
    return static_cast<int>(std::count_if(
        clubList.begin(), clubList.end(), [own](const ClubInfo& c) { return c.creatorId == own; }));
}

bool ClubData::hasClubApplyInfo() const
{
    return std::any_of(
        clubList.begin(), clubList.end(), [](const ClubInfo& c) { return !c.listClubReq.empty(); });
}

// --- sorting ------------------------------------------------------------------------------

// The keys are summed in 64 bits: large club ids or login times never wrap into the wrong
// order.
void ClubData::sortClubList()
{
    const int own = ownAccountId();
    // Id, members and bonus form a single sum. Club 500 with 30 members scores 500 + 3000 = 3500,
    // and 1003500 when it is the player's own, so the lead of an own club is a head start and not
    // a separate sort level.
    auto key = [own](const ClubInfo& club) {
        return static_cast<long long>(club.clubId) + 100LL * club.memberCount
            + (club.creatorId == own ? kOwnClubBonus : 0);
    };
    std::sort(clubList.begin(), clubList.end(),
        [&](const ClubInfo& a, const ClubInfo& b) { return key(a) > key(b); });
}

void ClubData::sortMemberList()
{
    // The bonus is weighed against the login time. A manager last seen 300 days ago (25920000
    // seconds) still sorts above a plain member who logs in now, while one last seen 400 days ago
    // does not.
    auto key = [](const stClubMebData& member) {
        long long bonus = 0;
        if (member.role == stClubMebData::kRoleCreator)
            bonus = kCreatorBonus;
        else if (member.role == stClubMebData::kRoleManager)
            bonus = kManagerBonus;
        // The login time is the server's own 64 bits: a time within the bonus of the
        // largest one sorts as the largest, rather than overflowing.
        long long sum = 0;
        // The builtin returns true on overflow. The bonus is never negative, so the sum can only
        // overflow upwards and the largest value is the right substitute.
        return __builtin_add_overflow(member.lastLoginTime, bonus, &sum) ? LLONG_MAX : sum;
    };
    std::sort(memberList.begin(), memberList.end(),
        [&](const stClubMebData& a, const stClubMebData& b) { return key(a) > key(b); });
}

void ClubData::applyRoleChange(int accountId, int operation)
{
    // Changes the first entry with this account id where it stands and does not sort again, so a
    // new manager keeps the old position. An account that is not in the list changes nothing.
    for (stClubMebData& member : memberList) {
        if (member.accountId != accountId)
            continue;
        if (operation == kMakeManager)
            member.role = stClubMebData::kRoleManager;
        else if (operation == kRevokeManager)
            member.role = stClubMebData::kRoleRevokedManager;
        return;
    }
}

// --- replies ------------------------------------------------------------------------------

void ClubData::UserClubListBack(engine::EventCustom* event)
{
    hideOverlay();
    ReceivedReply reply(event, kModel);
    if (!reply.succeeded())
        return;
    // Clearing also drops the join requests held in the old entries, which is why every club is
    // asked for them again at the end. A failed reply returns above and keeps the old list.
    clubList.clear();
    auto take = [this](ClubInfo& club) {
        engine::log("俱乐部信息 城市 %d", club.cityId);
        clubList.push_back(club);
    };
    // Created clubs, then joined ones; the joined count is what was read whole of them.
    joinedClubCount = 0;
    // The second list starts where the first one ends, so it is read only if the first came whole.
    // With 2 created and 3 joined clubs the size grows from 2 to 5 and the joined count is 3.
    if (reply.readList<ClubInfo>("club list", take)) {
        const size_t created = clubList.size();
        reply.readList<ClubInfo>("club list", take);
        joinedClubCount = static_cast<int>(clubList.size() - created);
    }
    sortClubList();
    raise(events::kClubListChanged);
    // Copied first: an answer may come back into this model before the walk ends.
    std::vector<int> ids;
    for (const ClubInfo& club : clubList)
        ids.push_back(club.clubId);
    for (int id : ids)
        RequestClubAsk(static_cast<unsigned int>(id));
}

void ClubData::ResponseClubInfo(engine::EventCustom* event)
{
    ReceivedMessage received(event, kModel);
    if (!received)
        return;
    int result = -1;
    received.in() >> result;
    // Emptied whatever the result, so after a failed reply the pages find no members rather than
    // those of the club asked for earlier.
    memberList.clear();
    // The mark tells the pages listening after this model that the list came whole.
    received.message()->resultFlag = 0;
    if (received.in().failed())
        received.logCut("member list");
    else if (result == 0 && received.readList<stClubMebData>("member list", [this](stClubMebData& member) {
                 memberList.push_back(member);
             }))
        received.message()->resultFlag = 1;
    sortMemberList();
    // Raised after a failure or a cut list too. Members read before the cut are then in the list
    // while resultFlag is 0, so a listener should look at the flag and not only at the list.
    raise(events::kClubMemberRecieve);
}

void ClubData::UserCreateClubBack(engine::EventCustom* event)
{
    ReceivedReply reply(event, kModel);
    if (!succeededElseShowFailure(reply,
            { { 100, "create_club_name_used" }, { 101, "create_club_name_chip_not_ennagh" },
                { 102, "create_club_count_limit" } },
            "create_club_area_err"))
        return;
    // The reported price is that of the first configured shop item. The report is made before the
    // club record is read, as the success code alone settles that the club was created.
    const std::vector<ClubShopItem>& items = ConfigManager::getInstance()->getClubShopItemCfg();
    if (!items.empty())
        analytics::onPurchase("创建俱乐部", 1, items.front().diamondcost);
    else
        engine::log("ClubData: no club-shop item to price the created club");
    // The body holds one club with no count in front, hence the fixed 1. The new club goes to the
    // end of the list and is sorted in only by the next list reply.
    if (reply.readRecords<ClubInfo>(1, "created club", [this](ClubInfo& club) { clubList.push_back(club); }))
        raise(events::kClubListChanged);
    // Also asked for when the club record was cut short, since the server has already reported
    // success.
    HomeData::getInstance()->RequestUserinfo();
}

void ClubData::UserSearchClubBack(engine::EventCustom* event)
{
    hideOverlay();
    ReceivedMessage received(event, kModel);
    if (!received)
        return;
    WireReader& in = received.in();
    int result = -1;
    in >> result;
    // A vector for a single club, so listeners get the same type of user data as from the search
    // by city.
    std::vector<ClubInfo> found(1);
    const bool success = in.ok() && result == 0 && found.front().unSerialize(in);
    if (in.failed())
        received.logCut("search answer");
    if (success) {
        raise(events::kSearchClubBakc, &found);
        return;
    }
    // The failed half of an id-and-name search pair stays silent.
    if (!searchMarker.flag)
        raise(events::kSearchClubBakc, nullptr);
    // The marker silences one failure only. If both halves of a pair fail, the first is silent and
    // clears it, and the second raises the null event. If one half succeeds first, the marker is
    // still set and the later failure stays silent.
    searchMarker.flag = false;
}

void ClubData::ResponseSearchClubByCity(engine::EventCustom* event)
{
    hideOverlay();
    ReceivedMessage received(event, kModel);
    if (!received)
        return;
    int result = -1;
    int count = 0;
    received.in() >> result >> count;
    if (received.in().failed() || result != 0) {
        if (received.in().failed())
            received.logBad("no result or count");
        // Null stands for a failed search. A successful one that found nothing raises an empty
        // vector instead, so listeners have to handle both.
        raise(events::kSearchClubBakc, nullptr);
        return;
    }
    std::vector<ClubInfo> found;
    received.readRecords<ClubInfo>(count, "club list", [&found](ClubInfo& club) { found.push_back(club); });
    raise(events::kSearchClubBakc, &found);
}

void ClubData::UserClubAskBack(engine::EventCustom* event)
{
    // Asked for without the overlay (RequestClubAsk): the overlay is another request's.
    ReceivedMessage received(event, kModel);
    if (!received)
        return;
    int result = -1;
    unsigned int clubId = 0;
    received.in() >> result;
    // The club id is read only after a success, so a failure reply that ends after its result is
    // not logged as bad.
    if (received.in().ok() && result == 0)
        received.in() >> clubId;
    if (received.in().failed()) {
        received.logBad("no result or club id");
        return;
    }
    if (result != 0)
        return;
    // The club may have left the list between the request and this answer; the answer is then
    // dropped.
    ClubInfo* club = getClubInfoById(static_cast<int>(clubId));
    if (!club)
        return;
    // The answer carries the club's full set of requests, so the old ones go first; appending
    // would list them twice. The pointer stays valid because nothing here changes clubList.
    club->listClubReq.clear();
    received.readList<stClubReqData>(
        "join requests", [club](stClubReqData& request) { club->listClubReq.push_back(request); });
    raise(events::kClubApplyListChanged);
}

void ClubData::NotifyClubJoinAdk(engine::EventCustom* event)
{
    ReceivedMessage received(event, kModel);
    if (!received)
        return;
    // The first four fields are read only to reach the club id behind them. The push itself is not
    // stored; the club's whole request list is asked for instead.
    int first = 0;
    int second = 0;
    long long third = 0;
    std::string fourth;
    unsigned int clubId = 0;
    received.in() >> first >> second >> third >> fourth >> clubId;
    if (received.in().failed()) {
        received.logCut("join-request push");
        return;
    }
    RequestClubAsk(clubId);
}

void ClubData::UserLeaveClubBack(engine::EventCustom* event)
{
    if (!ReceivedReply(event, kModel).succeeded())
        return;
    // The club is not removed here. It disappears when the reply to this request replaces the
    // whole list.
    RequestClubList();
    raise(events::kUserLeaveClubDone);
}

void ClubData::ResponseMngClubMemberRole(engine::EventCustom* event)
{
    ReceivedReply reply(event, kModel);
    if (!succeededElseShowFailure(reply,
            { { 100, "club_member_player_in_match" }, { 101, "club_member_mng_count_linmit" },
                { 102, "club_member_not_creator" }, { 103, "club_member_not_quit" } },
            nullptr))
        return;
    int operation = 0;
    int accountId = 0;
    reply.in() >> operation >> accountId;
    if (reply.in().failed()) {
        reply.logCut("role answer");
        return;
    }
    // The list is changed before the event goes out, so a listener that reads it back sees the new
    // role.
    applyRoleChange(accountId, operation);
    long long change = roleChange(operation, accountId);
    raise(events::kClubUserRoleChanged, &change);
}

void ClubData::NotifyClubRoleChanged(engine::EventCustom* event)
{
    ReceivedMessage received(event, kModel);
    if (!received)
        return;
    int operation = 0;
    int accountId = 0;
    int clubId = 0;
    received.in() >> operation >> accountId >> clubId;
    if (received.in().failed()) {
        received.logCut("role push");
        return;
    }
    // A push may concern a club other than the one whose members were last asked for; the member
    // list must then stay as it is.
    if (clubId == currentClubId) {
        applyRoleChange(accountId, operation);
        long long change = roleChange(operation, accountId);
        raise(events::kClubUserRoleChanged, &change);
    }
    // Checked apart from the club above, so the player learns of being removed from any club. For
    // the club last asked for, both events are raised, the role change first.
    if (operation == kRemoveMember && accountId == ownAccountId()) {
        int removedFrom = clubId;
        raise(events::kClubKickoutUser, &removedFrom);
    }
}

void ClubData::ResponseUpdateClubLevel(engine::EventCustom* event)
{
    ReceivedReply reply(event, kModel);
    if (!succeededElseShowFailure(reply,
            { { 100, "club_level_buy_err_100" }, { 101, "club_level_buy_err_101" } },
            "club_level_buy_err_other"))
        return;
    int clubId = 0;
    int level = 0;
    long long endTime = 0;
    reply.in() >> clubId >> level >> endTime;
    if (reply.in().failed()) {
        reply.logCut("level answer");
        return;
    }
    // A club that is not in the list raises no event, but the purchase below is reported all the
    // same.
    if (ClubInfo* club = getClubInfoById(clubId)) {
        club->level = level;
        club->levelEndTime = endTime;
        raise(events::kClubInfoChanged);
    }
    // The price comes from the first shop item with the new level. If no item has that level,
    // nothing is reported.
    for (const ClubShopItem& item : ConfigManager::getInstance()->getClubShopItemCfg()) {
        if (item.level == level) {
            analytics::onPurchase(fmtstr("购买俱乐部星级%d", item.level), 1, item.diamondcost);
            break;
        }
    }
}

void ClubData::ResponseModifyClubIndo(engine::EventCustom* event)
{
    ReceivedReply reply(event, kModel);
    if (!reply.succeeded())
        return;
    int clubId = 0;
    long long pictureId = 0;
    int cityId = 0;
    bool managerCanCreateMatch = false;
    std::string description;
    // All fields go into locals first, so a reply that is cut short leaves the club entry
    // untouched instead of half changed.
    reply.in() >> clubId >> pictureId >> cityId >> managerCanCreateMatch >> description;
    if (reply.in().failed()) {
        reply.logCut("edit answer");
        return;
    }
    ClubInfo* club = getClubInfoById(clubId);
    if (!club)
        return;
    club->pictureId = pictureId;
    club->cityId = cityId;
    club->managerCanCreateMatch = managerCanCreateMatch;
    club->description = description;
    raise(events::kClubInfoChanged);
}

void ClubData::ResponseCLubMatchList(engine::EventCustom* event)
{
    hideOverlay();
    ReceivedMessage received(event, kModel);
    if (!received)
        return;
    int result = -1;
    int unused = 0;
    // The second number is read only to move the reader on to the list behind it.
    received.in() >> result >> unused;
    if (received.in().failed()) {
        received.logBad("no result");
        return;
    }
    if (result != 0)
        return;
    // Every match goes both into this model's list and to HomeData's cache, as the same converted
    // record.
    received.readList<ClubMatchEntry>("match list", [this](ClubMatchEntry& read) {
        MatchInfo match;
        match.SetUnionMatchInfo(read.entry);
        matchList.push_back(match);
        HomeData::getInstance()->cacheClubMatch(match);
    });
    // Raised even if the list was cut short, with the matches read up to then. A failed result
    // returns above without any event.
    raise(events::kClubMatchListBack, &matchList);
}
