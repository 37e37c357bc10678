// Reading a received message field by field while noting where it went wrong: a field that
// is missing (the body ends) or of another type stops the reading there, and every later
// read leaves its target alone. The data models read their records through it, keep only
// the records it read whole, and write what was left unread to the error log.
#pragma once

#include "Net/Net/ByteStream.h"
#include "base/ErrorLog.h"
#include "base/HeaderFunctions.h"

#include <algorithm>
#include <cstddef>
#include <string>

class WireReader {
public:
    explicit WireReader(QSystem::Text::ByteStream& stream)
        : m_stream(stream)
    {
    }

    // NOTE: the stream's own flag is never cleared, and an earlier listener of the same
    // message may have set it; only a read that moves nothing, or that sets the flag now,
    // counts as a failure of this reading.
    template <typename T> WireReader& operator>>(T& value)
    {
        if (m_failed)
            return *this;
        const unsigned int before = m_stream.BufLen();
        const bool hadError = m_stream.HasError();
        T read = value;
        m_stream >> read;
        if (m_stream.BufLen() == before || (!hadError && m_stream.HasError()))
            m_failed = true;
        else
            value = read;
        return *this;
    }

    // A text into a zero-filled fixed field of N bytes: at most N - 1 bytes are copied, so
    // the field always ends with a zero byte; a longer text is cut.
    template <size_t N> WireReader& text(char (&field)[N])
    {
        std::string value;
        *this >> value;
        if (ok())
            copyBounded(
                field, static_cast<int>(N), value.data(), static_cast<int>(std::min(value.size(), N - 1)));
        return *this;
    }

    // A record whose reader takes the stream itself. Only a record that moves nothing or
    // runs past the body is noticed: the next one then moves nothing.
    template <typename Read> WireReader& record(Read&& read)
    {
        if (m_failed)
            return *this;
        const unsigned int before = m_stream.BufLen();
        const bool hadError = m_stream.HasError();
        read(m_stream);
        if (m_stream.BufLen() == before || (!hadError && m_stream.HasError()))
            m_failed = true;
        return *this;
    }

    bool ok() const { return !m_failed; }
    bool failed() const { return m_failed; }

private:
    QSystem::Text::ByteStream& m_stream;
    bool m_failed = false;
};

// One line in "log_error.txt" for a message its handler could not read whole.
inline void logBadMessage(const char* model, unsigned long msgId, const char* what)
{
    log_string_safe("log_error.txt", model, nullptr, "message %lu: %s", msgId, what);
}
