// Start-up load, client settings, search paths and the language switch.
#include "common/ConfigManager.h"

#include "Net/Net/QAddress.h"
#include "base/Log.h"
#include "common/ConfigJson.h"
#include "common/ShellLinks.h"
#include "common/TextTable.h"
#include "common/UserData.h"
#include "engine/base/Console.h"
#include "engine/base/Diagnostics.h"
#include "engine/platform/FileUtils.h"
#include "engine/platform/UserDefault.h"
#include "engine/render/TextureCache.h"

namespace {

// Owned here: made by the first getInstance and deleted by destroyInstance, after which the next
// getInstance builds a new manager and reads the configuration again.
ConfigManager* s_instance = nullptr;

// Scenes the language switch passes through to build the lobby anew.
constexpr int kLoginSceneId = 1;
constexpr int kLobbySceneId = 2;

// Simplified Chinese and any value without a case of its own share the default folder, so the
// result is never null.
const char* languageFolder(GameLanguageType language)
{
    switch (language) {
    case LANGUAGE_TRADITIONAL_CHINESE:
        return "res/ui/res_tc";
    case LANGUAGE_ENGLISH:
        return "res/ui/res_en";
    default:
        return "res/ui/res_ch";
    }
}

// Pictures that carry text of the language, dropped from the cache on every switch.
const char* const kLanguagePictures[] = {
    "applychip.png",
    "bg_paijuover_r.png",
    "bg_paijuover.png",
    "bg_yy_1.png",
    "bt_club_0.png",
    "bt_club_1.png",
    "bt_found_0.png",
    "bt_found_1.png",
    "bt_person_0.png",
    "bt_person_1.png",
    "bt_record_0.png",
    "bt_record_1.png",
    "btn_blind_1_0.png",
    "btn_blind_1.png",
    "btn_blind_2_0.png",
    "btn_blind_2.png",
    "btn_blind_3_0.png",
    "btn_blind_3.png",
    "btn_pool_1_0.png",
    "btn_pool_1_1.png",
    "btn_pool_2_0.png",
    "btn_pool_2_1.png",
    "btn_pool_3_0.png",
    "btn_pool_3_1.png",
    "bubble_delay_l.png",
    "bubble_delay_r.png",
    "bubble_discard_l.png",
    "bubble_discard_r.png",
    "bubble_filling_l.png",
    "bubble_filling_r.png",
    "bubble_follow_l.png",
    "bubble_follow_r.png",
    "bubble_pass_l.png",
    "bubble_pass_r.png",
    "button_over_392.png",
    "button_see.png",
    "button_talk_392.png",
    "col_del.png",
    "forget.png",
    "game_auto_follow_0.png",
    "game_auto_follow_1.png",
    "game_auto_giveup_0.png",
    "game_auto_giveup_1.png",
    "game_auto_pass_0.png",
    "game_auto_pass_1.png",
    "game_btnstart.png",
    "game_op_check.png",
    "game_op_follow.png",
    "game_op_giveup.png",
    "game_op_raise_0.png",
    "game_op_raise.png",
    "game_text_gengzhu.png",
    "game_text_jiazhu.png",
    "game_text_qipai.png",
    "game_text_rangpai.png",
    "game_text_sikao.png",
    "icon_msg_send.png",
    "kongwei.png",
    "menu_close.png",
    "menu_cm.png",
    "menu_cm1.png",
    "menu_f.png",
    "menu_open.png",
    "menu_quit.png",
    "menu_share.png",
    "menu_standup.png",
    "menu_standup1.png",
    "menu_ti.png",
    "menu_tq.png",
    "menu_tq1.png",
    "setup_private.png",
    "setup_public.png",
    "share_wechat.png",
    "share_wei.png",
    "show_data.png",
    "sitdown.png",
    "slogn.png",
    "typeprompt.png",
    "wait_game_begin.png",
    "win_huangjia.png",
    "win_hulu.png",
    "win_jingang.png",
    "win_share_friend.png",
    "win_share_timeline.png",
    "win_tonghua.png",
    "zd_icondy.png",
    "zd_iconth.png",
};
// Adding or removing a picture means changing this count too, or the build stops.
static_assert(
    sizeof kLanguagePictures / sizeof kLanguagePictures[0] == 87, "every per-language picture listed once");

} // namespace

