// The lobby model's inline lists: a count from the wire held to the body, then that many
// records, each read field by field by read(in, record) and handed to take(record) once it
// came whole. The first record cut short (the line "record cut short") ends the list.
#pragma once

#include "common/ReceivedMessage.h"

#include <utility>

namespace lobbywire {

// The list of count records; false when a record was cut short.
template <typename Record, typename Read, typename Take>
bool readRecords(ReceivedMessage& received, int count, Read&& read, Take&& take)
{
    count = received.boundedCount(count);
    for (int i = 0; i < count; ++i) {
        Record record {};
        read(received.in(), record);
        if (received.cutShort("record"))
            return false;
        take(record);
    }
    return true;
}

// The same with the count read first.
template <typename Record, typename Read, typename Take>
bool readCountedRecords(ReceivedMessage& received, Read&& read, Take&& take)
{
    int count = 0;
    received.in() >> count;
    return readRecords<Record>(received, count, std::forward<Read>(read), std::forward<Take>(take));
}

} // namespace lobbywire
