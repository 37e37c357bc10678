// Creating tables and clubs: the table presets ("MatchCfg.json"), the club levels
// ("clubshop.json"), the cities by area ("city.json") and the bill merge costs
// ("MergeCost.json").
#include "common/ConfigJson.h"
#include "common/ConfigManager.h"

#include <algorithm>

void ConfigManager::parseMatchCfg()
{
    rapidjson::Document doc;
    // The array that rows points to lives inside doc, so doc has to stay in scope for as long as
    // the rows are read.
    const rapidjson::Value* rows = configjson::loadTable(getConfigSavePath("MatchCfg.json"), "MatchCfg", doc);
    if (!rows)
        return;
    // Rows merge into the presets already held: with 1, 2 and 3 loaded, a file listing only 2
    // renews 2 and leaves 1 and 3 as they were.
    for (const rapidjson::Value& row : rows->GetArray()) {
        // A new preset for each row, so values read before a failing member are dropped with it
        // and cannot reach the next row.
        MatchCfg preset;
        if (!configjson::getInt(row, "ID", preset.ID)
            || !configjson::getInt(row, "SmallBlind", preset.SmallBlind)
            || !configjson::getInt(row, "Blind", preset.Blind)
            || !configjson::getInt(row, "Bring", preset.Bring)
            || !configjson::getFloat(row, "StartCostRate", preset.StartCostRate)
            || !configjson::getFloat(row, "BringCostRate", preset.BringCostRate))
            continue;
        m_matchPresets[preset.ID] = preset;
    }
}

void ConfigManager::parseClubShopCfgInfo()
{
    // Emptied first: the club levels go when their file goes.
    m_clubShopItems.clear();
    rapidjson::Document doc;
    const rapidjson::Value* rows
        = configjson::loadTable(getConfigSavePath("clubshop.json"), "clubpurchase", doc);
    if (!rows)
        return;
    // The levels keep the file's order, and a level listed twice stays in the list twice, since
    // nothing here is keyed by level.
    for (const rapidjson::Value& row : rows->GetArray()) {
        ClubShopItem item;
        if (!configjson::getInt(row, "diamondcost", item.diamondcost)
            || !configjson::getInt(row, "level", item.level)
            || !configjson::getInt(row, "managerlimit", item.managerlimit)
            || !configjson::getInt(row, "memberlimit", item.memberlimit)
            || !configjson::getInt(row, "validDate", item.validDate))
            continue;
        m_clubShopItems.push_back(item);
    }
}

// Groups the cities by areaid; the map gives getAreaList its ascending order, while the cities
// within an area keep the file's order. A list obtained from getCityListByAreaId is a reference
// into this map, so it must not be held across a reload.
void ConfigManager::parseCityCfg()
{
    m_cities.clear();
    rapidjson::Document doc;
    const rapidjson::Value* rows = configjson::loadTable(getConfigSavePath("city.json"), "city", doc);
    if (!rows)
        return;
    for (const rapidjson::Value& row : rows->GetArray()) {
        CityInfo city;
        if (!configjson::getInt(row, "areaid", city.areaid)
            || !configjson::getString(row, "areakey", city.areakey)
            || !configjson::getInt(row, "cityid", city.cityid)
            || !configjson::getString(row, "citykey", city.citykey))
            continue;
        // The key is still intact here: std::move is only a cast, and the city's contents leave it
        // inside push_back, after the area's list has been looked up or created.
        m_cities[city.areaid].push_back(std::move(city));
    }
}

std::vector<int> ConfigManager::getAreaList() const
{
    std::vector<int> areas;
    areas.reserve(m_cities.size());
    for (const auto& entry : m_cities)
        areas.push_back(entry.first);
    return areas;
}

const std::vector<CityInfo>& ConfigManager::getCityListByAreaId(int areaId) const
{
    // Static, because the method returns a reference and the empty list must outlive the call.
    // Using find instead of operator[] keeps an unknown area from being added to the map.
    static const std::vector<CityInfo> none;
    std::map<int, std::vector<CityInfo>>::const_iterator it = m_cities.find(areaId);
    return it == m_cities.end() ? none : it->second;
}

const CityInfo* ConfigManager::getCityInfoById(int cityId) const
{
    // The first match within an area, and of the areas the last that has one.
    const CityInfo* found = nullptr;
    // The loop runs on after a match: a city id listed under areas 1 and 3 gives the entry of area
    // 3.
    for (const auto& entry : m_cities) {
        std::vector<CityInfo>::const_iterator it = std::find_if(entry.second.begin(), entry.second.end(),
            [cityId](const CityInfo& city) { return city.cityid == cityId; });
        if (it != entry.second.end())
            found = &*it;
    }
    return found;
}

void ConfigManager::parseMergeCostCfg()
{
    rapidjson::Document doc;
    // The returned pointer is ignored on purpose: the test below looks at doc itself, to tell an
    // absent "MergeCost" member, which leaves the bounds alone, from one that is present but no
    // array, which resets them.
    configjson::loadTable(getConfigSavePath("MergeCost.json"), "MergeCost", doc);
    if (doc.HasParseError() || !doc.IsObject() || !doc.HasMember("MergeCost"))
        return;
    // Present, array or not, the bounds start again; the costs themselves stay.
    m_minMergeMatchNumber = INT_MAX;
    m_maxMergeMatchNumber = 0;
    const rapidjson::Value* rows = configjson::rootArray(doc, "MergeCost");
    if (!rows)
        return;
    for (const rapidjson::Value& row : rows->GetArray()) {
        MergeCost merge;
        if (!configjson::getInt(row, "MatchNumber", merge.matchNumber)
            || !configjson::getInt(row, "Cost", merge.cost))
            continue;
        m_mergeCosts[merge.matchNumber] = merge;
        // Rows for 2, 5 and 3 end with bounds 2 and 5. The bounds cover this load only, so a cost
        // kept from an earlier load can lie outside them and is still found by
        // getMergeCostByMatchNumber.
        m_minMergeMatchNumber = std::min(m_minMergeMatchNumber, merge.matchNumber);
        m_maxMergeMatchNumber = std::max(m_maxMergeMatchNumber, merge.matchNumber);
    }
}

int ConfigManager::getMergeCostByMatchNumber(int matchNumber) const
{
    std::map<int, MergeCost>::const_iterator it = m_mergeCosts.find(matchNumber);
    return it == m_mergeCosts.end() ? -1 : it->second.cost;
}