// The order is the order of searching: where two folders hold a file of the same name, the one
// listed earlier supplies it. resetSearchPaths puts the language folder and the saved paths ahead
// of all of these.
std::vector<std::string> getDefaultSearchPaths()
{
    return {
        "res/brivoui/gift",
        "res/ActionTimeline",
        "res/animate/emote",
        "res/Animation",
        "res/config",
        "res/font",
        "res/MagicEmote",
        "res/MagicEmote/icon",
        "res/mini",
        "res/Particle",
        "res/ui",
        "res/ui/agent",
        "res/ui/background",
        "res/ui/bill",
        "res/ui/menubar",
        "res/ui/button",
        "res/ui/chat",
        "res/ui/chating",
        "res/ui/chips",
        "res/ui/club",
        "res/ui/common",
        "res/ui/edit",
        "res/ui/found",
        "res/ui/emoji",
        "res/ui/friend",
        "res/ui/game",
        "res/ui/game777",
        "res/ui/game_bring",
        "res/ui/game_bubble",
        "res/ui/game_chat",
        "res/ui/game_interactive",
        "res/ui/game_label",
        "res/ui/game_manager",
        "res/ui/game_menu",
        "res/ui/game_player",
        "res/ui/game_raisebet",
        "res/ui/game_review",
        "res/ui/game_record",
        "res/ui/game_wintype",
        "res/ui/home",
        "res/ui/host",
        "res/ui/icon",
        "res/ui/info_edit",
        "res/ui/line",
        "res/ui/loading",
        "res/ui/login_hw",
        "res/ui/player",
        "res/ui/poker",
        "res/ui/quickstart",
        "res/ui/record",
        "res/ui/replay",
        "res/ui/result",
        "res/ui/share",
        "res/ui/statistic",
        "res/ui/store",
        "res/ui/storeview",
        "res/ui/talk",
        "res/Voice",
        "res/Voice/Emote",
        "res/data",
        "res/brivoui",
        "res/res_velmoratessivan",
        "res/ui/friend_hw",
        "res",
    };
}

ConfigManager* ConfigManager::getInstance()
{
    if (!s_instance) {
        // The pointer is set before Init runs, so a getInstance call made during Init gets this
        // object instead of starting a second one.
        s_instance = new ConfigManager();
        s_instance->Init();
    }
    return s_instance;
}

void ConfigManager::destroyInstance()
{
    delete s_instance;
    s_instance = nullptr;
}

// The order matters. The language is set first because resetSearchPaths reads it, the engine's own
// paths are saved before they are replaced, and the parsers come after that because client.json is
// found through the new paths. Failures of the parsers do not stop the start: Init returns true in
// every case.
bool ConfigManager::Init()
{
    m_language = LANGUAGE_SIMPLIFIED_CHINESE;
    engine::FileUtils* files = engine::FileUtils::getInstance();
    m_savedSearchPaths = files->getSearchPaths();
    resetSearchPaths();
    parseClientConfig();
    parseAreaInfo();
    parseBJLBetCfg();

    // Downloaded configuration is written below the writable folder, so that is where
    // the folder has to exist.
    m_configFolder = "config/";
    const std::string folder = files->writablePathFor(m_configFolder);
    // A folder that cannot be created is only logged, and start-up goes on.
    if (!files->isDirectoryExist(folder) && !files->createDirectory(folder))
        writeLog("%s createDirectory [%s] failed", "Init", folder.c_str());
    return true;
}

// The result is still relative: "a.json" gives "config/a.json". Init resolves the same folder
// below the writable path when it creates it.
std::string ConfigManager::getConfigSavePath(const std::string& name) const
{
    return m_configFolder + name;
}

const ServerAddrs& ConfigManager::getDefaultSvrAddr() const
{
    // Stands in when the default name matches no server, so callers get an empty entry by
    // reference and the look-up adds nothing to the map.
    static const ServerAddrs none;
    std::map<std::string, ServerAddrs>::const_iterator it = m_servers.find(m_defaultSvrName);
    return it == m_servers.end() ? none : it->second;
}

// The name is not checked against the list; an unknown one makes getDefaultSvrAddr return its
// empty entry. It is stored before the shell call, so code reached from there already sees the new
// default.
void ConfigManager::setDefaultSvrAddr(const std::string& name)
{
    m_defaultSvrName = name;
    shell::updateGameID();
}

// Returns copies in the order of the server names, which is the map's order, not that of
// client.json.
std::vector<ServerAddrs> ConfigManager::getSvrList() const
{
    std::vector<ServerAddrs> list;
    list.reserve(m_servers.size());
    for (const auto& entry : m_servers)
        list.push_back(entry.second);
    return list;
}

// Everything the new scenes draw on is switched before they are built: search paths, cached
// pictures, texts and the switch flag. Moving the scene changes earlier would build the lobby from
// the old language. The choice is stored as the enum's integer value, so renumbering the enum
// would change the meaning of saved settings.
void ConfigManager::setLanguage(GameLanguageType language)
{
    m_language = language;
    resetSearchPaths();
    engine::TextureCache* textures = engine::TextureCache::getInstance();
    // These pictures have the same file name in each language, and a cached one would be served
    // again without a look at the new search paths.
    for (const char* picture : kLanguagePictures)
        textures->removeTextureForKey(picture);
    TextTable::getInstance()->setLanguage(language);
    engine::UserDefault::getInstance()->setIntegerForKey("LANGUAGE", language);
    UserData::getInstance()->setSwitchLanguage(true);
    shell::switchScene(kLoginSceneId);
    shell::switchScene(kLobbySceneId);
    parseGiftCfg();
}

