#include "android/AndroidLog.h"

#include <cstdarg>
#include <cstdio>
#include <mutex>

namespace {

struct LogState {
    std::mutex mutex;
    std::vector<android::AndroidLogLine> lines;
    bool echo = true;
};

LogState& state()
{
    static LogState s;
    return s;
}

char priorityLetter(int priority)
{
    static const char letters[] = "??VDIWEFS";
    return priority >= 0 && priority <= ANDROID_LOG_SILENT ? letters[priority] : '?';
}

} // namespace

extern "C" int __android_log_print(int priority, const char* tag, const char* format, ...)
{
    char buffer[1024];
    va_list args;
    va_start(args, format);
    const int written = format ? std::vsnprintf(buffer, sizeof buffer, format, args) : (buffer[0] = 0, 0);
    va_end(args);
    if (written < 0)
        return written;

    android::AndroidLogLine line;
    line.priority = priority;
    line.tag = tag ? tag : "";
    line.text = buffer;
    LogState& s = state();
    std::lock_guard<std::mutex> lock(s.mutex);
    if (s.echo)
        std::fprintf(stderr, "%c/%s: %s\n", priorityLetter(priority), line.tag.c_str(), line.text.c_str());
    s.lines.push_back(std::move(line));
    return written;
}

namespace android {

std::vector<AndroidLogLine> AndroidLogRecorder::lines()
{
    LogState& s = state();
    std::lock_guard<std::mutex> lock(s.mutex);
    return s.lines;
}

size_t AndroidLogRecorder::count(const std::string& tag, const std::string& piece)
{
    LogState& s = state();
    std::lock_guard<std::mutex> lock(s.mutex);
    size_t n = 0;
    for (const AndroidLogLine& line : s.lines)
        n += line.tag == tag && line.text.find(piece) != std::string::npos ? 1 : 0;
    return n;
}

void AndroidLogRecorder::clear()
{
    LogState& s = state();
    std::lock_guard<std::mutex> lock(s.mutex);
    s.lines.clear();
}

void AndroidLogRecorder::setEcho(bool echo)
{
    LogState& s = state();
    std::lock_guard<std::mutex> lock(s.mutex);
    s.echo = echo;
}

} // namespace android
