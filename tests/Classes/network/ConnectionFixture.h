// A connection to a stand-in server over the loopback address, driven by the test kit's
// clock: frames are stepped by hand, and where the test must wait for a socket event it
// steps one frame at a time with a bounded pause in between that no result depends on.
#pragma once

#include "Classes/common/ServerWorld.h"
#include "Net/Net/QMessage.h"
#include "SceneSwitcher.h"
#include "common/ConfigManager.h"
#include "common/LoadingView.h"
#include "common/TextTable.h"
#include "common/UserData.h"
#include "engine/base/Clock.h"
#include "engine/base/TaskPool.h"
#include "engine/platform/FileUtils.h"
#include "engine/scene/Director.h"
#include "kit/TestKit.h"
#include "network/ConnectManager.h"
#include "network/NetConnect.h"
#include "peers/StandInServer.h"

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <filesystem>
#include <fstream>
#include <functional>
#include <gtest/gtest.h>
#include <mutex>
#include <string>

namespace nettest {

using namespace std::chrono_literals;
using QSystem::Net::QMessage;

constexpr std::chrono::milliseconds kWait = 10s;
// "token-for-tests-only" in Base64: the login's bytes are its decoded form.
constexpr const char* kToken = "dG9rZW4tZm9yLXRlc3RzLW9ubHk=";
constexpr const char* kTokenBytes = "token-for-tests-only";

// A queued message that counts its own deletion.
struct CountedMessage : QMessage {
    CountedMessage(unsigned int id, int* deleted)
        : QMessage(id, 0)
        , deleted(deleted)
    {
    }
    ~CountedMessage() override { ++*deleted; }
    int* deleted;
};

class ConnectionTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Ahead of the shipped resources, which still give the pictures and fonts.
        ASSERT_TRUE(fixture::prepareServerWorld(resources, server, kToken));
    }

    void TearDown() override
    {
        for (NetConnect* connection : owned)
            connection->release();
        owned.clear();
        ConnectManager::destroyInstance();
        engine::TaskPool::getInstance()->waitForIdle(kWait);
        LoadingView::destroyInstance();
        ConfigManager::destroyInstance();
        TextTable::destroyInstance();
        UserData::destroyInstance();
        SceneSwitcher::reset();
    }

    // A connection of the test's own, pointed at the stand-in server.
    NetConnect* makeConnection(ServerType type = SERVER_TYPE_FEP)
    {
        NetConnect* connection = NetConnect::create(type);
        connection->retain();
        owned.push_back(connection);
        connection->resetAddrInfo(server.host(), server.port());
        return connection;
    }

    // Makes the kit's scene the running scene of the given id, as a switch would.
    void enterScene(int id)
    {
        if (SceneSwitcher::getRunningSceneId() == id)
            return;
        // The application's search paths, where the table scene finds its layouts.
        if (id == SCENE_GAME)
            ConfigManager::getInstance();
        ASSERT_NE(SceneSwitcher::switchScene(id), nullptr);
        kit.step(); // a running scene is replaced at the next frame
        ASSERT_EQ(kit.scene(), SceneSwitcher::getRunningScene());
    }

    // Ends a connection of the test's own before the test does.
    void endConnection(NetConnect* connection)
    {
        owned.erase(std::remove(owned.begin(), owned.end(), connection), owned.end());
        connection->release();
    }

    uint64_t frameNumber() const { return kit.director()->getTotalFrames(); }

    // Steps one frame at a time until done() holds after a frame; false at the time-out.
    bool stepUntil(const std::function<bool()>& done, std::chrono::milliseconds timeout = kWait)
    {
        return fixture::stepUntil(kit, done, timeout);
    }

    bool stepUntilUp(NetConnect* connection)
    {
        return stepUntil(
            [connection] { return (connection->getState() & NetConnect::kStateConnected) != 0; });
    }

    // Everything the connection handed to its socket before this call has reached the
    // server: a marker goes out in the next frame, behind it.
    bool barrier(NetConnect* connection)
    {
        static unsigned int marker = 0x7f0000;
        ++marker;
        connection->sendMessage(new QMessage(marker, 0));
        kit.step();
        return server.waitForFrame(marker, 1, kWait);
    }

    void writeResource(const std::string& relative, const std::string& text) const
    {
        fixture::writeResource(resources, relative, text);
    }

    size_t consoleCount(const std::string& text) { return kit.console().count(text); }

    engine::testkit::TestKit kit;
    engine::testkit::TempFolder resources { "qv-net-res" };
    peers::StandInServer server;
    std::vector<NetConnect*> owned;
};

} // namespace nettest
