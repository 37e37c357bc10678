/*
 * Formats printf-style text in one shared static buffer, then copies the result into the next
 * entry of a string ring. The buffer counts the terminating zero, so a result is cut at 102399
 * characters.
 */
#include "base/StringFormat.h"

#include "base/RecycleStringPool.h"

#include <cstdio>

namespace {

constexpr size_t kFormatBuffer = 102400;

// Shared by every formatting call; the ring copies out of it at once.
char s_formatBuffer[kFormatBuffer];

} // namespace

const std::string& fmtstrV(const char* format, va_list args)
{
    static RecycleStringPool pool(30, 2048);
    s_formatBuffer[0] = '\0';
    if (format)
        std::vsnprintf(s_formatBuffer, kFormatBuffer, format, args);
    s_formatBuffer[kFormatBuffer - 1] = '\0';
    return pool.takeValue(s_formatBuffer);
}

const std::string& _fmtstr_base(const char* format, ...)
{
    va_list args;
    va_start(args, format);
    const std::string& result = fmtstrV(format, args);
    va_end(args);
    return result;
}

int replaceString(std::string& text, const std::string& from, const std::string& to, int start)
{
    if (from.empty() || start < 0)
        return 0;
    int count = 0;
    size_t position = static_cast<size_t>(start);
    while ((position = text.find(from, position)) != std::string::npos) {
        text.replace(position, from.size(), to);
        // Steps past the inserted text so it is not matched again: replacing "a" by "aa" in "aba"
        // gives "aabaa" and a count of 2.
        position += to.size();
        ++count;
    }
    return count;
}
