// The configuration manager's version answer, kept by the configuration refresh of this
// folder (it reloads the tables and needs the web requests, which sit above the manager).
#include "common/ConfigManager.h"
#include "network/ConfigRefresh.h"

const VersionInfo* ConfigManager::parseVersionInfo(const std::string& body)
{
    return ConfigRefresh::getInstance()->parseVersionInfo(body);
}

const VersionInfo* ConfigManager::getVersionInfo() const
{
    return ConfigRefresh::getInstance()->getVersionInfo();
}
