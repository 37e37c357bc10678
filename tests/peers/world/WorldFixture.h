// A world on a manual clock in a temporary folder, and the steps every protocol test
// takes: register and sign in over HTTP, then log in to the two servers over TCP.
#pragma once

#include "world/World.h"
#include "world/WorldTestClient.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

namespace world::testing {

struct Session {
    int id = 0;
    std::string token;
};

// The front-end's account reply, as far as the tests read it.
struct UserInfo {
    long long result = -1;
    unsigned int id = 0;
    std::string nickname;
    long long chips = -1;
    long long broadcastPicture = -1;
};
// Asks for the account and waits for the reply.
UserInfo userInfo(FrameClient& front);

class WorldFixture : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    virtual WorldOptions options() const;
    void startWorld();
    // Registers the phone with its code and signs in; the session of the web login.
    Session signUp(const std::string& phone, const std::string& password = "secret7");
    void loginFrontEnd(FrameClient& client, const Session& session);
    void loginGame(FrameClient& client, const Session& session);
    // Creates a nine-seat table as the session's owner; the match id.
    long long createTable(FrameClient& game, int seats = 9, bool approval = false);
    void joinTable(FrameClient& game, long long match);
    void sitAndBuyIn(FrameClient& game, int seat, int chips);

    ManualClock clock;
    std::string folder;
    std::unique_ptr<World> world;
};

} // namespace world::testing
