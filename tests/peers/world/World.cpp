/*
 * Ties the three servers to one store, one lock and one random generator, and holds the password
 * work the web pages call. The constructor only builds the servers; start() opens the store and
 * then listens, and stop() ends them in the reverse order. Handlers enter through WorldLockGuard,
 * while hashing is meant to run between two guards.
 */
#include "world/World.h"

#include "world/FrontEndServer.h"
#include "world/GameServer.h"
#include "world/PasswordHash.h"
#include "world/WebServer.h"

#include <cstdio>

namespace world {

namespace {

// One flag for each thread, so it is read without the lock and tells only about the calling
// thread.
thread_local bool t_locked = false;

} // namespace

WorldLockGuard::WorldLockGuard(World& world)
    : m_guard(world.lock())
{
    t_locked = true;
}

WorldLockGuard::~WorldLockGuard()
{
    // This body runs before m_guard is destroyed, so the mark is gone before another thread can
    // get the lock.
    t_locked = false;
}

bool World::lockedHere()
{
    return t_locked;
}

// The seed is read from m_options because the parameter has been moved from; this needs m_options
// declared before m_random.
World::World(WorldOptions options, const WorldClock& clock)
    : m_options(std::move(options))
    , m_clock(clock)
    , m_random(m_options.seed ? m_options.seed : std::random_device()())
{
    m_frontEnd = std::make_unique<FrontEndServer>(*this);
    m_game = std::make_unique<GameServer>(*this);
    m_web = std::make_unique<WebServer>(*this);
}

World::~World()
{
    stop();
}

bool World::start(std::string& error)
{
    if (!m_store.open(m_options.dataFolder, error))
        return false;
    if (!m_game->start(m_options.gamePort)) {
        error = "the game server cannot listen";
        return false;
    }
    if (!m_frontEnd->start(m_options.frontEndPort)) {
        error = "the front-end server cannot listen";
        return false;
    }
    // Last, since a login answer carries the front-end port, which must be known by then.
    if (!m_web->start()) {
        error = "the web server cannot listen";
        return false;
    }
    return true;
}

void World::stop()
{
    // The web first: its pages reach the other two.
    if (m_web)
        m_web->stop();
    if (m_frontEnd)
        m_frontEnd->stop();
    if (m_game)
        m_game->stop();
}

int World::webPort() const
{
    return m_web->port();
}

int World::frontEndPort() const
{
    return m_frontEnd->port();
}

int World::gamePort() const
{
    return m_game->port();
}

const std::map<std::string, std::string>& World::configFiles() const
{
    return m_web->configFiles();
}

std::string World::clientConfig() const
{
    const std::string web = "http://127.0.0.1:" + std::to_string(webPort());
    return "{\n"
           "    \"LocalVersion\": "
        + std::to_string(m_options.localVersion)
        + ",\n"
          "    \"SelectSvr\": false,\n"
          "    \"AppName\": \"Quorvane\",\n"
          "    \"Apps\": [ { \"Name\": \"Quorvane\", \"ResourcesPath\": \"res/\", \"WeXinAppID\": \"\", "
          "\"GameID\": 1001 } ],\n"
          "    \"DefaultSvr\": \"World\",\n"
          "    \"ServerAddrs\": [ { \"Name\": \"World\", \"WebSvr\": \""
        + web + "\", \"GameID\": 1001 } ]\n}\n";
}

void World::sendCode(const std::string& userName, const std::string& code)
{
    m_codes[userName] = code;
    std::printf("[world] verification code for %s: %s\n", userName.c_str(), code.c_str());
    std::fflush(stdout);
}

std::string World::lastCode(const std::string& userName)
{
    // Takes the lock itself, and the mutex is not recursive: a caller already inside a guard must
    // not call this.
    WorldLockGuard guard(*this);
    const auto it = m_codes.find(userName);
    return it == m_codes.end() ? std::string() : it->second;
}

std::string World::hash(const std::string& password, const std::string& salt)
{
    if (m_hashProbe)
        m_hashProbe();
    return hashPassword(password, salt, m_options.hashIterations);
}

PasswordRecord World::newPassword(const std::string& password)
{
    PasswordRecord record;
    record.salt = randomBytes(16);
    if (!record.salt.empty())
        record.hash = hash(password, record.salt);
    // A failed hash drops the salt too, so a record has both parts or neither.
    if (record.hash.empty())
        record.salt.clear();
    return record;
}

bool World::passwordMatches(const std::string& password, const PasswordRecord& stored)
{
    // The iteration count comes from the options, not the record: hashes stored under another
    // hashIterations stop matching.
    return samePasswordHash(hash(password, stored.salt), stored.hash);
}

} // namespace world
