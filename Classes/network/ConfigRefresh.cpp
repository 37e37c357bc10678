#include "network/ConfigRefresh.h"
#include "common/EventNames.h"

#include "Net/Net/QMD5.h"
#include "base/Log.h"
#include "common/ConfigJson.h"
#include "common/ConfigManager.h"
#include "common/RunningScene.h"
#include "common/TextTable.h"
#include "engine/base/Console.h"
#include "engine/event/EventDispatcher.h"
#include "engine/platform/FileUtils.h"
#include "engine/platform/UserDefault.h"
#include "engine/scene/Director.h"
#include "network/WebForm.h"
#include "network/WebRequest.h"

#include <new>

namespace {

ConfigRefresh* s_instance = nullptr;

const char kConfigFolder[] = "config/";

std::string md5Of(const std::string& bytes)
{
    QSystem::Text::QMD5 md5(bytes.data(), static_cast<unsigned int>(bytes.size()));
    return md5.toString();
}

// The folder is made at start-up; made again here should it have gone since.
std::string writeToConfigFolder(const std::string& name, const std::string& text)
{
    engine::FileUtils* files = engine::FileUtils::getInstance();
    const std::string folder = files->writablePathFor(kConfigFolder);
    if (!files->isDirectoryExist(folder))
        files->createDirectory(folder);
    const std::string path = folder + name;
    return files->writeStringToFile(text, path) ? path : std::string();
}

void announceFresh()
{
    engine::Director::getInstance()->getEventDispatcher()->dispatchCustomEvent(events::kConfigFresh, nullptr);
}

} // namespace

ConfigRefresh* ConfigRefresh::getInstance()
{
    if (!s_instance)
        s_instance = new (std::nothrow) ConfigRefresh();
    return s_instance;
}

void ConfigRefresh::destroyInstance()
{
    delete s_instance;
    s_instance = nullptr;
}

const VersionInfo* ConfigRefresh::parseVersionInfo(const std::string& body)
{
    writeLog("%s", body.c_str());
    rapidjson::Document doc;
    if (!configjson::parse(body, body, doc))
        return nullptr;

    std::string version;
    VersionInfo next = m_version;
    const bool complete = configjson::getString(doc, "version", version)
        && configjson::getString(doc, "resouceUrl", next.resouceUrl)
        && configjson::getString(doc, "downloadApp", next.downloadApp)
        && configjson::getBool(doc, "showVip", next.showVip)
        && configjson::getString(doc, "sms_content", next.sms_content)
        && configjson::getString(doc, "wechat_share_title", next.wechat_share_title)
        && configjson::getString(doc, "wechat_share_content", next.wechat_share_content)
        && configjson::getString(doc, "wechat_share_url", next.wechat_share_url);
    if (!complete)
        return &m_version;

    next.version = configjson::leadingInt(version);
    m_version = next;
    engine::UserDefault::getInstance()->setBoolForKey("showVip", m_version.showVip);

    if (RunningScene::getId() == SCENE_LOGIN) {
        reloadConfig();
        announceFresh();
    }
    return &m_version;
}

void ConfigRefresh::reloadConfig()
{
    ConfigManager* config = ConfigManager::getInstance();
    config->parseErrorMsgCfg();
    config->parseMatchCfg();
    config->parsePreSetChatMsg();
    config->parseStoreCfg();
    config->parseSelfEmoteCfg();
    config->parseMagicEmoteCfg();
    config->parseVipCfg();
    config->parseGiftCfg();
    config->parseBJLBetCfg();
    config->parseClubShopCfgInfo();
    config->parseCityCfg();
    config->parseBaccaratModeCfg();
    // The text table last: the tables above look their names up in it as it stood.
    TextTable::getInstance()->parseTextCfg();
}

std::string ConfigRefresh::storeConfigFile(const std::string& name, const std::string& body) const
{
    if (!webform::isPlainFileName(name)) {
        engine::log("refused configuration file name \"%s\"", name.c_str());
        return std::string();
    }
    return writeToConfigFolder(name, body);
}

