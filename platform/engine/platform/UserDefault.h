// Stored preferences: small typed values by key, kept in one file under the writable
// folder. Every change is written through at once (atomically: a temporary file renamed
// over the old one), so neither a kill nor a crash mid-write loses a stored value; a
// corrupt file reads as empty, with a console line. Main thread only.
//
// File "UserDefault.prefs": the line "QVPREFS 1", one line per key "<key>\t<value>"
// (tab, line feed, carriage return and backslash escaped as \t \n \r \\), keys sorted,
// then "END <count>". Values are kept as text; a getter converts them on reading.
#pragma once

#include <map>
#include <string>

namespace engine {

class UserDefault {
public:
    static UserDefault* getInstance();
    // Drops the loaded preferences; the next getInstance() reads the file again from the
    // current writable folder (tests move that folder between cases).
    static void destroyInstance();

    bool getBoolForKey(const std::string& key, bool defaultValue = false) const;
    int getIntegerForKey(const std::string& key, int defaultValue = 0) const;
    float getFloatForKey(const std::string& key, float defaultValue = 0.0f) const;
    double getDoubleForKey(const std::string& key, double defaultValue = 0.0) const;
    std::string getStringForKey(const std::string& key, const std::string& defaultValue = "") const;

    void setBoolForKey(const std::string& key, bool value);
    void setIntegerForKey(const std::string& key, int value);
    void setFloatForKey(const std::string& key, float value);
    void setDoubleForKey(const std::string& key, double value);
    void setStringForKey(const std::string& key, const std::string& value);

    bool hasKey(const std::string& key) const { return m_values.count(key) != 0; }
    void deleteValueForKey(const std::string& key);

    // Writes the file again when a previous write failed; true when the file is current.
    bool flush();

    static const char* fileName() { return "UserDefault.prefs"; }
    const std::string& filePath() const { return m_path; }

private:
    UserDefault();
    void load();
    void store(const std::string& key, std::string value);
    std::string serialize() const;
    bool parse(const std::string& text);

    std::string m_path;
    std::map<std::string, std::string> m_values;
    bool m_dirty = false;
};

} // namespace engine
