// The lobby's wire records' fixed text fields: names and hosts go into zero-filled fields
// and come out as texts. Messages themselves are read through ReceivedMessage.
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

} // namespace lobbywire
