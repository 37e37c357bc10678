// The one registry of the delegates that background transfers report to. A chat bubble or
// a player may be destroyed while its download or upload still runs, so a transfer calls
// its delegate only while that delegate is still registered, and makes the call under the
// registry's mutex: once unregisterTransferDelegate has returned, no call is under way and
// none will come.
//
// Each registration gets a ticket of its own. A transfer keeps the ticket it saw when it
// was made, so a new delegate that happens to live at the address of a destroyed one
// never hears the old one's results.
//
// NOTE: callbacks run on the transfer's thread with the mutex held: they must not
// register or unregister delegates, and must post anything that touches the engine's
// scene, views or models to the main thread.
#pragma once

#include <cstdint>
#include <functional>

// Registers (again: keeps the ticket) and returns the delegate's ticket, never 0.
uint64_t registerTransferDelegate(const void* delegate);
// Waits for a call under way to the delegate to return.
void unregisterTransferDelegate(const void* delegate);
// 0 when the delegate is not registered.
uint64_t transferDelegateTicket(const void* delegate);
// Runs the call under the registry's mutex when the delegate still holds that ticket;
// false (and nothing runs) otherwise.
bool callTransferDelegate(const void* delegate, uint64_t ticket, const std::function<void()>& call);
