/*
 * Formats each line into a local buffer, then delivers it to the standard error and the sink under
 * one mutex, so lines from different threads do not mix. The shared state sits in function-local
 * statics, which exist from first use, even during static initialisation.
 */
#include "engine/base/Console.h"

#include <cstdarg>
#include <cstdio>
#include <mutex>

namespace engine {

namespace {
std::mutex& consoleMutex()
{
    static std::mutex mutex;
    return mutex;
}
ConsoleSink& consoleSink()
{
    static ConsoleSink sink;
    return sink;
}
bool& consoleEcho()
{
    static bool echo = true;
    return echo;
}
} // namespace

void log(const char* format, ...)
{
    // Console lines are capped like the engine's own buffer; longer text is cut.
    char buffer[16 * 1024];
    va_list args;
    va_start(args, format);
    vsnprintf(buffer, sizeof buffer, format, args);
    va_end(args);

    std::lock_guard<std::mutex> lock(consoleMutex());
    if (consoleEcho())
        std::fprintf(stderr, "%s\n", buffer);
    // The sink runs with the mutex held, so it must not call log or the setters itself.
    if (consoleSink())
        consoleSink()(buffer);
}

void setConsoleSink(ConsoleSink sink)
{
    std::lock_guard<std::mutex> lock(consoleMutex());
    consoleSink() = std::move(sink);
}

void setConsoleEcho(bool echo)
{
    std::lock_guard<std::mutex> lock(consoleMutex());
    consoleEcho() = echo;
}

} // namespace engine
