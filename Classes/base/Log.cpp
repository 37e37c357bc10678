#include "base/Log.h"

#include "engine/base/Console.h"
#include "engine/platform/FileUtils.h"

#include <cstdio>
#include <memory>
#include <new>
#include <sys/stat.h>

namespace {

std::tm localNow()
{
    std::time_t now = std::time(nullptr);
    std::tm when {};
    localtime_r(&now, &when); // localtime() shares one buffer between threads
    return when;
}

} // namespace

namespace logformat {

size_t formatLogLine(char* buffer, size_t size, const std::tm& when, const char* format, va_list args)
{
    if (size == 0)
        return 0;
    buffer[0] = '\0';
    // Months count from 0 in this log's prefix: January shows as 0.
    int prefix = std::snprintf(buffer, size, "[%d/%d %02d:%02d:%02d]\t\t", when.tm_mon, when.tm_mday,
        when.tm_hour, when.tm_min, when.tm_sec);
    if (prefix < 0)
        prefix = 0;
    size_t used = static_cast<size_t>(prefix) < size ? static_cast<size_t>(prefix) : size - 1;
    if (format && used < size - 1)
        std::vsnprintf(buffer + used, size - used, format, args);
    buffer[size - 1] = '\0';
    return std::char_traits<char>::length(buffer);
}

bool rotateWhenFull(const std::string& path, long limit)
{
    struct stat status { };
    if (::stat(path.c_str(), &status) != 0 || status.st_size < limit)
        return false;
    const std::string kept = path + ".1";
    if (std::rename(path.c_str(), kept.c_str()) != 0)
        return false; // the line is appended as before; the next one tries again
    engine::log("log %s reached %ld bytes; kept as %s, a new file begins", path.c_str(),
        static_cast<long>(status.st_size), kept.c_str());
    return true;
}

std::string formatDate(const std::tm& when)
{
    char text[kDateTimeBuffer];
    size_t length = std::strftime(text, sizeof text, "%b. %d, %Y", &when);
    return std::string(text, length);
}

std::string formatTime(const std::tm& when)
{
    char text[kDateTimeBuffer];
    size_t length = std::strftime(text, sizeof text, "%I:%M %p", &when);
    return std::string(text, length);
}

std::string formatConsoleLine(const std::string& date, const std::string& time, const char* message)
{
    char line[kConsoleLineBuffer];
    std::snprintf(line, sizeof line, "[%s %s] %s\r\n", date.c_str(), time.c_str(), message ? message : "");
    return line;
}

} // namespace logformat

void writeLog(const char* format, ...)
{
    // Too big for a stack that a deep call chain may already have used up.
    std::unique_ptr<char[]> buffer(new (std::nothrow) char[logformat::kLogLineBuffer]);
    if (!buffer)
        return;

    std::tm when = localNow();
    va_list args;
    va_start(args, format);
    logformat::formatLogLine(buffer.get(), logformat::kLogLineBuffer, when, format, args);
    va_end(args);

    writeLogToFile(buffer.get());
    engine::log("%s", buffer.get());
}

void writeLogToFile(std::string line)
{
    engine::FileUtils* files = engine::FileUtils::getInstance();
    std::string folder = files->getWritablePath() + "Log/";
    if (!files->isDirectoryExist(folder))
        files->createDirectory(folder);

    std::string path = folder + "quorvane.log";
    logformat::rotateWhenFull(path, logformat::kMaxTextLogBytes);
    if (!files->isFileExist(path)) {
        if (std::FILE* created = std::fopen(path.c_str(), "wb"))
            std::fclose(created);
    }

    std::FILE* file = std::fopen(path.c_str(), "r+b");
    if (!file)
        return; // read-only storage: the console echo is all that is left
    line += '\n';
    std::fseek(file, 0, SEEK_END);
    std::fwrite(line.data(), 1, line.size(), file);
    std::fclose(file);
}

void PRINT(const char* format, ...)
{
    char message[logformat::kConsoleLineBuffer];
    message[0] = '\0';
    va_list args;
    va_start(args, format);
    if (format)
        std::vsnprintf(message, sizeof message, format, args);
    va_end(args);

    std::string line = logformat::formatConsoleLine(GetDate(), GetTime(), message);
    std::printf("%s", line.c_str());
    std::fflush(stdout);
}

std::string GetDate()
{
    return logformat::formatDate(localNow());
}

std::string GetTime()
{
    return logformat::formatTime(localNow());
}
