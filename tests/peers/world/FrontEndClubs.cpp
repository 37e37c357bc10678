// The world's clubs on the front-end server: a club created with its name, city and picture,
// the player's clubs (created, then joined), the search by name or id and by city, a request
// to join pushed to the club's owner, the owner's list of requests and the answer to one, the
// members and the club's tables. Kept in the store (ClubStore); only the owner and the
// managers read and answer a club's requests. A new member and a new table of the club are
// posted in its chat.
#include "world/FrontEndServer.h"

#include "world/GameServer.h"
#include "world/Records.h"
#include "world/Wire.h"
#include "world/World.h"

#include <cstdio>

namespace world {

namespace {

using QSystem::Net::QMessage;

// These two kinds arrive as the first field of a search request and decide the type of the field
// after it: a string for a name, an unsigned number for an id.
constexpr int kSearchByName = 1;
constexpr int kSearchById = 2;
constexpr int kAgree = 1;
constexpr int kRefuse = 2;
// The catch-all refusal: malformed input, an unknown club and a missing right are all answered
// with it, while the codes from 100 up name one cause each. A reply code of 0 is success.
constexpr int kFailed = 1;
constexpr int kNameTaken = 100;
constexpr int kTooManyClubs = 102;
constexpr int kClubFull = 101;
constexpr int kCityLimit = 30;
// A level-1 club, as the club shop lists it: the only level the world makes.
constexpr int kMemberLimit = 50;
// Created clubs per account, as the lowest VIP level allows.
constexpr size_t kCreateLimit = 1;
constexpr size_t kLongestName = 64;
// Matches whose status is below this count as open, both for the running count of a club and for
// its table list.
constexpr int kFinished = 3;

// The one test behind reading requests, answering them and receiving the push about a new one.
// Role 0, which the handlers treat as "not in the club", fails it.
bool mayAnswerRequests(int role)
{
    return role == ClubStore::kRoleCreator || role == ClubStore::kRoleManager;
}

// The messages the world posts in a club's chat: a member's notice ("1," and the name of one
// who joined) and a new table's card.
constexpr int kMatchCard = 4;
constexpr int kNotice = 5;
constexpr const char* kJoinedNotice = "1,";

// A table's card: open (0), a field the card does not read, the match id, its name, the big
// and the small blind, the length kind (1: by time) and the minutes. The fields are parted
// by commas, so a comma of the name becomes a full-width one.
std::string matchCard(const StoredMatch& match)
{
    // Works byte by byte, which is sound for UTF-8 because the byte of a comma does not occur
    // inside a longer sequence. Match 7 named "A,B" with blinds 10 and 20, mode 1 and length 60
    // becomes "0,0,7,A，B,20,10,1,60": the name still fills one field, so the blinds keep their
    // places.
    std::string name;
    for (const char c : match.name)
        name += c == ',' ? std::string("\xef\xbc\x8c") : std::string(1, c);
    return "0,0," + std::to_string(match.id) + "," + name + "," + std::to_string(match.bigBlind) + ","
        + std::to_string(match.smallBlind) + "," + std::to_string(match.mode) + ","
        + std::to_string(match.length);
}

} // namespace

// Writes the club record shared by the club list, creation, both searches and the city list, so a
// change of field order here changes all of those replies. The type of each operand selects the
// overload of <<, which makes the casts and the 0LL part of the layout. A creator without an
// account gets an empty nickname rather than a missing field.
void FrontEndServer::writeClub(QMessage& m, const StoredClub& club)
{
    const std::optional<Account> creator = m_world.store().account(club.creator);
    int running = 0;
    // One store lookup for each match the club has had, finished ones included; an id whose match
    // is gone is passed over.
    for (long long id : m_clubs.matches(club.id)) {
        const std::optional<StoredMatch> match = m_world.store().match(id);
        if (match && match->status < kFinished)
            ++running;
    }
    m << club.id << fieldText(club.name) << club.picture << club.city << club.level << club.levelEnd
      << club.creator << fieldText(creator ? creator->nickname : std::string()) << 0LL
      << static_cast<int>(club.created) << club.managersCreate << fieldText(club.description) << club.members
      << kMemberLimit << 0 << 0 << running;
}

// Ties a newly made match to its club. For an account that is neither creator nor manager it does
// nothing, so the match is not listed under the club and no card is posted. The card needs the
// stored row for its name and blinds; without that row the match is still added.
void FrontEndServer::clubMatchCreated(int account, int club, long long match)
{
    const int role = m_clubs.roleOf(club, account);
    if (role == ClubStore::kRoleCreator || role == ClubStore::kRoleManager) {
        m_clubs.addMatch(club, match);
        if (const std::optional<StoredMatch> made = m_world.store().match(match))
            postClubChat(club, account, kMatchCard, matchCard(*made));
        std::printf("[world] club %d: account %d created match %lld\n", club, account, match);
        // Flushed so that the line shows at once even when stdout is a pipe or a file, where it is
        // fully buffered.
        std::fflush(stdout);
    }
}

// Handlers that take fields read them first and test in.HasError() before using them against the
// store; each reply carries the request's id plus one. The lambdas capture this and stay in
// m_routes, so the server object must outlive the routes.
void FrontEndServer::registerClubHandlers()
{
    m_routes.add(0x100405, [this](int c, int account, QMessage&) {
        const std::vector<StoredClub> created = m_clubs.createdBy(account);
        const std::vector<StoredClub> joined = m_clubs.joinedBy(account);
        m_server.send(c, frame(0x100406, [&](QMessage& m) {
            m << 0 << static_cast<int>(created.size());
            for (const StoredClub& club : created)
                writeClub(m, club);
            m << static_cast<int>(joined.size());
            for (const StoredClub& club : joined)
                writeClub(m, club);
        }));
    });
    m_routes.add(0x100409, [this](int c, int account, QMessage& in) {
        std::string name;
        unsigned int picture = 0;
        int city = 0;
        in >> name >> picture >> city;
        int result = 0;
        int id = 0;
        // The creation itself is the last condition of this chain, so it runs after every check
        // has passed, and id stays 0 on each refusal. The name's length is counted in bytes, not
        // characters. With a limit of 1, an account that already created a club gets 102 before
        // its chosen name is looked at.
        if (in.HasError() || name.empty() || name.size() > kLongestName || city <= 0)
            result = kFailed;
        else if (m_clubs.createdBy(account).size() >= kCreateLimit)
            result = kTooManyClubs;
        else if (m_clubs.clubByName(name))
            result = kNameTaken;
        else if ((id = m_clubs.create(name, picture, city, account, m_world.clock().wallSeconds())) == 0)
            result = kFailed;
        const std::optional<StoredClub> club = id ? m_clubs.club(id) : std::nullopt;
        m_server.send(c, frame(0x10040a, [&](QMessage& m) {
            m << (club ? 0 : result);
            if (club)
                writeClub(m, *club);
        }));
        if (club) {
            std::printf(
                "[world] club %d \"%s\" created by account %d in city %d\n", id, name.c_str(), account, city);
            std::fflush(stdout);
        }
    });
    m_routes.add(0x100401, [this](int c, int, QMessage& in) {
        int kind = 0;
        in >> kind;
        std::optional<StoredClub> club;
        std::string text;
        if (kind == kSearchById) {
            unsigned int id = 0;
            in >> id;
            // The id travels unsigned but the store takes an int: 0x80000000 would turn negative
            // in the cast, so it counts as not found.
            if (!in.HasError() && id <= 0x7fffffffu)
                club = m_clubs.club(static_cast<int>(id));
            text = std::to_string(id);
        } else if (kind == kSearchByName) {
            in >> text;
            if (!in.HasError() && !text.empty())
                club = m_clubs.clubNamed(text);
        }
        m_server.send(c, frame(0x100402, [&](QMessage& m) {
            m << (club ? 0 : kFailed);
            if (club)
                writeClub(m, *club);
        }));
        std::printf("[world] club search %s \"%s\": %s\n", kind == kSearchById ? "by id" : "by name",
            text.c_str(), club ? ("club " + std::to_string(club->id)).c_str() : "none");
        std::fflush(stdout);
    });
    m_routes.add(0x100403, [this](int c, int, QMessage& in) {
        int city = 0;
        in >> city;
        const std::vector<StoredClub> found
            = in.HasError() ? std::vector<StoredClub>() : m_clubs.clubsInCity(city, kCityLimit);
        m_server.send(c, frame(0x100404, [&](QMessage& m) {
            m << (in.HasError() ? kFailed : 0) << static_cast<int>(found.size());
            for (const StoredClub& club : found)
                writeClub(m, club);
        }));
    });
    // The members, to anyone who asks: the application page shows them before joining.
    m_routes.add(0x100407, [this](int c, int, QMessage& in) {
        int id = 0;
        in >> id;
        // An unknown club still gets a count of 0 after the failure code, which keeps the reply's
        // first two fields the same in both cases.
        const bool known = !in.HasError() && m_clubs.club(id);
        const std::vector<ClubMember> members = known ? m_clubs.members(id) : std::vector<ClubMember>();
        if (known) {
            std::printf("[world] club %d: %zu members listed\n", id, members.size());
            std::fflush(stdout);
        }
        m_server.send(c, frame(0x100408, [&](QMessage& m) {
            m << (known ? 0 : kFailed) << static_cast<int>(members.size());
            for (const ClubMember& member : members) {
                // A member whose account is missing is still written, with an empty name and photo
                // 0, because the count has already gone out.
                const std::optional<Account> a = m_world.store().account(member.account);
                m << member.role << member.account << fieldText(a ? a->nickname : std::string())
                  << (a ? a->photoId : 0LL) << 0 << member.joined;
            }
        }));
    });
    m_routes.add(0x10040d, [this](int c, int account, QMessage& in) {
        int id = 0;
        in >> id;
        const std::optional<StoredClub> club = in.HasError() ? std::nullopt : m_clubs.club(id);
        // The order matters: addRequest changes the store, and the short circuit keeps it from
        // running for an unknown club or for someone who already has a role there.
        const bool sent = club && m_clubs.roleOf(id, account) == 0 && m_clubs.addRequest(id, account);
        m_server.send(c, frame(0x10040e, [&](QMessage& m) { m << (sent ? 0 : kFailed); }));
        if (!sent)
            return;
        std::printf("[world] club %d: account %d asks to join\n", id, account);
        std::fflush(stdout);
        const std::optional<Account> a = m_world.store().account(account);
        // Built once, since each recipient gets the same bytes. The applicant has been answered by
        // now, so the outcome of the pushes does not affect that reply.
        const Bytes push = frame(0x10040f, [&](QMessage& m) {
            m << account << 0 << (a ? a->photoId : 0LL) << fieldText(a ? a->nickname : std::string())
              << static_cast<unsigned int>(id);
        });
        for (const ClubMember& member : m_clubs.members(id)) {
            if (mayAnswerRequests(member.role))
                pushToAccount(member.account, push);
        }
    });
    m_routes.add(0x100413, [this](int c, int account, QMessage& in) {
        unsigned int id = 0;
        in >> id;
        // An id too large for an int becomes 0, the value create() returns when no club was made;
        // the role check below then decides on that.
        const int club = id <= 0x7fffffffu ? static_cast<int>(id) : 0;
        if (in.HasError() || !mayAnswerRequests(m_clubs.roleOf(club, account))) {
            m_server.send(c, frame(0x100414, [](QMessage& m) { m << kFailed; }));
            return;
        }
        const std::vector<int> requests = m_clubs.requests(club);
        std::printf("[world] club %d: account %d read %zu requests\n", club, account, requests.size());
        std::fflush(stdout);
        m_server.send(c, frame(0x100414, [&](QMessage& m) {
            // Echoes the id as it was read, unsigned, ahead of the count.
            m << 0 << id << static_cast<int>(requests.size());
            for (int applicant : requests) {
                const std::optional<Account> a = m_world.store().account(applicant);
                m << static_cast<unsigned int>(applicant) << 0 << (a ? a->photoId : 0LL)
                  << fieldText(a ? a->nickname : std::string());
            }
        }));
    });
    m_routes.add(0x100411, [this](int c, int account, QMessage& in) {
        int id = 0, decision = 0, applicant = 0;
        in >> id >> decision >> applicant;
        int result = 0;
        const std::optional<StoredClub> club = in.HasError() ? std::nullopt : m_clubs.club(id);
        // Requiring a pending request means a second answer fails: the first one removed it,
        // whichever way it went.
        if (!club || (decision != kAgree && decision != kRefuse)
            || !mayAnswerRequests(m_clubs.roleOf(id, account)) || !m_clubs.hasRequest(id, applicant))
            result = kFailed;
        else if (decision == kAgree && club->members >= kMemberLimit)
            result = kClubFull;
        // A full club leaves the request in place: with 50 members an agreement gets 101 and can
        // be repeated once someone has left. A refusal skips the capacity check and works on a
        // full club too.
        if (result == 0) {
            m_clubs.removeRequest(id, applicant);
            if (decision == kAgree) {
                m_clubs.addMember(id, applicant, ClubStore::kRoleMember, m_world.clock().wallSeconds());
                const std::optional<Account> joined = m_world.store().account(applicant);
                // Posted under the new member's id, not that of whoever admitted them; for the
                // nickname Ann the text is "1,Ann".
                postClubChat(
                    id, applicant, kNotice, std::string(kJoinedNotice) + (joined ? joined->nickname : ""));
            }
            std::printf("[world] club %d: account %d %s account %d\n", id, account,
                decision == kAgree ? "admitted" : "refused", applicant);
            std::fflush(stdout);
        }
        m_server.send(c, frame(0x100412, [&](QMessage& m) { m << result; }));
    });
    m_routes.add(0x100423, [this](int c, int account, QMessage& in) {
        int id = 0;
        in >> id;
        // Any role will do here, unlike the requests, which need the creator or a manager.
        if (in.HasError() || m_clubs.roleOf(id, account) == 0) {
            m_server.send(c, frame(0x100424, [](QMessage& m) { m << kFailed << 0; }));
            return;
        }
        // Gathered before the reply is built because the count precedes the entries and must match
        // the filtered list, not all the ids the club holds.
        std::vector<StoredMatch> open;
        for (long long matchId : m_clubs.matches(id)) {
            const std::optional<StoredMatch> match = m_world.store().match(matchId);
            if (match && match->status < kFinished)
                open.push_back(*match);
        }
        std::printf("[world] club %d: %zu open matches listed for account %d\n", id, open.size(), account);
        std::fflush(stdout);
        m_server.send(c, frame(0x100424, [&](QMessage& m) {
            m << 0 << 0 << static_cast<int>(open.size());
            for (const StoredMatch& match : open)
                writeUnionMatchInfo(
                    m, match, "127.0.0.1", m_world.gamePort(), m_world.game().playersAt(match.id));
        }));
    });
}

} // namespace world
