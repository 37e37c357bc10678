// One recorded voice message: converted from the recorder's ".3gp" file to ".mp3" and
// posted to the web server's "UploadVoice.aspx" as a multipart form, on a detached thread
// of its own. The delegate hears the answer text, or that the upload failed; it is told
// only while it is still registered (see TransferDelegates.h), on the upload's thread.
//
//   UpLoadThread upload(writable + "1700000000", voice::webPageAddress("UploadVoice.aspx"), this);
//   StartThreadProcess(std::move(upload), &UpLoadThread::threadLogic);
#pragma once

#include "common/QThread.h"

#include <cstdint>
#include <string>

class QUploadDelegate {
public:
    // Registered from its construction to its destruction.
    QUploadDelegate();
    // NOTE: a delegate whose callbacks use its own members unregisters itself
    // (unregisterTransferDelegate(this)) first thing in its own destructor.
    virtual ~QUploadDelegate();
    QUploadDelegate(const QUploadDelegate&) = delete;
    QUploadDelegate& operator=(const QUploadDelegate&) = delete;

    virtual void onUpSucess(std::string /*answer*/) { }
    virtual void onUpFailed() { }
};

class UpLoadThread : public QThread {
public:
    // Main thread: the account id is taken now, for the form.
    UpLoadThread(std::string localBase, std::string url, QUploadDelegate* delegate);

    virtual void setUploadFile(std::string localBase);
    void threadLogic() override;
    bool _converToMp3();

    // Tests: seconds the whole upload may take (20).
    static void setTimeoutSeconds(long seconds);

private:
    void tell(bool success, const std::string& answer);

    QUploadDelegate* m_delegate = nullptr;
    uint64_t m_ticket = 0;
    std::string m_localBase;
    std::string m_url;
    unsigned int m_accountId = 0;
};
