// The table's emotes ("EmoteCfg.json" self and magic emotes, the older "Emote.json"), the
// chat's preset phrases ("PresetMsg.json") and the message formats ("MsgFormat.json").
#include "base/Log.h"
#include "common/ConfigJson.h"
#include "common/ConfigManager.h"

namespace {

constexpr int kSelfEmoteType = 0;
constexpr int kMagicEmoteType = 1;
constexpr int kMaxMagicParts = 3;

// The self emote of a row of kind 0 that holds its five members.
bool readSelfEmote(const rapidjson::Value& row, SelfEmote& emote)
{
    return configjson::getInt(row, "ID", emote.ID) && configjson::getString(row, "Name", emote.Name)
        && configjson::getString(row, "File1", emote.File1)
        && configjson::getInt(row, "CostType", emote.CostType) && configjson::getInt(row, "Cost", emote.Cost);
}

// The magic emote of a row of kind 1: its seven members, then one part for each of the
// first Num (at most three) "Target<k>", "Type<k>", "File<k>" triples. A row missing a
// part it asks for is refused whole, so a player never meets fewer parts than Num says.
bool readMagicEmote(const rapidjson::Value& row, MagicEmote& emote)
{
    if (!configjson::getInt(row, "ID", emote.ID) || !configjson::getString(row, "Icon", emote.Icon)
        || !configjson::getInt(row, "Cost", emote.Cost) || !configjson::getInt(row, "Num", emote.Num)
        || !configjson::getString(row, "Voice", emote.Voice)
        || !configjson::getInt(row, "VoiceTime", emote.VoiceTime)
        || !configjson::getFloat(row, "VoiceDelay", emote.VoiceDelay))
        return false;
    for (int k = 1; k <= kMaxMagicParts && emote.Num >= k; ++k) {
        const std::string n = std::to_string(k);
        MagicEmoteDesc part;
        if (!configjson::getInt(row, ("Target" + n).c_str(), part.target)
            || !configjson::getInt(row, ("Type" + n).c_str(), part.type)
            || !configjson::getString(row, ("File" + n).c_str(), part.file))
            return false;
        emote.parts.push_back(std::move(part));
    }
    return true;
}

// A row without an integer "EmoteType" belongs to neither list.
bool isEmoteOfType(const rapidjson::Value& row, int type)
{
    int rowType = 0;
    return configjson::getInt(row, "EmoteType", rowType) && rowType == type;
}

} // namespace

void ConfigManager::parseSelfEmoteCfg()
{
    rapidjson::Document doc;
    const rapidjson::Value* rows = configjson::loadTable(getConfigSavePath("EmoteCfg.json"), "EmoteCfg", doc);
    if (!rows)
        return;
    m_selfEmotes.clear();
    for (const rapidjson::Value& row : rows->GetArray()) {
        SelfEmote emote;
        if (isEmoteOfType(row, kSelfEmoteType) && readSelfEmote(row, emote))
            m_selfEmotes.push_back(std::move(emote));
    }
}

void ConfigManager::parseMagicEmoteCfg()
{
    rapidjson::Document doc;
    const rapidjson::Value* rows = configjson::loadTable(getConfigSavePath("EmoteCfg.json"), "EmoteCfg", doc);
    if (!rows)
        return;
    m_magicEmotes.clear();
    for (const rapidjson::Value& row : rows->GetArray()) {
        MagicEmote emote;
        if (isEmoteOfType(row, kMagicEmoteType) && readMagicEmote(row, emote))
            m_magicEmotes.push_back(std::move(emote));
    }
}

void ConfigManager::parsePreSetChatMsg()
{
    rapidjson::Document doc;
    const rapidjson::Value* rows
        = configjson::loadTable(getConfigSavePath("PresetMsg.json"), "PresetMsg", doc);
    if (!rows)
        return;
    for (const rapidjson::Value& row : rows->GetArray()) {
        int id = 0;
        std::string content;
        if (configjson::getInt(row, "ID", id) && configjson::getString(row, "Content", content))
            m_presetMsgs[id] = std::move(content);
    }
}

std::vector<std::string> ConfigManager::getPreSetChatMsg() const
{
    std::vector<std::string> phrases;
    phrases.reserve(m_presetMsgs.size());
    for (const auto& entry : m_presetMsgs)
        phrases.push_back(entry.second);
    return phrases;
}

void ConfigManager::parseEmoteCfg()
{
    rapidjson::Document doc;
    const rapidjson::Value* rows = configjson::loadTable(getConfigSavePath("Emote.json"), "EmoteCfg", doc);
    if (!rows)
        return;
    for (const rapidjson::Value& row : rows->GetArray()) {
        EmoteCfg emote;
        if (!configjson::getInt(row, "ID", emote.ID) || !configjson::getString(row, "Name", emote.Name)
            || !configjson::getString(row, "PhotoName", emote.PhotoName)
            || !configjson::getInt(row, "Part0Num", emote.Part0Num)
            || !configjson::getInt(row, "Part1Num", emote.Part1Num)
            || !configjson::getInt(row, "Part2Num", emote.Part2Num)
            || !configjson::getInt(row, "Target", emote.Target)
            || !configjson::getInt(row, "CurrencyType", emote.CurrencyType)
            || !configjson::getInt(row, "Cost", emote.Cost))
            continue;
        m_emotes[emote.ID] = std::move(emote);
    }
}

void ConfigManager::parsMsgFormatCfg()
{
    rapidjson::Document doc;
    const rapidjson::Value* rows = configjson::loadTable(getConfigSavePath("MsgFormat.json"), "MSGS", doc);
    if (!rows)
        return;
    for (const rapidjson::Value& row : rows->GetArray()) {
        std::string content;
        if (configjson::getString(row, "Content", content))
            writeLog("%s", content.c_str());
    }
}
