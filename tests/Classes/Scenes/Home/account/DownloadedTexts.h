// A downloaded text table for tests: the shipped "TextCfg.json" with some Chinese texts
// replaced, written where a downloaded copy goes (the writable "config/" folder, which the
// kit removes), then read again by the text table.
#pragma once

#include "common/TextTable.h"

#include <fstream>
#include <map>
#include <sstream>
#include <string>

namespace downloadedtexts {

// False when the shipped table or one of the ids cannot be found.
inline bool install(const std::string& writablePath, const std::map<std::string, std::string>& texts)
{
    std::ifstream shipped(QV_SHIPPED_RESOURCES "/res/config/TextCfg.json");
    std::stringstream read;
    read << shipped.rdbuf();
    std::string table = read.str();
    for (const auto& [id, text] : texts) {
        const std::string head = "{ \"ID\": \"" + id + "\", \"CN\": \"";
        const size_t at = table.find(head);
        if (at == std::string::npos)
            return false;
        const size_t start = at + head.size();
        const size_t end = table.find('"', start);
        table.replace(start, end - start, text);
    }
    std::ofstream(writablePath + "config/TextCfg.json") << table;
    return TextTable::getInstance()->parseTextCfg();
}

} // namespace downloadedtexts
