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
    // Cuts every whole frame out of the receive buffer and posts them; false when none
    // was buffered.
    bool OnReceive(int code) override;
    void OnClose(int code) override;

    virtual unsigned int GetUserData() { return m_userData; }
    virtual void SetUserData(unsigned int userData) { m_userData = userData; }

private:
    void Post(int type, int code);

    QTSocketManager* m_manager = nullptr;
    unsigned int m_userData = 0;
};

} // namespace Net
} // namespace QSystem
