// The baccarat rooms: the bet limits of every bet type by room type ("BLJBetCfg.json")
// and the room modes derived from them.
#include "common/ConfigJson.h"
#include "common/ConfigManager.h"
#include "engine/base/Console.h"

#include <cstdio>

namespace {

// The bet type whose limits make the modes (its minimum is the mode's minimum bet).
constexpr int kModeBetType = 1;
// Room types between 1 and the largest one get an empty list of limits when the file has
// none for them, the way the betting controls expect; past this many a mistyped room type
// would fill memory, so higher gaps stay open (their modes are still derived).
constexpr int kLargestFilledRoomType = 1000;

bool readBetLimit(const rapidjson::Value& row, BJLBetCfg& limit)
{
    return configjson::getString(row, "BetDetail", limit.BetDetail)
        && configjson::getInt(row, "BetMax", limit.BetMax) && configjson::getInt(row, "BetMin", limit.BetMin)
        && configjson::getInt(row, "BetType", limit.BetType)
        && configjson::getString(row, "RoomName", limit.RoomName)
        && configjson::getInt(row, "RoomType", limit.RoomType);
}

} // namespace

void ConfigManager::parseBJLBetCfg()
{
    rapidjson::Document doc;
    const rapidjson::Value* rows = configjson::loadTable("BLJBetCfg.json", "BJL_Bet", doc);
    if (!rows)
        return;
    m_bjlBetLimits.clear();
    for (const rapidjson::Value& row : rows->GetArray()) {
        BJLBetCfg limit;
        // A row lacking a member would set limits nobody chose: it is left out.
        if (!readBetLimit(row, limit))
            continue;
        m_bjlBetLimits[limit.RoomType].push_back(std::move(limit));
    }
}

void ConfigManager::parseBaccaratModeCfg()
{
    m_baccaratModes.clear();
    if (m_bjlBetLimits.empty())
        return;
    const int largest = m_bjlBetLimits.rbegin()->first;
    if (largest > kLargestFilledRoomType)
        engine::log("parseBaccaratModeCfg: room type %d; empty lists filled up to %d only", largest,
            kLargestFilledRoomType);
    for (int roomType = 1; roomType <= largest && roomType <= kLargestFilledRoomType; ++roomType)
        m_bjlBetLimits[roomType];

    for (const auto& entry : m_bjlBetLimits) {
        if (entry.first < 1)
            continue;
        for (const BJLBetCfg& limit : entry.second) {
            if (limit.BetType != kModeBetType)
                continue;
            char name[32];
            std::snprintf(name, sizeof name, "House_%d", limit.RoomType);
            m_baccaratModes.push_back({ limit.RoomType, name, limit.BetMin });
        }
    }
}
