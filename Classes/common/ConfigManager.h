// The application's one configuration object: the client settings of "client.json"
// (local version, server chooser, app entry, chosen server, server list), the
// configuration folder, the engine's search paths, the current language and the switch
// between languages, and the configuration tables read from their JSON files. Main
// thread, except setIpType.
#pragma once

#include "common/ConfigRecords.h"

#include <climits>
#include <map>
#include <string>
#include <vector>

struct VersionInfo;

class ConfigManager {
public:
    // Created and initialised on first use (the launch step); Init already finds it.
    static ConfigManager* getInstance();
    // Tests start again from a new manager.
    static void destroyInstance();

    bool Init();

    // "config/" followed by the name: where the table readers look for a file.
    std::string getConfigSavePath(const std::string& name) const;
    unsigned int getLocalVersion() const { return m_localVersion; }
    bool CanSelectSvr() const { return m_selectSvr; }
    // The chosen server's entry; an empty entry (game id 0) when the name is not listed.
    const ServerAddrs& getDefaultSvrAddr() const;
    // Chooses a listed server and lets the web requests take up its game id.
    void setDefaultSvrAddr(const std::string& name);
    // Every entry, in ascending name order.
    std::vector<ServerAddrs> getSvrList() const;
    AppCfg getAppCfg() const { return m_appCfg; }

    GameLanguageType getLanguage() const { return m_language; }
    // Search paths, per-language pictures, text column, stored "LANGUAGE", then the lobby
    // is rebuilt (login scene, then lobby) and the gift names read again.
    void setLanguage(GameLanguageType language);
    // The current language's folder, the search paths saved at Init, the defaults.
    void resetSearchPaths();

    // Any thread: probes the host's address family for the sockets; no state here.
    static bool setIpType(const std::string& host);
    static bool isUnReviewedVersion() { return true; }

    // The web server's version answer, kept with the configuration refresh
    // (network/ConfigRefresh.h, which defines these two): null when the body is not JSON,
    // the record unchanged when a member is missing; on the login scene a complete answer
    // reloads the tables and raises "E_ID_CONFIG_FRESH".
    const VersionInfo* parseVersionInfo(const std::string& body);
    // Never null.
    const VersionInfo* getVersionInfo() const;

    // --- error popups and dialling areas --------------------------------------------
    // "config/ErrorInfo.json"; records are only added or replaced, never dropped.
    void parseErrorMsgCfg();
    // Valid until the next reload; null when the code has no record.
    const ErrorMsgCfg* getErrorMsgCfgByID(int code) const;
    // "logincfg.json"; the list is replaced once its array is found.
    void parseAreaInfo();
    const std::vector<AreaInfo>& getAreaInfo() const { return m_areas; }

    // --- emotes and chat phrases -----------------------------------------------------
    // "config/EmoteCfg.json", rows of EmoteType 0 and 1; each list is replaced once the
    // array is found.
    void parseSelfEmoteCfg();
    void parseMagicEmoteCfg();
    const std::vector<SelfEmote>& getSelfEmoteCfg() const { return m_selfEmotes; }
    const std::vector<MagicEmote>& getMagicEmoteCfg() const { return m_magicEmotes; }
    // "config/PresetMsg.json"; phrases are only added or replaced.
    void parsePreSetChatMsg();
    // The phrases in ascending id order.
    std::vector<std::string> getPreSetChatMsg() const;
    // The older "config/Emote.json", outside the reload; only added or replaced.
    void parseEmoteCfg();
    const std::map<int, EmoteCfg>& getEmoteCfgList() const { return m_emotes; }
    // "config/MsgFormat.json": each format goes to the text log, nothing is kept.
    void parsMsgFormatCfg();

