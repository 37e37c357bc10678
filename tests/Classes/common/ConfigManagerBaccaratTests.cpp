/*
 * Checks the betting limits and the modes derived from them. Tests write BLJBetCfg.json first and
 * then ask for the manager, because the limits are read when it starts. parseBJLBetCfg fills a map
 * from room type to rows, and parseBaccaratModeCfg later builds the mode list from that map, so
 * the order of the calls matters. Deriving also adds empty lists to the map, which is why its size
 * is checked along with the modes.
 */
#include "TablesFixture.h"

#include <climits>

namespace {

// BetMax is a hundred times BetMin, so a minimum of 200 gives 20000. The detail goes into the JSON
// unescaped and must not contain quotes or backslashes.
std::string limit(int roomType, int betType, int betMin, const std::string& detail = "D")
{
    return "{\"BetDetail\": \"" + detail + "\", \"BetMax\": " + std::to_string(betMin * 100)
        + ", \"BetMin\": " + std::to_string(betMin) + ", \"BetType\": " + std::to_string(betType)
        + ", \"RoomName\": \"R" + std::to_string(roomType) + "\", \"RoomType\": " + std::to_string(roomType)
        + "}";
}

class BaccaratTablesTest : public TablesTest {
protected:
    void writeLimits(const std::vector<std::string>& rows)
    {
        writeTable("BLJBetCfg.json", tableOf("BJL_Bet", rows));
    }
    // Flattens each mode to name:roomType:minBet, so that content and order are compared in one
    // step; room type 3 with a minimum of 200 reads House_3:3:200.
    static std::vector<std::string> modeNames(ConfigManager* manager)
    {
        std::vector<std::string> names;
        for (const BaccaratModeCfg& mode : manager->getBaccaratModeCfg())
            names.push_back(
                mode.name + ":" + std::to_string(mode.roomType) + ":" + std::to_string(mode.minBet));
        return names;
    }
};

TEST_F(BaccaratTablesTest, LimitsAreReadAtStartByRoomTypeInFileOrder)
{
    // The last two rows are dropped, one for its missing BetMax and the other because its RoomType
    // is a string. If either were kept, room type 1 would have three rows or a third key would
    // appear.
    writeLimits({ limit(3, 1, 200, "banker"), limit(1, 2, 10), limit(1, 1, 10), limit(3, 2, 200, "player"),
        R"({"BetDetail": "no max", "BetMin": 1, "BetType": 1, "RoomName": "R", "RoomType": 1})",
        R"({"BetDetail": "D", "BetMax": 1, "BetMin": 1, "BetType": 1, "RoomName": "R", "RoomType": "2"})" });
    ConfigManager* manager = config();
    std::map<int, std::vector<BJLBetCfg>>& limits = manager->getBJLBetLimitCfg();
    ASSERT_EQ(limits.size(), 2u);
    // Indexing this map creates a missing key, so the number of keys is checked before any lookup.
    ASSERT_EQ(limits[3].size(), 2u);
    const BJLBetCfg& banker = limits[3][0];
    EXPECT_EQ(banker.BetDetail, "banker");
    EXPECT_EQ(banker.BetMax, 20000);
    EXPECT_EQ(banker.BetMin, 200);
    EXPECT_EQ(banker.BetType, 1);
    EXPECT_EQ(banker.RoomName, "R3");
    EXPECT_EQ(banker.RoomType, 3);
    EXPECT_EQ(limits[3][1].BetDetail, "player");
    ASSERT_EQ(limits[1].size(), 2u);
    EXPECT_EQ(limits[1][0].BetType, 2);
    EXPECT_TRUE(manager->getBaccaratModeCfg().empty()) << "modes wait for the reload";
}

TEST_F(BaccaratTablesTest, ModesComeFromBetTypeOneOfEachRoomType)
{
    // Room types 1 and 3 give modes, in ascending order whatever the file order, and type 3 gives
    // one for each of its two rows with BetType 1. Types 0 and -2 stay in the map but give none.
    writeLimits({ limit(3, 1, 200), limit(1, 2, 10), limit(1, 1, 10), limit(3, 1, 300), limit(0, 1, 5),
        limit(-2, 1, 5) });
    ConfigManager* manager = config();
    manager->parseBaccaratModeCfg();
    EXPECT_EQ(
        modeNames(manager), (std::vector<std::string> { "House_1:1:10", "House_3:3:200", "House_3:3:300" }));
    std::map<int, std::vector<BJLBetCfg>>& limits = manager->getBJLBetLimitCfg();
    ASSERT_EQ(limits.count(2), 1u) << "the gap between 1 and 3 gets an empty list";
    EXPECT_TRUE(limits[2].empty());
    // The keys are -2, 0, 1, 3 and the added 2.
    EXPECT_EQ(limits.size(), 5u);

    // The next derivation starts again from an empty list.
    manager->parseBaccaratModeCfg();
    // Three again; appending to the old list would give six.
    EXPECT_EQ(manager->getBaccaratModeCfg().size(), 3u);
}

TEST_F(BaccaratTablesTest, AHugeRoomTypeStillGivesItsModeWithoutFillingEveryGap)
{
    // Filling every number up to INT_MAX would take billions of entries, so the filling has to
    // stop early while the far room type still gets its mode.
    writeLimits({ limit(1, 1, 10), limit(INT_MAX, 1, 50) });
    ConfigManager* manager = config();
    kit.console().clear();
    manager->parseBaccaratModeCfg();
    EXPECT_EQ(
        modeNames(manager), (std::vector<std::string> { "House_1:1:10", "House_2147483647:2147483647:50" }));
    EXPECT_EQ(kit.console().count("parseBaccaratModeCfg: room type 2147483647"), 1u);
    // Keys 1 to 1000 plus INT_MAX make 1001, within the bound.
    EXPECT_LE(manager->getBJLBetLimitCfg().size(), 1002u);
    EXPECT_EQ(manager->getBJLBetLimitCfg().count(1000), 1u);
}

TEST_F(BaccaratTablesTest, WithoutAnArrayTheLimitsStayAndTheModesAreDerivedAgain)
{
    writeLimits({ limit(2, 1, 20) });
    ConfigManager* manager = config();
    manager->parseBaccaratModeCfg();
    // The key exists but holds an object, so nothing is replaced and the same mode is derived from
    // the rows already held.
    writeTable("BLJBetCfg.json", "{\"BJL_Bet\": {}}");
    manager->parseBJLBetCfg();
    manager->parseBaccaratModeCfg();
    EXPECT_EQ(modeNames(manager), (std::vector<std::string> { "House_2:2:20" }));

    writeLimits({});
    manager->parseBJLBetCfg();
    manager->parseBaccaratModeCfg();
    EXPECT_TRUE(manager->getBJLBetLimitCfg().empty()) << "a found array replaces the map";
    EXPECT_TRUE(manager->getBaccaratModeCfg().empty());
}

} // namespace
