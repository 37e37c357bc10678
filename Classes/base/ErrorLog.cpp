#include "base/ErrorLog.h"

#include "base/Log.h"
#include "engine/platform/FileUtils.h"

#include <cstdio>

namespace logformat {

std::string formatErrorLogPrefix(const std::tm& when, const char* tag)
{
    // The tag is free text of any length; snprintf measures it first.
    const char* shownTag = tag ? tag : "";
    const char* pattern = "[%04d-%02d-%02d %02d:%02d:%02d %s]";
    int length = std::snprintf(nullptr, 0, pattern, when.tm_year + 1900, when.tm_mon + 1, when.tm_mday,
        when.tm_hour, when.tm_min, when.tm_sec, shownTag);
    if (length <= 0)
        return std::string();
    std::string prefix(static_cast<size_t>(length) + 1, '\0');
    std::snprintf(&prefix[0], prefix.size(), pattern, when.tm_year + 1900, when.tm_mon + 1, when.tm_mday,
        when.tm_hour, when.tm_min, when.tm_sec, shownTag);
    prefix.resize(static_cast<size_t>(length));
    return prefix;
}

} // namespace logformat

void log_stringV(const char* file, const char* tag, const char* suffix, const char* format, va_list args)
{
    if (!file)
        return;
    std::string path = engine::FileUtils::getInstance()->getWritablePath() + file;
    logformat::rotateWhenFull(path, kMaxErrorLogBytes);
    std::FILE* out = std::fopen(path.c_str(), "a+");
    if (!out)
        return;

    std::time_t now = std::time(nullptr);
    std::tm when {};
    localtime_r(&now, &when);
    std::string prefix = logformat::formatErrorLogPrefix(when, tag);
    std::fwrite(prefix.data(), 1, prefix.size(), out);
    if (format)
        std::vfprintf(out, format, args);
    // Written as it stands: a '%' in a suffix must not make printf read missing arguments.
    if (suffix)
        std::fputs(suffix, out);
    std::fputc('\n', out);
    std::fclose(out);
}

void log_string(const char* file, const char* tag, const char* suffix, const char* format, ...)
{
    va_list args;
    va_start(args, format);
    log_stringV(file, tag, suffix, format, args);
    va_end(args);
}
