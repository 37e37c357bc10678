// The player registry: members by id, who sits where, who was dealt in, and the seat
// tables that a seat outside 0..8 must never reach.
#include "Scenes/Game/model/GamePlayerManager.h"
#include "kit/TempWritableFolder.h"

#include <climits>
#include <gtest/gtest.h>

namespace {

// Only the id, the nickname and the photoId are set, so every other field keeps the record's
// default. The photoId follows from the id, so member(5, "new") gets 50.
PlayerBaseInfo member(int id, const std::string& nickname)
{
    PlayerBaseInfo info;
    info.playerId = id;
    info.nickname = nickname;
    info.photoId = id * 10LL;
    return info;
}

// The tests build on these fixed values: a street bet of 20 is what later amounts are added to,
// status 1 must differ from what an action writes, and memberType 4 must differ from the 1 of a
// member without a seat.
GamePlayer seatedPlayer(int id, int seat, int chips)
{
    GamePlayer player;
    player.base = member(id, "p" + std::to_string(id));
    player.base.seat = seat;
    player.base.memberType = 4;
    player.base.chips = chips;
    player.game.status = 1;
    player.game.roundBet = 20;
    return player;
}

class RegistryTest : public ::testing::Test {
protected:
    // The registry is one shared instance, so it is emptied before each test as well as after it;
    // otherwise members and seats would carry over from one test to the next.
    void SetUp() override { registry->reset(); }
    void TearDown() override { registry->reset(); }

    GamePlayerManager* registry = GamePlayerManager::getInstance();
    engine::testkit::ConsoleCapture console;
    // The registry writes the text log: in a folder of the test's own.
    engine::testkit::TempWritableFolder writable;
};

TEST_F(RegistryTest, StandingUpEmptiesTheSeatAndKeepsTheMember)
{
    registry->addGamePlayer(seatedPlayer(7, 3, 800));
    registry->standUp(3, 7);

    // An emptied seat reads as a default record, with id 0 and the placeholder nickname, rather
    // than as a missing one. The member's own record is checked separately below, because it must
    // survive.
    EXPECT_EQ(registry->getPlayerBaseInfoByIndex(3).playerId, 0);
    EXPECT_EQ(registry->getPlayerBaseInfoByIndex(3).nickname, "未设置昵称");
    const PlayerBaseInfo* found = registry->getPlayerByID(7);
    ASSERT_NE(found, nullptr);
    EXPECT_EQ(found->seat, -1);
    EXPECT_EQ(found->memberType, 1);
    EXPECT_EQ(registry->getPlayerPost(7), -1);
}

TEST_F(RegistryTest, LeavingEmptiesTheSeatAndForgetsTheMember)
{
    registry->addGamePlayer(seatedPlayer(9, 5, 500));
    // Being dealt in is recorded apart from sitting, so the test fills both tables for seat 5 and
    // can then see that leaving clears just one of them.
    registry->setGamePlayrID(5, 9);
    registry->leaveMatch(9);

    EXPECT_EQ(registry->getPlayerByID(9), nullptr);
    EXPECT_EQ(registry->getSeatPlayerId(5), 0);
    // Who was dealt in stays until the next deal.
    EXPECT_EQ(registry->getHandPlayerId(5), 9);
}

TEST_F(RegistryTest, AMemberAnnouncedAgainStaysSeated)
{
    registry->addGamePlayer(seatedPlayer(4, 2, 1200));
    PlayerBaseInfo again = member(4, "renamed");
    again.memberType = 1; // what a bare member record carries
    registry->addBasePlayer(again);

    const PlayerBaseInfo* found = registry->getPlayerByID(4);
    ASSERT_NE(found, nullptr);
    EXPECT_EQ(found->nickname, "renamed");
    EXPECT_EQ(found->memberType, 4);
    EXPECT_EQ(found->seat, 2);
    EXPECT_EQ(found->chips, 1200);
    EXPECT_EQ(registry->getPlayerBaseInfoByIndex(2).playerId, 4);

    // A new member enters as a watcher.
    registry->addBasePlayer(member(5, "new"));
    EXPECT_EQ(registry->getPlayerByID(5)->memberType, 1);
}

TEST_F(RegistryTest, AnActionMovesTheChipsOfThePlayerDealtIn)
{
    registry->addGamePlayer(seatedPlayer(3, 2, 1000));
    // The arguments are seat, action code, amount and chips left. The amount is added to the
    // street bet, 20 + 40 = 60, and the code becomes the status. The 960 is not applied, because
    // the chips go to whoever was dealt in on the seat.
    registry->onOperation(2, 3, 40, 960);
    EXPECT_EQ(registry->getPlayerGameInfoByIndex(2).roundBet, 60);
    EXPECT_EQ(registry->getPlayerGameInfoByIndex(2).status, 3);
    EXPECT_EQ(registry->getPlayerByID(3)->chips, 1000) << "nobody was dealt in on seat 2";

    registry->setGamePlayrID(2, 3);
    // With player 3 now dealt in on the seat, the same call also stores the chips: the bet grows
    // from 60 to 160 and the member's chips become 860.
    registry->onOperation(2, 4, 100, 860);
    EXPECT_EQ(registry->getPlayerByID(3)->chips, 860);
    EXPECT_EQ(registry->getPlayerGameInfoByIndex(2).roundBet, 160);
}

TEST_F(RegistryTest, AStreetBetPastTheIntRangeIsHeldAtItsEnd)
{
    struct Case {
        const char* what;
        int before;
        int amount;
        int after;
        bool logged;
    };
    // Each end of the range has one sum that lands exactly on it and one that passes it. INT_MAX -
    // 10 + 10 fits and must stay silent, while 10 + INT_MAX does not fit, so it is held at INT_MAX
    // and logged.
    const Case cases[] = {
        { "up to the largest", INT_MAX - 10, 10, INT_MAX, false },
        { "past the largest", 10, INT_MAX, INT_MAX, true },
        { "down to the smallest", INT_MIN + 10, -10, INT_MIN, false },
        { "past the smallest", -10, INT_MIN, INT_MIN, true },
    };
    registry->addGamePlayer(seatedPlayer(3, 2, 1000));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        console.clear();
        // The starting bet is set outright, so no case depends on the result of the one before.
        registry->updateCurRoundBet(2, c.before);
        registry->onOperation(2, 2, c.amount, 0);
        EXPECT_EQ(registry->getPlayerGameInfoByIndex(2).roundBet, c.after);
        EXPECT_EQ(console.contains("GamePlayrManager function:onOperation line:"), c.logged);
    }
}

