// Building the frames the world sends: a message with the id and a third word of 0, the
// fields streamed in, the whole frame as bytes.
#pragma once

#include "Net/Net/QMessage.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace world {

using Bytes = std::vector<uint8_t>;

inline Bytes frame(unsigned int msgId, const std::function<void(QSystem::Net::QMessage&)>& body = {})
{
    QSystem::Net::QMessage message(msgId, 0);
    if (body)
        body(message);
    const uint8_t* data = message.GetData();
    return Bytes(data, data + message.GetDatalength());
}

// The text as the client keeps it: its fixed fields hold at most 199 bytes.
inline std::string fieldText(const std::string& text, size_t limit = 199)
{
    return text.size() > limit ? text.substr(0, limit) : text;
}

} // namespace world
