/*
 * Passes each incoming message to the login or to the handler for its id, together with the
 * account behind the connection. The login callback has to call signIn itself when it accepts
 * someone; until then other messages close the connection. The owner calls forget when a
 * connection ends.
 */
#include "world/Routes.h"

#include <cstdio>

namespace world {

namespace {

constexpr unsigned int kHeartbeat = 0x100001;

} // namespace

Routes::Routes(const char* name, FrameServer& server, unsigned int loginId, Login login)
    : m_name(name)
    , m_server(server)
    , m_loginId(loginId)
    , m_login(std::move(login))
{
}

void Routes::dispatch(int connection, unsigned int msgId, QSystem::Net::QMessage& message)
{
    if (msgId == kHeartbeat)
        return;
    if (msgId == m_loginId) {
        m_login(connection, message);
        return;
    }
    const auto account = m_accounts.find(connection);
    if (account == m_accounts.end()) {
        m_server.close(connection);
        return;
    }
    const auto handler = m_handlers.find(msgId);
    if (handler == m_handlers.end()) {
        // insert reports true just for a new id, so each unknown message is logged once per
        // server, not once per arrival.
        if (m_unknownLogged.insert(msgId).second) {
            std::printf("[world] %s: no handler for 0x%x yet\n", m_name, msgId);
            std::fflush(stdout);
        }
        return;
    }
    handler->second(connection, account->second, message);
}

// The entry is removed as it is read, so a second call for the same connection returns 0.
int Routes::forget(int connection)
{
    const auto it = m_accounts.find(connection);
    if (it == m_accounts.end())
        return 0;
    const int account = it->second;
    m_accounts.erase(it);
    return account;
}

} // namespace world
