// The local world: a stand-in web server (HTTP), front-end server and game server (framed
// MessagePack over TCP) in one process on 127.0.0.1, with accounts and hands in SQLite, a
// real hold'em dealer and simple opponents. A development and test tool: nothing in the
// application depends on it. The three servers share one lock, taken by every handler.
//
//   world::WorldOptions options;
//   options.dataFolder = "build/world-data";
//   world::World world(options, clock);
//   world.start(error);        // ports: world.webPort(), frontEndPort(), gamePort()
#pragma once

#include "world/WorldClock.h"
#include "world/WorldStore.h"

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <random>
#include <string>

namespace world {

class FrontEndServer;
class GameServer;
class WebServer;
class World;

struct WorldOptions {
    std::string dataFolder = "world-data"; // the SQLite store
    std::string resources; // the shipped resources, whose configuration files are served
    // The web server listens on a port the system picks (client.json names it); the two
    // TCP servers on these, 0 for one the system picks.
    int frontEndPort = 0;
    int gamePort = 0;
    uint64_t seed = 0; // 0: a seed from the system
    int opponents = 3; // seats the world fills at a table
    int tableSeats = 0; // seats of a created table; 0: as many as the create request asks
    int opponentThinkMs = 1200;
    int handPauseMs = 3000; // between the settlement and the next deal
    int thinkTimeMs = 20000; // a person's time to act
    long long startChips = 100000; // a new account's balance
    // A new account's diamonds: the world sells nothing for money, and the store's VIP cards
    // and chips cost diamonds.
    long long startDiamonds = 2000;
    int hashIterations = 120000;
    int codeSeconds = 300; // a verification code's life
    // Uploads of each kind (pictures, voice messages) one uploader may make in an hour of the
    // world's clock: an account when the form carries its sign-in, else every upload without
    // one together; and the bytes of uploaded pictures and voice messages the store may hold.
    int uploadsPerHour = 120;
    long long uploadBytes = 256LL << 20;
    int localVersion = 100; // the version the web server answers
    int webDelayMs = 0; // every web answer waits this long (scripted runs: the splash stays)
    int answerDelayMs = 0; // every front-end and game server frame waits this long
    std::string fixedCode; // scripted runs: this verification code instead of a random one
    int refusePort = 0; // scripted runs: the first port requests fail, as an unreachable server's
    // Scripted runs: baccarat rounds follow the room's members instead of the clock (see
    // BaccaratHall), since a headless host's waits run faster than real time.
    bool baccaratPaced = false;
    // Scripted runs: a match also ends after this many hands (0: only by its time), as a
    // timed one does when its time is up, so that a script can wait for its end.
    int matchHands = 0;
};

// The world's lock, held by the page or frame handler that takes it; the thread is marked
// while it holds it, so that a test can tell what runs outside it.
class WorldLockGuard {
public:
    explicit WorldLockGuard(World& world);
    ~WorldLockGuard();
    WorldLockGuard(const WorldLockGuard&) = delete;
    WorldLockGuard& operator=(const WorldLockGuard&) = delete;

private:
    std::lock_guard<std::mutex> m_guard;
};

class World {
public:
    World(WorldOptions options, const WorldClock& clock);
    ~World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    bool start(std::string& error);
    void stop();

    int webPort() const;
    int frontEndPort() const;
    int gamePort() const;

    // The client configuration that points the application here (client.json).
    std::string clientConfig() const;
    // The configuration files the web server serves, by name, as the client's refresh would
    // store them in its "config/" folder.
    const std::map<std::string, std::string>& configFiles() const;

    // --- shared by the servers (with the lock held) ---------------------------------------
    // The servers take it through WorldLockGuard, which marks the thread as holding it.
    std::mutex& lock() { return m_lock; }
    // True on a thread inside a WorldLockGuard.
    static bool lockedHere();

    // --- passwords (never with the lock held: a hash takes a good part of a second) -------
    // A fresh salt and the password's hash under it; empty when either cannot be made.
    PasswordRecord newPassword(const std::string& password);
    bool passwordMatches(const std::string& password, const PasswordRecord& stored);
    // Tests: called on the hashing thread as each hash is made.
    void setHashProbe(std::function<void()> probe) { m_hashProbe = std::move(probe); }

    const WorldOptions& options() const { return m_options; }
    const WorldClock& clock() const { return m_clock; }
    WorldStore& store() { return m_store; }
    std::mt19937_64& random() { return m_random; }
    FrontEndServer& frontEnd() { return *m_frontEnd; }
    GameServer& game() { return *m_game; }
    WebServer& web() { return *m_web; }
    // Printed on the console instead of a text message; tests read it back.
    void sendCode(const std::string& userName, const std::string& code);
    std::string lastCode(const std::string& userName);

private:
    std::string hash(const std::string& password, const std::string& salt);

    WorldOptions m_options;
    std::function<void()> m_hashProbe;
    const WorldClock& m_clock;
    std::mutex m_lock;
    WorldStore m_store;
    std::mt19937_64 m_random;
    std::map<std::string, std::string> m_codes;
    std::unique_ptr<FrontEndServer> m_frontEnd;
    std::unique_ptr<GameServer> m_game;
    std::unique_ptr<WebServer> m_web;
};

} // namespace world
