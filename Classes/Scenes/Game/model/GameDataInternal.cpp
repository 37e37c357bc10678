/*
 * Writes a handler's fault, a format with one integer, to log_error.txt.
 */
#include "Scenes/Game/model/GameDataInternal.h"

#include "base/ErrorLog.h"

namespace gamewire {

void logFault(const char* handler, const char* format, int value)
{
    log_string("log_error.txt", handler, nullptr, format, value);
}

} // namespace gamewire
