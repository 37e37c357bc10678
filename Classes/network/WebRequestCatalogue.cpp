// The requests pages and keepers send: their pages, tags, fields and whether they wait for
// the web port. NOTE: the login, registration and password bodies carry passwords,
// verification codes and login tokens, so they are never written to any log.
#include "common/ConfigManager.h"
#include "common/EventNames.h"
#include "common/UserData.h"
#include "engine/base/Console.h"
#include "engine/network/HttpClient.h"
#include "engine/network/HttpRequest.h"
#include "engine/platform/FileUtils.h"
#include "network/ConfigRefresh.h"
#include "network/WebForm.h"
#include "network/WebRequest.h"

#include <cstdio>
#include <fstream>
#include <iterator>
#include <new>

namespace {

std::string decimal(long long value)
{
    char text[32];
    std::snprintf(text, sizeof text, "%lld", value);
    return text;
}

// The whole file, or false when it cannot be read.
bool readWholeFile(const std::string& path, std::vector<char>& out)
{
    std::ifstream in(path, std::ios::binary);
    if (!in)
        return false;
    out.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    return !in.bad();
}

// The login and account bodies: prefix, "&<userField>=...&password=...&platform=<n>&imei=...".
std::string accountBody(const std::string& prefix, const char* userField, const std::string& userName,
    const std::string& password, int platform, const std::string& imei)
{
    std::string body = prefix;
    webform::appendField(body, userField, userName);
    webform::appendField(body, "password", password);
    body += "&platform=" + decimal(platform);
    webform::appendField(body, "imei", imei);
    return body;
}

} // namespace

void WebRequest::RequestVersionInfo()
{
    engine::HttpRequest* request = CreateRequest("RequestVersion.aspx", events::kRequestVersion);
    if (!request)
        return;
    char fields[48];
    std::snprintf(
        fields, sizeof fields, "&osid=2&version=%u", ConfigManager::getInstance()->getLocalVersion());
    const std::string body = m_formPrefix + fields;
    engine::log("request version url %s?%s", request->getUrl().c_str(), body.c_str());
    sendForm(request, body);
}

void WebRequest::RequestLogin(
    const std::string& userName, const std::string& password, const std::string& imei)
{
    sendForm(CreateRequest("login.aspx", events::kRequestUserLogin),
        accountBody(m_formPrefix, "username", userName, password, 1, imei));
}

void WebRequest::RequestLoginWx(const std::string& code)
{
    if (deferUntilPort([this, code] { RequestLoginWx(code); }))
        return;
    sendForm(CreateRequest("login.aspx", events::kRequestUserLogin),
        accountBody(m_formPrefix, "username", code, code, 2, deviceId()));
}

void WebRequest::RequestLoginFacebook(const std::string& token)
{
    if (deferUntilPort([this, token] { RequestLoginFacebook(token); }))
        return;
    sendForm(CreateRequest("login.aspx", events::kRequestUserLogin),
        accountBody(m_formPrefix, "username", token, token, 3, deviceId()));
}

void WebRequest::RequestRegLogin(
    const std::string& userName, const std::string& password, const std::string& imei)
{
    if (deferUntilPort([this, userName, password, imei] { RequestRegLogin(userName, password, imei); }))
        return;
    // This body alone has no form prefix: the game id comes last.
    std::string body = "userName=" + webform::percentEncode(userName);
    webform::appendField(body, "password", password);
    body += "&platform=1";
    webform::appendField(body, "imei", imei);
    body += "&gameid=" + decimal(m_gameId);
    sendForm(CreateRequest("login.aspx", events::kRequestRegUserLogin), body);
}

void WebRequest::requestVerifyCode(const std::string& tel, int meth, const char* tag)
{
    if (deferUntilPort([this, tel, meth, tag] { requestVerifyCode(tel, meth, tag); }))
        return;
    std::string body = m_formPrefix;
    webform::appendField(body, "tel", tel);
    body += "&meth=" + decimal(meth);
    sendForm(CreateRequest("RequestVerifyCode.aspx", tag), body);
}

void WebRequest::RequestRegCode(const std::string& tel)
{
    requestVerifyCode(tel, 0, events::kRequestUserCode);
}

void WebRequest::RequestModifyPwdCode(const std::string& tel)
{
    requestVerifyCode(tel, 1, events::kRequestModfyPwdCode);
}

void WebRequest::requestAccountChange(const char* page, const char* tag, const std::string& userName,
    const std::string& password, const std::string& imei, const std::string& verifyCode)
{
    if (deferUntilPort([this, page, tag, userName, password, imei, verifyCode] {
            requestAccountChange(page, tag, userName, password, imei, verifyCode);
        }))
        return;
    std::string body = accountBody(m_formPrefix, "userName", userName, password, 1, imei);
    webform::appendField(body, "verifyCode", verifyCode);
    sendForm(CreateRequest(page, tag), body);
}

void WebRequest::RequestModifyPwd(const std::string& userName, const std::string& password,
    const std::string& imei, const std::string& verifyCode)
{
    requestAccountChange("ChangePass.aspx", events::kRequestModfyPwd, userName, password, imei, verifyCode);
}

void WebRequest::RequestRegUser(const std::string& userName, const std::string& password,
    const std::string& imei, const std::string& verifyCode)
{
    requestAccountChange("register.aspx", events::kRequestUserReg, userName, password, imei, verifyCode);
}

