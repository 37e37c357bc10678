// A send-once lock for a request to the front-end server whose double would cost the player
// twice (a VIP card, a cash-out): held from the send until its answer. An answer that does
// not come within the time-out, or a connection that drops meanwhile (the request or its
// answer is lost with it), releases it too, with a box that says so, so that the player
// may ask again. Main thread only.
#pragma once

#include "common/MessageListeners.h"

#include <string>

namespace engine {
class Node;
}

class AnswerLock {
public:
    static constexpr float kTimeOutSeconds = 60;
    static constexpr const char* kTimeOutText = "ERR_TSOCKET_TIMEOUT";
    static constexpr const char* kLostText = "ERR_TSOCKET_CLIENTCLOSE";

    // The owner's scheduler runs the time-out under the key; call once, from the owner's
    // init. The lock dies with its owner (a member of it).
    void attach(engine::Node* owner, const std::string& key);

    bool isHeld() const { return m_held; }
    // After the request was sent.
    void hold();
    // The answer came, whatever it says.
    void release();

private:
    void fail(const char* textId);

    engine::Node* m_owner = nullptr;
    std::string m_key;
    bool m_held = false;
    MessageListeners m_listeners; // the connection's loss
};
