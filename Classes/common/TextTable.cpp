/*
 * Loads a JSON array of texts into one hash map per language column and answers look-ups from the
 * selected column. The first getInstance() call creates the table and loads it through init().
 * parseTextCfg can run again later to replace the texts, and the lock covers only the final swap,
 * so reading and parsing the file don't hold up look-ups.
 */
#include "common/TextTable.h"

#include "common/ConfigJson.h"
#include "engine/base/Console.h"
#include "engine/platform/FileUtils.h"

namespace {

TextTable* s_instance = nullptr;

const char* const kColumnNames[TextTable::kColumnCount] = { "CN", "TC", "EN", "TL" };

} // namespace

TextTable::TextTable()
{
    for (TextMap& column : m_columns)
        column.rehash(10);
}

TextTable* TextTable::getInstance()
{
    if (!s_instance) {
        s_instance = new TextTable();
        s_instance->init();
    }
    return s_instance;
}

void TextTable::destroyInstance()
{
    delete s_instance;
    s_instance = nullptr;
}

void TextTable::init()
{
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_column = 0;
    }
    // Called after the lock's scope has closed: parseTextCfg takes the same mutex, which is not
    // recursive, so holding it here would deadlock.
    parseTextCfg();
}

void TextTable::setLanguage(int column)
{
    if (column < 0 || column >= kColumnCount) {
        engine::log("TextTable: language column %d refused (0 to %d)", column, kColumnCount - 1);
        return;
    }
    std::lock_guard<std::mutex> lock(m_mutex);
    m_column = column;
}

std::string TextTable::getTextByID(const std::string& id)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    const TextMap& column = m_columns[m_column];
    TextMap::const_iterator it = column.find(id);
    if (it != column.end())
        return it->second;

    // The set keeps each id once, yet every miss logs the whole list again, including ids from
    // before a reload or a language change.
    m_missingIds.insert(id);
    engine::log("=====no config text=====");
    for (const std::string& missing : m_missingIds)
        engine::log("%s", missing.c_str());
    return "@" + id + "@";
}

bool TextTable::parseTextCfg()
{
    engine::FileUtils* files = engine::FileUtils::getInstance();
    std::string path = files->getWritablePath() + "config/TextCfg.json";
    if (!files->isFileExist(path))
        path = files->fullPathForFilename("TextCfg.json");
    if (path.empty())
        return false;
    std::string text;
    // Each early return up to the swap leaves the texts already loaded in place.
    if (!configjson::readFile(path, text) || text.empty())
        return false;

    rapidjson::Document doc;
    if (!configjson::parse(text, path, doc))
        return false;
    const rapidjson::Value* rows = configjson::rootArray(doc, "kelvo_language");
    if (!rows)
        return false;

    // Built apart, then swapped in, so a look-up never sees a half-loaded table.
    TextMap loaded[kColumnCount];
    for (TextMap& column : loaded)
        column.rehash(10);
    for (const rapidjson::Value& row : rows->GetArray()) {
        std::string id;
        std::string texts[kColumnCount];
        bool complete = configjson::getString(row, "ID", id);
        // A row counts only with its ID and all four texts. One missing text drops it from every
        // column, so the columns hold the same ids.
        for (int c = 0; complete && c < kColumnCount; ++c)
            complete = configjson::getString(row, kColumnNames[c], texts[c]);
        if (!complete)
            continue;
        // When an ID occurs twice, the later complete row wins.
        for (int c = 0; c < kColumnCount; ++c)
            loaded[c][id] = std::move(texts[c]);
    }

    // Declared after the loaded maps, so it is released first, and the old texts swapped into them
    // are freed outside the lock.
    std::lock_guard<std::mutex> lock(m_mutex);
    for (int c = 0; c < kColumnCount; ++c)
        m_columns[c].swap(loaded[c]);
    return true;
}
