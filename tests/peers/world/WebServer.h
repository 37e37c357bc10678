// The world's web server: the pages of launch and login (port, version, configuration list
// and files, verification code, registration, login, password change) and the broadcaster
// pictures (upload, download), answered in the
// JSON the client reads. A page is one handler in the table built by registerPages.
#pragma once

#include "peers/HttpTestServer.h"

#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace world {

class World;

class WebServer {
public:
    using Fields = std::vector<std::pair<std::string, std::string>>;
    using Page = std::function<peers::HttpTestReply(const Fields& fields)>;
    // A page that reads the request as it came (uploads).
    using RawPage = std::function<peers::HttpTestReply(const peers::HttpTestRequest& request)>;

    explicit WebServer(World& world);

    // On a loopback port the system picks.
    bool start();
    void stop();
    int port() const { return m_http.port(); }
    // Connections closed at once for want of a descriptor or a thread, and the threads of
    // connections not joined yet.
    size_t refusedConnections() const { return m_http.refusedCount(); }
    size_t connectionThreads() const { return m_http.threadCount(); }
    const std::map<std::string, std::string>& configFiles() const { return m_configFiles; }

private:
    void registerPages();
    // The profile update, the suggestions and the notice pages (WebAccount.cpp).
    void registerAccountPages();
    // True when the token (as the web login handed it out) is the account's session.
    bool signedInAs(int account, const std::string& token);
    enum class Upload { Picture, Voice };
    // Counts the upload against the uploader's hour (account 0: a form without a sign-in)
    // and the store's total; false, counting nothing, when either is spent.
    bool mayUpload(Upload kind, int account, size_t bytes);
    void loadConfigFiles();
    peers::HttpTestReply answer(const peers::HttpTestRequest& request);
    peers::HttpTestReply pageAnswer(const std::string& page, const peers::HttpTestRequest& request);

    peers::HttpTestReply webPort(const Fields& fields);
    peers::HttpTestReply version(const Fields& fields);
    peers::HttpTestReply login(const Fields& fields);
    peers::HttpTestReply verifyCode(const Fields& fields);
    peers::HttpTestReply registerUser(const Fields& fields);
    peers::HttpTestReply changePassword(const Fields& fields);
    peers::HttpTestReply uploadPicture(const peers::HttpTestRequest& request);
    // "clubimg/<id>.jpg"
    peers::HttpTestReply downloadPicture(const std::string& page);
    // Voice messages: the upload of one MP3, and "mp3/<id>.mp3".
    peers::HttpTestReply uploadVoice(const peers::HttpTestRequest& request);
    peers::HttpTestReply downloadVoice(const std::string& page);

    World& m_world;
    peers::HttpTestServer m_http;
    std::map<std::string, Page> m_pages; // by page name, without the leading "/"
    std::map<std::string, RawPage> m_rawPages;
    // Pages that take the world's lock themselves, to hash passwords outside it.
    std::set<std::string> m_hashingPages;
    std::map<std::string, std::string> m_configFiles; // name -> contents
    int m_portRequests = 0;
    struct UploadHour {
        long long start = 0;
        int count = 0;
        bool told = false; // the console has heard of a refusal this hour
    };
    std::map<std::pair<Upload, int>, UploadHour> m_uploadHours;
};

} // namespace world