TEST_F(RegistryTest, OutOfRangeValuesAreLoggedAndStoredAsTheySay)
{
    GamePlayer odd = seatedPlayer(6, 1, 300);
    odd.base.memberType = 7;
    registry->addGamePlayer(odd);
    EXPECT_EQ(registry->getPlayerByID(6)->memberType, 7);
    EXPECT_TRUE(console.contains("GamePlayrManager function:addGamePlayer line:"));
}

TEST_F(RegistryTest, SeatsOutsideTheTableNeverReachTheSeatTables)
{
    registry->addGamePlayer(seatedPlayer(1, 0, 100));
    registry->setGamePlayrID(0, 1);
    // The last value is INT_MIN, written as a subtraction because 2147483648 does not fit an int
    // and its negation would have a wider type than the rest of the list.
    for (int seat : { -1, 9, 100, -2147483647 - 1 }) {
        SCOPED_TRACE(seat);
        console.clear();
        GamePlayer wild = seatedPlayer(2, seat, 50);
        registry->addGamePlayer(wild);
        registry->sitdown(seat, 3, 0, 2);
        registry->standUp(seat, 3);
        registry->updateCurRoundBet(seat, 999);
        registry->onOperation(seat, 2, 10, 0);
        registry->setGamePlayrID(seat, 3);
        EXPECT_EQ(registry->getPlayerBaseInfoByIndex(seat).playerId, 0);
        EXPECT_EQ(registry->getPlayerGameInfoByIndex(seat).roundBet, 0);
        // Six writes above were given the bad seat. The count is a lower bound, since the two
        // reads before it may log as well.
        EXPECT_GE(console.count("function:"), 6u);
    }
    // The real seats are as they were.
    EXPECT_EQ(registry->getPlayerBaseInfoByIndex(0).playerId, 1);
    EXPECT_EQ(registry->getPlayerGameInfoByIndex(0).roundBet, 20);
    EXPECT_EQ(registry->getHandPlayerId(0), 1);
    // Seat 0 holds player 1, so the search for stray writes starts at seat 1.
    for (int seat = 1; seat < GamePlayerManager::kSeatCount; ++seat)
        EXPECT_EQ(registry->getSeatPlayerId(seat), 0) << seat;
}

TEST_F(RegistryTest, SittingDownWaitsForTheBuyIn)
{
    registry->addBasePlayer(member(8, "eve"));
    registry->sitdown(4, 8, 0, 2);
    EXPECT_EQ(registry->getPlayerPost(8), 4);
    EXPECT_EQ(registry->getPlayerBaseInfoByIndex(4).memberType, 2);
    EXPECT_EQ(registry->getPlayerBaseInfoByIndex(4).chips, 0);
    // Empty seats carry id 0, so a plain search of the seats for id 0 would stop at seat 0; the
    // answer has to be -1.
    EXPECT_EQ(registry->getPlayerPost(0), -1) << "id 0 is nobody, not the empty seats";
}

} // namespace
