// The application's text log ("Log/quorvane.log" under the writable path, echoed to
// the engine's console) and the system library's dated console lines on stdout.
#pragma once

#include <cstdarg>
#include <cstddef>
#include <ctime>
#include <string>

// Main thread. One line, prefixed with the local time; cut to the line limit. The file is
// bounded (logformat::kMaxTextLogBytes).
void writeLog(const char* format, ...) __attribute__((format(printf, 1, 2)));
// Appends the line and a line feed; opens and closes the file on every call.
void writeLogToFile(std::string line);

// Any thread: every call formats into buffers of its own.
void PRINT(const char* format, ...) __attribute__((format(printf, 1, 2)));
std::string GetDate();
std::string GetTime();

// The line shapes, apart from the clock so that a fixed time can be checked.
namespace logformat {

// The text log's size bound: a line that finds the file at or over it first moves the file
// to "quorvane.log.1" (replacing the one kept before) and starts a new one, so the log
// holds at most about twice this much.
constexpr long kMaxTextLogBytes = 2L << 20;

// Moves the file at path to path + ".1" when it holds limit bytes or more, with a console
// line naming both; the next write then starts a new file. True when it moved the file.
bool rotateWhenFull(const std::string& path, long limit);

// A log line's working buffer, terminating zero included.
constexpr size_t kLogLineBuffer = 102400;
// PRINT's message buffer and line buffer, each with its terminating zero.
constexpr size_t kConsoleLineBuffer = 1024;
constexpr size_t kDateTimeBuffer = 50;

// Writes the time prefix and the message into buffer (size bytes, zero-terminated,
// cut to fit); returns the length written.
size_t formatLogLine(char* buffer, size_t size, const std::tm& when, const char* format, va_list args);
std::string formatDate(const std::tm& when);
std::string formatTime(const std::tm& when);
// The whole console line of PRINT from a formatted message.
std::string formatConsoleLine(const std::string& date, const std::string& time, const char* message);

} // namespace logformat
