// The baccarat settings table: a flat map from key to engine value that the baccarat model
// loads from "BJLConfig.json", where the music player and the baccarat views find their
// sound names and other settings. Main thread.
#pragma once

#include "engine/base/Ref.h"
#include "engine/value/Value.h"

#include <map>
#include <string>

// The limits of one bet type in the current room; {0, 0} refuses every chip.
struct BetLimit {
    int min = 0;
    int max = 0;
};

// The limits per bet type of a room mode, from the configuration manager's rows of
// "BLJBetCfg.json" in file order (a later row of a type replaces an earlier one); a mode
// without rows gives an empty map.
std::map<int, BetLimit> loadBetLimits(int roomMode);

class BJLConfig : public engine::Ref {
public:
    // The one table, created empty on first use and kept to the end of the process.
    static BJLConfig* getInstance();
    // Tests start again from an empty table.
    static void destroyInstance();

    // Adds the file's members (a name's part before "|" is the key); false when the file
    // is missing or is not one JSON object.
    bool loadFromFile(const std::string& fileName);

    // Loads the file named last again (false before any file was named).
    bool reload();

    // A copy of the value under the key; a null value when there is none.
    engine::Value findValue(const std::string& key) const;
    // The value as text, or the default when the key is missing or its value is null.
    std::string getString(const std::string& key, const std::string& defaultText) const;
    // The value as a number (a real is cut toward 0, a text read from its leading digits,
    // a bool is 0 or 1), or the default when the key is missing or its value is null.
    int getInt(const std::string& key, int defaultValue) const;
    float getFloat(const std::string& key, float defaultValue) const;

    const std::string& getFileName() const { return m_fileName; }

protected:
    BJLConfig();

private:
    std::string m_fileName;
    engine::ValueMap m_values;
};
