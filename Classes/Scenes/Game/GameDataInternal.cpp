/*
 * Passes the read checks on to the lobby's wire helpers unchanged, so both models judge a message
 * alike, and writes table faults to the error log.
 */
#include "Scenes/Game/GameDataInternal.h"

#include "Scenes/Home/WireText.h"
#include "base/ErrorLog.h"

#include <string>

namespace gamewire {

bool cutShort(const QSystem::Net::QMessage& message, const char* handler)
{
    return lobbywire::readFailed(message, handler);
}

int boundedCount(const QSystem::Net::QMessage& message, int count, const char* handler)
{
    return lobbywire::boundedCount(message, count, handler);
}

bool recordFailed(const QSystem::Net::QMessage& message, unsigned int positionBefore, const char* handler)
{
    return lobbywire::stalled(message, positionBefore, handler);
}

// The format receives exactly one int, so it must hold one integer conversion such as %d.
void logFault(const char* handler, const char* format, int value)
{
    log_string("log_error.txt", handler, nullptr, format, value);
}

} // namespace gamewire
