/*
 * Moves text from the stream into fixed fields and checks a message's remaining size, its list
 * counts and its reading position. A list reader can bound its count first, then note BufLen
 * before each record and ask stalled after it, so that a bad body ends the loop early.
 */
#include "Scenes/Home/WireText.h"

#include "base/ErrorLog.h"
#include "base/HeaderFunctions.h"

#include <algorithm>
#include <cstring>

namespace lobbywire {

void readText(QSystem::Text::ByteStream& stream, char* field, size_t size)
{
    if (!field || size == 0)
        return;
    std::string text;
    // The whole string is taken off the stream even when only part of it fits, so the next read
    // starts at the next field: 40 bytes for a field of 32 leave 31 and the zero.
    stream >> text;
    copyBounded(
        field, static_cast<int>(size), text.data(), static_cast<int>(std::min(text.size(), size - 1)));
}

std::string fieldText(const char* field, size_t size)
{
    const void* end = std::memchr(field, 0, size);
    return std::string(field, end ? static_cast<const char*>(end) - field : size);
}

unsigned int bytesLeft(const QSystem::Net::QMessage& message)
{
    // A received message's capacity is its frame: the length word plus the first 8 bytes.
    const unsigned int frameEnd = message.length + QSystem::Net::kFramePrefixSize;
    const unsigned int at = message.BufLen();
    // The test keeps the unsigned difference from wrapping. With a prefix of 8, length 100 and
    // position 60 leave 108 - 60 = 48.
    return frameEnd > at ? frameEnd - at : 0;
}

int boundedCount(const QSystem::Net::QMessage& message, long long count, const char* handler)
{
    if (count < 0) {
        logInconsistency(handler, "negative list count " + std::to_string(count));
        return 0;
    }
    const unsigned int left = bytesLeft(message);
    if (count > left) {
        logInconsistency(handler,
            "list count " + std::to_string(count) + " larger than the " + std::to_string(left)
                + " body bytes left");
        // With 48 bytes left, a count of 1000 becomes 48.
        return static_cast<int>(left);
    }
    return static_cast<int>(count);
}

bool readFailed(const QSystem::Net::QMessage& message, const char* handler)
{
    if (!message.HasError())
        return false;
    logInconsistency(handler, "message " + std::to_string(message.msgId) + " is shorter than its fields");
    return true;
}

bool stalled(const QSystem::Net::QMessage& message, unsigned int positionBefore, const char* handler)
{
    if (message.HasError())
        return readFailed(message, handler);
    if (message.BufLen() != positionBefore)
        return false;
    logInconsistency(handler, "message " + std::to_string(message.msgId) + " holds a record of another type");
    return true;
}

void logInconsistency(const char* handler, const std::string& what)
{
    // The text goes through "%s" so that a percent sign in it is not taken as a format.
    log_string("log_error.txt", handler, nullptr, " %s", what.c_str());
}

} // namespace lobbywire
