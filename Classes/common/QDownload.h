// One file fetched from the web server over HTTP(S) into one local file, on a detached
// thread of its own (voice messages of the chat and the table). The result goes to a
// QDownload_delegate, and only while that delegate is still registered (see
// TransferDelegates.h); the callbacks run on the download's thread.
//
//   QDownload download(url, localPath, this);
//   StartThreadProcess(download.Init(), &QDownload::startDownload);
//
// A download fails (OnDownFail, target removed) when no complete 2xx answer arrives: an
// HTTP error status, a refused connection, a stalled or timed-out transfer.
#pragma once

#include <cstdint>
#include <cstdio>
#include <string>

class QDownload_delegate {
public:
    // A delegate is registered from its construction to its destruction.
    QDownload_delegate();
    // NOTE: a delegate whose callbacks use its own members calls
    // unregisterTransferDelegate(this) first thing in its own destructor: by the time
    // this base destructor runs, those members are gone.
    virtual ~QDownload_delegate();
    QDownload_delegate(const QDownload_delegate&) = delete;
    QDownload_delegate& operator=(const QDownload_delegate&) = delete;

    virtual void OnDownSuccess(std::string /*localPath*/) { }
    virtual void OnDownFail(std::string /*localPath*/) { }
    // Whole percent, as a double.
    virtual void OnDownProgress(double /*percent*/) { }
};

class QDownload {
public:
    // The largest file fetched (voice messages are a few hundred kilobytes): a longer
    // transfer is stopped and fails, its partial file removed, with a console line.
    static constexpr long kMaxFileBytes = 16L << 20;

    QDownload(const std::string& url, const std::string& localPath, QDownload_delegate* delegate);
    // Writes "downlaod exit"; the file is left to startDownload, which closes it.
    virtual ~QDownload();
    QDownload(const QDownload&) = default;
    QDownload& operator=(const QDownload&) = default;

    // Caller's thread: empties the target (creating it) and returns the copy that runs.
    QDownload Init();
    // The download thread's body; true when the file was fetched.
    bool startDownload();

    // The remote length from a header-only request; -1 when it fails or is unknown.
    int getDownloadFileLength();
    // 0 unless the target existed before Init; else its current length.
    int getLocalFileLength();

    // Tests: seconds to connect, and seconds without a single byte before a transfer is
    // given up (defaults 30 and 60).
    static void setTimeouts(long connectSeconds, long stallSeconds);

private:
    friend struct QDownloadCallbacks;
    void report(bool success);
    void reportProgress(long long total, long long received);

    std::string m_localPath;
    std::string m_url;
    FILE* m_file = nullptr;
    int m_localLength = 0;
    bool m_targetExisted = false;
    QDownload_delegate* m_delegate = nullptr;
    uint64_t m_ticket = 0; // the delegate's registration when the download was made
};
