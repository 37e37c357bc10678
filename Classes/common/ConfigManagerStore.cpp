// What a player can buy and give: the store's products ("StoreCfg.json"), the VIP levels
// ("VipCfg.json") and the table's gifts ("GiftCfg.json").
#include "common/ConfigJson.h"
#include "common/ConfigManager.h"
#include "common/TextTable.h"
#include "common/UserData.h"

namespace {

// The store rows this client offers; the others belong to another platform's store.
const char* const kStorePlatform = "2";
// Rows with this goods type go to the diamond list; every other type counts as chips.
constexpr int kDiamondGoodsType = 1;

// A row holding all eight members as strings, numbers converted from their text.
bool readProduct(const rapidjson::Value& row, ProductCfg& product, std::string& platform)
{
    // These four are text in the file and numbers in the record, so they pass through locals and
    // are converted only once all members have been read. The platform goes back separately, for
    // the caller to filter on.
    std::string goodsType, id, num, price;
    if (!configjson::getString(row, "GoodsType", goodsType) || !configjson::getString(row, "ID", id)
        || !configjson::getString(row, "Name", product.name)
        || !configjson::getString(row, "Icon", product.icon) || !configjson::getString(row, "Num", num)
        || !configjson::getString(row, "Price", price)
        || !configjson::getString(row, "Des", product.description)
        || !configjson::getString(row, "Platform", platform))
        return false;
    product.goodsType = configjson::leadingInt(goodsType);
    product.productId = configjson::leadingInt(id);
    product.amount = configjson::leadingInt(num);
    product.price = configjson::leadingFloat(price);
    return true;
}

// Reads an integer member as a yes or no: 0 is false, any other value, negative ones included, is
// true. When the member cannot be read, out keeps its value and the caller refuses the row.
bool getFlag(const rapidjson::Value& row, const char* member, bool& out)
{
    int value = 0;
    if (!configjson::getInt(row, member, value))
        return false;
    out = value != 0;
    return true;
}

// The ten fixed members, then the three whose names are texts of the current column.
bool readVipLevel(const rapidjson::Value& row, VipCfg& vip)
{
    if (!configjson::getInt(row, "ID", vip.vipId) || !configjson::getString(row, "NAME", vip.name)
        || !configjson::getInt(row, "CREATE_CLUB_CNT", vip.createClubCount)
        || !configjson::getInt(row, "JOIN_CLUB_CNT", vip.joinClubCount)
        || !configjson::getInt(row, "CREATE_MATCH_CNT", vip.createMatchCount)
        || !getFlag(row, "CREATE_VIP_MATCH", vip.createVipMatch)
        || !getFlag(row, "READ_DETAIL", vip.readDetail)
        || !configjson::getInt(row, "GIVE_CHIPS", vip.giveChips)
        || !configjson::getInt(row, "PRICE", vip.price) || !configjson::getInt(row, "DAYS", vip.days))
        return false;
    // The member names themselves come from the text table, so the table must already hold the
    // column that matches the file. If one of the three texts names no member of a row, that level
    // is refused; if this holds for every row, the VIP list ends up empty.
    TextTable* texts = TextTable::getInstance();
    return configjson::getInt(row, texts->getTextByID("VIP_level").c_str(), vip.vipLevel)
        && configjson::getInt(row, texts->getTextByID("friend_upbound").c_str(), vip.friendUpbound)
        && configjson::getInt(row, texts->getTextByID("collect_game_count").c_str(), vip.collectGameCount);
}

// A row lacking a member, or holding one of another type, is no gift at all: half a gift
// would show at the table with a wrong price.
bool readGift(const rapidjson::Value& row, GiftCfg& gift)
{
    std::string nameId;
    if (!configjson::getInt(row, "ID", gift.ID) || !configjson::getInt(row, "GIFT_TYPE", gift.GIFT_TYPE)
        || !configjson::getString(row, "NAME", nameId)
        || !configjson::getInt(row, "MONEY_TYPE", gift.MONEY_TYPE)
        || !configjson::getInt(row, "MONEY_COUNT", gift.MONEY_COUNT)
        || !configjson::getInt(row, "DIAMOND", gift.DIAMOND) || !configjson::getString(row, "ICON", gift.ICON)
        || !configjson::getString(row, "ANIMATE", gift.ANIMATE)
        || !configjson::getString(row, "DESCRIPTION", gift.DESCRIPTION))
        return false;
    // NAME holds a text id, not the name to show. The translation is stored in the gift, so it
    // stays in the language of this read until the gifts are parsed again.
    gift.name = TextTable::getInstance()->getTextByID(nameId);
    return true;
}

} // namespace

void ConfigManager::parseStoreCfg()
{
    rapidjson::Document doc;
    const rapidjson::Value* rows
        = configjson::loadTable(getConfigSavePath("StoreCfg.json"), "AppleProduct", doc);
    if (!rows)
        return;
    // Both lists come from the same rows and are emptied together, after the load has succeeded; a
    // failed load leaves the earlier products on offer.
    m_diamondProducts.clear();
    m_chipsProducts.clear();
    for (const rapidjson::Value& row : rows->GetArray()) {
        ProductCfg product;
        std::string platform;
        // The platform is compared as text, so only exactly "2" passes; "02" would be left out.
        if (!readProduct(row, product, platform) || platform != kStorePlatform)
            continue;
        // A row for platform "2" whose goods type converts to 1 becomes a diamond product, and one
        // that converts to 3 a chips product. Each list keeps the file's order.
        if (product.goodsType == kDiamondGoodsType)
            m_diamondProducts.push_back(std::move(product));
        else
            m_chipsProducts.push_back(std::move(product));
    }
}

void ConfigManager::parseVipCfg()
{
    rapidjson::Document doc;
    const rapidjson::Value* rows = configjson::loadTable(getConfigSavePath("VipCfg.json"), "VIP", doc);
    if (!rows)
        return;
    m_vipLevels.clear();
    for (const rapidjson::Value& row : rows->GetArray()) {
        VipCfg vip;
        if (readVipLevel(row, vip))
            m_vipLevels.push_back(std::move(vip));
    }
}

// Matches the player's grade against vipLevel, not vipId, and takes the first such level in file
// order. The result is a copy, so it stays usable after parseVipCfg rebuilds the list.
VipCfg ConfigManager::getCurrentVIPCfg() const
{
    const int grade = UserData::getInstance()->GetVipLevel();
    for (const VipCfg& vip : m_vipLevels) {
        if (vip.vipLevel == grade)
            return vip;
    }
    return VipCfg();
}

void ConfigManager::parseGiftCfg()
{
    rapidjson::Document doc;
    const rapidjson::Value* rows = configjson::loadTable("GiftCfg.json", "GIFT", doc);
    if (!rows)
        return;
    // The map and the list are two views of the same gifts, so they are emptied and filled
    // together.
    m_giftsById.clear();
    m_gifts.clear();
    for (const rapidjson::Value& row : rows->GetArray()) {
        GiftCfg gift;
        if (!readGift(row, gift))
            continue;
        // The map takes its copy first, because the next line moves the strings out of gift. An ID
        // listed twice appears twice in the list, while the map keeps the later row.
        m_giftsById[gift.ID] = gift;
        m_gifts.push_back(std::move(gift));
    }
}
