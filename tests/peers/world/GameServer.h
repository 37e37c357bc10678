// The world's game server: login with the token, create and join matches, and the tables
// with their dealers. Every message id has one handler in the table that registerHandlers
// builds; the baccarat room and the table extras of later pages add theirs there.
#pragma once

#include "world/BaccaratHall.h"
#include "world/FrameServer.h"
#include "world/Routes.h"

#include <functional>
#include <map>
#include <memory>

namespace world {

class World;
class WorldTable;

class GameServer {
public:
    explicit GameServer(World& world);
    ~GameServer();

    bool start(int port);
    void stop();
    int port() const { return m_server.port(); }
    FrameServer& server() { return m_server; }
    World& world() { return m_world; }
    BaccaratHall& baccarat() { return m_baccarat; }

    // With the world's lock held:
    // the match the account is seated at, 0 when none.
    long long matchOfAccount(int account) const;
    int playersAt(long long matchId) const;
    void send(int connection, const Bytes& bytes) { m_server.send(connection, bytes); }
    // The owner's decision on a buy-in at one of the owner's tables; false when none waits.
    bool decideBuyIn(int owner, long long matchId, int applicant, bool approve);
    // The owner's running tables that have buy-ins waiting.
    std::vector<const WorldTable*> tablesAwaitingApproval(int owner) const;
    // A table that has ended.
    void tableEnded(long long matchId);

private:
    void registerHandlers();
    // Collecting a hand at the table's review, kept by the front-end server (FrontEndAccount.cpp).
    void registerCollectHandler();
    void onFrame(int connection, unsigned int msgId, QSystem::Net::QMessage& message);
    void onClose(int connection);
    void onTick();

    void login(int connection, QSystem::Net::QMessage& message);
    void create(int connection, int account, QSystem::Net::QMessage& message);
    void join(int connection, int account, QSystem::Net::QMessage& message);
    // The table of the room the account is in, or null.
    WorldTable* tableOf(int account);

    World& m_world;
    FrameServer m_server;
    Routes m_routes;
    BaccaratHall m_baccarat;
    std::map<long long, std::unique_ptr<WorldTable>> m_tables;
    std::map<int, long long> m_rooms; // account -> match of the room it is in
    std::vector<long long> m_ended;
};

} // namespace world
