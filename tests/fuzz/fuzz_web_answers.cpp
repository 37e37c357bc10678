// Fuzzes the web server's answers as the web requests take them: each input is a run of
// answers (a tag, a status and a body each), handed to the answer callback one after another
// as the HTTP client would on the main thread: the port, the version record (read as the
// launch page reads it, and by the login page's version gate), the configuration list and
// the configuration files it names (so a run can go on to the reload of every table), the
// login, registration and password replies (read by the login scene's pages on the stage),
// the avatars, the match pictures and the broadcaster pictures. Requests and connections the
// answers start are dropped unsent.
//
// An answer: tag selector (1 byte), status selector (1 byte), body length (2 bytes, little
// endian, cut to what is left), body.
#include "FuzzEngine.h"

#include "AppDelegate.h"
#include "SceneSwitcher.h"
#include "common/ConfigManager.h"
#include "common/EventNames.h"
#include "common/LoadingView.h"
#include "common/MsgBox.h"
#include "common/TextTable.h"
#include "engine/event/EventCustom.h"
#include "engine/event/EventDispatcher.h"
#include "engine/event/EventListenerCustom.h"
#include "engine/network/HttpClient.h"
#include "engine/network/HttpRequest.h"
#include "engine/network/HttpResponse.h"
#include "engine/platform/FileUtils.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "network/ConfigRefresh.h"
#include "network/ConnectManager.h"
#include "network/HeadManage.h"
#include "network/WebRequest.h"

#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

struct Answer {
    const char* tag;
    const char* url;
};

// The configuration files as the version record's resource address names them.
const Answer kAnswers[] = {
    { events::kRequestWebPort, "http://127.0.0.1:9/RequestWebPort.aspx" },
    { events::kRequestVersion, "http://127.0.0.1:9/RequestVersion.aspx" },
    { events::kWebGetConfigList, "http://127.0.0.1:9/res/configList.txt" },
    { events::kWebGetConfig, "http://127.0.0.1:9/res/ErrorInfo.json" },
    { events::kWebGetConfig, "http://127.0.0.1:9/res/MatchCfg.json" },
    { events::kWebGetConfig, "http://127.0.0.1:9/res/TextCfg.json" },
    { events::kWebGetConfig, "http://127.0.0.1:9/res/StoreCfg.json" },
    { events::kWebGetConfig, "http://127.0.0.1:9/res/../escape.json" },
    { events::kRequestUserLogin, "http://127.0.0.1:9/login.aspx" },
    { events::kRequestRegUserLogin, "http://127.0.0.1:9/reglogin.aspx" },
    { events::kRequestUserCode, "http://127.0.0.1:9/code.aspx" },
    { events::kRequestUserReg, "http://127.0.0.1:9/reg.aspx" },
    { events::kRequestModfyPwd, "http://127.0.0.1:9/pwd.aspx" },
    { events::kWebGetHeadImage, "http://127.0.0.1:9/headimg/7001.jpg" },
    { events::kWebGetMatchImage, "http://127.0.0.1:9/matchimg/42.jpg" },
    { events::kRequestBroastImg, "http://127.0.0.1:9/broast/b1.png" },
};
constexpr size_t kAnswerCount = sizeof kAnswers / sizeof kAnswers[0];
const long kStatuses[] = { 200, 200, 200, 200, 404, 500, -1 };
constexpr size_t kStatusCount = sizeof kStatuses / sizeof kStatuses[0];

void setUp()
{
    static bool done = false;
    if (done)
        return;
    done = true;
    const std::string& folder = fuzzengine::start();
    // A server entry on a port nobody listens on: a request an answer starts fails at once.
    fuzzengine::writeFile(folder + "client.json",
        R"({"LocalVersion":1,"AppName":"fuzz","Apps":[{"Name":"fuzz","ResourcesPath":"","WeXinAppID":"",)"
        R"("GameID":1}],"DefaultSvr":"local","ServerAddrs":[{"Name":"local","WebSvr":"http://127.0.0.1:9",)"
        R"("GameID":-1}]})");
    engine::FileUtils::getInstance()->addSearchPath(folder, true);
    ConfigManager::getInstance()->resetSearchPaths();
    TextTable::getInstance()->setLanguage(ConfigManager::getInstance()->getLanguage());
    AppDelegate::linkScreen();
    NetConnect::SetIpTypeOk = true;
    // The login scene, as the launch leaves it: the port known, the pages listening.
    WebRequest::ShareWebRequest()->setPort(9);
    if (!SceneSwitcher::switchScene(SCENE_LOGIN))
        std::abort();
    fuzzengine::step();
    // The launch page's reading of the version answer.
    engine::Director::getInstance()->getEventDispatcher()->addCustomEventListener(
        events::kRequestVersion, [](engine::EventCustom* event) {
            if (auto* body = static_cast<std::string*>(event->getUserData()))
                ConfigRefresh::getInstance()->parseVersionInfo(*body);
        });
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    setUp();
    WebRequest* web = WebRequest::ShareWebRequest();
    size_t at = 0;
    while (size - at >= 4) {
        const Answer& answer = kAnswers[data[at] % kAnswerCount];
        const long status = kStatuses[data[at + 1] % kStatusCount];
        size_t length = data[at + 2] | (static_cast<size_t>(data[at + 3]) << 8);
        at += 4;
        if (length > size - at)
            length = size - at;

        long long id = 7001;
        engine::HttpRequest* request = new engine::HttpRequest();
        request->setTag(answer.tag);
        request->setUrl(answer.url);
        request->setUserData(&id);
        engine::HttpResponse* response = new engine::HttpResponse(request);
        response->setSucceed(status == 200);
        response->setResponseCode(status);
        response->setResponseData(std::vector<char>(data + at, data + at + length));
        web->onHttpRequestCompleted(nullptr, response);
        response->release();
        request->release();
        at += length;
    }
    // Whatever the answers asked for next goes unsent; boxes and overlays close, and the
    // login page stays for the next run.
    engine::HttpClient::destroyInstance();
    ConnectManager::getConnect(SERVER_TYPE_FEP)->closeConnect();
    fuzzengine::step(2);
    if (engine::Scene* scene = engine::Director::getInstance()->getRunningScene()) {
        const auto children = scene->getChildren();
        for (engine::Node* child : children) {
            if (dynamic_cast<MsgBox*>(child))
                child->removeFromParent();
        }
    }
    // A reply that led on (into the lobby) leaves the next run a new login scene.
    if (SceneSwitcher::getRunningSceneId() != SCENE_LOGIN) {
        SceneSwitcher::switchScene(SCENE_LOGIN);
        fuzzengine::step();
    }
    LoadingView::destroyInstance();
    ConfigRefresh::destroyInstance();
    WebRequest::destroyInstance();
    HeadManage::destroyInstance();
    return 0;
}
