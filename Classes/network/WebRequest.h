// The one way to the web server over HTTP. The server answers on a port the client learns
// first ("RequestWebPort.aspx"); the requests that need it wait for that answer, one at a
// time. Every answer comes back here: pictures and configuration files go straight to
// their keepers, every other answer is raised as the custom event named by the request's
// tag (user data: the body text, a std::string*), and a failure raises "HttpNetworkError"
// (user data: the tag, a std::string*). Both pointers live only during the dispatch.
// Main thread only.
//
//   WebRequest::ShareWebRequest()->RequestLogin(phone, password, imei);
//   ... listen to events::kRequestUserLogin, copy *static_cast<std::string*>(event->getUserData())
#pragma once

#include "common/MessageListeners.h"

#include <functional>
#include <set>
#include <string>
#include <vector>

namespace engine {
class EventCustom;
class EventDispatcher;
class EventListenerCustom;
class HttpClient;
class HttpRequest;
class HttpResponse;
} // namespace engine

class WebRequest {
public:
    // Bounds of an answer's body (the HTTP client drops a longer answer as no answer, with
    // a console line): the pages' JSON and text answers and the configuration files, and
    // the pictures (avatars, match and broadcaster pictures).
    static constexpr size_t kMaxJsonAnswerBytes = 4u << 20;
    static constexpr size_t kMaxPictureAnswerBytes = 8u << 20;

    static WebRequest* ShareWebRequest();
    // Tests: forgets the object, its port and its deferred request.
    static void destroyInstance();

    void Init();
    // The default server entry's game id and the form prefix "gameid=%d"; the port stays.
    void updateGameID();
    int getPort() const { return m_webPort; }
    void setPort(int port) { m_webPort = port; }
    const std::string& getFormPrefix() const { return m_formPrefix; }

    // A new POST request for "<host part>:<port>/<page>" with the tag and this object's
    // answer callback (count 1: the caller sends it, then releases it).
    engine::HttpRequest* CreateRequest(const std::string& page, const std::string& tag);

    // The host part of a WebSvr text: without its last ":port" when that colon stands at
    // index 7 or later, else the whole text.
    static std::string hostPart(const std::string& webSvr);
    // The leading decimal number of the port answer (blanks skipped), 0 when none.
    static int parsePort(const std::string& body);

    // --- the catalogue ------------------------------------------------------------------
    void requestWebPort();
    void RequestVersionInfo();
    void RequestLogin(const std::string& userName, const std::string& password, const std::string& imei);
    void RequestLoginWx(const std::string& code);
    void RequestLoginFacebook(const std::string& token);
    void RequestRegLogin(const std::string& userName, const std::string& password, const std::string& imei);
    void RequestRegCode(const std::string& tel);
    void RequestModifyPwdCode(const std::string& tel);
    void RequestModifyPwd(const std::string& userName, const std::string& password, const std::string& imei,
        const std::string& verifyCode);
    void RequestRegUser(const std::string& userName, const std::string& password, const std::string& imei,
        const std::string& verifyCode);
    void RequestSuggestions(int id, const std::string& feedback, const std::string& qq);
    void RequestUpdateUserInfo(const std::string& picturePath, const std::string& id,
        const std::string& nickname, const std::string& sex);
    void RequestUploadBroastImg(const std::string& path);
    void RequestUploadPhoto(const std::string& path);
    // NOTE: the id is handed to the request by address; the caller keeps it alive until
    // the answer has been handled (the avatar cache keeps its ids for the whole run).
    void RequestHeadImage(long long& id, bool club);
    void RequestMatchImage(long long id);
    void requestDownloadBroastImg(long long& id);
    // A plain file name below the version record's resource address; a name holding a
    // path separator or ".." is refused.
    void RequestConfigFile(const std::string& name);
    void RequestConfigList();

    // --- answers -------------------------------------------------------------------------
    void onResponseWebPort(engine::EventCustom* event);
    void onHttpRequestCompleted(engine::HttpClient* client, engine::HttpResponse* response);
    void onRequestError(const std::string& tag, long code);
    void _saveBroastImg(const std::string& address, const std::vector<char>& data, long long id);
    // The answer callback of every request: hands the answer to the live object, if any.
    static void deliverAnswer(engine::HttpClient* client, engine::HttpResponse* response);

    // The device id the WeChat and Facebook logins send; the platform interface links
    // itself in here at start (an empty id until then, as from a bridge not yet ready).
    static void setDeviceIdSource(std::function<std::string()> source);

private:
    WebRequest() = default;

    std::string deviceId() const;
    // Stores the call (replacing any other) and asks for the port when the port is not
    // known yet; true when the caller must stop there.
    bool deferUntilPort(std::function<void()> call);
    // The verification-code request (meth 0 registration, 1 password change) and the
    // account bodies that carry a verification code; both wait for the port.
    void requestVerifyCode(const std::string& tel, int meth, const char* tag);
    void requestAccountChange(const char* page, const char* tag, const std::string& userName,
        const std::string& password, const std::string& imei, const std::string& verifyCode);
    // Sets the body, sends and drops the caller's reference.
    static void sendForm(engine::HttpRequest* request, const std::string& body);
    void sendMultipart(const std::string& page, const std::string& tag, const std::string& body);
    void sendDownload(const std::string& page, const std::string& tag, void* userData);

    int m_gameId = 0;
    int m_webPort = -1;
    std::string m_formPrefix;
    std::function<void()> m_deferredRequest;
    // The match-picture requests' own copies of their ids, kept for the whole run.
    std::set<long long> m_matchImageIds;
    MessageListeners m_listeners;
};
