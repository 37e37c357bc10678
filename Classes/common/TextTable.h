// The text table: every shown text is looked up by its id in the column of the current
// language, loaded from "TextCfg.json" (a downloaded copy in the writable "config/" folder
// wins over the shipped one). A missing id is logged and answered as "@id@".
#pragma once

#include <mutex>
#include <set>
#include <string>
#include <unordered_map>

class TextTable {
public:
    // Columns in file order; 0 to 2 are the GameLanguageType values.
    static constexpr int kColumnCount = 4;

    static TextTable* getInstance();
    // Tests start again from an empty table and a fresh load.
    static void destroyInstance();

    void init();
    // 0 to 3; another value is refused with a log line and the column stays.
    void setLanguage(int column);
    std::string getTextByID(const std::string& id);
    // True when a valid "kelvo_language" array replaced the texts.
    bool parseTextCfg();

private:
    using TextMap = std::unordered_map<std::string, std::string>;

    TextTable();

    // NOTE: look-ups also come from the Java side's thread, so the maps, the column and
    // the missing ids are only touched under this lock.
    std::mutex m_mutex;
    TextMap m_columns[kColumnCount];
    int m_column = 0;
    std::set<std::string> m_missingIds;
};
