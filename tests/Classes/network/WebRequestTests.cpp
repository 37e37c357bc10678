// The web requests against the stand-in web server: addresses, the port and the requests
// that wait for it, form and multipart bodies, answers as events and failures.
#include "WebFixture.h"
#include "common/UserData.h"
#include "network/WebForm.h"

#include <climits>
#include <functional>

namespace webtest {
namespace {

TEST(WebRequestAddress, HostPartAndPortAnswer)
{
    struct HostCase {
        const char* webSvr;
        const char* host;
    };
    const HostCase hosts[] = {
        { "http://web.example:8080", "http://web.example" },
        { "http://web.example", "http://web.example" },
        { "https://web.example", "https://web.example" },
        { "https://10.0.0.1:443", "https://10.0.0.1" },
        { "web:80", "web:80" }, // the colon stands before index 7
        { "", "" },
    };
    for (const HostCase& c : hosts) {
        SCOPED_TRACE(c.webSvr);
        EXPECT_EQ(WebRequest::hostPart(c.webSvr), c.host);
    }
    struct PortCase {
        const char* body;
        int port;
    };
    // Leading white space is skipped and reading stops at the first character that is not a digit,
    // so "12abc" gives 12. Text without leading digits gives 0, a minus sign is kept, and a number
    // too large for an int is held at INT_MAX.
    const PortCase ports[] = {
        { "9000", 9000 },
        { "  \n 42\r\n", 42 },
        { "12abc", 12 },
        { "abc", 0 },
        { "", 0 },
        { "-5", -5 },
        { "99999999999999", INT_MAX },
    };
    for (const PortCase& c : ports) {
        SCOPED_TRACE(c.body);
        EXPECT_EQ(WebRequest::parsePort(c.body), c.port);
    }
}

TEST_F(WebTest, PagesGoToTheHostWithTheAnsweredPort)
{
    writeClientJson("http://web.example:8080");
    ConfigManager::destroyInstance();
    WebRequest* requests = webRequest();
    requests->setPort(9000);
    engine::HttpRequest* request = requests->CreateRequest("login.aspx", "RequestUserLogin");
    ASSERT_NE(request, nullptr);
    // The answered port 9000 takes the place of the configured 8080; it is not added after it.
    EXPECT_EQ(request->getUrl(), "http://web.example:9000/login.aspx");
    EXPECT_EQ(request->getRequestType(), engine::HttpRequest::Type::POST);
    EXPECT_EQ(request->getTag(), "RequestUserLogin");
    EXPECT_TRUE(kit.console().contains("CreateRequest url:http://web.example:9000/login.aspx"));
    // The request is only built, never handed to the HTTP client, so the test gives up the
    // reference itself.
    request->release();
    // The id comes from the default server's entry (7), not from the app's entry, which has GameID
    // 3 in the same client.json.
    EXPECT_EQ(requests->getFormPrefix(), "gameid=7");
}

TEST_F(WebTest, PortAnswerWithNothingWaitingAsksForTheVersion)
{
    record("RequestVersion");
    web.answer("RequestVersion.aspx", "{\"version\":\"3\"}");
    webRequest()->requestWebPort();
    settle();

    EXPECT_EQ(web.pages(), (std::vector<std::string> { "RequestWebPort.aspx", "RequestVersion.aspx" }));
    const std::vector<peers::WebCall> calls = web.calls();
    // The version is kLocalVersion from client.json. The port page gets it without the osid field
    // that the version page carries.
    EXPECT_EQ(calls[0].body, "gameid=7&version=12");
    EXPECT_EQ(calls[1].body, "gameid=7&osid=2&version=12");
    EXPECT_EQ(webRequest()->getPort(), web.port());
    EXPECT_EQ(received["RequestVersion"], (std::vector<std::string> { "{\"version\":\"3\"}" }));
    EXPECT_TRUE(kit.console().contains(
        "request port url " + web.webSvr() + "/RequestWebPort.aspx?gameid=7&version=12"));
    EXPECT_TRUE(kit.console().contains("onResponseWebPort " + std::to_string(web.port())));
}

// Without a port the login is held back and a port request goes out in its place. When the port
// arrives, the held login is sent instead of the version request that would otherwise follow, so
// exactly two pages are called.
TEST_F(WebTest, WeChatLoginWaitsForThePortThenGoesAlone)
{
    // The source is static and outlives the fixture's singletons, so it is put back to null once
    // the login has been sent; otherwise the fake id would reach later tests.
    WebRequest::setDeviceIdSource([] { return std::string("device-1"); });
    record("RequestUserLogin");
    web.answer("login.aspx", "{\"result\":0}");
    webRequest()->RequestLoginWx("wx-code");
    EXPECT_EQ(engine::HttpClient::getInstance()->getPendingCount(), 1u); // the port request only
    settle();
    WebRequest::setDeviceIdSource(nullptr);

    ASSERT_EQ(web.pages(), (std::vector<std::string> { "RequestWebPort.aspx", "login.aspx" }));
    const peers::WebCall login = web.calls()[1];
    // The code is sent as both username and password, and platform 2 marks this kind of login,
    // where the phone login sends 1 and the Facebook login 3.
    EXPECT_EQ(login.fields,
        (peers::FormFields { { "gameid", "7" }, { "username", "wx-code" }, { "password", "wx-code" },
            { "platform", "2" }, { "imei", "device-1" } }));
    EXPECT_EQ(received["RequestUserLogin"], (std::vector<std::string> { "{\"result\":0}" }));
}

// There is a single place for a waiting request, so a second deferral replaces the first and the
// first number is never sent.
TEST_F(WebTest, OnlyTheLaterOfTwoDeferredRequestsIsSent)
{
    webRequest()->RequestRegCode("13800000000");
    webRequest()->RequestModifyPwdCode("13900000000");
    settle();

    // Each deferral asked for the port; the first answer ran the stored (later) request,
    // the second found nothing waiting and asked for the version.
    const std::vector<peers::WebCall> codes = web.callsTo("RequestVerifyCode.aspx");
    ASSERT_EQ(codes.size(), 1u);
    EXPECT_EQ(codes[0].field("tel"), "13900000000");
    // The two code requests share a page and differ in meth: 0 for registration, 1 for a password
    // change. The 1 shows that the later request survived.
    EXPECT_EQ(codes[0].field("meth"), "1");
    EXPECT_EQ(web.callsTo("RequestWebPort.aspx").size(), 2u);
    EXPECT_EQ(web.callsTo("RequestVersion.aspx").size(), 1u);
}

TEST_F(WebTest, CatalogueFormBodies)
{
    using Fields = peers::FormFields;
    WebRequest::setDeviceIdSource([] { return std::string("dev"); });
    struct Case {
        const char* what;
        std::function<void(WebRequest*)> send;
        const char* page;
        Fields fields;
    };
    // Fields are compared in order as well as by value. Keep the three login rows in this order,
    // because the last check of the test picks the registration login as the third call to
    // login.aspx.
    const Case cases[] = {
        { "phone login", [](WebRequest* w) { w->RequestLogin("138", "pw", "imei-1"); }, "login.aspx",
            { { "gameid", "7" }, { "username", "138" }, { "password", "pw" }, { "platform", "1" },
                { "imei", "imei-1" } } },
        { "Facebook login", [](WebRequest* w) { w->RequestLoginFacebook("fb-token"); }, "login.aspx",
            { { "gameid", "7" }, { "username", "fb-token" }, { "password", "fb-token" }, { "platform", "3" },
                { "imei", "dev" } } },
        { "registration login", [](WebRequest* w) { w->RequestRegLogin("138", "pw", "i"); }, "login.aspx",
            { { "userName", "138" }, { "password", "pw" }, { "platform", "1" }, { "imei", "i" },
                { "gameid", "7" } } },
        { "registration code", [](WebRequest* w) { w->RequestRegCode("138"); }, "RequestVerifyCode.aspx",
            { { "gameid", "7" }, { "tel", "138" }, { "meth", "0" } } },
        { "password change", [](WebRequest* w) { w->RequestModifyPwd("138", "new", "i", "4321"); },
            "ChangePass.aspx",
            { { "gameid", "7" }, { "userName", "138" }, { "password", "new" }, { "platform", "1" },
                { "imei", "i" }, { "verifyCode", "4321" } } },
        { "registration", [](WebRequest* w) { w->RequestRegUser("138", "pw", "i", "1234"); }, "register.aspx",
            { { "gameid", "7" }, { "userName", "138" }, { "password", "pw" }, { "platform", "1" },
                { "imei", "i" }, { "verifyCode", "1234" } } },
        { "suggestions", [](WebRequest* w) { w->RequestSuggestions(42, "nice game", "qq1"); },
            "PostFeedback.aspx",
            { { "gameid", "7" }, { "id", "42" }, { "token", "dG9rZW4=" }, { "feedback", "nice game" },
                { "qq", "qq1" } } },
    };
    // The feedback carries the session's token beside the id; no other form here does.
    UserData::getInstance()->SetToken("dG9rZW4=");
    // With the port known beforehand, no request is deferred, so each row causes exactly one call
    // and no port or version request mixes into the counts.
    webRequest()->setPort(web.port());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const size_t before = web.calls().size();
        c.send(webRequest());
        settle();
        const std::vector<peers::WebCall> calls = web.calls();
        ASSERT_EQ(calls.size(), before + 1);
        EXPECT_EQ(calls.back().page, c.page);
        EXPECT_EQ(calls.back().method, "POST");
        EXPECT_EQ(calls.back().fields, c.fields);
    }
    WebRequest::setDeviceIdSource(nullptr);
    UserData::destroyInstance();
    // The registration login alone begins without the form prefix.
    EXPECT_EQ(web.callsTo("login.aspx")[2].body.rfind("userName=138&", 0), 0u);
}

// Values holding & and = must arrive unchanged as one field each, and neither the password, the
// verification code nor the login code may appear in the console or the log file.
TEST_F(WebTest, ValuesCannotAddOrChangeFieldsAndSecretsStayOutOfTheLogs)
{
    // Unescaped, this password would bring its own platform and imei fields, and its closing
    // percent sign checks that the escape character is itself escaped.
    const std::string password = "s3cret&platform=9&imei=x%";
    const std::string code = "vc-secret&meth=5";
    webRequest()->setPort(web.port());
    // One at a time, so the server sees them in this order.
    webRequest()->RequestLogin("138&gameid=1", password, "i");
    settle();
    webRequest()->RequestRegUser("139", password, "i", code);
    settle();
    webRequest()->RequestLoginWx("wx-secret-code");
    settle();

    const peers::WebCall login = web.callsTo("login.aspx")[0];
    EXPECT_EQ(login.field("username"), "138&gameid=1");
    EXPECT_EQ(login.field("password"), password);
    // The count matters beside the value: a second platform field could stand unnoticed behind a
    // correct first one.
    EXPECT_EQ(login.fieldCount("platform"), 1u);
    EXPECT_EQ(login.field("platform"), "1");
    EXPECT_EQ(login.fieldCount("gameid"), 1u);
    EXPECT_EQ(login.field("gameid"), "7");
    const peers::WebCall registration = web.callsTo("register.aspx")[0];
    EXPECT_EQ(registration.field("verifyCode"), code);
    EXPECT_EQ(registration.fieldCount("meth"), 0u);

    std::string logged;
    for (const std::string& line : kit.console().lines())
        logged += line + "\n";
    logged += readFile(writable("Log/quorvane.log"));
    // The escaped password is searched for too, since a logged form body would hold that spelling
    // and not the raw one.
    for (const std::string& secret : { std::string("s3cret"), std::string("vc-secret"),
             std::string("wx-secret-code"), webform::percentEncode(password) }) {
        SCOPED_TRACE(secret);
        EXPECT_EQ(logged.find(secret), std::string::npos);
    }
}

// The tag given to a request decides which event its answer raises, and the event carries the body
// as text. The three requests run together, which is harmless because each event is recorded under
// its own name.
TEST_F(WebTest, AnswersBecomeEventsByTag)
{
    record("RequestVersion");
    record("E_WEB_GET_SUGGESTION");
    record("HttpNetworkError");
    recordId("E_ID_AVARTAR_DONE");
    web.answer("RequestVersion.aspx", "", 200);
    web.answer("PostFeedback.aspx", "{\"ok\":1}");
    web.answer("headimg/9.jpg", "", 200);
    webRequest()->setPort(web.port());
    webRequest()->RequestVersionInfo();
    webRequest()->RequestSuggestions(1, "x", "y");
    long long id = 9;
    webRequest()->RequestHeadImage(id, false);
    settle();

    // One entry holding an empty string means the event was raised with an empty body; an event
    // that never came would leave the list empty.
    EXPECT_EQ(received["RequestVersion"], (std::vector<std::string> { "" }));
    EXPECT_EQ(received["E_WEB_GET_SUGGESTION"], (std::vector<std::string> { "{\"ok\":1}" }));
    // An empty picture is no picture: no file, no event, no failure.
    EXPECT_TRUE(receivedIds["E_ID_AVARTAR_DONE"].empty());
    EXPECT_TRUE(received["HttpNetworkError"].empty());
    EXPECT_TRUE(
        kit.console().contains("onHttpRequestCompleted NotifyStr:: RequestVersion ResponseCode::200"));
}

TEST_F(WebTest, FailuresRaiseHttpNetworkErrorOnce)
{
    // boxes() looks at the scene the switcher reports, so a scene has to be recorded before the
    // absence of a box can be checked.
    enterScene(SCENE_HOME);
    record("HttpNetworkError");
    record("RequestUserCode");
    web.answer("RequestVerifyCode.aspx", "oops", 500);
    web.answer("headimg/3.jpg", "missing", 404);
    // The overlay is shown first, so that finding it hidden afterwards is the work of the failure
    // handling.
    LoadingView::getInstance()->showWithTimeOut(30);
    webRequest()->setPort(web.port());
    webRequest()->RequestRegCode("138");
    long long id = 3;
    webRequest()->RequestHeadImage(id, false);
    settle();

    // A 500 answer: the failure event, the overlay hidden, no box; a missing picture is silent.
    EXPECT_EQ(received["HttpNetworkError"], (std::vector<std::string> { "RequestUserCode" }));
    EXPECT_TRUE(received["RequestUserCode"].empty());
    EXPECT_FALSE(LoadingView::getInstance()->isVisible());
    EXPECT_TRUE(boxes().empty());
    EXPECT_TRUE(kit.console().contains("[onRequestError]ERROR: RequestUserCode = 500"));
}

TEST_F(WebTest, FailedPortRequestShowsOneBox)
{
    // On the launch scene its own retry box is the one: the web requests add none.
    enterScene(SCENE_LAUNCH);
    record("HttpNetworkError");
    // This reply stays in place for both halves of the test, so the second port request fails in
    // the same way.
    web.answer("RequestWebPort.aspx", peers::HttpTestReply::dropped());
    webRequest()->requestWebPort();
    settle();
    EXPECT_EQ(received["HttpNetworkError"], (std::vector<std::string> { "RequestWebPort" }));
    EXPECT_TRUE(boxes().empty());
    // A failed request leaves the port at -1, its value while unknown.
    EXPECT_EQ(webRequest()->getPort(), -1);

    // Elsewhere the web requests' own box, whose button hides the overlay.
    enterScene(SCENE_LOGIN);
    webRequest()->requestWebPort();
    settle();
    ASSERT_EQ(boxes().size(), 1u);
    // The overlay is shown only now, after the failure has been handled, so the tap on the box's
    // button must be what hides it.
    LoadingView::getInstance()->showWithTimeOut(30);
    kit.tap("btn_first");
    EXPECT_FALSE(LoadingView::getInstance()->isVisible());
}

// Unlike the WeChat login, the phone login is not held back for the port. It goes out at once to
// an address that cannot work and ends in the login's own message box.
TEST_F(WebTest, PhoneLoginBeforeThePortFailsWithTheLoginBox)
{
    enterScene(SCENE_LOGIN);
    record("HttpNetworkError");
    webRequest()->RequestLogin("138", "pw", "i");
    settle();

    EXPECT_TRUE(web.calls().empty()); // sent at once, to port -1
    EXPECT_EQ(received["HttpNetworkError"], (std::vector<std::string> { "RequestUserLogin" }));
    ASSERT_EQ(boxes().size(), 1u);
    // The text is compared through its table id, so the test does not depend on the wording.
    EXPECT_EQ(boxes()[0]->getContentLabel()->getString(),
        TextTable::getInstance()->getTextByID("client_err_login"));
}

TEST_F(WebTest, FailedVersionRequestShowsABoxOnlyOnTheLoginScene)
{
    record("HttpNetworkError");
    web.answer("RequestVersion.aspx", "down", 503);
    webRequest()->setPort(web.port());
    struct Case {
        const char* what;
        int scene;
        size_t boxes;
    };
    // Both rows use the same kit scene under different ids, so boxes add up from row to row. The
    // launch row comes first and leaves none, which makes the one box of the second row its own.
    const Case cases[] = { { "launch scene", SCENE_LAUNCH, 0 }, { "login scene", SCENE_LOGIN, 1 } };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        enterScene(c.scene);
        webRequest()->RequestVersionInfo();
        settle();
        EXPECT_EQ(boxes().size(), c.boxes);
    }
    // The failure event is raised on both scenes; only the box depends on the scene.
    EXPECT_EQ(received["HttpNetworkError"].size(), 2u);
    LoadingView::getInstance()->showWithTimeOut(30);
    kit.tap("btn_first");
    EXPECT_FALSE(LoadingView::getInstance()->isVisible());
}

