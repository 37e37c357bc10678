// The error popups ("ErrorInfo.json") and the dialling areas ("logincfg.json").
#include "common/ConfigJson.h"
#include "common/ConfigManager.h"

void ConfigManager::parseErrorMsgCfg()
{
    rapidjson::Document doc;
    const rapidjson::Value* rows
        = configjson::loadTable(getConfigSavePath("ErrorInfo.json"), "ErrorMsg", doc);
    if (!rows)
        return;
    for (const rapidjson::Value& row : rows->GetArray()) {
        std::string id;
        ErrorMsgCfg popup;
        // Button2 and Event2 must be present even for a popup with one button; a row without them
        // is skipped, and a record loaded earlier for that code stays.
        if (!configjson::getString(row, "ID", id) || !configjson::getString(row, "Title", popup.Title)
            || !configjson::getString(row, "Info", popup.Info)
            || !configjson::getString(row, "Button1", popup.Button1)
            || !configjson::getString(row, "Event1", popup.Event1)
            || !configjson::getString(row, "Button2", popup.Button2)
            || !configjson::getString(row, "Event2", popup.Event2))
            continue;
        // The file holds the code as text, while the map and getErrorMsgCfgByID use an int. Two
        // rows whose IDs convert to the same number leave only the later one.
        popup.code = configjson::leadingInt(id);
        // An empty Button2 text means a single button; with any other text the popup has two.
        popup.buttonCount = popup.Button2.empty() ? 1 : 2;
        m_errorMsgs[popup.code] = std::move(popup);
    }
}

const ErrorMsgCfg* ConfigManager::getErrorMsgCfgByID(int code) const
{
    std::map<int, ErrorMsgCfg>::const_iterator it = m_errorMsgs.find(code);
    return it == m_errorMsgs.end() ? nullptr : &it->second;
}

void ConfigManager::parseAreaInfo()
{
    rapidjson::Document doc;
    const rapidjson::Value* rows = configjson::loadTable("logincfg.json", "kelvo_login", doc);
    if (!rows)
        return;
    // Cleared only now that the array is in hand, so a failed load keeps the earlier areas. The
    // new list follows the file's order.
    m_areas.clear();
    for (const rapidjson::Value& row : rows->GetArray()) {
        AreaInfo area;
        if (!configjson::getInt(row, "id", area.id) || !configjson::getString(row, "adress", area.adress)
            || !configjson::getString(row, "code", area.code)
            || !configjson::getInt(row, "phoneLen", area.phoneLen))
            continue;
        m_areas.push_back(std::move(area));
    }
}
