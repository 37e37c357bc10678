#include "TablesFixture.h"

#include <climits>

namespace {

std::string preset(int id, int bring, const std::string& startRate = "0.05")
{
    return "{\"ID\": " + std::to_string(id) + ", \"SmallBlind\": 1, \"Blind\": 2, \"Bring\": "
        + std::to_string(bring) + ", \"StartCostRate\": " + startRate + ", \"BringCostRate\": 0.1}";
}

std::string clubItem(int level, const std::string& validDate = "30")
{
    return "{\"level\": " + std::to_string(level) + ", \"diamondcost\": " + std::to_string(level * 100)
        + ", \"memberlimit\": 50, \"managerlimit\": 2, \"validDate\": " + validDate + "}";
}

std::string city(int area, int id, const std::string& key = "CITY")
{
    return "{\"areaid\": " + std::to_string(area) + ", \"areakey\": \"AREA_" + std::to_string(area)
        + "\", \"cityid\": " + std::to_string(id) + ", \"citykey\": \"" + key + "\"}";
}

std::string merge(int matches, int cost)
{
    return "{\"MatchNumber\": " + std::to_string(matches) + ", \"Cost\": " + std::to_string(cost) + "}";
}

using MatchAndClubTest = TablesTest;

TEST_F(MatchAndClubTest, PresetsAreKeyedByIdAndOutliveTheirFile)
{
    ConfigManager* manager = config();
    writeTable("MatchCfg.json",
        tableOf("MatchCfg",
            {
                preset(3, 300),
                preset(1, 100, "0"),
                preset(3, 333),
                preset(2, 200, "\"0.05\""),
                R"({"ID": 4, "SmallBlind": 1, "Blind": 2, "StartCostRate": 0.1, "BringCostRate": 0.1})",
                R"({"ID": 5, "SmallBlind": 1, "Blind": 2, "Bring": 1e3, "StartCostRate": 0.1, "BringCostRate": 0.1})",
                preset(6, 600, "1e300"),
            }));
    manager->parseMatchCfg();
    std::map<int, MatchCfg>& presets = manager->getMatchCfg();
    std::vector<int> ids;
    for (const auto& entry : presets)
        ids.push_back(entry.first);
    EXPECT_EQ(ids, (std::vector<int> { 1, 3, 6 }));
    EXPECT_EQ(presets[3].Bring, 333);
    EXPECT_EQ(presets[3].SmallBlind, 1);
    EXPECT_EQ(presets[3].Blind, 2);
    EXPECT_FLOAT_EQ(presets[3].StartCostRate, 0.05f);
    EXPECT_FLOAT_EQ(presets[3].BringCostRate, 0.1f);
    EXPECT_FLOAT_EQ(presets[1].StartCostRate, 0.0f) << "an integral rate is still a number";
    EXPECT_GT(presets[6].StartCostRate, 1e38f) << "out of the float range: clamped, not undefined";

    removeTable("MatchCfg.json");
    manager->parseMatchCfg();
    EXPECT_EQ(manager->getMatchCfg().size(), 3u) << "a vanished file leaves the last presets";
    writeTable("MatchCfg.json", tableOf("MatchCfg", { preset(9, 900) }));
    manager->parseMatchCfg();
    EXPECT_EQ(manager->getMatchCfg().size(), 4u);
}

TEST_F(MatchAndClubTest, ClubLevelsGoWhenTheirFileGoes)
{
    ConfigManager* manager = config();
    writeTable("clubshop.json",
        tableOf("clubpurchase",
            { clubItem(2), clubItem(1), clubItem(3, "\"30\""),
                R"({"level": 4, "diamondcost": 1, "memberlimit": 1, "managerlimit": 1})" }));
    manager->parseClubShopCfgInfo();
    const std::vector<ClubShopItem>& items = manager->getClubShopItemCfg();
    ASSERT_EQ(items.size(), 2u);
    EXPECT_EQ(items[0].level, 2);
    EXPECT_EQ(items[0].diamondcost, 200);
    EXPECT_EQ(items[0].memberlimit, 50);
    EXPECT_EQ(items[0].managerlimit, 2);
    EXPECT_EQ(items[0].validDate, 30);
    EXPECT_EQ(items[1].level, 1);

    removeTable("clubshop.json");
    manager->parseClubShopCfgInfo();
    EXPECT_TRUE(manager->getClubShopItemCfg().empty());
    writeTable("clubshop.json", tableOf("clubpurchase", { clubItem(1) }));
    manager->parseClubShopCfgInfo();
    writeTable("clubshop.json", "{\"clubpurchase\": [");
    manager->parseClubShopCfgInfo();
    EXPECT_TRUE(manager->getClubShopItemCfg().empty()) << "an unparseable file leaves none either";
}

TEST_F(MatchAndClubTest, CitiesAreGroupedByAreaInAscendingOrder)
{
    ConfigManager* manager = config();
    writeTable("city.json",
        tableOf("city",
            {
                city(5, 52),
                city(3, 31),
                city(5, 7),
                city(3, 7),
                city(4, 41, "CITY_X"),
                R"({"areaid": 9, "areakey": "AREA_9", "cityid": 91})", // no citykey
                R"({"areaid": "8", "areakey": "AREA_8", "cityid": 81, "citykey": "C"})",
                city(5, 7, "SECOND_IN_FIVE"),
            }));
    manager->parseCityCfg();

    EXPECT_EQ(manager->getAreaList(), (std::vector<int> { 3, 4, 5 }));
    const std::vector<CityInfo>& five = manager->getCityListByAreaId(5);
    ASSERT_EQ(five.size(), 3u);
    EXPECT_EQ(five[0].cityid, 52);
    EXPECT_EQ(five[1].cityid, 7);
    EXPECT_EQ(five[0].areakey, "AREA_5");
    EXPECT_EQ(manager->getCityListByAreaId(4)[0].citykey, "CITY_X");
    EXPECT_TRUE(manager->getCityListByAreaId(9).empty()) << "an area without a whole row is not there";
    EXPECT_TRUE(manager->getCityListByAreaId(-1).empty());

    const CityInfo* seven = manager->getCityInfoById(7);
    ASSERT_NE(seven, nullptr);
    EXPECT_EQ(seven->areaid, 5) << "the area searched last wins";
    EXPECT_EQ(seven->citykey, "CITY") << "and within it the first match";
    ASSERT_NE(manager->getCityInfoById(31), nullptr);
    EXPECT_EQ(manager->getCityInfoById(31)->areaid, 3);
    EXPECT_EQ(manager->getCityInfoById(91), nullptr);
    EXPECT_EQ(manager->getCityInfoById(0), nullptr);

    writeTable("city.json", tableOf("city", { city(1, 11) }));
    manager->parseCityCfg();
    EXPECT_EQ(manager->getAreaList(), (std::vector<int> { 1 }));
    EXPECT_EQ(manager->getCityInfoById(7), nullptr);
}

TEST_F(MatchAndClubTest, MergeCostsKeepTheirBoundsOfTheLastRead)
{
    ConfigManager* manager = config();
    EXPECT_EQ(manager->getMergeCostByMatchNumber(2), -1);
    writeTable("MergeCost.json",
        tableOf("MergeCost",
            { merge(5, 20), merge(2, 10), merge(10, 35), merge(5, 25), R"({"MatchNumber": 20})",
                R"({"MatchNumber": "30", "Cost": 1})" }));
    manager->parseMergeCostCfg();
    EXPECT_EQ(manager->getMergeCostByMatchNumber(2), 10);
    EXPECT_EQ(manager->getMergeCostByMatchNumber(5), 25);
    EXPECT_EQ(manager->getMergeCostByMatchNumber(10), 35);
    EXPECT_EQ(manager->getMergeCostByMatchNumber(20), -1);
    EXPECT_EQ(manager->getMergeCostByMatchNumber(3), -1);
    EXPECT_EQ(manager->getMinMergeMatchNumber(), 2);
    EXPECT_EQ(manager->getMaxMergeMatchNumber(), 10);

    struct Case {
        const char* what;
        std::string text;
        int min;
        int max;
    };
    const Case cases[] = {
        { "empty array", "{\"MergeCost\": []}", INT_MAX, 0 },
        { "one row", tableOf("MergeCost", { merge(4, 15) }), 4, 4 },
        { "member not an array", "{\"MergeCost\": {}}", INT_MAX, 0 },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        writeTable("MergeCost.json", c.text);
        manager->parseMergeCostCfg();
        EXPECT_EQ(manager->getMinMergeMatchNumber(), c.min);
        EXPECT_EQ(manager->getMaxMergeMatchNumber(), c.max);
        EXPECT_EQ(manager->getMergeCostByMatchNumber(10), 35) << "costs are never dropped";
    }
    writeTable("MergeCost.json", tableOf("MergeCost", { merge(4, 15) }));
    manager->parseMergeCostCfg();
    writeTable("MergeCost.json", "{\"other\": []}");
    manager->parseMergeCostCfg();
    EXPECT_EQ(manager->getMinMergeMatchNumber(), 4) << "no member: the bounds stay";
}

} // namespace