TEST_F(WebTest, MultipartProfileUpdateAndUploads)
{
    webRequest()->setPort(web.port());
    record("UserUpdateuserInfo");
    web.answer("UpdatePlayerInfo.aspx", "{\"result\":0}");

    // Without a readable picture: the five text parts (the session's token beside the id)
    // and the closing boundary.
    UserData::getInstance()->SetToken("dG9rZW4=");
    // The nickname holds & and = on purpose: in a multipart body the boundary separates the
    // values, so it is sent as it is, without percent escapes.
    webRequest()->RequestUpdateUserInfo(writable("none.jpg"), "5", "Ann&x=1", "1");
    UserData::destroyInstance();
    // Unreadable files send nothing at all.
    webRequest()->RequestUploadPhoto(writable("none.jpg"));
    webRequest()->RequestUploadBroastImg(writable("none.jpg"));
    settle();
    std::vector<peers::WebCall> calls = web.calls();
    // One call in all: the profile update goes out without its picture, while the two uploads,
    // which have nothing else to send, are given up.
    ASSERT_EQ(calls.size(), 1u);
    const std::string part = "Content-Type: text/plain; charset=UTF-8\r\n\r\n";
    EXPECT_EQ(calls[0].body,
        "--2389jhrwfjsjd9823\r\nContent-Disposition: form-data; name=\"id\"\r\n" + part
            + "5"
              "\r\n--2389jhrwfjsjd9823\r\nContent-Disposition: form-data; name=\"token\"\r\n"
            + part
            + "dG9rZW4="
              "\r\n--2389jhrwfjsjd9823\r\nContent-Disposition: form-data; name=\"nickname\"\r\n"
            + part
            + "Ann&x=1"
              "\r\n--2389jhrwfjsjd9823\r\nContent-Disposition: form-data; name=\"sex\"\r\n"
            + part
            + "1"
              "\r\n--2389jhrwfjsjd9823\r\nContent-Disposition: form-data; name=\"gameId\"\r\n"
            + part + "7\r\n--2389jhrwfjsjd9823--");
    EXPECT_EQ(calls[0].header("Content-Type"), "multipart/form-data; boundary=2389jhrwfjsjd9823");
    EXPECT_EQ(calls[0].header("Accept"), "image/gif, image/pjpeg, */*");
    // With an Expect header the sender may hold the body back until the server gives a go-ahead,
    // so the request must not carry one.
    EXPECT_FALSE(calls[0].hasHeader("Expect"));
    EXPECT_EQ(received["UserUpdateuserInfo"], (std::vector<std::string> { "{\"result\":0}" }));

    // The length 7 is passed because the bytes include a zero. The comparison below then shows
    // that the picture is copied by length and not cut at that zero.
    const std::string picture("\x89PNG\0\x01\x02", 7);
    writeFile(writable("photo.jpg"), picture);
    webRequest()->RequestUploadPhoto(writable("photo.jpg"));
    settle();
    calls = web.callsTo("UploadClubImg.aspx");
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].body,
        "--2389jhrwfjsjd9823\r\nContent-Disposition: form-data; name=\"filedata\"; "
        "filename=\"image.jpg\"\r\nContent-Type: image/jpeg\r\n\r\n"
            + picture + "\r\n--2389jhrwfjsjd9823--");
}

