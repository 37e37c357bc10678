// The socket the system runs: its hooks turn every connect result, whole received frame
// and close into an event in its manager's queue, for the main thread to drain.
#pragma once

#include "Net/Net/QThreadSocket.h"

namespace QSystem {
namespace Net {

class QTSocketManager;

class QTSocket : public QThreadSocket {
public:
    QTSocket() = default;
    explicit QTSocket(QTSocketManager* manager)
        : m_manager(manager)
    {
    }
    ~QTSocket() override = default;

    void OnConnect(int code) override;
    // Cuts the first whole frame out of the receive buffer and posts it.
    bool OnReceive(int code) override;
    void OnClose(int code) override;

    virtual unsigned int GetUserData() { return m_userData; }
    virtual void SetUserData(unsigned int userData) { m_userData = userData; }

private:
    // Takes ownership of frame whether or not the event is posted.
    void Post(int type, int code, unsigned char* frame);

    QTSocketManager* m_manager = nullptr;
    unsigned int m_userData = 0;
};

} // namespace Net
} // namespace QSystem
