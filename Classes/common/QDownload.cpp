#include "common/QDownload.h"

#include "common/TransferDelegates.h"
#include "engine/base/Console.h"
#include "engine/platform/FileUtils.h"

#include <curl/curl.h>

#include <atomic>
#include <sys/stat.h>

namespace {

std::atomic<long> g_connectTimeout { 30 };
std::atomic<long> g_stallTimeout { 60 };

size_t discardBytes(char*, size_t size, size_t count, void*)
{
    return size * count;
}

struct BoundedFile {
    FILE* file = nullptr;
    long written = 0;
    bool overLimit = false;
};

// Returning less than it was given makes libcurl stop the transfer with a write error.
size_t appendToFile(char* data, size_t size, size_t count, void* target)
{
    auto* bounded = static_cast<BoundedFile*>(target);
    const size_t length = size * count;
    if (length > static_cast<size_t>(QDownload::kMaxFileBytes - bounded->written)) {
        bounded->overLimit = true;
        return 0;
    }
    const size_t done = std::fwrite(data, 1, length, bounded->file);
    bounded->written += static_cast<long>(done);
    return done;
}

// Both requests: TLS verified, no signals (we run off the main thread), and bounded in
// time so that a silent server cannot hold a thread and its message for ever.
void setCommonOptions(CURL* curl, const std::string& url)
{
    curl_easy_setopt(curl, CURLOPT_URL, url.c_str());
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(curl, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(curl, CURLOPT_SSL_VERIFYHOST, 2L);
    curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT, g_connectTimeout.load());
    curl_easy_setopt(curl, CURLOPT_LOW_SPEED_LIMIT, 1L);
    curl_easy_setopt(curl, CURLOPT_LOW_SPEED_TIME, g_stallTimeout.load());
}

bool isSuccessStatus(CURL* curl)
{
    long status = 0;
    curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &status);
    return status >= 200 && status < 300;
}

} // namespace

struct QDownloadCallbacks {
    static int progress(void* self, curl_off_t total, curl_off_t received, curl_off_t, curl_off_t)
    {
        static_cast<QDownload*>(self)->reportProgress(total, received);
        return 0;
    }
};

QDownload_delegate::QDownload_delegate()
{
    registerTransferDelegate(this);
}

QDownload_delegate::~QDownload_delegate()
{
    unregisterTransferDelegate(this);
}

QDownload::QDownload(const std::string& url, const std::string& localPath, QDownload_delegate* delegate)
    : m_localPath(localPath)
    , m_url(url)
    , m_delegate(delegate)
    , m_ticket(transferDelegateTicket(delegate))
{
}

QDownload::~QDownload()
{
    engine::log("downlaod exit");
}

void QDownload::setTimeouts(long connectSeconds, long stallSeconds)
{
    g_connectTimeout = connectSeconds;
    g_stallTimeout = stallSeconds;
}

QDownload QDownload::Init()
{
    engine::FileUtils* files = engine::FileUtils::getInstance();
    m_targetExisted = files->isFileExist(m_localPath);
    if (m_targetExisted)
        files->removeFile(m_localPath);
    m_file = std::fopen(m_localPath.c_str(), "wb");
    if (m_file)
        m_localLength = getLocalFileLength();
    return *this;
}

int QDownload::getLocalFileLength()
{
    if (!m_targetExisted)
        return 0;
    struct stat info { };
    if (stat(m_localPath.c_str(), &info) != 0)
        return 0;
    return static_cast<int>(info.st_size);
}

int QDownload::getDownloadFileLength()
{
    CURL* curl = curl_easy_init();
    if (!curl)
        return -1;
    setCommonOptions(curl, m_url);
    curl_easy_setopt(curl, CURLOPT_NOBODY, 1L);
    curl_easy_setopt(curl, CURLOPT_HEADER, 1L);
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, discardBytes);
    int length = -1;
    // An error page's length is not the file's: only a 2xx answer tells it.
    if (curl_easy_perform(curl) == CURLE_OK && isSuccessStatus(curl)) {
        curl_off_t remote = -1;
        if (curl_easy_getinfo(curl, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &remote) == CURLE_OK && remote >= 0
            && remote <= INT32_MAX)
            length = static_cast<int>(remote);
    }
    curl_easy_cleanup(curl);
    return length;
}

bool QDownload::startDownload()
{
    // Without a target nothing can be fetched, not even an empty file.
    if (!m_file)
        return false;
    const int remoteLength = getDownloadFileLength();
    m_localLength = getLocalFileLength();
    if (remoteLength == m_localLength) {
        std::fclose(m_file);
        m_file = nullptr;
        report(true);
        return true;
    }

    CURL* curl = curl_easy_init();
    bool success = false;
    // A resumed transfer counts what the file already holds.
    BoundedFile target { m_file, m_localLength, false };
    if (curl) {
        setCommonOptions(curl, m_url);
        curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, appendToFile);
        curl_easy_setopt(curl, CURLOPT_WRITEDATA, &target);
        curl_easy_setopt(curl, CURLOPT_RESUME_FROM_LARGE, static_cast<curl_off_t>(m_localLength));
        curl_easy_setopt(curl, CURLOPT_NOPROGRESS, 0L);
        curl_easy_setopt(curl, CURLOPT_XFERINFOFUNCTION, QDownloadCallbacks::progress);
        curl_easy_setopt(curl, CURLOPT_XFERINFODATA, this);
        // libcurl takes an error status for a fetched body; here it is a failed download.
        success = curl_easy_perform(curl) == CURLE_OK && isSuccessStatus(curl);
        curl_easy_cleanup(curl);
    }
    if (target.overLimit)
        engine::log("QDownload: %s is over %ld bytes; stopped", m_url.c_str(), kMaxFileBytes);
    std::fclose(m_file);
    m_file = nullptr;
    // What a failed transfer left (an error page, half a file) must not pass for the file.
    if (!success)
        std::remove(m_localPath.c_str());
    report(success);
    return success;
}

void QDownload::report(bool success)
{
    QDownload_delegate* delegate = m_delegate;
    const std::string& path = m_localPath;
    callTransferDelegate(delegate, m_ticket, [delegate, &path, success] {
        if (success)
            delegate->OnDownSuccess(path);
        else
            delegate->OnDownFail(path);
    });
}

void QDownload::reportProgress(long long total, long long received)
{
    if (total == 0)
        return;
    const double percent = static_cast<int>(static_cast<double>(received) / static_cast<double>(total) * 100);
    QDownload_delegate* delegate = m_delegate;
    callTransferDelegate(delegate, m_ticket, [delegate, percent] { delegate->OnDownProgress(percent); });
}
