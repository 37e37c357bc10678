// The base of the fixtures that run a client against the stand-in game server: the kit, a
// resource folder and the server; stepping the kit until a condition holds; frames sent from
// the server and stepped until the client has raised them under their id, cut frames, and
// the client's frames read back off the wire. The derived fixture's set-up starts with
// prepareGameServer and ends with pointGameConnectionAtServer; its tear-down is its own.
#pragma once

#include "Classes/common/FixtureHelpers.h"
#include "Classes/common/ServerWorld.h"
#include "Net/Net/QMessage.h"
#include "base/HeaderFunctions.h"
#include "common/UserData.h"
#include "network/ConnectManager.h"

#include "engine/platform/FileUtils.h"
#include "kit/TestKit.h"
#include "peers/StandInServer.h"

#include <algorithm>
#include <chrono>
#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace fixture {

class GameServerTest : public ::testing::Test {
protected:
    static constexpr std::chrono::milliseconds kServerWait { 10000 };

    explicit GameServerTest(const char* resourceFolder)
        : resources { resourceFolder }
    {
    }

    // The front of a set-up: the server world up (prepareServerWorld) and the user signed in
    // as "Ann" under selfId. False, with the user left alone, when the world cannot be had.
    bool prepareGameServer(const char* token, unsigned int selfId)
    {
        if (!prepareServerWorld(resources, server, token))
            return false;
        UserData::getInstance()->SetUserID(selfId);
        UserData::getInstance()->SetUserName("Ann");
        return true;
    }

    // The game connection pointed at the server.
    void pointGameConnectionAtServer()
    {
        ConnectManager::getConnect(SERVER_TYPE_GAME)->resetAddrInfo(server.host(), server.port());
    }

    bool stepUntil(const std::function<bool()>& done, std::chrono::milliseconds timeout = kServerWait)
    {
        return fixture::stepUntil(kit, done, timeout);
    }

    static std::string nameOf(unsigned int msgId)
    {
        return MakeCustomEventName(static_cast<unsigned long>(msgId));
    }

    // Sends a frame from the server and steps until the client has raised it under its id.
    bool deliver(const peers::Bytes& frame) { return deliverFrom(server, frame); }

    // The same from another stand-in server of the fixture.
    bool deliverFrom(peers::StandInServer& from, const peers::Bytes& frame)
    {
        const std::string name = nameOf(QSystem::Net::readFrameWord(frame.data()));
        const size_t before = kit.eventCount(name);
        return from.send(frame) && stepUntil([&] { return kit.eventCount(name) > before; });
    }

    bool deliver(unsigned int msgId, const std::function<void(QSystem::Net::QMessage&)>& body = {})
    {
        return deliver(peers::StandInServer::frame(msgId, body));
    }

    // A frame whose body is cut after `keep` bytes (the length word tells the truth).
    static peers::Bytes cutFrame(
        unsigned int msgId, const std::function<void(QSystem::Net::QMessage&)>& body, size_t keep)
    {
        peers::Bytes whole = peers::StandInServer::frame(msgId, body);
        const size_t size = std::min(whole.size(), 12 + keep);
        peers::Bytes cut(whole.begin(), whole.begin() + static_cast<long>(size));
        QSystem::Net::writeFrameWord(cut.data() + 4, static_cast<unsigned int>(size - 8));
        return cut;
    }

    // The frames of an id that the client sent, once count of them have arrived.
    std::vector<peers::ReceivedFrame> sent(unsigned int msgId, size_t count = 1)
    {
        // The connection may still have to open and sign in: frames go out from its step.
        return sentTo(server, msgId, count);
    }

    // The same for another stand-in server of the fixture.
    std::vector<peers::ReceivedFrame> sentTo(peers::StandInServer& to, unsigned int msgId, size_t count = 1)
    {
        EXPECT_TRUE(stepUntil([&] { return to.countOf(msgId) >= count; })) << std::hex << msgId;
        std::vector<peers::ReceivedFrame> found;
        for (const peers::ReceivedFrame& frame : to.frames()) {
            if (frame.msgId == msgId)
                found.push_back(frame);
        }
        return found;
    }

    // The int32 fields of a received frame's body, in order.
    static std::vector<int> ints(const peers::ReceivedFrame& frame, int count)
    {
        QSystem::Net::QMessage message = frame.message();
        std::vector<int> values;
        for (int i = 0; i < count; ++i) {
            int value = -99999;
            message >> value;
            values.push_back(value);
        }
        return values;
    }

    std::string errorLog() const
    {
        return fixture::errorLog(engine::FileUtils::getInstance()->getWritablePath());
    }

    void writeResource(const std::string& relative, const std::string& text) const
    {
        fixture::writeResource(resources, relative, text);
    }

    engine::testkit::TestKit kit;
    engine::testkit::TempFolder resources;
    peers::StandInServer server;
};

} // namespace fixture
