#include "world/World.h"

#include "world/FrontEndServer.h"
#include "world/GameServer.h"
#include "world/WebServer.h"

#include <cstdio>

namespace world {

World::World(WorldOptions options, const WorldClock& clock)
    : m_options(std::move(options))
    , m_clock(clock)
    , m_random(m_options.seed ? m_options.seed : std::random_device()())
{
    m_store.setHashIterations(m_options.hashIterations);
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
    std::lock_guard<std::mutex> guard(m_lock);
    const auto it = m_codes.find(userName);
    return it == m_codes.end() ? std::string() : it->second;
}

} // namespace world
