// The world's friends and chat: the friend list with the requests waiting, the search by
// nickname or id, a request pushed to its target, the answer making both friends, starring,
// deleting, and chat messages between friends, stored and pushed to the other side; a
// club's chat, stored and pushed to its other members; the history at login and a club's
// earlier messages from the store.
#include "world/FrontEndServer.h"

#include "world/Wire.h"
#include "world/World.h"

#include <cstdio>
#include <map>

namespace world {

namespace {

using QSystem::Net::QMessage;

constexpr int kSearchLimit = 20;
constexpr int kStarred = 1;
constexpr int kNormal = 2;
constexpr int kNotFriends = 100;
constexpr int kNotFound = 1;
constexpr int kFriendGroup = 2;
constexpr int kAgree = 1;
constexpr int kAnswerFailed = 1; // the client's "ADD_FRIEND_ERROR_FAILED"
constexpr size_t kLongestChat = 1024;
constexpr int kClubGroup = 1;
constexpr int kChatRefused = 1;
// A club's messages a history answer carries; the page asks for earlier ones as it is pulled.
constexpr int kClubChatBatch = 20;
constexpr int kText = 1;
constexpr int kEmote = 3;
constexpr int kMatchCard = 4;

// A club chat message in the full form of the pushes (0x102003, and 0x102004 when a match
// card's table ended).
Bytes clubChatFrame(unsigned int id, WorldStore& store, const WorldStore::StoredClubChat& chat)
{
    const std::optional<Account> sender = store.account(chat.sender);
    return frame(id, [&](QMessage& m) {
        m << 0 << kClubGroup << chat.club << chat.type << chat.sender
          << (sender ? sender->nickname : std::string()) << (sender ? static_cast<int>(sender->photoId) : 0)
          << static_cast<int>(chat.time) << chat.content;
    });
}

// Field 2 of a match card, its match id.
std::string cardMatch(const std::string& content)
{
    const size_t first = content.find(',');
    const size_t second = first == std::string::npos ? first : content.find(',', first + 1);
    if (second == std::string::npos)
        return std::string();
    return content.substr(second + 1, content.find(',', second + 1) - second - 1);
}

// The short form of the history answers: type, sender, name, photo, time, content.
void writeShortChat(
    QMessage& m, WorldStore& store, int sender, int type, long long time, const std::string& content)
{
    const std::optional<Account> a = store.account(sender);
    m << type << sender << (a ? a->nickname : std::string()) << (a ? static_cast<int>(a->photoId) : 0)
      << static_cast<int>(time) << content;
}

} // namespace

void FrontEndServer::registerFriendHandlers()
{
    WorldStore& store = m_world.store();
    m_routes.add(0x100301, [this, &store](int c, int account, QMessage&) {
        const std::vector<WorldStore::FriendLink> friends = store.friendsOf(account);
        std::vector<WorldStore::FriendRequest> requests;
        for (const WorldStore::FriendRequest& r : store.requestsTo(account))
            if (r.state == 0)
                requests.push_back(r);
        m_server.send(c, frame(0x100302, [&](QMessage& m) {
            m << 0 << static_cast<int>(friends.size());
            for (const WorldStore::FriendLink& f : friends) {
                const std::optional<Account> a = store.account(f.account);
                m << f.account << (a ? a->nickname : std::string()) << (a ? a->photoId : 0LL) << 0
                  << (f.starred ? kStarred : kNormal);
            }
            m << static_cast<int>(requests.size());
            for (const WorldStore::FriendRequest& r : requests) {
                const std::optional<Account> a = store.account(r.applicant);
                m << r.applicant << (a ? a->nickname : std::string()) << (a ? a->photoId : 0LL) << r.state;
            }
        }));
    });
    // A friend's profile, which the list asks for each friend (the friend's status follows).
    m_routes.add(0x100303, [this, &store](int c, int, QMessage& in) {
        int asked = 0;
        in >> asked;
        const std::optional<Account> a = in.HasError() ? std::nullopt : store.account(asked);
        m_server.send(c, frame(0x100304, [&](QMessage& m) {
            if (!a) {
                m << kNotFound;
                return;
            }
            const int vip = m_accounts.vip(a->id, m_world.clock().wallSeconds()).level;
            m << 0 << static_cast<unsigned int>(a->id) << a->nickname << a->sex << a->photoId << vip;
        }));
    });
    m_routes.add(0x100308, [this, &store](int c, int, QMessage& in) {
        std::string text;
        in >> text;
        const std::vector<Account> found
            = text.empty() ? std::vector<Account>() : store.findAccounts(text, kSearchLimit);
        m_server.send(c, frame(0x100309, [&](QMessage& m) {
            m << 0 << static_cast<int>(found.size());
            for (const Account& a : found)
                m << static_cast<unsigned int>(a.id) << a.nickname << a.sex << a.photoId << 0;
        }));
    });
    m_routes.add(0x10030e, [this, &store](int c, int account, QMessage& in) {
        unsigned int target = 0;
        in >> target;
        const int to = static_cast<int>(target);
        const bool sent = to != account && store.account(to) && !store.areFriends(account, to)
            && store.addFriendRequest(account, to);
        m_server.send(c, frame(0x10030f, [&](QMessage& m) { m << (sent ? 0 : 1); }));
        if (sent) {
            std::printf("[world] friends: account %d asks account %d to be friends\n", account, to);
            std::fflush(stdout);
            pushToAccount(to, frame(0x100310));
        }
    });
    m_routes.add(0x100311, [this, &store](int c, int account, QMessage& in) {
        int applicant = 0, decision = 0;
        in >> applicant >> decision;
        // Only an application that waits for this account is answered: an answer naming
        // anybody else would make friends of an account that never asked.
        if (in.HasError() || !store.waitingRequest(applicant, account)) {
            m_server.send(c, frame(0x100312, [](QMessage& m) { m << kAnswerFailed; }));
            return;
        }
        if (decision == kAgree) {
            store.makeFriends(account, applicant);
            std::printf("[world] friends: account %d agreed with account %d\n", account, applicant);
            std::fflush(stdout);
            const std::optional<Account> me = store.account(account);
            pushToAccount(applicant, frame(0x100313, [&](QMessage& m) {
                m << account << (me ? me->nickname : std::string()) << (me ? me->photoId : 0LL) << 0;
            }));
        } else {
            store.answerFriendRequest(applicant, account, 2);
        }
        m_server.send(c, frame(0x100312, [](QMessage& m) { m << 0; }));
    });
    m_routes.add(0x100314, [this, &store](int c, int account, QMessage& in) {
        int other = 0;
        in >> other;
        store.removeFriends(account, other);
        m_server.send(c, frame(0x100315, [](QMessage& m) { m << 0 << std::string(); }));
    });
    m_routes.add(0x100316, [this, &store](int c, int account, QMessage& in) {
        int other = 0, flag = 0;
        in >> other >> flag;
        store.setStarred(account, other, flag == 1);
        m_server.send(c, frame(0x100317, [](QMessage& m) { m << 0; }));
    });
    m_routes.add(0x10200b, [this, &store](int c, int account, QMessage& in) {
        int other = 0, type = 0;
        std::string content;
        in >> other >> type >> content;
        if (!store.areFriends(account, other) || content.size() > kLongestChat) {
            m_server.send(c, frame(0x10200c, [](QMessage& m) { m << kNotFriends; }));
            return;
        }
        WorldStore::StoredChat chat { account, other, type, content, m_world.clock().wallSeconds() };
        store.addChat(chat);
        std::printf("[world] friends: account %d wrote to account %d\n", account, other);
        std::fflush(stdout);
        m_server.send(c, frame(0x10200c, [](QMessage& m) { m << 0; }));
        const std::optional<Account> me = store.account(account);
        pushToAccount(other, frame(0x102003, [&](QMessage& m) {
            m << 0 << kFriendGroup << account << type << account << (me ? me->nickname : std::string())
              << (me ? me->photoId : 0LL) << static_cast<int>(chat.time) << content;
        }));
    });
    m_routes.add(0x102007, [this, &store](int c, int account, QMessage& in) {
        int club = 0, type = 0;
        std::string content;
        in >> club >> type >> content;
        // A player writes text, voice and emotes; match cards and notices are the world's own.
        const bool playersKind = type >= kText && type <= kEmote;
        if (in.HasError() || !playersKind || m_clubs.roleOf(club, account) == 0
            || content.size() > kLongestChat) {
            m_server.send(c, frame(0x102008, [](QMessage& m) { m << kChatRefused; }));
            return;
        }
        WorldStore::StoredClubChat chat;
        chat.club = club;
        chat.sender = account;
        chat.type = type;
        chat.content = content;
        chat.time = m_world.clock().wallSeconds();
        if (store.addClubChat(chat) == 0) {
            m_server.send(c, frame(0x102008, [](QMessage& m) { m << kChatRefused; }));
            return;
        }
        m_server.send(c, frame(0x102008, [](QMessage& m) { m << 0; }));
        const Bytes push = clubChatFrame(0x102003, store, chat);
        int told = 0;
        for (const ClubMember& member : m_clubs.members(club)) {
            if (member.account == account || !isOnline(member.account))
                continue;
            pushToAccount(member.account, push);
            ++told;
        }
        std::printf(
            "[world] club %d: account %d wrote in the chat, %d members online told\n", club, account, told);
        std::fflush(stdout);
    });
    // Earlier messages of a club, before the second of the oldest the page shows: a batch
    // holds the whole of its oldest second, so the time alone names where it ends. The
    // friend chats went whole with the history, so there is nothing earlier to give.
    m_routes.add(0x102005, [this, &store](int c, int account, QMessage& in) {
        int kind = 0, group = 0, time = 0;
        std::string senderName;
        in >> kind >> group >> time >> senderName;
        const bool member = !in.HasError() && kind == kClubGroup && m_clubs.roleOf(group, account) != 0;
        const std::vector<WorldStore::StoredClubChat> chats = member && time > 0
            ? store.clubChats(group, kClubChatBatch, time)
            : std::vector<WorldStore::StoredClubChat>();
        m_server.send(c, frame(0x102006, [&](QMessage& m) {
            m << (member || kind == kFriendGroup ? 0 : kChatRefused) << group
              << static_cast<int>(chats.size());
            for (auto chat = chats.rbegin(); chat != chats.rend(); ++chat)
                writeShortChat(m, store, chat->sender, chat->type, chat->time, chat->content);
        }));
    });
    // The history: the latest messages of each of the player's clubs, then the friend chats
    // grouped by the other player. A batch goes newest first, since the client puts each
    // message of it ahead of those it holds.
    m_routes.add(0x102001, [this, &store](int c, int account, QMessage&) {
        std::vector<StoredClub> clubs = m_clubs.createdBy(account);
        for (const StoredClub& club : m_clubs.joinedBy(account))
            clubs.push_back(club);
        std::map<int, std::vector<WorldStore::StoredClubChat>> clubChats;
        for (const StoredClub& club : clubs) {
            std::vector<WorldStore::StoredClubChat> chats = store.clubChats(club.id, kClubChatBatch);
            if (!chats.empty())
                clubChats[club.id] = std::move(chats);
        }
        std::map<int, std::vector<WorldStore::StoredChat>> groups;
        for (const WorldStore::StoredChat& chat : store.chatsOf(account))
            groups[chat.sender == account ? chat.receiver : chat.sender].push_back(chat);
        m_server.send(c, frame(0x102002, [&](QMessage& m) {
            m << 0 << static_cast<int>(clubChats.size());
            for (const auto& [club, chats] : clubChats) {
                m << club << static_cast<int>(chats.size());
                for (auto chat = chats.rbegin(); chat != chats.rend(); ++chat)
                    writeShortChat(m, store, chat->sender, chat->type, chat->time, chat->content);
            }
            m << static_cast<int>(groups.size());
            for (const auto& [other, chats] : groups) {
                m << other << static_cast<int>(chats.size());
                for (auto chat = chats.rbegin(); chat != chats.rend(); ++chat) {
                    const std::optional<Account> sender = store.account(chat->sender);
                    m << chat->type << chat->sender << (sender ? sender->nickname : std::string())
                      << (sender ? sender->photoId : 0LL) << static_cast<int>(chat->time) << chat->content;
                }
            }
        }));
    });
}

void FrontEndServer::postClubChat(int club, int sender, int type, const std::string& content)
{
    WorldStore& store = m_world.store();
    WorldStore::StoredClubChat chat;
    chat.club = club;
    chat.sender = sender;
    chat.type = type;
    chat.content = content;
    chat.time = m_world.clock().wallSeconds();
    if (store.addClubChat(chat) == 0)
        return;
    const Bytes push = clubChatFrame(0x102003, store, chat);
    for (const ClubMember& member : m_clubs.members(club))
        pushToAccount(member.account, push);
}

void FrontEndServer::clubMatchEnded(long long match)
{
    WorldStore& store = m_world.store();
    const std::string id = std::to_string(match);
    for (const int club : m_clubs.clubsOfMatch(match)) {
        for (WorldStore::StoredClubChat& card : store.clubChatsOfType(club, kMatchCard)) {
            const size_t status = card.content.find(',');
            if (cardMatch(card.content) != id || card.content.compare(0, status, "0") != 0)
                continue;
            card.content = "1" + card.content.substr(status);
            store.setClubChatContent(card.id, card.content);
            const Bytes push = clubChatFrame(0x102004, store, card);
            for (const ClubMember& member : m_clubs.members(club))
                pushToAccount(member.account, push);
        }
    }
}

} // namespace world
