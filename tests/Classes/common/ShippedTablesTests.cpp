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
    ASSERT_EQ(manager->getVipCfg().size(), 3u) << "the member names match the Chinese texts";
    EXPECT_EQ(manager->getVipCfg()[2].vipLevel, 2);
    EXPECT_EQ(manager->getVipCfg()[2].friendUpbound, 500);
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
