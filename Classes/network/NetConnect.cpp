// The connection's life: connect on demand (after the one-time address-family probe),
// login first, then the queue, then the heartbeat, every frame; two reconnection attempts
// after a loss, 60 and then 120 frames apart, under the loading overlay.
//
//   moment                              | what happens
//   ------------------------------------+---------------------------------------------
//   socket closes (reason other than 7) | close; count 1; overlay; countdown 60
//   60 frames later                     | first attempt
//   first attempt fails                 | close; count 2; overlay; countdown 120
//   120 frames later                    | second attempt
//   second attempt fails                | close; "E_ID_CONNECT_CLOSED"; counters cleared
//   any attempt succeeds                | login; counters cleared; overlay hidden
//
// The countdown falls in the frame that sets it, so "60 frames later" is the 60th frame
// counting the one that heard of the loss. The overlay shows only for the front-end server
// in the lobby (scene 2) and for the game server at the table (scene 3).
#include "network/NetConnect.h"
#include "common/EventNames.h"

#include "Net/Net/QMessage.h"
#include "Net/Net/QTSocket.h"
#include "base/Log.h"
#include "common/ConfigManager.h"
#include "common/RunningScene.h"
#include "common/UiLinks.h"
#include "common/UserData.h"
#include "engine/base/Clock.h"
#include "engine/base/Console.h"
#include "engine/base/Scheduler.h"
#include "engine/base/TaskPool.h"
#include "engine/event/EventDispatcher.h"
#include "engine/event/EventListenerCustom.h"
#include "engine/scene/Director.h"
#include "network/LoginMessage.h"

#include <cstdio>
#include <new>

using QSystem::Net::QMessage;
using QSystem::Net::QTSocket;

std::atomic<bool> NetConnect::SetIpTypeOk { false };

namespace {

constexpr const char* kMainLoopKey = "NetConnect::mainLoop";
constexpr int kTableSceneId = 3;

const char* codeName(int code, char* buffer, size_t size)
{
    switch (code) {
    case 2:
        return "ERR_TSOCKET_CREATESOCKET";
    case 3:
        return "ERR_TSOCKET_CONNECTFAIL";
    case 4:
        return "ERR_TSOCKET_ERREVENT";
    case 5:
        return "ERR_TSOCKET_RECV";
    case 6:
        return "ERR_TSOCKET_SEND";
    case 7:
        return "ERR_TSOCKET_CLIENTCLOSE";
    case 8:
        return "ERR_TSOCKET_TIMEOUT";
    default:
        std::snprintf(buffer, size, "(%d)", code);
        return buffer;
    }
}

engine::EventDispatcher* dispatcher()
{
    return engine::Director::getInstance()->getEventDispatcher();
}

} // namespace

NetConnect* NetConnect::create(ServerType type)
{
    NetConnect* connection = new (std::nothrow) NetConnect();
    if (connection && connection->init(type)) {
        connection->autorelease();
        return connection;
    }
    delete connection;
    return nullptr;
}

bool NetConnect::init(ServerType type)
{
    m_serverType = type;
    m_self = std::make_shared<NetConnect*>(this);
    m_socketManager.InitSocketApi();
    m_socketManager.SetConnectCallBack([this](QTSocket* socket, int code) { onConnect(socket, code); });
    m_socketManager.SetReceiveCallBack([this](QTSocket* socket, void* frame) { onMsg(socket, frame); });
    m_socketManager.SetCloseCallBack([this](QTSocket* socket, int reason) { onClose(socket, reason); });
    engine::Director::getInstance()->getScheduler()->schedule([this](float dt) { mainLoop(dt); }, this, 0,
        engine::Scheduler::REPEAT_FOREVER, 0, false, kMainLoopKey);
    m_listeners.add(events::kNetWorkChanged, [this](engine::EventCustom*) { onNetWorkChanged(); });
    return true;
}

NetConnect::~NetConnect()
{
    // A run keeps its connections; tests end theirs, and nothing may call in afterwards.
    engine::Director::getInstance()->getScheduler()->unscheduleAllForTarget(this);
    m_listeners.removeAll();
    deleteQueue();
    if (m_socket)
        m_socketManager.ReleaseSocket(m_socket);
    m_socket = nullptr;
}

void NetConnect::resetAddrInfo(const std::string& host, int port)
{
    if (host == m_host && port == m_port)
        return;
    closeConnect();
    m_host = host;
    m_port = port;
    // "%s(%s:%d)", built whole so that no host is cut short.
    m_logName = std::string(m_serverType == SERVER_TYPE_GAME ? "Game Server" : "FEP Server") + "(" + m_host
        + ":" + std::to_string(m_port) + ")";
}

void NetConnect::connect()
{
    if (m_socket)
        return;
    if (!SetIpTypeOk) {
        probeIpType();
        return;
    }
    m_state = kStateConnecting;
    m_socket = m_socketManager.CreateSocket(m_host.c_str(), m_port, false);
    engine::log("SOCKET_PTR connect :%p", static_cast<void*>(m_socket));
}

