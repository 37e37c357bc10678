#include "engine/network/HttpRequest.h"

namespace engine {

void HttpRequest::setRequestData(const char* data, size_t length)
{
    if (data == nullptr || length == 0) {
        m_data.clear();
        return;
    }
    m_data.assign(data, data + length);
}

} // namespace engine
