#include "android/WebServerAddress.h"

#include "common/ConfigManager.h"
#include "network/WebRequest.h"

namespace android {

std::string webServerAddress(const std::string& webSvr, int webPort)
{
    // A colon at index 6 or lower belongs to a scheme ("https:") or a short bare host,
    // so only a later one is taken for the address's own port.
    return WebRequest::hostPart(webSvr) + ":" + std::to_string(webPort) + "/";
}

std::string currentWebServerAddress()
{
    const int port = WebRequest::ShareWebRequest()->getPort();
    return webServerAddress(ConfigManager::getInstance()->getDefaultSvrAddr().WebSvr, port);
}

} // namespace android
