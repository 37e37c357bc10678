// The configuration files the application ships (Resources/res/config) read whole by
// their readers: a typo there would leave a page without its table.
#include "Scenes/GameBJL/BJLConfig.h"
#include "common/ConfigManager.h"
#include "common/TextTable.h"
#include "common/UserData.h"
#include "engine/platform/FileUtils.h"
#include "kit/TestKit.h"

#include <gtest/gtest.h>

namespace {

class ShippedTablesTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        engine::FileUtils::getInstance()->setDefaultResourceRootPath(QV_SHIPPED_RESOURCES);
        reset();
    }
    void TearDown() override { reset(); }
    static void reset()
    {
        ConfigManager::destroyInstance();
        TextTable::destroyInstance();
        UserData::destroyInstance();
        BJLConfig::destroyInstance();
    }

    engine::testkit::TestKit kit;
};

TEST_F(ShippedTablesTest, EveryShippedTableReadsWhole)
{
    // The launch step's order: the manager sets the search paths the text table needs.
    ConfigManager* manager = ConfigManager::getInstance();
    TextTable::getInstance();
    manager->parseMatchCfg();
    manager->parsePreSetChatMsg();
    manager->parseStoreCfg();
    manager->parseSelfEmoteCfg();
    manager->parseMagicEmoteCfg();
    manager->parseVipCfg();
    manager->parseGiftCfg();
    manager->parseClubShopCfgInfo();
    manager->parseCityCfg();
    manager->parseBaccaratModeCfg();
    manager->parseEmoteCfg();
    manager->parseMergeCostCfg();
    kit.console().clear();
    manager->parsMsgFormatCfg();
    EXPECT_EQ(kit.console().lines().size(), 2u);

    EXPECT_EQ(manager->getMatchCfg().size(), 5u);
    EXPECT_EQ(manager->getPreSetChatMsg().size(), 5u);
    EXPECT_EQ(manager->getDiamondStoreCfg().size(), 3u);
    EXPECT_EQ(manager->getChipsStoreCfg().size(), 2u);
    EXPECT_EQ(manager->getSelfEmoteCfg().size(), 4u);
    ASSERT_EQ(manager->getMagicEmoteCfg().size(), 3u);
    for (const MagicEmote& emote : manager->getMagicEmoteCfg())
        EXPECT_EQ(int(emote.parts.size()), emote.Num) << emote.ID;
    // Level 0 and the store's four cards: the list's position is the level.
    const std::vector<VipCfg>& vip = manager->getVipCfg();
    ASSERT_EQ(vip.size(), 5u) << "the member names match the Chinese texts";
    EXPECT_EQ(vip[2].friendUpbound, 500);
    for (size_t level = 0; level < vip.size(); ++level) {
        SCOPED_TRACE(level);
        EXPECT_EQ(vip[level].vipLevel, int(level));
        EXPECT_EQ(TextTable::getInstance()->getTextByID(vip[level].name).find('@'), std::string::npos);
        if (level == 0)
            continue;
        // Each card is sold, lasts, and grants at least what the one below it does.
        EXPECT_GT(vip[level].price, vip[level - 1].price);
        EXPECT_GT(vip[level].days, 0);
        EXPECT_GE(vip[level].createClubCount, vip[level - 1].createClubCount);
        EXPECT_GE(vip[level].joinClubCount, vip[level - 1].joinClubCount);
        EXPECT_GE(vip[level].createMatchCount, vip[level - 1].createMatchCount);
        EXPECT_GE(vip[level].friendUpbound, vip[level - 1].friendUpbound);
        EXPECT_GE(vip[level].collectGameCount, vip[level - 1].collectGameCount);
    }
    ASSERT_EQ(manager->getGiftCfg().size(), 4u);
    EXPECT_EQ(manager->getGiftCfg()[0].name, "玫瑰");
    EXPECT_EQ(manager->getClubShopItemCfg().size(), 4u);
    EXPECT_EQ(manager->getAreaList(), (std::vector<int> { 1, 2, 3 }));
    EXPECT_EQ(manager->getBaccaratModeCfg().size(), 3u);
    EXPECT_EQ(manager->getEmoteCfgList().size(), 2u);
    EXPECT_EQ(manager->getMinMergeMatchNumber(), 2);
    EXPECT_EQ(manager->getMaxMergeMatchNumber(), 20);

    // Every text id the tables name is in the text table.
    for (const auto& area : manager->getAreaList()) {
        for (const CityInfo& city : manager->getCityListByAreaId(area)) {
            EXPECT_EQ(TextTable::getInstance()->getTextByID(city.areakey).find('@'), std::string::npos);
            EXPECT_EQ(TextTable::getInstance()->getTextByID(city.citykey).find('@'), std::string::npos);
        }
    }
    for (const GiftCfg& gift : manager->getGiftCfg())
        EXPECT_EQ(gift.name.find('@'), std::string::npos) << gift.ID;
    EXPECT_FALSE(kit.console().contains("read json file"));
}

TEST_F(ShippedTablesTest, EveryBaccaratRoomModeLimitsTheSevenAreas)
{
    ConfigManager::getInstance();
    for (int mode = 1; mode <= 3; ++mode) {
        SCOPED_TRACE(mode);
        const std::map<int, BetLimit> limits = loadBetLimits(mode);
        for (int area = 1; area <= 7; ++area) {
            SCOPED_TRACE(area);
            auto found = limits.find(area);
            ASSERT_NE(found, limits.end());
            EXPECT_GT(found->second.min, 0);
            EXPECT_GE(found->second.max, found->second.min);
        }
    }
}

// The boxes the table's model raises on the game server's answers (a buy-in refused, the
// owner's decision, a table that has ended or is a club's own) say their texts, not their
// ids between at signs.
TEST_F(ShippedTablesTest, TheTableBoxesTextsAreRows)
{
    ConfigManager::getInstance();
    TextTable* texts = TextTable::getInstance();
    for (const char* id : { "GAME_BRING_ERROR_YET", "GAME_BRING_ERROR_NOSIT", "BRING_RESULT_YES",
             "BRING_RESULT_NO", "JOIN_ERR_GAMEOVER", "club_paiju_tishi" }) {
        SCOPED_TRACE(id);
        EXPECT_EQ(texts->getTextByID(id).find('@'), std::string::npos);
    }
}

TEST_F(ShippedTablesTest, TheBaccaratSettingsNameTheSounds)
{
    ConfigManager::getInstance();
    BJLConfig* settings = BJLConfig::getInstance();
    ASSERT_TRUE(settings->loadFromFile("BJLConfig.json"));
    for (const char* key : { "game_bgm", "send_card", "turn_card", "move_chip" }) {
        SCOPED_TRACE(key);
        EXPECT_NE(settings->getString(key, ""), "");
    }
}

} // namespace
