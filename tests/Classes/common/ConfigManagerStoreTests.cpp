#include "TablesFixture.h"

#include <map>

namespace {

std::string product(const std::string& type, const std::string& id, const std::string& num,
    const std::string& price, const std::string& platform)
{
    return "{\"GoodsType\": \"" + type + "\", \"ID\": \"" + id + "\", \"Name\": \"n" + id
        + "\", \"Icon\": \"i" + id + ".png\", \"Num\": \"" + num + "\", \"Price\": \"" + price
        + "\", \"Des\": \"d" + id + "\", \"Platform\": \"" + platform + "\"}";
}

// A VIP row whose level member has the given name; overrides replace members' JSON.
std::string vipRow(int id, int level, const std::string& levelName = "VIP等级",
    const std::map<std::string, std::string>& overrides = {})
{
    std::map<std::string, std::string> members = {
        { "ID", std::to_string(id) },
        { "NAME", "\"vip" + std::to_string(id) + "\"" },
        { "CREATE_CLUB_CNT", "1" },
        { "JOIN_CLUB_CNT", "2" },
        { "CREATE_MATCH_CNT", "3" },
        { "CREATE_VIP_MATCH", "2" },
        { "READ_DETAIL", "0" },
        { "GIVE_CHIPS", "100" },
        { "PRICE", "300" },
        { "DAYS", "30" },
        { levelName, std::to_string(level) },
        { "好友上限", "200" },
        { "收藏牌局数", "50" },
    };
    for (const auto& o : overrides)
        members[o.first] = o.second;
    std::string row = "{";
    for (const auto& m : members)
        row += (row.size() > 1 ? ", \"" : "\"") + m.first + "\": " + m.second;
    return row + "}";
}

std::string gift(int id, const std::string& name, int moneyType = 1)
{
    return "{\"ID\": " + std::to_string(id) + ", \"GIFT_TYPE\": 1, \"NAME\": \"" + name
        + "\", \"MONEY_TYPE\": " + std::to_string(moneyType)
        + ", \"MONEY_COUNT\": 2, \"DIAMOND\": 3, \"ICON\": \"g.png\", \"ANIMATE\": \"g_anim\""
        + ", \"DESCRIPTION\": \"GIFT_DES\"}";
}

class StoreTest : public TablesTest {
protected:
    void SetUp() override
    {
        TablesTest::SetUp();
        writeTexts({ { "VIP_level", "VIP等级", "VIP等級", "VIP level" },
            { "friend_upbound", "好友上限", "好友上限", "Friend limit" },
            { "collect_game_count", "收藏牌局数", "收藏牌局數", "Saved hands" },
            { "GIFT_ROSE", "玫瑰", "玫瑰", "Rose" }, { "GIFT_BEER", "啤酒", "啤酒", "Beer" } });
    }
    static std::vector<int> idsOf(const std::vector<ProductCfg>& products)
    {
        std::vector<int> ids;
        for (const ProductCfg& p : products)
            ids.push_back(p.productId);
        return ids;
    }
};

TEST_F(StoreTest, ProductsOfThisPlatformSplitIntoDiamondsAndChips)
{
    ConfigManager* manager = config();
    writeTable("StoreCfg.json",
        tableOf("AppleProduct",
            {
                product("1", "11", "60", "6.50", "2"),
                product("2", "21", "1000abc", "10", "2"),
                product("1", "12", "300", "30", "1"), // another platform's store
                product("3", "31", "5000", "x", "2"), // any type but 1 is chips
                product("1", "13", "980", "98", "2 "), // "2 " is not "2"
                product("1x", "14", "", "1e2", "2"),
                R"({"GoodsType": 1, "ID": "15", "Name": "n", "Icon": "i", "Num": "1", "Price": "1", "Des": "d", "Platform": "2"})",
                R"({"GoodsType": "1", "ID": "16", "Name": "n", "Icon": "i", "Num": "1", "Price": "1", "Des": "d"})",
                R"({"GoodsType": "1", "ID": "17", "Name": "n", "Icon": "i", "Num": "1", "Price": 1, "Des": "d", "Platform": "2"})",
            }));
    manager->parseStoreCfg();

    EXPECT_EQ(idsOf(manager->getDiamondStoreCfg()), (std::vector<int> { 11, 14 }));
    EXPECT_EQ(idsOf(manager->getChipsStoreCfg()), (std::vector<int> { 21, 31 }));
    const ProductCfg& first = manager->getDiamondStoreCfg()[0];
    EXPECT_EQ(first.goodsType, 1);
    EXPECT_EQ(first.name, "n11");
    EXPECT_EQ(first.icon, "i11.png");
    EXPECT_EQ(first.amount, 60);
    EXPECT_FLOAT_EQ(first.price, 6.5f);
    EXPECT_EQ(first.description, "d11");
    EXPECT_EQ(manager->getChipsStoreCfg()[0].amount, 1000) << "the digits before the letters";
    EXPECT_EQ(manager->getChipsStoreCfg()[1].goodsType, 3);
    EXPECT_FLOAT_EQ(manager->getChipsStoreCfg()[1].price, 0.0f) << "no number in the text";
    EXPECT_EQ(manager->getDiamondStoreCfg()[1].amount, 0);
    EXPECT_FLOAT_EQ(manager->getDiamondStoreCfg()[1].price, 100.0f);

    writeTable("StoreCfg.json", tableOf("AppleProduct", { product("2", "22", "1", "1", "2") }));
    manager->parseStoreCfg();
    EXPECT_TRUE(manager->getDiamondStoreCfg().empty()) << "a found array replaces both lists";
    EXPECT_EQ(idsOf(manager->getChipsStoreCfg()), (std::vector<int> { 22 }));
}

TEST_F(StoreTest, VipLevelsTakeTheirNamedMembersFromTheTextTable)
{
    ConfigManager* manager = config();
    writeTable("VipCfg.json",
        tableOf("VIP",
            {
                vipRow(1, 0),
                vipRow(2, 1, "VIP等级", { { "READ_DETAIL", "1" }, { "CREATE_VIP_MATCH", "0" } }),
                vipRow(
                    3, 2, "VIP level", { { "Friend limit", "7" }, { "Saved hands", "8" } }), // English names
                vipRow(4, 3, "VIP等级", { { "PRICE", "\"300\"" } }),
                vipRow(5, 4, "VIP等级", { { "CREATE_VIP_MATCH", "true" } }),
                R"({"ID": 6, "NAME": "short", "VIP等级": 5})",
            }));
    manager->parseVipCfg();

    const std::vector<VipCfg>& levels = manager->getVipCfg();
    ASSERT_EQ(levels.size(), 2u);
    const VipCfg& first = levels[0];
    EXPECT_EQ(first.vipId, 1);
    EXPECT_EQ(first.name, "vip1");
    EXPECT_EQ(first.createClubCount, 1);
    EXPECT_EQ(first.joinClubCount, 2);
    EXPECT_EQ(first.createMatchCount, 3);
    EXPECT_TRUE(first.createVipMatch) << "2 grants the right";
    EXPECT_FALSE(first.readDetail);
    EXPECT_EQ(first.giveChips, 100);
    EXPECT_EQ(first.price, 300);
    EXPECT_EQ(first.days, 30);
    EXPECT_EQ(first.vipLevel, 0);
    EXPECT_EQ(first.friendUpbound, 200);
    EXPECT_EQ(first.collectGameCount, 50);
    EXPECT_TRUE(levels[1].readDetail);
    EXPECT_FALSE(levels[1].createVipMatch);

    // Read again in English, the Chinese member names no longer match.
    TextTable::getInstance()->setLanguage(LANGUAGE_ENGLISH);
    manager->parseVipCfg();
    ASSERT_EQ(manager->getVipCfg().size(), 1u) << "only the row named in English";
    EXPECT_EQ(manager->getVipCfg()[0].vipId, 3);
    EXPECT_EQ(manager->getVipCfg()[0].friendUpbound, 7);
    EXPECT_EQ(manager->getVipCfg()[0].collectGameCount, 8);
}

TEST_F(StoreTest, TheCurrentVipLevelIsLookedUpNotIndexed)
{
    ConfigManager* manager = config();
    writeTable("VipCfg.json", tableOf("VIP", { vipRow(10, 0), vipRow(11, 2), vipRow(12, 2) }));
    manager->parseVipCfg();

    struct Case {
        int grade;
        int id;
        std::string name;
    };
    const Case cases[] = {
        { 0, 10, "vip10" },
        { 2, 11, "vip11" },
        { 1, 0, "" },
        { -1, 0, "" },
        { 2000000000, 0, "" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.grade);
        UserData::getInstance()->SetVipLevel(c.grade);
        const VipCfg current = manager->getCurrentVIPCfg();
        EXPECT_EQ(current.vipId, c.id);
        EXPECT_EQ(current.name, c.name);
        if (c.name.empty()) {
            EXPECT_EQ(current.createClubCount, 0) << "an unknown grade grants nothing";
            EXPECT_FALSE(current.createVipMatch);
        }
    }
}

TEST_F(StoreTest, GiftsAreNamedInTheCurrentLanguage)
{
    ConfigManager* manager = config();
    writeTable("GiftCfg.json",
        tableOf("GIFT",
            {
                gift(1, "GIFT_ROSE", 1),
                gift(2, "GIFT_BEER", 2),
                gift(1, "GIFT_BEER"),
                gift(3, "GIFT_UNKNOWN"),
                R"({"ID": 4, "GIFT_TYPE": 1, "NAME": "GIFT_ROSE", "MONEY_TYPE": 1, "MONEY_COUNT": 1, "DIAMOND": 1, "ICON": "g", "ANIMATE": "a"})",
                R"({"ID": 5, "GIFT_TYPE": 1, "NAME": "GIFT_ROSE", "MONEY_TYPE": "1", "MONEY_COUNT": 1, "DIAMOND": 1, "ICON": "g", "ANIMATE": "a", "DESCRIPTION": "d"})",
                "[]",
            }));
    manager->parseGiftCfg();

    const std::vector<GiftCfg>& gifts = manager->getGiftCfg();
    ASSERT_EQ(gifts.size(), 4u) << "both rows of id 1 are in the list";
    EXPECT_EQ(gifts[0].name, "玫瑰");
    EXPECT_EQ(gifts[0].GIFT_TYPE, 1);
    EXPECT_EQ(gifts[0].MONEY_TYPE, 1);
    EXPECT_EQ(gifts[0].MONEY_COUNT, 2);
    EXPECT_EQ(gifts[0].DIAMOND, 3);
    EXPECT_EQ(gifts[0].ICON, "g.png");
    EXPECT_EQ(gifts[0].ANIMATE, "g_anim");
    EXPECT_EQ(gifts[0].DESCRIPTION, "GIFT_DES");
    EXPECT_EQ(gifts[1].MONEY_TYPE, 2);
    EXPECT_EQ(gifts[3].name, "@GIFT_UNKNOWN@");
    const std::map<int, GiftCfg>& byId = manager->getGiftCfgMap();
    ASSERT_EQ(byId.size(), 3u);
    EXPECT_EQ(byId.at(1).name, "啤酒") << "the later row of an id holds the map";

    // The language switch reads the gifts again, in the new language.
    manager->setLanguage(LANGUAGE_ENGLISH);
    ASSERT_EQ(manager->getGiftCfg().size(), 4u);
    EXPECT_EQ(manager->getGiftCfg()[0].name, "Rose");
    EXPECT_EQ(manager->getGiftCfgMap().at(2).name, "Beer");
}

TEST_F(StoreTest, GiftsAreReadByTheirPlainNameAndReplacedWhenFound)
{
    ConfigManager* manager = config();
    // Only the search path "res/brivoui/gift" finds this one: a plain-name read.
    writeResource(
        "res/brivoui/gift/GiftCfg.json", tableOf("GIFT", { gift(1, "GIFT_ROSE"), gift(2, "GIFT_BEER") }));
    manager->parseGiftCfg();
    EXPECT_EQ(manager->getGiftCfg().size(), 2u);
    writeResource("res/brivoui/gift/GiftCfg.json", tableOf("GIFT", { gift(9, "GIFT_ROSE") }));
    manager->parseGiftCfg();
    ASSERT_EQ(manager->getGiftCfg().size(), 1u);
    EXPECT_EQ(manager->getGiftCfgMap().count(1), 0u);
    EXPECT_EQ(manager->getGiftCfgMap().count(9), 1u);
}

} // namespace
