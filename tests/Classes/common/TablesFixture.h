// The configuration tables' tests: the shell fixture with a manager over an empty
// client.json, and helpers that write a table's file where it ships.
#pragma once

#include "ShellDataFixture.h"

#include <string>
#include <vector>

// {"<root>": [<row>, <row>, ...]}
inline std::string tableOf(const char* root, const std::vector<std::string>& items)
{
    std::string text = std::string("{\"") + root + "\": [";
    for (size_t i = 0; i < items.size(); ++i)
        text += (i ? ", " : "") + items[i];
    return text + "]}";
}

class TablesTest : public ShellDataTest {
protected:
    // Found as "config/<name>" through the "res" search path and as "<name>" through
    // "res/config", as the shipped files are.
    void writeTable(const std::string& name, const std::string& text)
    {
        writeResource("res/config/" + name, text);
    }
    void removeTable(const std::string& name) { removeResource("res/config/" + name); }
    // The text table the VIP and gift readers look their names up in: rows of
    // id, CN, TC, EN.
    void writeTexts(const std::vector<std::vector<std::string>>& texts)
    {
        std::vector<std::string> items;
        for (const std::vector<std::string>& t : texts)
            items.push_back("{\"ID\": \"" + t[0] + "\", \"CN\": \"" + t[1] + "\", \"TC\": \"" + t[2]
                + "\", \"EN\": \"" + t[3] + "\", \"TL\": \"" + t[3] + "\"}");
        writeTable("TextCfg.json", tableOf("kelvo_language", items));
    }
    ConfigManager* config()
    {
        writeResource("res/config/client.json", "{}");
        return ConfigManager::getInstance();
    }
};
