// The machinery of the web requests: addresses, the port and the deferral, the answer
// dispatch and the failure handling. The individual requests are in WebRequestCatalogue.cpp.
#include "network/WebRequest.h"
#include "common/EventNames.h"

#include "base/Log.h"
#include "common/ConfigManager.h"
#include "common/RunningScene.h"
#include "common/ShellLinks.h"
#include "common/TextTable.h"
#include "common/UiLinks.h"
#include "engine/base/Console.h"
#include "engine/event/EventCustom.h"
#include "engine/event/EventDispatcher.h"
#include "engine/event/EventListenerCustom.h"
#include "engine/network/HttpClient.h"
#include "engine/network/HttpRequest.h"
#include "engine/network/HttpResponse.h"
#include "engine/platform/FileUtils.h"
#include "engine/scene/Director.h"
#include "network/ConfigRefresh.h"
#include "network/HeadManage.h"
#include "network/WebForm.h"

#include <cctype>
#include <climits>
#include <cstdio>
#include <new>

namespace {

WebRequest* s_instance = nullptr;

std::function<std::string()>& deviceIdSource()
{
    static std::function<std::string()> source;
    return source;
}

engine::EventDispatcher* dispatcher()
{
    return engine::Director::getInstance()->getEventDispatcher();
}

// A box with one button; the button runs the action (the box closes itself).
void showErrorBox(const char* textId, const std::function<void()>& action)
{
    ui::showTextBox(textId, "APPLYRECORD_SURE", action);
}

void hideLoading()
{
    ui::hideLoading();
}

} // namespace

WebRequest* WebRequest::ShareWebRequest()
{
    if (!s_instance) {
        s_instance = new (std::nothrow) WebRequest();
        if (s_instance)
            s_instance->Init();
    }
    return s_instance;
}

void WebRequest::destroyInstance()
{
    if (!s_instance)
        return;
    s_instance->m_listeners.removeAll();
    shell::setUpdateGameID(nullptr);
    delete s_instance;
    s_instance = nullptr;
}

void WebRequest::setDeviceIdSource(std::function<std::string()> source)
{
    deviceIdSource() = std::move(source);
}

std::string WebRequest::deviceId() const
{
    return deviceIdSource() ? deviceIdSource()() : std::string();
}

void WebRequest::Init()
{
    updateGameID();
    // The configuration manager reaches updateGameID through the shell's link.
    shell::setUpdateGameID([] {
        if (s_instance)
            s_instance->updateGameID();
    });
    m_listeners.add(events::kRequestWebPort, [](engine::EventCustom* event) {
        if (s_instance)
            s_instance->onResponseWebPort(event);
    });
}

void WebRequest::updateGameID()
{
    m_gameId = ConfigManager::getInstance()->getDefaultSvrAddr().GameID;
    char prefix[32];
    std::snprintf(prefix, sizeof prefix, "gameid=%d", m_gameId);
    m_formPrefix = prefix;
}

std::string WebRequest::hostPart(const std::string& webSvr)
{
    size_t colon = webSvr.rfind(':');
    if (colon != std::string::npos && colon >= 7)
        return webSvr.substr(0, colon);
    return webSvr;
}

int WebRequest::parsePort(const std::string& body)
{
    size_t i = 0;
    while (i < body.size() && std::isspace(static_cast<unsigned char>(body[i])))
        ++i;
    bool negative = false;
    if (i < body.size() && (body[i] == '+' || body[i] == '-')) {
        negative = body[i] == '-';
        ++i;
    }
    long long value = 0;
    for (; i < body.size() && std::isdigit(static_cast<unsigned char>(body[i])); ++i) {
        value = value * 10 + (body[i] - '0');
        if (value > INT_MAX)
            value = static_cast<long long>(INT_MAX) + 1;
    }
    if (negative)
        value = -value;
    if (value > INT_MAX)
        return INT_MAX;
    if (value < INT_MIN)
        return INT_MIN;
    return static_cast<int>(value);
}

engine::HttpRequest* WebRequest::CreateRequest(const std::string& page, const std::string& tag)
{
    const ServerAddrs& server = ConfigManager::getInstance()->getDefaultSvrAddr();
    char port[16];
    std::snprintf(port, sizeof port, "%d", m_webPort);
    const std::string url = hostPart(server.WebSvr) + ":" + port + "/" + page;

    auto* request = new (std::nothrow) engine::HttpRequest();
    if (!request)
        return nullptr;
    request->setTag(tag);
    request->setUrl(url);
    request->setRequestType(engine::HttpRequest::Type::POST);
    request->setResponseCallback(&WebRequest::deliverAnswer);
    engine::log("CreateRequest url:%s", url.c_str());
    return request;
}

bool WebRequest::deferUntilPort(std::function<void()> call)
{
    if (m_webPort != -1)
        return false;
    m_deferredRequest = std::move(call);
    requestWebPort();
    return true;
}

void WebRequest::sendForm(engine::HttpRequest* request, const std::string& body)
{
    if (!request)
        return;
    request->setRequestData(body.data(), body.size());
    engine::HttpClient::getInstance()->send(request);
    request->release();
}

