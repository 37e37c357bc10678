// The engine's console log: printf-style lines for developers, echoed to the
// standard error and, while a sink is set, handed to it (tests read them there).
#pragma once

#include <functional>
#include <string>

namespace engine {

void log(const char* format, ...) __attribute__((format(printf, 1, 2)));

// Receives each console line without its line feed. Pass nullptr to stop.
using ConsoleSink = std::function<void(const std::string& line)>;
void setConsoleSink(ConsoleSink sink);

// Whether lines also go to the standard error (on by default). Tests that capture
// their expected error lines turn it off so that a passing run prints nothing.
void setConsoleEcho(bool echo);

} // namespace engine