void WebRequest::RequestSuggestions(int id, const std::string& feedback, const std::string& qq)
{
    std::string body = m_formPrefix + "&id=" + decimal(id);
    // The session's token beside the id, so that the server can tell the account's own
    // request from one naming somebody else's id.
    webform::appendField(body, "token", UserData::getInstance()->GetToken());
    webform::appendField(body, "feedback", feedback);
    webform::appendField(body, "qq", qq);
    sendForm(CreateRequest("PostFeedback.aspx", events::kWebGetSuggestion), body);
}

void WebRequest::sendMultipart(const std::string& page, const std::string& tag, const std::string& body)
{
    engine::HttpRequest* request = CreateRequest(page, tag);
    if (!request)
        return;
    request->setHeaders(webform::MultipartBody::headers());
    sendForm(request, body);
}

void WebRequest::RequestUpdateUserInfo(const std::string& picturePath, const std::string& id,
    const std::string& nickname, const std::string& sex)
{
    webform::MultipartBody body;
    // The session's token beside the id, as with the feedback.
    if (!body.addText("id", id) || !body.addText("token", UserData::getInstance()->GetToken())
        || !body.addText("nickname", nickname) || !body.addText("sex", sex)
        || !body.addText("gameId", decimal(m_gameId))) {
        engine::log("RequestUpdateUserInfo: the text parts do not fit in one request");
        return;
    }
    std::vector<char> picture;
    if (readWholeFile(picturePath, picture) && !body.addPicture(picture))
        engine::log("RequestUpdateUserInfo: %s is too large; sent without the picture", picturePath.c_str());
    sendMultipart("UpdatePlayerInfo.aspx", events::kUserUpdateuserInfo, body.finish());
}

void WebRequest::RequestUploadBroastImg(const std::string& path)
{
    webform::MultipartBody body;
    std::vector<char> picture;
    if (!readWholeFile(path, picture))
        return;
    if (!body.addPicture(picture)) {
        engine::log("RequestUploadBroastImg: %s is too large to upload", path.c_str());
        return;
    }
    sendMultipart("UploadClubImg.aspx", events::kUpdateBroastImg, body.finish());
}

void WebRequest::RequestUploadPhoto(const std::string& path)
{
    webform::MultipartBody body;
    std::vector<char> picture;
    if (!readWholeFile(path, picture))
        return;
    if (!body.addPicture(picture)) {
        engine::log("RequestUploadPhoto: %s is too large to upload", path.c_str());
        return;
    }
    sendMultipart("UploadClubImg.aspx", events::kUpdatePhoto, body.finish());
}

// The pages' requests keep the client's default bound.
static_assert(WebRequest::kMaxJsonAnswerBytes == engine::HttpRequest::kDefaultMaxResponseBytes);

void WebRequest::sendDownload(const std::string& page, const std::string& tag, void* userData)
{
    engine::HttpRequest* request = CreateRequest(page, tag);
    if (!request)
        return;
    request->setRequestType(engine::HttpRequest::Type::GET);
    request->setMaxResponseBytes(kMaxPictureAnswerBytes);
    request->setUserData(userData);
    engine::HttpClient::getInstance()->send(request);
    request->release();
}

void WebRequest::RequestHeadImage(long long& id, bool club)
{
    sendDownload((club ? "clubimg/" : "headimg/") + decimal(id) + ".jpg", events::kWebGetHeadImage, &id);
}

void WebRequest::RequestMatchImage(long long id)
{
    // The set's nodes never move, so the copy outlives the request.
    long long* copy = const_cast<long long*>(&*m_matchImageIds.insert(id).first);
    sendDownload("clubimg/" + decimal(id) + ".jpg", events::kWebGetMatchImage, copy);
}

void WebRequest::requestDownloadBroastImg(long long& id)
{
    sendDownload("clubimg/" + decimal(id) + ".jpg", events::kRequestBroastImg, &id);
}

static void sendConfigDownload(const std::string& url, const char* tag)
{
    auto* request = new (std::nothrow) engine::HttpRequest();
    if (!request)
        return;
    request->setUrl(url);
    request->setTag(tag);
    request->setRequestType(engine::HttpRequest::Type::GET);
    request->setMaxResponseBytes(WebRequest::kMaxJsonAnswerBytes);
    request->setResponseCallback(&WebRequest::deliverAnswer);
    engine::HttpClient::getInstance()->send(request);
    request->release();
}

void WebRequest::RequestConfigFile(const std::string& name)
{
    if (!webform::isPlainFileName(name)) {
        engine::log("RequestConfigFile: refused file name \"%s\"", name.c_str());
        return;
    }
    const std::string url = ConfigRefresh::getInstance()->getVersionInfo()->resouceUrl + name;
    engine::log("%s %s", "RequestConfigFile", url.c_str());
    sendConfigDownload(url, events::kWebGetConfig);
}

void WebRequest::RequestConfigList()
{
    const std::string url = ConfigRefresh::getInstance()->getVersionInfo()->resouceUrl + "configList.txt";
    engine::log("%s  url: %s", "RequestConfigList", url.c_str());
    sendConfigDownload(url, events::kWebGetConfigList);
}
