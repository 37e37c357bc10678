// The version answer of the web server, the reload of the configuration tables, and the
// refresh of the configuration folder by the server's "configList.txt" and MD5 sums.
// Downloaded files go to "config/" below the writable folder (where the text table looks
// first); file names that arrive from the network must be plain names. Main thread only.
#pragma once

#include <map>
#include <string>

// The version answer: where configuration files are downloaded, the application package,
// the VIP switch and the invitation texts.
struct VersionInfo {
    int version = 0;
    bool showVip = false;
    std::string resouceUrl;
    std::string downloadApp;
    std::string sms_content;
    std::string wechat_share_title;
    std::string wechat_share_content;
    std::string wechat_share_url;
};

// One file of the configuration list.
struct ConfigFileInfo {
    std::string FileName;
    std::string Md5;
    bool fresh = false;
};

class ConfigRefresh {
public:
    static ConfigRefresh* getInstance();
    // Tests: an empty record and no listed files again.
    static void destroyInstance();

    // Null when the body is not JSON; the record unchanged when a member is missing.
    // On the login scene a complete answer reloads and raises "E_ID_CONFIG_FRESH".
    const VersionInfo* parseVersionInfo(const std::string& body);
    const VersionInfo* getVersionInfo() const { return &m_version; }

    // The table readers in their order, then the text table.
    void reloadConfig();
    void updateConfigList(const std::string& url, const std::string& body);
    void updateConfigFile(const std::string& url, const std::string& body);
    bool isConfigFileFresh(const std::string& name, const std::string& md5) const;
    // Reloads and raises "E_ID_CONFIG_FRESH" when every listed file is fresh.
    bool checkConfigFresh();
    // Writes "configList.txt" for the shipped copies of nine files (a packaging tool).
    void hash();

    const std::map<std::string, ConfigFileInfo>& getListedFiles() const { return m_listedFiles; }

private:
    ConfigRefresh() = default;

    // Writes the body to the configuration folder; the path, or "" when refused or failed.
    std::string storeConfigFile(const std::string& name, const std::string& body) const;

    VersionInfo m_version;
    std::map<std::string, ConfigFileInfo> m_listedFiles;
};