TEST_F(WebTest, BroadcasterPictureIsStoredAndAnnounced)
{
    // The id recorder is needed because this event's user data is a number, not text; reading it
    // with record() would treat the id as a string.
    recordId("WRITE_BROAST_IMG_FILE_DONE");
    web.answer("clubimg/55.jpg", "picture-bytes");
    webRequest()->setPort(web.port());
    long long id = 55;
    webRequest()->requestDownloadBroastImg(id);
    settle();
    // The file is named after the last part of the address and put straight into the writable
    // folder.
    EXPECT_EQ(readFile(writable("55.jpg")), "picture-bytes");
    EXPECT_EQ(receivedIds["WRITE_BROAST_IMG_FILE_DONE"], (std::vector<long long> { 55 }));
    EXPECT_EQ(web.calls()[0].method, "GET");

    // A name that could leave the writable folder is not written.
    webRequest()->_saveBroastImg("http://h/..", { 'x' }, 56);
    EXPECT_EQ(receivedIds["WRITE_BROAST_IMG_FILE_DONE"].size(), 1u);
}

TEST_F(WebTest, AnswersOverTheirBoundAreDroppedAsFailures)
{
    // A picture at its bound is kept; one byte more and nothing is stored or announced.
    recordId("WRITE_BROAST_IMG_FILE_DONE");
    record("HttpNetworkError");
    // The two answers differ by a single byte, which fixes the bound as inclusive: a picture of
    // exactly kMaxPictureAnswerBytes is still stored.
    web.answer("clubimg/57.jpg", std::string(WebRequest::kMaxPictureAnswerBytes, 'p'));
    web.answer("clubimg/58.jpg", std::string(WebRequest::kMaxPictureAnswerBytes + 1, 'p'));
    webRequest()->setPort(web.port());
    long long kept = 57;
    long long dropped = 58;
    webRequest()->requestDownloadBroastImg(kept);
    webRequest()->requestDownloadBroastImg(dropped);
    settle();
    EXPECT_EQ(readFile(writable("57.jpg")).size(), WebRequest::kMaxPictureAnswerBytes);
    EXPECT_FALSE(std::filesystem::exists(writable("58.jpg")));
    EXPECT_EQ(receivedIds["WRITE_BROAST_IMG_FILE_DONE"], (std::vector<long long> { 57 }));
    EXPECT_TRUE(kit.console().contains("HTTP answer to request_broast_img over "
        + std::to_string(WebRequest::kMaxPictureAnswerBytes) + " bytes; dropped"));

    // A page's answer over the JSON bound fails as no answer, with the error event.
    web.answer("RequestVersion.aspx", std::string(WebRequest::kMaxJsonAnswerBytes + 1, ' '));
    record("RequestVersion");
    webRequest()->RequestVersionInfo();
    settle();
    // An answer over the bound is not delivered cut short: its own event is never raised, and the
    // failure event takes its place.
    EXPECT_TRUE(received["RequestVersion"].empty());
    // The list covers the whole test, so the picture dropped earlier comes first and the page's
    // answer second.
    EXPECT_EQ(
        received["HttpNetworkError"], (std::vector<std::string> { "request_broast_img", "RequestVersion" }));
}

} // namespace
} // namespace webtest