// Builds the whole list from the saved paths each time instead of adding to the current one, so
// repeated switches do not pile up language folders. For English, res/ui/res_en comes first and
// its pictures win over files of the same name in the common folders.
void ConfigManager::resetSearchPaths()
{
    std::vector<std::string> paths;
    paths.push_back(languageFolder(m_language));
    paths.insert(paths.end(), m_savedSearchPaths.begin(), m_savedSearchPaths.end());
    const std::vector<std::string> defaults = getDefaultSearchPaths();
    paths.insert(paths.end(), defaults.begin(), defaults.end());
    engine::FileUtils::getInstance()->setSearchPaths(paths);
}

bool ConfigManager::setIpType(const std::string& host)
{
    return QSystem::tos::SetIPType(host.c_str());
}

// Reads client.json in dependent steps: plain settings, then the app entry, then the servers,
// which may borrow the app's game id. False means that no server was taken in this call, though
// settings and an app entry read before the failure stay set.
bool ConfigManager::parseClientConfig()
{
    engine::FileUtils* files = engine::FileUtils::getInstance();
    const std::string path = files->fullPathForFilename("client.json");
    std::string text;
    if (!path.empty())
        configjson::readFile(path, text);
    // A file that is missing, empty, unreadable or over the size limit arrives here as empty text,
    // which is why readFile's result is not looked at. This case alone shows a message box; the
    // later failures do not.
    if (text.empty()) {
        engine::MessageBox("parseClientConfig(client.json)失败！", "错误");
        return false;
    }
    rapidjson::Document doc;
    if (!configjson::parse(text, path, doc))
        return false;
    // Valid JSON such as [] passes the parser but has no members to read.
    if (!doc.IsObject()) {
        engine::log("parseClientConfig: %s is not a JSON object", path.c_str());
        return false;
    }

    // A member that is missing or of another type leaves its field at the value it had, and
    // reading goes on.
    configjson::getUint(doc, "LocalVersion", m_localVersion);
    configjson::getBool(doc, "SelectSvr", m_selectSvr);
    std::string appName;
    configjson::getString(doc, "AppName", appName);

    if (const rapidjson::Value* apps = configjson::rootArray(doc, "Apps")) {
        // A row lacking any of the four members is skipped. Each complete row overwrites m_appCfg
        // until the name matches, so with no match the last complete row remains there, and the
        // name check after the loop tells the two outcomes apart.
        for (const rapidjson::Value& row : apps->GetArray()) {
            AppCfg app;
            if (!configjson::getString(row, "Name", app.Name)
                || !configjson::getString(row, "ResourcesPath", app.ResourcesPath)
                || !configjson::getString(row, "WeXinAppID", app.WeXinAppID)
                || !configjson::getInt(row, "GameID", app.GameID))
                continue;
            m_appCfg = std::move(app);
            // The name is compared in m_appCfg because app has just been moved from.
            if (m_appCfg.Name == appName)
                break;
        }
    }
    // A client.json whose app entries miss its AppName is a packaging fault: it is
    // reported and no server is taken from it.
    ENGINE_ASSERT(m_appCfg.Name == appName, "_appCfg.Name==appName");
    // Tested again as ordinary code, so the result does not depend on what the assertion does in a
    // given build.
    if (m_appCfg.Name != appName)
        return false;

    // Taken before the servers are read and not compared with them.
    configjson::getString(doc, "DefaultSvr", m_defaultSvrName);
    if (const rapidjson::Value* servers = configjson::rootArray(doc, "ServerAddrs")) {
        for (const rapidjson::Value& row : servers->GetArray()) {
            ServerAddrs server;
            if (!configjson::getString(row, "Name", server.Name)
                || !configjson::getString(row, "WebSvr", server.WebSvr)
                || !configjson::getInt(row, "GameID", server.GameID))
                continue;
            // -1 means the app's own game id: with an app GameID of 7, a server row holding -1 is
            // stored with 7. This is why the app entry has to be settled before this loop.
            if (server.GameID == -1)
                server.GameID = m_appCfg.GameID;
            // The map is keyed by name, so a later row with the same name replaces the earlier
            // one. The key is copied from server.Name before the assignment moves the row's
            // contents.
            m_servers[server.Name] = std::move(server);
        }
    }
    return true;
}
