// One TCP connection to one of the two servers: opened on demand, signed in with the login
// token as soon as it is up, fed from a send queue every frame, kept alive by a heartbeat,
// reconnected twice after a loss before it gives up. Every frame it receives passes the
// error filter and is then raised as a named event. Main thread only.
#pragma once

#include "Net/Net/QTSocketManager.h"
#include "common/MessageListeners.h"
#include "engine/base/Ref.h"
#include "network/Forward.h"
#include "network/FrontMsgIds.h"
#include "network/GameMsgIds.h"

#include <atomic>
#include <cstddef>
#include <ctime>
#include <deque>
#include <memory>
#include <string>
#include <utility>

namespace engine {
class EventListenerCustom;
}

// Which server a connection talks to.
enum ServerType : int {
    SERVER_TYPE_FEP = 0, // the front-end server: lobby, clubs, friends, chat, records, store
    SERVER_TYPE_GAME = 1, // the game server: the tables
};

class NetConnect : public engine::Ref {
public:
    // Only the bit kStateConnected is ever tested: it lets the queue and the heartbeat out.
    static constexpr int kStateConnecting = 16;
    static constexpr int kStateConnected = 32;
    static constexpr int kStateLoginSent = 33;
    static constexpr int kStateClosed = 64;

    static constexpr unsigned int kHeartbeatId = frontmsg::kHeartbeat;
    static constexpr unsigned int kFepLoginId = frontmsg::kLoginRequest;
    static constexpr unsigned int kGameLoginId = gamemsg::kLoginRequest;
    // A heartbeat goes out when more than this many seconds of time() have passed.
    static constexpr std::time_t kHeartbeatSeconds = 3;
    static constexpr int kMaxReconnects = 2;
    static constexpr int kReconnectFramesPerTry = 60;
    // The overlay's time-out while reconnecting: 2^32 s, in effect none.
    static constexpr float kReconnectOverlaySeconds = 4294967296.0f;

    // The socket manager's close code for a close by the client: starts no reconnection.
    static constexpr int kCloseByClient = 7;

    // Whether the sockets' address family is known; shared by both connections, and true
    // for the rest of the run once set. Written by a task-pool worker.
    static std::atomic<bool> SetIpTypeOk;

    // Constructed closed, then init; handed to the engine's reference counting.
    static NetConnect* create(ServerType type);
    bool init(ServerType type);
    ~NetConnect() override;

    // A new host or port closes the connection (its queue too) and stores the address;
    // the same address changes nothing. Never connects by itself.
    void resetAddrInfo(const std::string& host, int port);
    std::pair<std::string, int> getSvrAddr() const { return { m_host, m_port }; }
    int getServerType() const { return m_serverType; }

    // Starts an attempt unless a socket exists; probes the address family first when it is
    // not known yet.
    void connect();
    // Deletes every queued message, releases the socket, state closed. The reconnection
    // counters stay as they are.
    void closeConnect();
    // Takes ownership of a heap message; connects first when there is no socket. Sent in
    // the order given, from the per-frame step, once the connection is up. Returns 1.
    int sendMessage(QSystem::Net::QMessage* message);
    // The login with the decoded token, straight to the socket ahead of the queue.
    bool login();
    // "<log name> <text>:<code name>" to the text log.
    void logEvent(int code, const std::string& text);

    // Socket manager callbacks (inside mainLoop's drain) and the scheduler's step.
    void onConnect(QSystem::Net::QTSocket* socket, int code);
    void onClose(QSystem::Net::QTSocket* socket, int reason);
    // The error filter, then the routing to a named event (NetConnectRouting.cpp).
    void onMsg(QSystem::Net::QTSocket* socket, void* frame);
    void filterMsg(void* frame);
    void mainLoop(float dt);

    // Read-only views of the state, for diagnostics and tests.
    int getState() const { return m_state; }
    bool isReconnecting() const { return m_reconnecting; }
    int getReconnectCount() const { return m_reconnectCount; }
    int getReconnectCountdown() const { return m_reconnectCountdown; }
    size_t getQueuedCount() const { return m_sendQueue.size(); }
    bool hasSocket() const { return m_socket != nullptr; }
    const std::string& getLogName() const { return m_logName; }

private:
    NetConnect() = default;

    void onReconnecting();
    void onReconnectEnd();
    void onNetWorkChanged();
    void probeIpType();
    void sendQueued();
    void sendHeartbeat(std::time_t now);
    void raise(const char* eventName);
    void deleteQueue();

    QSystem::Net::QTSocketManager m_socketManager;
    QSystem::Net::QTSocket* m_socket = nullptr;
    // The connection owns every message in it.
    std::deque<QSystem::Net::QMessage*> m_sendQueue;
    std::time_t m_lastHeartbeat = 0;
    std::string m_host;
    std::string m_logName;
    int m_port = 0;
    ServerType m_serverType = SERVER_TYPE_FEP;
    int m_state = kStateClosed;
    int m_reconnectCount = 0;
    bool m_reconnecting = false;
    int m_reconnectCountdown = 0;
    MessageListeners m_listeners;
    // NOTE: a probe's completion runs on a later frame; it reaches the connection only
    // through this token, so a connection gone by then is left alone.
    std::shared_ptr<NetConnect*> m_self;
};
