// A server's handler table and its signed-in connections: one handler per message id, as
// the client's models keep theirs. Heartbeats pass without a handler; before the login a
// connection may send nothing but the login, and anything else closes it.
#pragma once

#include "world/FrameServer.h"

#include <functional>
#include <map>
#include <set>

namespace world {

class Routes {
public:
    using Handler = std::function<void(int connection, int account, QSystem::Net::QMessage& message)>;
    using Login = std::function<void(int connection, QSystem::Net::QMessage& message)>;

    Routes(const char* name, FrameServer& server, unsigned int loginId, Login login);

    void add(unsigned int msgId, Handler handler) { m_handlers[msgId] = std::move(handler); }
    // With the world's lock held.
    void dispatch(int connection, unsigned int msgId, QSystem::Net::QMessage& message);

    void signIn(int connection, int account) { m_accounts[connection] = account; }
    // The account of a connection that is gone, 0 when it had not signed in.
    int forget(int connection);
    const std::map<int, int>& accounts() const { return m_accounts; }

private:
    const char* m_name;
    FrameServer& m_server;
    unsigned int m_loginId;
    Login m_login;
    std::map<unsigned int, Handler> m_handlers;
    std::map<int, int> m_accounts; // connection -> account
    std::set<unsigned int> m_unknownLogged;
};

} // namespace world
