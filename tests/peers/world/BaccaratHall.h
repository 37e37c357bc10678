// The world's baccarat rooms on its game server: a room is created from the lobby's room
// page, joined from the lobby's lists and deals real rounds by the drawing rules, one after
// another: waiting, betting (the bets taken from the balance), dealing card by card, the
// result and the settlement into the balance. Rooms, rounds and bets are kept in the store
// (tables baccarat_rooms, baccarat_rounds, baccarat_bets). Called with the world's lock held.
// Paced (scripted runs): a round opens for bets as a member enters, is dealt and settled at
// once when every member has bet, and the next round opens when a member asks for the road
// record after the result.
#pragma once

#include "world/BaccaratRules.h"
#include "world/Wire.h"

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

struct sqlite3;

namespace QSystem::Net {
class QMessage;
}

namespace world {

class FrameServer;
class Routes;
class World;

struct BaccaratRoomRecord {
    long long id = 0;
    int creator = 0;
    std::string creatorName;
    long long creatorPhoto = 0;
    std::string name;
    long long picture = 0;
    int mode = 1;
    bool closed = false;
};

class BaccaratHall {
public:
    // Seconds of each state.
    static constexpr int kWaitingMs = 3000;
    static constexpr int kBettingMs = 15000;
    static constexpr int kCardMs = 1000;
    static constexpr int kResultMs = 4000;

    BaccaratHall(World& world, FrameServer& server);
    ~BaccaratHall();

    // Creates the tables in the store (false when it cannot) and adds the room requests.
    bool open(sqlite3* db);
    void registerRoutes(Routes& routes);
    bool inRoom(int account) const;
    // The creator closes the room; others' requests do nothing.
    void closeRoom(int account);
    void leave(int account);
    void tick(int64_t nowMs);
    std::vector<BaccaratRoomRecord> openRooms();

private:
    struct Room;

    bool ready();

    void create(int connection, int account, QSystem::Net::QMessage& message);
    void join(int connection, int account, QSystem::Net::QMessage& message);
    void bet(int connection, int account, QSystem::Net::QMessage& message);
    void record(int connection, int account);
    Room* roomOf(int account);
    Room* load(long long id);
    void enter(Room& room, int connection, int account, bool created);
    void broadcast(Room& room, const Bytes& bytes);
    void setState(Room& room, int state, int64_t nowMs);
    void sendTotals(Room& room);
    void settle(Room& room);
    void startDeal(Room& room, int64_t nowMs);
    void sendCard(Room& room, int64_t nowMs);
    void finishDeal(Room& room, int64_t nowMs);
    void nextRound(Room& room, int64_t nowMs);
    // Scripted runs (WorldOptions::baccaratPaced): rounds follow the members, not the clock.
    bool paced() const;
    std::vector<std::pair<int, std::pair<bool, bool>>> roadRecord(long long roomId, int limit);

    World& m_world;
    FrameServer& m_server;
    sqlite3* m_db = nullptr;
    std::map<long long, std::unique_ptr<Room>> m_rooms;
    std::map<int, long long> m_members; // account -> room
};

} // namespace world
