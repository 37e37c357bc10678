#include "common/UpLoadThread.h"

#include "common/TransferDelegates.h"
#include "common/UserData.h"
#include "common/VoiceLinks.h"
#include "engine/base/Console.h"

#include <curl/curl.h>

#include <atomic>
#include <cstdio>
#include <sys/stat.h>

namespace {

constexpr int kServerId = 901;
std::atomic<long> g_timeoutSeconds { 20 };

size_t appendToString(char* data, size_t size, size_t count, void* answer)
{
    static_cast<std::string*>(answer)->append(data, size * count);
    return size * count;
}

bool fileExists(const std::string& path)
{
    struct stat info { };
    return stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode);
}

std::string formatInt(int value)
{
    char text[16];
    std::snprintf(text, sizeof text, "%d", value);
    return text;
}

void addTextPart(curl_mime* form, const char* name, const std::string& value)
{
    curl_mimepart* part = curl_mime_addpart(form);
    curl_mime_name(part, name);
    curl_mime_data(part, value.c_str(), CURL_ZERO_TERMINATED);
}

} // namespace

QUploadDelegate::QUploadDelegate()
{
    registerTransferDelegate(this);
}

QUploadDelegate::~QUploadDelegate()
{
    unregisterTransferDelegate(this);
}

UpLoadThread::UpLoadThread(std::string localBase, std::string url, QUploadDelegate* delegate)
    : m_delegate(delegate)
    , m_ticket(transferDelegateTicket(delegate))
    , m_localBase(std::move(localBase))
    , m_url(std::move(url))
    , m_accountId(UserData::getInstance()->getAccountID())
{
}

void UpLoadThread::setUploadFile(std::string localBase)
{
    m_localBase = std::move(localBase);
}

void UpLoadThread::setTimeoutSeconds(long seconds)
{
    g_timeoutSeconds = seconds;
}

bool UpLoadThread::_converToMp3()
{
    const std::string source = m_localBase + ".3gp";
    const std::string target = m_localBase + ".mp3";
    if (!fileExists(source)) {
        engine::log("%s  not found", source.c_str());
        return false;
    }
    return voice::converToMp3(source, target);
}

void UpLoadThread::threadLogic()
{
    if (!_converToMp3()) {
        engine::log("音效文件无效，取消上传");
        return;
    }
    CURL* curl = curl_easy_init();
    if (!curl) {
        tell(false, std::string());
        return;
    }
    const int accountId = static_cast<int>(m_accountId);
    curl_mime* form = curl_mime_init(curl);
    curl_mimepart* file = curl_mime_addpart(form);
    curl_mime_name(file, "file");
    curl_mime_filedata(file, (m_localBase + ".mp3").c_str());
    curl_mime_type(file, "application/octet-stream");
    addTextPart(form, "userId", formatInt(accountId));
    addTextPart(form, "serverId", formatInt(kServerId));
    addTextPart(form, "submit", "submit");
    engine::log("m_sLoacalFile---->%s", m_localBase.c_str());
    engine::log("userid---->%d", accountId);

    std::string answer;
    curl_easy_setopt(curl, CURLOPT_URL, m_url.c_str());
    curl_easy_setopt(curl, CURLOPT_HEADER, 0L);
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(curl, CURLOPT_MIMEPOST, form);
    curl_easy_setopt(curl, CURLOPT_TIMEOUT, g_timeoutSeconds.load());
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, appendToString);
    curl_easy_setopt(curl, CURLOPT_WRITEDATA, &answer);
    curl_easy_setopt(curl, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(curl, CURLOPT_SSL_VERIFYHOST, 2L);
    const CURLcode result = curl_easy_perform(curl);
    long status = 0;
    curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &status);
    // An error page is the server refusing the message, not an answer to it.
    const bool success = result == CURLE_OK && status >= 200 && status < 300;
    if (success)
        engine::log("upload response data %s", answer.c_str());
    tell(success, answer);
    curl_easy_cleanup(curl);
    curl_mime_free(form);
}

void UpLoadThread::tell(bool success, const std::string& answer)
{
    QUploadDelegate* delegate = m_delegate;
    callTransferDelegate(delegate, m_ticket, [delegate, success, &answer] {
        if (success)
            delegate->onUpSucess(answer);
        else
            delegate->onUpFailed();
    });
}