void WebRequest::requestWebPort()
{
    const std::string url = ConfigManager::getInstance()->getDefaultSvrAddr().WebSvr + "/RequestWebPort.aspx";
    auto* request = new (std::nothrow) engine::HttpRequest();
    if (!request)
        return;
    request->setUrl(url);
    request->setTag(events::kRequestWebPort);
    request->setRequestType(engine::HttpRequest::Type::POST);
    request->setResponseCallback(&WebRequest::deliverAnswer);
    char version[32];
    std::snprintf(version, sizeof version, "&version=%u", ConfigManager::getInstance()->getLocalVersion());
    const std::string body = m_formPrefix + version;
    engine::log("request port url %s?%s", url.c_str(), body.c_str());
    sendForm(request, body);
}

void WebRequest::onResponseWebPort(engine::EventCustom* event)
{
    const auto* body = static_cast<const std::string*>(event ? event->getUserData() : nullptr);
    const std::string text = body ? *body : std::string();
    engine::log("onResponseWebPort %s", text.c_str());
    m_webPort = parsePort(text);
    if (m_deferredRequest) {
        // Moved out first: the call may defer again (it finds the port set and does not).
        std::function<void()> call = std::move(m_deferredRequest);
        m_deferredRequest = nullptr;
        call();
    } else {
        RequestVersionInfo();
    }
}

void WebRequest::deliverAnswer(engine::HttpClient* client, engine::HttpResponse* response)
{
    if (s_instance)
        s_instance->onHttpRequestCompleted(client, response);
}

void WebRequest::onHttpRequestCompleted(engine::HttpClient*, engine::HttpResponse* response)
{
    if (!response || !response->getHttpRequest())
        return;
    engine::HttpRequest* request = response->getHttpRequest();
    const std::vector<char>& data = *response->getResponseData();
    std::string body(data.begin(), data.end());
    const std::string tag = request->getTag();
    const long code = response->getResponseCode();
    engine::log("%s NotifyStr:: %s ResponseCode::%ld", "onHttpRequestCompleted", tag.c_str(), code);

    const bool isPicture = tag == events::kWebGetHeadImage || tag == events::kWebGetMatchImage;
    if (code != 200) {
        if (!isPicture)
            onRequestError(tag, code);
        return;
    }
    auto* id = static_cast<long long*>(request->getUserData());
    if (tag == events::kWebGetHeadImage) {
        if (!data.empty() && id)
            HeadManage::ShareManage()->headImageBack(request->getUrl(), *id, data);
    } else if (tag == events::kWebGetMatchImage) {
        if (!data.empty() && id)
            HeadManage::ShareManage()->MatchImageBack(request->getUrl(), *id, data);
    } else if (tag == events::kRequestBroastImg) {
        if (!data.empty() && id)
            _saveBroastImg(request->getUrl(), data, *id);
    } else if (tag == events::kWebGetConfig) {
        if (!body.empty())
            ConfigRefresh::getInstance()->updateConfigFile(request->getUrl(), body);
    } else if (tag == events::kWebGetConfigList) {
        if (!body.empty())
            ConfigRefresh::getInstance()->updateConfigList(request->getUrl(), body);
    } else {
        dispatcher()->dispatchCustomEvent(tag, &body);
    }
}

void WebRequest::onRequestError(const std::string& tag, long code)
{
    writeLog("[%s]ERROR: %s = %ld", "onRequestError", tag.c_str(), code);
    std::string failedTag = tag;
    dispatcher()->dispatchCustomEvent(events::kHttpNetworkError, &failedTag);

    if (tag == events::kRequestUserLogin) {
        showErrorBox("client_err_login", [] {});
    } else if (tag == events::kRequestVersion) {
        // On the launch scene its own listener of "HttpNetworkError" offers the retry.
        if (RunningScene::getId() == SCENE_LOGIN)
            showErrorBox("client_err_connet_server", hideLoading);
    } else if (tag == events::kRequestWebPort && RunningScene::getId() == SCENE_LAUNCH) {
        // The launch scene's own listener offers the retry: one box, not two.
    } else if (code == engine::HttpResponse::kNoAnswer) {
        showErrorBox("client_err_connet_server", hideLoading);
    } else {
        hideLoading();
    }
}

void WebRequest::_saveBroastImg(const std::string& address, const std::vector<char>& data, long long id)
{
    const std::string name = webform::lastPathPart(address);
    if (!webform::isPlainFileName(name)) {
        engine::log("_saveBroastImg: refused file name from %s", address.c_str());
        return;
    }
    const std::string path = engine::FileUtils::getInstance()->getWritablePath() + name;
    FILE* file = std::fopen(path.c_str(), "wb");
    if (!file)
        return;
    const bool written = data.empty() || std::fwrite(data.data(), 1, data.size(), file) == data.size();
    std::fclose(file);
    if (!written)
        return;
    dispatcher()->dispatchCustomEvent(events::kWriteBroastImgFileDone, &id);
}
