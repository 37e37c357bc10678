// Reading the lobby's wire records safely: names and hosts go into fixed, zero-filled text
// fields, list counts are held to what the body can hold, and a short or inconsistent
// body is written to the error log once per handler.
#pragma once

#include "Net/Net/QMessage.h"

#include <cstddef>
#include <string>

namespace lobbywire {

// Reads one string and copies at most size - 1 bytes of it into the field, which always
// ends with a zero byte; the bytes after the text stay zero.
void readText(QSystem::Text::ByteStream& stream, char* field, size_t size);

template <size_t N> void readText(QSystem::Text::ByteStream& stream, char (&field)[N])
{
    readText(stream, field, N);
}

// The text of a field up to its first zero byte (the whole field when there is none).
std::string fieldText(const char* field, size_t size);

template <size_t N> std::string fieldText(const char (&field)[N])
{
    return fieldText(field, N);
}

// Body bytes not read yet.
unsigned int bytesLeft(const QSystem::Net::QMessage& message);

// A list count from the wire held to the body: negative counts are 0, and a count larger
// than the bytes left (every record takes at least one) is cut to them and logged.
int boundedCount(const QSystem::Net::QMessage& message, long long count, const char* handler);

// True, with one error-log line naming the handler, when the body ran out or a record did
// not move the reader (a value of another type where the record expects one).
bool readFailed(const QSystem::Net::QMessage& message, const char* handler);
bool stalled(const QSystem::Net::QMessage& message, unsigned int positionBefore, const char* handler);

// One line in "log_error.txt".
void logInconsistency(const char* handler, const std::string& what);

} // namespace lobbywire
