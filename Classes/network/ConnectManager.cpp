// The manager of the two server connections: one per server type, kept for the run.
#include "network/ConnectManager.h"

#include <cstdlib>

namespace {

ConnectManager* s_instance = nullptr;

} // namespace

ConnectManager* ConnectManager::getInstance()
{
    if (!s_instance)
        s_instance = new ConnectManager();
    return s_instance;
}

void ConnectManager::destroyInstance()
{
    delete s_instance;
    s_instance = nullptr;
}

ConnectManager::~ConnectManager()
{
    for (auto& entry : m_connections)
        entry.second->release();
}

NetConnect* ConnectManager::getConnect(ServerType type)
{
    return getInstance()->getConnectForServer(type);
}

NetConnect* ConnectManager::getConnectForServer(ServerType type)
{
    auto found = m_connections.find(type);
    if (found != m_connections.end())
        return found->second;
    NetConnect* connection = NetConnect::create(type);
    // create() fails only without memory; the callers rely on a connection.
    if (!connection)
        abort();
    connection->retain();
    m_connections[type] = connection;
    return connection;
}

void ConnectManager::CloseAllConnect()
{
    getInstance()->closeAllConnect();
}

void ConnectManager::closeAllConnect()
{
    for (auto& entry : m_connections)
        entry.second->closeConnect();
}