    // --- store, VIP and gifts ---------------------------------------------------------
    // "config/StoreCfg.json", this platform's rows; both lists replaced once found.
    void parseStoreCfg();
    const std::vector<ProductCfg>& getDiamondStoreCfg() const { return m_diamondProducts; }
    const std::vector<ProductCfg>& getChipsStoreCfg() const { return m_chipsProducts; }
    // "config/VipCfg.json"; three member names are texts of the text table's current
    // column.
    void parseVipCfg();
    const std::vector<VipCfg>& getVipCfg() const { return m_vipLevels; }
    // The level of the player's VIP grade; a record with an empty NAME when no level has it.
    VipCfg getCurrentVIPCfg() const;
    // "GiftCfg.json" by its plain name; names translated as they are read.
    void parseGiftCfg();
    const std::vector<GiftCfg>& getGiftCfg() const { return m_gifts; }
    const std::map<int, GiftCfg>& getGiftCfgMap() const { return m_giftsById; }

    // --- matches, clubs and cities ----------------------------------------------------
    // "config/MatchCfg.json"; presets are only added or replaced.
    void parseMatchCfg();
    std::map<int, MatchCfg>& getMatchCfg() { return m_matchPresets; }
    // "config/clubshop.json"; emptied before the file is read.
    void parseClubShopCfgInfo();
    const std::vector<ClubShopItem>& getClubShopItemCfg() const { return m_clubShopItems; }
    // "config/city.json"; emptied before the file is read.
    void parseCityCfg();
    std::vector<int> getAreaList() const;
    // An area the map does not hold gives an empty list.
    const std::vector<CityInfo>& getCityListByAreaId(int areaId) const;
    // Valid until the next parseCityCfg; null when no area holds the city.
    const CityInfo* getCityInfoById(int cityId) const;
    // "config/MergeCost.json", outside the reload; costs are only added or replaced.
    void parseMergeCostCfg();
    // -1 when the count has no cost.
    int getMergeCostByMatchNumber(int matchNumber) const;
    int getMinMergeMatchNumber() const { return m_minMergeMatchNumber; }
    int getMaxMergeMatchNumber() const { return m_maxMergeMatchNumber; }

    // --- baccarat ---------------------------------------------------------------------
    // "BLJBetCfg.json" by its plain name; the map is replaced once the array is found.
    void parseBJLBetCfg();
    std::map<int, std::vector<BJLBetCfg>>& getBJLBetLimitCfg() { return m_bjlBetLimits; }
    // One mode per bet-type-1 limit, room types from 1 upward.
    void parseBaccaratModeCfg();
    const std::vector<BaccaratModeCfg>& getBaccaratModeCfg() const { return m_baccaratModes; }

private:
    ConfigManager() = default;
    bool parseClientConfig();

    unsigned int m_localVersion = 0;
    bool m_selectSvr = false;
    AppCfg m_appCfg;
    std::string m_defaultSvrName;
    std::map<std::string, ServerAddrs> m_servers;
    std::string m_configFolder;
    GameLanguageType m_language = LANGUAGE_SIMPLIFIED_CHINESE;
    std::vector<std::string> m_savedSearchPaths;

    std::map<int, ErrorMsgCfg> m_errorMsgs;
    std::vector<AreaInfo> m_areas;

    std::vector<SelfEmote> m_selfEmotes;
    std::vector<MagicEmote> m_magicEmotes;
    std::map<int, std::string> m_presetMsgs;
    std::map<int, EmoteCfg> m_emotes;

    std::vector<ProductCfg> m_diamondProducts;
    std::vector<ProductCfg> m_chipsProducts;
    std::vector<VipCfg> m_vipLevels;
    std::vector<GiftCfg> m_gifts;
    std::map<int, GiftCfg> m_giftsById;

    std::map<int, MatchCfg> m_matchPresets;
    std::vector<ClubShopItem> m_clubShopItems;
    std::map<int, std::vector<CityInfo>> m_cities;
    std::map<int, MergeCost> m_mergeCosts;
    int m_minMergeMatchNumber = INT_MAX; // as an empty "MergeCost" array leaves them
    int m_maxMergeMatchNumber = 0;

    std::map<int, std::vector<BJLBetCfg>> m_bjlBetLimits;
    std::vector<BaccaratModeCfg> m_baccaratModes;
};

// The 64 resource folders searched after the language folder and the saved paths.
std::vector<std::string> getDefaultSearchPaths();