void NetConnect::probeIpType()
{
    // NOTE: no socket exists while the probe runs, so every connect until it is done
    // queues another one; each completion checks that the connection still exists.
    std::weak_ptr<NetConnect*> self = m_self;
    std::string host = m_host;
    engine::TaskPool::getInstance()->enqueue([host] { SetIpTypeOk = ConfigManager::setIpType(host); },
        [self] {
            std::shared_ptr<NetConnect*> alive = self.lock();
            if (!alive)
                return;
            if (SetIpTypeOk)
                (*alive)->connect();
            else
                (*alive)->closeConnect();
        });
}

void NetConnect::deleteQueue()
{
    for (QMessage* message : m_sendQueue)
        delete message;
    m_sendQueue.clear();
}

void NetConnect::closeConnect()
{
    deleteQueue();
    if (m_socket) {
        logEvent(0, "关闭连接");
        m_socketManager.ReleaseSocket(m_socket);
        m_socket = nullptr;
    }
    m_state = kStateClosed;
}

int NetConnect::sendMessage(QMessage* message)
{
    if (!m_socket)
        connect();
    if (message)
        m_sendQueue.push_back(message);
    return 1;
}

bool NetConnect::login()
{
    QMessage message(m_serverType == SERVER_TYPE_GAME ? kGameLoginId : kFepLoginId, 0);
    unsigned int decoded = 0;
    const loginmessage::TokenResult result
        = loginmessage::writeLoginBody(UserData::getInstance()->GetToken(), message, &decoded);
    if (result == loginmessage::TokenResult::TooLong) {
        // The login's buffer holds 508 token bytes; writing more would run past it.
        writeLog("%s login token refused: it decodes to %u bytes, more than the %d a login holds.",
            m_logName.c_str(), decoded, loginmessage::kMaxTokenBytes);
    }
    const bool sent
        = m_socket && m_socket->Send(message.GetData(), static_cast<int>(message.GetDatalength()));
    m_state = kStateLoginSent;
    return sent;
}

void NetConnect::logEvent(int code, const std::string& text)
{
    char buffer[16];
    writeLog("%s %s:%s", m_logName.c_str(), text.c_str(), codeName(code, buffer, sizeof buffer));
}

void NetConnect::mainLoop(float)
{
    m_socketManager.Update();

    if (m_reconnecting) {
        --m_reconnectCountdown;
        if (m_reconnectCountdown < 1 && RunningScene::getId() != SCENE_LOGIN)
            connect();
    }

    if (m_state & kStateConnected) {
        const std::time_t now = engine::Clock::getInstance()->wallTime();
        sendQueued();
        if (now - m_lastHeartbeat > kHeartbeatSeconds)
            sendHeartbeat(now);
    }
}

void NetConnect::sendQueued()
{
    while (!m_sendQueue.empty() && m_socket) {
        QMessage* message = m_sendQueue.front();
        if (!m_socket->Send(message->GetData(), static_cast<int>(message->GetDatalength()))) {
            // Kept at the front: the next frame tries it again.
            writeLog(" %s send message failed.", m_logName.c_str());
            return;
        }
        m_sendQueue.pop_front();
        delete message;
    }
}

void NetConnect::sendHeartbeat(std::time_t now)
{
    QMessage heartbeat(kHeartbeatId, 0);
    if (m_socket)
        m_socket->Send(heartbeat.GetData(), static_cast<int>(heartbeat.GetDatalength()));
    m_lastHeartbeat = now;
}

void NetConnect::raise(const char* eventName)
{
    dispatcher()->dispatchCustomEvent(eventName, this);
}

void NetConnect::onConnect(QTSocket*, int code)
{
    if (code == 1) {
        logEvent(code, "连接成功");
        m_state = kStateConnected;
        engine::log("SOCKET_PTR 连接成功 :%p", static_cast<void*>(m_socket));
        login();
        if (m_reconnecting)
            onReconnectEnd();
        return;
    }
    logEvent(code, "连接失败");
    closeConnect();
    if (!m_reconnecting) {
        // A connection that never came up is not retried.
        raise(events::kConnectFailed);
    } else if (m_reconnectCount >= kMaxReconnects) {
        raise(events::kConnectClosed);
        onReconnectEnd();
    } else {
        ++m_reconnectCount;
        m_reconnectCountdown = m_reconnectCount * kReconnectFramesPerTry;
        onReconnecting();
    }
}

void NetConnect::onClose(QTSocket*, int reason)
{
    if (reason != kCloseByClient) {
        closeConnect();
        raise(events::kConnectLost);
        if (m_reconnectCount >= kMaxReconnects) {
            raise(events::kConnectClosed);
        } else {
            ++m_reconnectCount;
            m_reconnecting = true;
            m_reconnectCountdown = m_reconnectCount * kReconnectFramesPerTry;
            onReconnecting();
        }
    }
    logEvent(reason, "连接断开");
}

void NetConnect::onReconnecting()
{
    const int scene = RunningScene::getId();
    if ((m_serverType == SERVER_TYPE_FEP && scene == SCENE_HOME)
        || (m_serverType == SERVER_TYPE_GAME && scene == kTableSceneId))
        ui::showLoadingFor(kReconnectOverlaySeconds);
}

void NetConnect::onReconnectEnd()
{
    m_reconnecting = false;
    m_reconnectCount = 0;
    m_reconnectCountdown = 0;
    ui::hideLoading();
}

void NetConnect::onNetWorkChanged()
{
    if (!(m_state & kStateConnected))
        return;
    closeConnect();
    connect();
}
