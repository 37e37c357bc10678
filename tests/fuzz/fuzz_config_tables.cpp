// Fuzzes the JSON configuration tables, which the web server can replace, and the text
// table: the first byte picks a file, the rest is its text, read by the reader the
// application uses for it, then given out through the getters the pages use. client.json
// is read by a new configuration manager, as at start-up.
#include "FuzzEngine.h"

#include "Scenes/GameBJL/BJLConfig.h"
#include "common/ConfigManager.h"
#include "common/TextTable.h"
#include "engine/platform/FileUtils.h"

#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

void check(bool ok)
{
    if (!ok)
        std::abort();
}

struct Table {
    const char* file;
    void (*read)(ConfigManager& config);
};

void readTexts(ConfigManager&)
{
    TextTable* texts = TextTable::getInstance();
    texts->parseTextCfg();
    for (int column = 0; column < 4; ++column) {
        texts->setLanguage(column);
        texts->getTextByID("MSG_BTN_OK");
        texts->getTextByID("");
    }
    texts->setLanguage(0);
}

// The engine's search paths before any manager: a manager saves the paths it finds and
// puts them behind its own, so each new one starts from these, as the one of a real run does.
const std::vector<std::string>& enginePaths()
{
    static const std::vector<std::string> paths = engine::FileUtils::getInstance()->getSearchPaths();
    return paths;
}

void readClient(ConfigManager&)
{
    ConfigManager::destroyInstance();
    engine::FileUtils::getInstance()->setSearchPaths(enginePaths());
    ConfigManager* config = ConfigManager::getInstance();
    // The list is keyed by name: one entry a name.
    const std::vector<ServerAddrs> servers = config->getSvrList();
    for (size_t i = 1; i < servers.size(); ++i)
        check(servers[i - 1].Name < servers[i].Name);
    config->getDefaultSvrAddr();
    config->getAppCfg();
}

void readBaccaratSettings(ConfigManager&)
{
    BJLConfig::destroyInstance();
    BJLConfig* settings = BJLConfig::getInstance();
    settings->loadFromFile("BJLConfig.json");
    settings->getString("bgm", "");
}

const Table kTables[] = {
    { "TextCfg.json", readTexts },
    { "client.json", readClient },
    { "BJLConfig.json", readBaccaratSettings },
    { "ErrorInfo.json",
        [](ConfigManager& c) {
            c.parseErrorMsgCfg();
            for (int code : { -1, 0, 1, 100, 1001 })
                c.getErrorMsgCfgByID(code);
        } },
    { "logincfg.json", [](ConfigManager& c) { c.parseAreaInfo(); } },
    { "EmoteCfg.json",
        [](ConfigManager& c) {
            c.parseSelfEmoteCfg();
            c.parseMagicEmoteCfg();
        } },
    { "PresetMsg.json",
        [](ConfigManager& c) {
            c.parsePreSetChatMsg();
            c.getPreSetChatMsg();
        } },
    { "Emote.json", [](ConfigManager& c) { c.parseEmoteCfg(); } },
    { "MsgFormat.json", [](ConfigManager& c) { c.parsMsgFormatCfg(); } },
    { "StoreCfg.json", [](ConfigManager& c) { c.parseStoreCfg(); } },
    { "VipCfg.json",
        [](ConfigManager& c) {
            c.parseVipCfg();
            c.getCurrentVIPCfg();
        } },
    { "GiftCfg.json", [](ConfigManager& c) { c.parseGiftCfg(); } },
    { "MatchCfg.json", [](ConfigManager& c) { c.parseMatchCfg(); } },
    { "clubshop.json", [](ConfigManager& c) { c.parseClubShopCfgInfo(); } },
    { "city.json",
        [](ConfigManager& c) {
            c.parseCityCfg();
            for (int area : c.getAreaList()) {
                for (const CityInfo& city : c.getCityListByAreaId(area))
                    check(c.getCityInfoById(city.cityid) != nullptr);
            }
        } },
    { "MergeCost.json",
        [](ConfigManager& c) {
            c.parseMergeCostCfg();
            for (int count : { c.getMinMergeMatchNumber(), c.getMaxMergeMatchNumber(), 0, -1 })
                c.getMergeCostByMatchNumber(count);
        } },
    { "BLJBetCfg.json",
        [](ConfigManager& c) {
            c.parseBJLBetCfg();
            c.parseBaccaratModeCfg();
        } },
};
// A new manager rebuilds the search paths: the writable folder goes back in front.
void putFolderFirst(const std::string& folder)
{
    engine::FileUtils* files = engine::FileUtils::getInstance();
    const std::vector<std::string>& paths = files->getSearchPaths();
    if (paths.empty() || paths.front() != folder)
        files->addSearchPath(folder, true);
}

constexpr size_t kTableCount = sizeof kTables / sizeof kTables[0];

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 1)
        return 0;
    const std::string& folder = fuzzengine::start();
    const Table& table = kTables[data[0] % kTableCount];
    // Both places a reader may look: the configuration folder and the plain name, each
    // found first through the writable folder at the head of the search paths.
    const std::string config = folder + "config/" + table.file;
    const std::string plain = folder + table.file;
    fuzzengine::writeFile(config, data + 1, size - 1);
    fuzzengine::writeFile(plain, data + 1, size - 1);

    enginePaths();
    ConfigManager* manager = ConfigManager::getInstance();
    putFolderFirst(folder);
    table.read(*manager);
    putFolderFirst(folder);
    // The next run reads the shipped files again wherever it does not write its own.
    fuzzengine::removeFile(config);
    fuzzengine::removeFile(plain);
    return 0;
}
