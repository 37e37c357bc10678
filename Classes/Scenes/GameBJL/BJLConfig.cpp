/*
 * Reads a JSON object into a flat map and answers typed lookups from it, falling back to the
 * caller's default. Loading merges into the map: a key that comes again is overwritten and the
 * others stay, so reload() does not drop settings that have gone from the file. The bar splitting
 * applies to member names and to text values alike. The bet limits are separate: they come from
 * the configuration manager and never touch this map.
 */
#include "Scenes/GameBJL/BJLConfig.h"

#include "common/ConfigJson.h"
#include "common/ConfigManager.h"
#include "engine/base/Console.h"
#include "engine/base/Diagnostics.h"
#include "engine/platform/FileUtils.h"

namespace {

BJLConfig* s_instance = nullptr;

// The part before the first "|"; the rest (after it) goes to note when asked for.
std::string beforeBar(const std::string& text, std::string* note = nullptr)
{
    // Only the first bar divides: "a|b|c" gives "a" and the note "b|c".
    const size_t bar = text.find('|');
    if (bar == std::string::npos) {
        // Emptied so that a string the caller uses again cannot pass off an earlier note as this
        // one's.
        if (note)
            note->clear();
        return text;
    }
    if (note)
        *note = text.substr(bar + 1);
    return text.substr(0, bar);
}

bool isNullWord(const std::string& text)
{
    return text == "Null" || text == "null";
}

} // namespace

BJLConfig::BJLConfig()
    : m_values(10)
{
}

BJLConfig* BJLConfig::getInstance()
{
    if (!s_instance)
        s_instance = new BJLConfig();
    return s_instance;
}

void BJLConfig::destroyInstance()
{
    // Gives back the reference held since creation; the next getInstance() builds a new table, so
    // a pointer fetched earlier must not be used on the strength of this one.
    if (s_instance)
        s_instance->release();
    s_instance = nullptr;
}

std::map<int, BetLimit> loadBetLimits(int roomMode)
{
    std::map<int, BetLimit> limits;
    const auto& byMode = ConfigManager::getInstance()->getBJLBetLimitCfg();
    auto rows = byMode.find(roomMode);
    if (rows == byMode.end())
        return limits;
    for (const BJLBetCfg& row : rows->second)
        limits[row.BetType] = BetLimit { row.BetMin, row.BetMax };
    return limits;
}

bool BJLConfig::reload()
{
    if (m_fileName.empty())
        return false;
    // A copy, because loadFromFile() assigns to m_fileName while still reading its parameter.
    const std::string name = m_fileName;
    return loadFromFile(name);
}

bool BJLConfig::loadFromFile(const std::string& fileName)
{
    // Stored before anything is checked, so that reload() can try again after a load that failed.
    m_fileName = fileName;
    engine::FileUtils* files = engine::FileUtils::getInstance();
    const std::string path = files->fullPathForFilename(fileName);
    if (path.empty()) {
        engine::log("未找到 %s 文件 ！", fileName.c_str());
        return false;
    }
    rapidjson::Document doc;
    if (!configjson::parse(files->getStringFromFile(path), path, doc))
        return false;
    if (!doc.IsObject()) {
        engine::log("BJLConfig: %s is not a JSON object", path.c_str());
        return false;
    }

    for (const auto& member : doc.GetObject()) {
        const std::string name(member.name.GetString(), member.name.GetStringLength());
        const std::string key = beforeBar(name);
        // A "Null" member closes the settings: what follows it is not read.
        if (isNullWord(key))
            break;
        const rapidjson::Value& value = member.value;
        // The order of the tests matters: IsNumber() is also true for integers, so IsInt() has to
        // come first or 7 would be stored as a real.
        if (value.IsBool()) {
            m_values[key] = engine::Value(value.GetBool());
        } else if (value.IsInt()) {
            m_values[key] = engine::Value(value.GetInt());
        } else if (value.IsNumber()) {
            // Reals, and integers beyond 32 bits, which keep their magnitude this way.
            m_values[key] = engine::Value(configjson::narrowToFloat(value.GetDouble()));
        } else if (value.IsString()) {
            // A member "click|button" with the text "a.mp3|soft" stores "a.mp3" under "click" and
            // "soft" under "_click"; the note in the member's name is dropped.
            std::string note;
            const std::string text
                = beforeBar(std::string(value.GetString(), value.GetStringLength()), &note);
            // Skipping stores nothing, so a value loaded earlier under this key stays in force.
            if (isNullWord(text))
                continue;
            m_values[key] = engine::Value(text);
            if (!note.empty())
                m_values["_" + key] = engine::Value(note);
        } else {
            ENGINE_ASSERT(false, "un surport json value type!");
        }
    }
    return true;
}

engine::Value BJLConfig::findValue(const std::string& key) const
{
    engine::ValueMap::const_iterator it = m_values.find(key);
    return it == m_values.end() ? engine::Value() : it->second;
}

std::string BJLConfig::getString(const std::string& key, const std::string& defaultText) const
{
    engine::ValueMap::const_iterator it = m_values.find(key);
    if (it == m_values.end() || it->second.isNull())
        return defaultText;
    return it->second.asString();
}

int BJLConfig::getInt(const std::string& key, int defaultValue) const
{
    engine::ValueMap::const_iterator it = m_values.find(key);
    if (it == m_values.end() || it->second.isNull())
        return defaultValue;
    return it->second.asInt();
}

float BJLConfig::getFloat(const std::string& key, float defaultValue) const
{
    engine::ValueMap::const_iterator it = m_values.find(key);
    if (it == m_values.end() || it->second.isNull())
        return defaultValue;
    return it->second.asFloat();
}
