// The Android log as the phone's C library offers it (__android_log_print), headless:
// every line goes to the standard error and to a recorder that tests read back. Any thread.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

enum AndroidLogPriority {
    ANDROID_LOG_UNKNOWN = 0,
    ANDROID_LOG_DEFAULT,
    ANDROID_LOG_VERBOSE,
    ANDROID_LOG_DEBUG,
    ANDROID_LOG_INFO,
    ANDROID_LOG_WARN,
    ANDROID_LOG_ERROR,
    ANDROID_LOG_FATAL,
    ANDROID_LOG_SILENT,
};

extern "C" int __android_log_print(int priority, const char* tag, const char* format, ...)
    __attribute__((format(printf, 3, 4)));

namespace android {

struct AndroidLogLine {
    int priority = 0;
    std::string tag;
    std::string text;
};

class AndroidLogRecorder {
public:
    static std::vector<AndroidLogLine> lines();
    // Lines of that tag whose text contains the piece.
    static size_t count(const std::string& tag, const std::string& piece);
    static bool contains(const std::string& tag, const std::string& piece) { return count(tag, piece) > 0; }
    static void clear();
    // Whether lines also go to the standard error (on by default); tests that assert their
    // expected lines turn it off.
    static void setEcho(bool echo);
};

} // namespace android
