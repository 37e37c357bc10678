// The web server's base address as the Java side asks for it: the default server's web
// address without its own port, then ":<web port>/".
#pragma once

#include <string>

namespace android {

std::string webServerAddress(const std::string& webSvr, int webPort);
// From the chosen server entry and the port the web requests know now.
std::string currentWebServerAddress();

} // namespace android
