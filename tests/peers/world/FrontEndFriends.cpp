// The world's friends and friend chat: the friend list with the requests waiting, the
// search by nickname or id, a request pushed to its target, the answer making both friends,
// starring, deleting, and chat messages between friends, stored and pushed to the other
// side; the history at login from the store.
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
constexpr int kFriendGroup = 2;
constexpr int kAgree = 1;
constexpr size_t kLongestChat = 1024;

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
            std::printf("world: %d asks %d to be friends\n", account, to);
            pushToAccount(to, frame(0x100310));
        }
    });
    m_routes.add(0x100311, [this, &store](int c, int account, QMessage& in) {
        int applicant = 0, decision = 0;
        in >> applicant >> decision;
        if (decision == kAgree && store.account(applicant)) {
            store.makeFriends(account, applicant);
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
        m_server.send(c, frame(0x10200c, [](QMessage& m) { m << 0; }));
        const std::optional<Account> me = store.account(account);
        pushToAccount(other, frame(0x102003, [&](QMessage& m) {
            m << 0 << kFriendGroup << account << type << account << (me ? me->nickname : std::string())
              << (me ? me->photoId : 0LL) << static_cast<int>(chat.time) << content;
        }));
    });
    // The history: no club groups, then the friend chats grouped by the other player.
    m_routes.add(0x102001, [this, &store](int c, int account, QMessage&) {
        std::map<int, std::vector<WorldStore::StoredChat>> groups;
        for (const WorldStore::StoredChat& chat : store.chatsOf(account))
            groups[chat.sender == account ? chat.receiver : chat.sender].push_back(chat);
        m_server.send(c, frame(0x102002, [&](QMessage& m) {
            m << 0 << 0 << static_cast<int>(groups.size());
            for (const auto& [other, chats] : groups) {
                m << other << static_cast<int>(chats.size());
                for (const WorldStore::StoredChat& chat : chats) {
                    const std::optional<Account> sender = store.account(chat.sender);
                    m << chat.type << chat.sender << (sender ? sender->nickname : std::string())
                      << (sender ? sender->photoId : 0LL) << static_cast<int>(chat.time) << chat.content;
                }
            }
        }));
    });
}

} // namespace world
