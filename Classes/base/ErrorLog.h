// The error log: one time-stamped line per call appended to a file under the
// writable path ("log_error.txt" for the data errors of the utility layer).
// Main thread only. A file that cannot be opened loses the line without notice; each file is
// bounded (kMaxErrorLogBytes).
#pragma once

#include "base/StringFormat.h"

#include <cstdarg>
#include <cstddef>
#include <ctime>
#include <string>

// The error log's size bound, per file: a line that finds its file at or over it first
// moves the file to the same name + ".1" (replacing the one kept before) and starts anew.
constexpr long kMaxErrorLogBytes = 1L << 20;

// Line: "[YYYY-MM-DD hh:mm:ss tag]" (local time), the message, the suffix written
// as it stands, a line feed. A null tag writes an empty one.
void log_stringV(const char* file, const char* tag, const char* suffix, const char* format, va_list args);
void log_string(const char* file, const char* tag, const char* suffix, const char* format, ...);

template <typename... Args>
inline void log_string_safe(
    const char* file, const char* tag, const char* suffix, const char* format, const Args&... args)
{
    log_string(file, tag, suffix, format, format_str_param(args)...);
}

namespace logformat {
// The error log's prefix for a given time, apart from the clock.
std::string formatErrorLogPrefix(const std::tm& when, const char* tag);
} // namespace logformat
