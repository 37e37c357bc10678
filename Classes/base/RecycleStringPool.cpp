#include "base/RecycleStringPool.h"

#include "engine/base/Diagnostics.h"

RecycleStringPool::RecycleStringPool()
    : RecycleStringPool(30, 2048)
{
}

RecycleStringPool::RecycleStringPool(unsigned size, unsigned maxLength)
    // An empty ring would have no entry to hand out; it holds one instead.
    : m_size(size ? size : 1)
    , m_maxLength(maxLength)
    , m_strings(new std::string[m_size])
{
    for (uint32_t i = 0; i < m_size; ++i)
        m_strings[i].reserve(static_cast<size_t>(m_maxLength) + 1);
}

std::string& RecycleStringPool::next()
{
    // Unsigned arithmetic: the first call after construction (last = -1) gives entry 0.
    uint32_t index = (static_cast<uint32_t>(m_last) + 1u) % m_size;
    m_last = static_cast<int32_t>(index);
    return m_strings[index];
}

std::string& RecycleStringPool::takeValue(const char* text)
{
    std::string& entry = next();
    entry.clear();
    if (text)
        entry.assign(text);
    return entry;
}

std::string& RecycleStringPool::takeBuffer(unsigned length)
{
    // Raw buffers out of the ring are kept for old callers only; say so on every use.
    engine::assertFailed("false", "takeBuffer", __FILE__, __LINE__);
    std::string& entry = next();
    entry.assign(length ? length : m_maxLength, '\0');
    return entry;
}