void ConfigRefresh::updateConfigList(const std::string& url, const std::string& body)
{
    const std::string name = webform::lastPathPart(url);
    if (!webform::isPlainFileName(name)) {
        engine::log("refused configuration list name \"%s\"", name.c_str());
        return;
    }
    storeConfigFile(name, body);

    rapidjson::Document doc;
    if (!configjson::parse(body, std::string(kConfigFolder) + name, doc))
        return;
    if (const rapidjson::Value* files = configjson::rootArray(doc, "configfilelist")) {
        for (const rapidjson::Value& row : files->GetArray()) {
            ConfigFileInfo info;
            if (!configjson::getString(row, "FileName", info.FileName)
                || !configjson::getString(row, "Md5", info.Md5))
                continue;
            // A listed name that could leave the folder is neither stored nor waited for.
            if (!webform::isPlainFileName(info.FileName)) {
                engine::log("refused configuration file name \"%s\"", info.FileName.c_str());
                continue;
            }
            info.fresh = isConfigFileFresh(info.FileName, info.Md5);
            m_listedFiles[info.FileName] = info;
            if (!info.fresh)
                WebRequest::ShareWebRequest()->RequestConfigFile(info.FileName);
        }
    }
    checkConfigFresh();
}

void ConfigRefresh::updateConfigFile(const std::string& url, const std::string& body)
{
    const std::string name = webform::lastPathPart(url);
    if (!webform::isPlainFileName(name)) {
        engine::log("refused configuration file name \"%s\"", name.c_str());
        return;
    }
    storeConfigFile(name, body);
    auto listed = m_listedFiles.find(name);
    if (listed != m_listedFiles.end()) {
        listed->second.fresh = isConfigFileFresh(name, listed->second.Md5);
        writeLog("%s is %s Fresh", name.c_str(), listed->second.fresh ? "Yet" : "Not");
    }
    checkConfigFresh();
}

bool ConfigRefresh::isConfigFileFresh(const std::string& name, const std::string& md5) const
{
    if (!webform::isPlainFileName(name))
        return false;
    engine::FileUtils* files = engine::FileUtils::getInstance();
    // The downloaded copy wins over the shipped one, as it does for the text table.
    const std::string relative = std::string(kConfigFolder) + name;
    std::string path = files->writablePathFor(relative);
    if (!files->isFileExist(path))
        path = files->fullPathForFilename(relative);
    std::string bytes;
    if (path.empty() || !files->getContents(path, bytes) || bytes.empty())
        return false;
    return md5Of(bytes) == md5;
}

bool ConfigRefresh::checkConfigFresh()
{
    for (const auto& entry : m_listedFiles) {
        if (!entry.second.fresh)
            return false;
    }
    reloadConfig();
    announceFresh();
    return true;
}

void ConfigRefresh::hash()
{
    static const char* const kShipped[] = {
        "EmoteCfg.json",
        "ErrorInfo.json",
        "match.json",
        "MatchCfg.json",
        "MergeCost.json",
        "Player_DataAnalysis.json",
        "PresetMsg.json",
        "StoreCfg.json",
        "VIP.json",
    };
    engine::FileUtils* files = engine::FileUtils::getInstance();
    std::string text = "{\n\"configfilelist\":[\n";
    bool first = true;
    for (const char* name : kShipped) {
        std::string bytes;
        const std::string path = files->fullPathForFilename(name);
        if (!path.empty())
            files->getContents(path, bytes);
        if (!first)
            text += ",\n";
        first = false;
        text += "{\n\"FileName\":\"" + std::string(name) + "\",\n\"Md5\":\"" + md5Of(bytes) + "\"\n}";
    }
    text += "\n]\n}";
    writeToConfigFolder("configList.txt", text);
    writeLog("\n%s", text.c_str());
}
