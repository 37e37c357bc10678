// Every page runs under the world's lock, but for the three that hash a password: they take
// it themselves around their reads and writes of the store, and hash outside it, so that a
// client guessing passwords holds nobody else up. Passwords and tokens are never printed.
#include "world/WebServer.h"

#include "world/FrontEndServer.h"
#include "world/PasswordHash.h"
#include "world/Pictures.h"
#include "world/StyleAnalysis.h"
#include "world/World.h"

#include "Net/Net/QBase64.h"
#include "Net/Net/QMD5.h"
#include "peers/WebStandIn.h"

#include <cctype>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>

namespace world {

namespace {

// The configuration files the client reloads, served from the shipped resources.
const char* const kConfigFiles[]
    = { "ErrorInfo.json", "MatchCfg.json", "PresetMsg.json", "StoreCfg.json", "EmoteCfg.json", "VipCfg.json",
          "GiftCfg.json", "BLJBetCfg.json", "clubshop.json", "city.json", "TextCfg.json" };

std::string field(const WebServer::Fields& fields, const char* name)
{
    for (const auto& f : fields) {
        if (f.first == name)
            return f.second;
    }
    return std::string();
}

std::string jsonText(const std::string& text)
{
    std::string out = "\"";
    for (char c : text) {
        if (c == '"' || c == '\\')
            out += '\\';
        if (static_cast<unsigned char>(c) < 0x20)
            continue;
        out += c;
    }
    return out + "\"";
}

peers::HttpTestReply code(int value)
{
    return peers::HttpTestReply::text("{\"code\":" + std::to_string(value) + "}");
}

// The client's upload buffer: no picture it sends is larger.
constexpr size_t kMaxPicture = 262144;
constexpr size_t kMaxVoice = 4 << 20;

// Dialling digits and phone: digits only, of a sensible length.
bool plausibleUserName(const std::string& name)
{
    if (name.size() < 5 || name.size() > 20)
        return false;
    for (char c : name) {
        if (!std::isdigit(static_cast<unsigned char>(c)))
            return false;
    }
    return true;
}

bool plausiblePassword(const std::string& password)
{
    return password.size() >= 6 && password.size() <= 64;
}

} // namespace

WebServer::WebServer(World& world)
    : m_world(world)
{
    registerPages();
    loadConfigFiles();
    m_http.setFallback([this](const peers::HttpTestRequest& request) { return answer(request); });
    // A world runs for days: it keeps no copy of what it was sent.
    m_http.setRecording(false);
}

void WebServer::registerPages()
{
    m_pages["RequestWebPort.aspx"] = [this](const Fields& f) { return webPort(f); };
    m_pages["RequestVersion.aspx"] = [this](const Fields& f) { return version(f); };
    m_pages["login.aspx"] = [this](const Fields& f) { return login(f); };
    m_pages["RequestVerifyCode.aspx"] = [this](const Fields& f) { return verifyCode(f); };
    m_pages["register.aspx"] = [this](const Fields& f) { return registerUser(f); };
    m_pages["ChangePass.aspx"] = [this](const Fields& f) { return changePassword(f); };
    m_hashingPages = { "login.aspx", "register.aspx", "ChangePass.aspx" };
    m_rawPages["UploadClubImg.aspx"] = [this](const peers::HttpTestRequest& r) { return uploadPicture(r); };
    m_rawPages["UploadVoice.aspx"] = [this](const peers::HttpTestRequest& r) { return uploadVoice(r); };
    registerAccountPages();
}

void WebServer::loadConfigFiles()
{
    const std::filesystem::path folder
        = std::filesystem::path(m_world.options().resources) / "res" / "config";
    for (const char* name : kConfigFiles) {
        std::ifstream in(folder / name, std::ios::binary);
        if (!in)
            continue;
        std::ostringstream text;
        text << in.rdbuf();
        m_configFiles[name] = text.str();
    }
    // The style analysis items are the server's own: the application ships none.
    m_configFiles["Player_DataAnalysis.json"] = styleAnalysisConfig();
}

bool WebServer::start()
{
    return m_http.start();
}

void WebServer::stop()
{
    m_http.stop();
}

peers::HttpTestReply WebServer::answer(const peers::HttpTestRequest& request)
{
    const std::string page = request.path.empty() ? std::string() : request.path.substr(1);
    std::optional<WorldLockGuard> guard;
    if (m_hashingPages.count(page) == 0)
        guard.emplace(m_world);
    peers::HttpTestReply reply = pageAnswer(page, request);
    guard.reset();
    if (m_world.options().webDelayMs > 0)
        reply.delayed(std::chrono::milliseconds(m_world.options().webDelayMs));
    return reply;
}

peers::HttpTestReply WebServer::pageAnswer(const std::string& page, const peers::HttpTestRequest& request)
{
    const auto it = m_pages.find(page);
    if (it != m_pages.end())
        return it->second(peers::WebStandIn::parseForm(request.body));
    const auto raw = m_rawPages.find(page);
    if (raw != m_rawPages.end())
        return raw->second(request);
    // Club and broadcaster pictures, and the players' photos: one store of pictures.
    if (page.rfind("clubimg/", 0) == 0 || page.rfind("headimg/", 0) == 0)
        return downloadPicture(page);
    if (page.rfind("mp3/", 0) == 0)
        return downloadVoice(page);

    // Configuration: the list with the MD5 of each file, then the files by plain name.
    if (page == "config/configList.txt") {
        std::string list = "{\"configfilelist\":[";
        bool first = true;
        for (const auto& file : m_configFiles) {
            QSystem::Text::QMD5 md5(file.second);
            list += std::string(first ? "" : ",") + "{\"FileName\":" + jsonText(file.first)
                + ",\"Md5\":" + jsonText(md5.toString()) + "}";
            first = false;
        }
        return peers::HttpTestReply::text(list + "]}");
    }
    if (page.rfind("config/", 0) == 0) {
        const auto file = m_configFiles.find(page.substr(7));
        if (file != m_configFiles.end())
            return peers::HttpTestReply::text(file->second);
    }
    return peers::HttpTestReply::text("not found", 404);
}

peers::HttpTestReply WebServer::webPort(const Fields&)
{
    if (++m_portRequests <= m_world.options().refusePort)
        return peers::HttpTestReply::text("unavailable", 503);
    return peers::HttpTestReply::text(std::to_string(m_http.port()));
}

peers::HttpTestReply WebServer::version(const Fields&)
{
    const std::string base = "http://127.0.0.1:" + std::to_string(m_http.port()) + "/";
    std::string body = "{\"version\":" + jsonText(std::to_string(m_world.options().localVersion));
    body += ",\"resouceUrl\":" + jsonText(base + "config/");
    body += ",\"downloadApp\":" + jsonText(base + "app/quorvane.apk");
    body += ",\"showVip\":false";
    body += ",\"sms_content\":" + jsonText("Play with me on Quorvane");
    body += ",\"wechat_share_title\":" + jsonText("Quorvane");
    body += ",\"wechat_share_content\":" + jsonText("A table is waiting");
    body += ",\"wechat_share_url\":" + jsonText(base) + "}";
    return peers::HttpTestReply::text(body);
}

peers::HttpTestReply WebServer::login(const Fields& fields)
{
    const std::string where
        = ",\"unionIP\":\"127.0.0.1\",\"unionPort\":" + std::to_string(m_world.frontEndPort());
    const std::string platform = field(fields, "platform");
    if (platform != "1") // WeChat and Facebook have no accounts here
        return peers::HttpTestReply::text("{\"code\":-1" + where + "}");
    std::optional<std::pair<int, PasswordRecord>> stored;
    {
        WorldLockGuard guard(m_world);
        stored = m_world.store().passwordOf(field(fields, "username"));
    }
    if (!stored)
        return peers::HttpTestReply::text("{\"code\":-1" + where + "}");
    if (!m_world.passwordMatches(field(fields, "password"), stored->second))
        return peers::HttpTestReply::text("{\"code\":-8" + where + "}");
    const int id = stored->first;
    const std::string token = randomBytes(32);
    unsigned char text[64];
    unsigned int length = sizeof text;
    if (token.empty()
        || !QSystem::Text::QBase64::Encode(reinterpret_cast<const unsigned char*>(token.data()),
            static_cast<unsigned int>(token.size()), text, &length))
        return peers::HttpTestReply::text("{\"code\":-4" + where + "}");
    {
        // A day's sign-in; only its digest is kept.
        WorldLockGuard guard(m_world);
        m_world.store().putToken(tokenDigest(token), id, m_world.clock().wallSeconds() + 86400);
    }
    std::printf("[world] web: account %d signed in\n", id);
    std::fflush(stdout);
    return peers::HttpTestReply::text(
        "{\"code\":0,\"userToken\":" + jsonText(std::string(reinterpret_cast<char*>(text), length))
        + ",\"id\":" + std::to_string(id) + where + "}");
}

peers::HttpTestReply WebServer::verifyCode(const Fields& fields)
{
    const std::string tel = field(fields, "tel");
    const std::string meth = field(fields, "meth");
    if (!plausibleUserName(tel) || (meth != "0" && meth != "1"))
        return code(1);
    const bool known = m_world.store().accountByName(tel).has_value();
    // A code to register a known number, or to reset an unknown one, is refused.
    if ((meth == "0") == known)
        return code(1);
    // One code a minute for a number, as the client's own countdown allows: with a few tries
    // a code, guessing stays hopeless however often a new one is asked for.
    const long long now = m_world.clock().wallSeconds();
    const int purpose = meth == "0" ? 0 : 1;
    const long long issued = m_world.store().codeIssued(tel, purpose);
    if (issued != 0 && now < issued + WorldStore::kCodeSpacing)
        return code(1);
    const std::string bytes = randomBytes(4);
    if (bytes.size() != 4)
        return code(1);
    uint32_t random = 0;
    for (char b : bytes)
        random = random << 8 | static_cast<unsigned char>(b);
    const std::string& fixed = m_world.options().fixedCode;
    const std::string digits = fixed.empty() ? std::to_string(random % 900000 + 100000) : fixed;
    m_world.store().putCode(tel, purpose, digits, now, now + m_world.options().codeSeconds);
    m_world.sendCode(tel, digits);
    return code(0);
}

peers::HttpTestReply WebServer::registerUser(const Fields& fields)
{
    const std::string name = field(fields, "userName");
    const std::string password = field(fields, "password");
    if (!plausibleUserName(name) || !plausiblePassword(password))
        return code(-1);
    {
        WorldLockGuard guard(m_world);
        if (m_world.store().accountByName(name))
            return code(-3);
        if (m_world.store().takeCode(name, 0, field(fields, "verifyCode"), m_world.clock().wallSeconds())
            != WorldStore::Code::Ok)
            return code(-2);
    }
    const PasswordRecord record = m_world.newPassword(password);
    WorldLockGuard guard(m_world);
    // A second registration of the name between the two is refused by the store.
    const int id = m_world.store().createAccount(name, record, m_world.options().startChips);
    if (id == 0)
        return code(-1);
    m_world.frontEnd().accounts().addDiamonds(id, m_world.options().startDiamonds);
    // Without a broadcaster picture the create pages refuse, and the desktop host cannot
    // pick one: the account starts with one of the world's own.
    const long long picture
        = m_world.store().addPicture(drawPicture(static_cast<uint64_t>(id) * 2654435761u));
    if (picture != 0)
        m_world.store().setBroadcastPicture(id, picture);
    std::printf("[world] web: account %d registered\n", id);
    std::fflush(stdout);
    return code(0);
}

peers::HttpTestReply WebServer::changePassword(const Fields& fields)
{
    const std::string name = field(fields, "userName");
    const std::string password = field(fields, "password");
    if (!plausiblePassword(password))
        return code(-3);
    WorldStore::Code taken = WorldStore::Code::Wrong;
    {
        WorldLockGuard guard(m_world);
        taken = m_world.store().takeCode(name, 1, field(fields, "verifyCode"), m_world.clock().wallSeconds());
    }
    switch (taken) {
    case WorldStore::Code::Wrong:
        return code(-1);
    // A code past its tries is as good as expired: the client says so, and a new one is asked for.
    case WorldStore::Code::Expired:
    case WorldStore::Code::UsedUp:
        return code(-5);
    case WorldStore::Code::Ok:
        break;
    }
    const PasswordRecord record = m_world.newPassword(password);
    WorldLockGuard guard(m_world);
    return code(m_world.store().setPassword(name, record) ? 0 : -1);
}

bool WebServer::mayUpload(Upload kind, int account, size_t bytes)
{
    const long long now = m_world.clock().wallSeconds();
    UploadHour& hour = m_uploadHours[{ kind, account }];
    if (now >= hour.start + 3600)
        hour = { now, 0 };
    const char* what = kind == Upload::Picture ? "picture" : "voice message";
    const bool full
        = m_world.store().storedUploadBytes() + static_cast<long long>(bytes) > m_world.options().uploadBytes;
    if (hour.count >= m_world.options().uploadsPerHour || full) {
        // Said once an hour for each uploader, not once a refused upload.
        if (!hour.told) {
            const std::string who
                = account ? "account " + std::to_string(account) : "uploads without a sign-in";
            std::printf("[world] web: %s uploads refused this hour for %s: %s\n", what, who.c_str(),
                full ? "the store holds its most" : "too many");
            std::fflush(stdout);
        }
        hour.told = true;
        return false;
    }
    ++hour.count;
    return true;
}

// The picture is stored as sent; the account it belongs to is the one whose create request
// names its id. The client's form carries no sign-in (one part, the file), so uploads without
// one are counted together.
peers::HttpTestReply WebServer::uploadPicture(const peers::HttpTestRequest& request)
{
    std::string file;
    if (request.method != "POST" || !multipartFile(request.header("Content-Type"), request.body, file)
        || file.empty() || file.size() > kMaxPicture || !mayUpload(Upload::Picture, 0, file.size()))
        return code(1);
    const long long id = m_world.store().addPicture(file);
    if (id == 0 || id > 0x7fffffff)
        return code(1);
    return peers::HttpTestReply::text("{\"code\":0,\"imgId\":" + jsonText(std::to_string(id)) + "}");
}

peers::HttpTestReply WebServer::downloadPicture(const std::string& page)
{
    const std::string name = page.substr(8);
    const size_t dot = name.find('.');
    long long id = 0;
    bool digits = dot != std::string::npos && dot > 0 && dot <= 18 && name.substr(dot) == ".jpg";
    for (size_t i = 0; digits && i < dot; ++i) {
        digits = std::isdigit(static_cast<unsigned char>(name[i])) != 0;
        id = id * 10 + (name[i] - '0');
    }
    const std::optional<std::string> bytes = digits ? m_world.store().picture(id) : std::nullopt;
    if (!bytes)
        return peers::HttpTestReply::text("not found", 404);
    return peers::HttpTestReply::text(*bytes).withHeader("Content-Type", "image/jpeg");
}

peers::HttpTestReply WebServer::uploadVoice(const peers::HttpTestRequest& request)
{
    std::string file;
    // As with pictures, the client's form carries no sign-in.
    if (request.method != "POST" || !multipartFile(request.header("Content-Type"), request.body, file)
        || file.empty() || file.size() > kMaxVoice || !mayUpload(Upload::Voice, 0, file.size()))
        return code(1);
    const long long id = m_world.store().addVoice(file);
    if (id == 0)
        return code(1);
    std::printf("world: web: voice message %lld uploaded (%zu bytes)\n", id, file.size());
    return peers::HttpTestReply::text(
        "{\"code\":0,\"fileName\":" + jsonText(std::to_string(id) + ".mp3") + "}");
}

peers::HttpTestReply WebServer::downloadVoice(const std::string& page)
{
    // Only "<digits>.mp3": a name from the request never reaches anything but the store's key.
    const std::string name = page.substr(4);
    const size_t dot = name.find('.');
    long long id = 0;
    bool digits = dot != std::string::npos && dot > 0 && dot <= 18 && name.substr(dot) == ".mp3";
    for (size_t i = 0; digits && i < dot; ++i) {
        digits = std::isdigit(static_cast<unsigned char>(name[i])) != 0;
        id = id * 10 + (name[i] - '0');
    }
    const std::optional<std::string> bytes = digits ? m_world.store().voice(id) : std::nullopt;
    if (!bytes)
        return peers::HttpTestReply::text("not found", 404);
    return peers::HttpTestReply::text(*bytes).withHeader("Content-Type", "audio/mpeg");
}

} // namespace world
