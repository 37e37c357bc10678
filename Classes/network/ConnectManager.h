// The one owner of the server connections: one NetConnect per server type, made the first
// time somebody asks for it and kept for the whole run. Main thread only.
#pragma once

#include "network/NetConnect.h"

#include <map>

class ConnectManager {
public:
    static ConnectManager* getInstance();
    // Tests: releases every connection and the manager; the next getInstance starts anew.
    // NOTE: call it before the engine is reset, while the connections' schedules and
    // listeners still exist.
    static void destroyInstance();

    // Never null.
    static NetConnect* getConnect(ServerType type);
    // For callers that hold the server type as a plain int (0 front-end, 1 game).
    static NetConnect* getConnect(int type) { return getConnect(static_cast<ServerType>(type)); }
    NetConnect* getConnectForServer(ServerType type);

    // Closes every connection made so far, in the order of the server types.
    static void CloseAllConnect();
    void closeAllConnect();

private:
    ConnectManager() = default;
    ~ConnectManager();

    // The manager holds one reference to each.
    std::map<int, NetConnect*> m_connections;
};
