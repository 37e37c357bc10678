/*
 * Holds replaceable sources for the web port, the volume and the MP3 conversion, each with a
 * fallback while it is empty, and builds and checks the names voice transfers use. webPageAddress
 * joins the configured host, the port from webPort and the escaped page. voiceFolder and
 * listenedMarkKey only add a prefix and check nothing, so a name from a message has to pass
 * isVoiceFileName first.
 */
#include "common/VoiceLinks.h"

#include "common/ConfigManager.h"
#include "common/VoiceMp3.h"
#include "engine/base/Console.h"
#include "engine/platform/FileUtils.h"
#include "engine/platform/UserDefault.h"

#include <cstdio>
#include <mutex>

namespace voice {

namespace {

// The converter is read on upload threads; the other links on the main thread only.
std::mutex g_converterMutex;
std::function<bool(const std::string&, const std::string&)> g_converter;
std::function<int()> g_webPort;
std::function<float()> g_volume;

// As the web requests cut it: the last ':' at index 7 or later starts a port.
std::string hostPart(const std::string& webSvr)
{
    const size_t colon = webSvr.rfind(':');
    if (colon == std::string::npos || colon < 7)
        return webSvr;
    return webSvr.substr(0, colon);
}

bool isUrlSafe(unsigned char c)
{
    // A slash passes, so a page may lie in a subfolder; '?' and '&' do not, so a query put into
    // the page would be escaped.
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' || c == '.'
        || c == '_' || c == '~' || c == '/';
}

} // namespace

void setWebPortSource(std::function<int()> source)
{
    g_webPort = std::move(source);
}

void setVolumeSource(std::function<float()> source)
{
    g_volume = std::move(source);
}

void setMp3Converter(std::function<bool(const std::string&, const std::string&)> converter)
{
    std::lock_guard<std::mutex> lock(g_converterMutex);
    g_converter = std::move(converter);
}

int webPort()
{
    if (g_webPort)
        return g_webPort();
    engine::log("voice: WebRequest::getPort is not linked");
    return -1;
}

float tableVolume()
{
    if (g_volume)
        return g_volume();
    return engine::UserDefault::getInstance()->getBoolForKey("audioflag", true) ? 1.0f : 0.0f;
}

bool converToMp3(const std::string& source, const std::string& target)
{
    std::function<bool(const std::string&, const std::string&)> converter;
    {
        // Only the copy is made under the lock. The conversion runs outside it, so a long one
        // holds up neither other uploads nor setMp3Converter, and the copy stays valid if the link
        // is replaced meanwhile.
        std::lock_guard<std::mutex> lock(g_converterMutex);
        converter = g_converter;
    }
    return converter ? converter(source, target) : ConverRecordingToMp3(source, target);
}

std::string webPageAddress(const std::string& page)
{
    std::string escaped;
    // Unsigned, so that a byte from 0x80 on prints as two hex digits and not as a sign-extended
    // int. A space becomes "%20"; a UTF-8 character becomes one escape per byte.
    for (unsigned char c : page) {
        if (isUrlSafe(c)) {
            escaped += static_cast<char>(c);
        } else {
            char hex[4];
            std::snprintf(hex, sizeof hex, "%%%02X", c);
            escaped += hex;
        }
    }
    const std::string host = hostPart(ConfigManager::getInstance()->getDefaultSvrAddr().WebSvr);
    return host + ":" + std::to_string(webPort()) + "/" + escaped;
}

bool isSafeFileName(const std::string& name)
{
    // Two dots are refused anywhere, so "a..mp3" fails too.
    if (name.empty() || name.find("..") != std::string::npos)
        return false;
    for (unsigned char c : name) {
        if (c == '/' || c == '\\' || c < 0x20 || c == 0x7f)
            return false;
    }
    return true;
}

bool isVoiceFileName(const std::string& name)
{
    constexpr size_t kMaxDigits = 19; // any positive 64-bit number
    static const std::string kExtension = ".mp3";
    // The lower size test refuses a bare ".mp3" and keeps the subtraction in the compare from
    // wrapping; the upper one allows 23 characters.
    if (name.size() <= kExtension.size() || name.size() > kMaxDigits + kExtension.size()
        || name.compare(name.size() - kExtension.size(), kExtension.size(), kExtension) != 0)
        return false;
    for (size_t i = 0; i < name.size() - kExtension.size(); ++i) {
        if (name[i] < '0' || name[i] > '9')
            return false;
    }
    return true;
}

std::string voiceFolder()
{
    return engine::FileUtils::getInstance()->getWritablePath() + "voice/";
}

std::string listenedMarkKey(const std::string& name)
{
    return "voice/" + name;
}

} // namespace voice
