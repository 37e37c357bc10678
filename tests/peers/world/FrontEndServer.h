// The world's front-end server: login with the token of the web login, heartbeats, the
// account, its status and balances, the game server's address, the match lists. Every
// message id has one handler in the table that registerHandlers builds; the topics of
// later pages (clubs, friends, chat, store, records) add theirs there.
#pragma once

#include "world/AccountStore.h"
#include "world/ClubStore.h"
#include "world/FrameServer.h"
#include "world/Routes.h"

namespace world {

class World;

// A player's collection as the table's review shows it.
struct CollectState {
    int count = 0;
    int limit = 0; // of the player's VIP level
    bool collected = false; // the hand asked about
};

class FrontEndServer {
public:
    explicit FrontEndServer(World& world);

    bool start(int port);
    void stop();
    int port() const { return m_server.port(); }
    FrameServer& server() { return m_server; }

    // Pushes to every front-end connection of the account (with the world's lock held).
    void pushToAccount(int account, const Bytes& frame);
    // The balance push after the game server moved chips.
    void pushBalance(int account);
    bool isOnline(int account) const;
    // A table the game server made for a club: listed in the club when the account may.
    void clubMatchCreated(int account, int club, long long match);
    // A club table ended: its cards in the club chats turn to over (FrontEndFriends.cpp).
    void clubMatchEnded(long long match);
    // A change of nickname after the second costs these diamonds, announced with the account.
    static constexpr int kNameChangeCost = 20;
    // The VIP levels, collected hands and purchases (FrontEndAccount.cpp).
    AccountStore& accounts() { return m_accounts; }
    std::vector<VipLevel> vipLevels() const;
    CollectState collectState(int account, long long match, int hand);

private:
    void registerHandlers();
    // Friends, friend requests and the friend chat, kept in the store (FrontEndFriends.cpp).
    void registerFriendHandlers();
    // Clubs, their members and requests to join, kept in the store (FrontEndClubs.cpp).
    void registerClubHandlers();
    // The records pages: career, commission, the replays of hands, baccarat statistics and
    // settlement, from what the store keeps (FrontEndRecords.cpp).
    void registerRecordHandlers();
    void tableCommission(int connection, int account, QSystem::Net::QMessage& message);
    void commissionHistory(int connection, int account, QSystem::Net::QMessage& message);
    void handReplay(int connection, int account, QSystem::Net::QMessage& message);
    void baccaratStatistics(int connection, int account, QSystem::Net::QMessage& message);
    void baccaratSettlement(int connection, int account, QSystem::Net::QMessage& message);
    void writeClub(QSystem::Net::QMessage& m, const StoredClub& club);
    // Stores a message of the world's own in the club's chat (a notice, a table's card) and
    // pushes it to every member online (FrontEndFriends.cpp).
    void postClubChat(int club, int sender, int type, const std::string& content);
    // Collected hands, VIP cards, chips for diamonds and cash-outs (FrontEndAccount.cpp).
    void registerAccountHandlers();
    void buyVip(int connection, int account, QSystem::Net::QMessage& in);
    void buyChips(int connection, int account, QSystem::Net::QMessage& in);
    void cashOut(int connection, int account, QSystem::Net::QMessage& in);
    void onFrame(int connection, unsigned int msgId, QSystem::Net::QMessage& message);
    void onClose(int connection);

    void login(int connection, QSystem::Net::QMessage& message);
    void userInfo(int connection, int account);
    void accountStatus(int connection, int account, QSystem::Net::QMessage& message);
    void gameServerAddress(int connection);
    void matchList(int connection, int account, unsigned int replyId, int which);
    void privateMatch(int connection, QSystem::Net::QMessage& message);
    void hotMatches(int connection);
    void billList(int connection, int account, QSystem::Net::QMessage& message);
    void billInfo(int connection, QSystem::Net::QMessage& message);
    void applications(int connection, int account);
    void decideApplication(int connection, int account, QSystem::Net::QMessage& message);

    World& m_world;
    FrameServer m_server;
    Routes m_routes;
    ClubStore m_clubs;
    AccountStore m_accounts;
};

} // namespace world
