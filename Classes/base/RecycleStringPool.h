// A ring of preallocated strings handed out in turn: callers get a reference they
// do not own, valid until the ring has handed out `size()` further strings.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

class RecycleStringPool {
public:
    RecycleStringPool();
    RecycleStringPool(unsigned size, unsigned maxLength);
    RecycleStringPool(const RecycleStringPool&) = delete;
    RecycleStringPool& operator=(const RecycleStringPool&) = delete;

    // The next entry, emptied, then holding a copy of text when text is not null.
    std::string& takeValue(const char* text);
    // The next entry as length NUL characters (0 means maxLength()).
    std::string& takeBuffer(unsigned length);

    unsigned size() const { return m_size; }
    unsigned maxLength() const { return m_maxLength; }

private:
    std::string& next();

    uint32_t m_size;
    uint32_t m_maxLength;
    std::unique_ptr<std::string[]> m_strings; // delete[] destroys them last to first
    int32_t m_last = -1;
};
