// A growable first-in first-out ring of pointers. Not thread-safe: its users lock
// around it. It never owns what its pointers point at.
#pragma once

#include <climits>
#include <cstring>
#include <new>

namespace QSystem {
namespace Collections {

template <typename T> class QPointerQueue {
public:
    QPointerQueue(int capacity, int grow)
        : m_capacity(capacity > 0 ? capacity : 1)
        , m_grow(grow > 0 ? grow : 1)
    {
        m_items = new (std::nothrow) T*[m_capacity]();
        if (!m_items)
            m_capacity = 0;
    }
    virtual ~QPointerQueue() { delete[] m_items; }

    QPointerQueue(const QPointerQueue&) = delete;
    QPointerQueue& operator=(const QPointerQueue&) = delete;

    // False, with the queue unchanged, when the ring cannot grow.
    bool AddTail(T* item)
    {
        if (m_count == m_capacity && !enlarge())
            return false;
        if (m_tail == m_capacity)
            m_tail = 0;
        m_items[m_tail++] = item;
        ++m_count;
        return true;
    }

    T* GetHead() const { return m_count > 0 ? m_items[m_head] : nullptr; }

    void RemoveHead()
    {
        if (m_count == 0)
            return;
        m_items[m_head] = nullptr;
        if (++m_head == m_capacity)
            m_head = 0;
        --m_count;
    }

    T* GetAt(int index) const
    {
        if (index < 0 || index >= m_count)
            return nullptr;
        int slot = m_head + index;
        if (slot >= m_capacity)
            slot -= m_capacity;
        return m_items[slot];
    }

    int GetCount() const { return m_count; }

private:
    // Grows a full ring by its own size, at least m_grow slots, so a burst of n items
    // copies O(n) pointers in all (a fixed step copied O(n * n / step) under the
    // posters' lock). A wrapped ring moves its part from the head to the old end up to
    // the new end, so the order from the head stays.
    bool enlarge()
    {
        const int step = m_capacity > m_grow ? m_capacity : m_grow;
        if (m_capacity > INT_MAX - step)
            return false;
        const int capacity = m_capacity + step;
        T** items = new (std::nothrow) T*[capacity]();
        if (!items)
            return false;
        if (m_count > 0) {
            if (m_head == 0) {
                std::memcpy(items, m_items, sizeof(T*) * m_count);
                m_tail = m_count;
            } else {
                // Full and wrapped: the tail has caught up with the head.
                const int upper = m_capacity - m_head;
                std::memcpy(items, m_items, sizeof(T*) * m_tail);
                std::memcpy(items + capacity - upper, m_items + m_head, sizeof(T*) * upper);
                m_head = capacity - upper;
            }
        } else {
            m_head = 0;
            m_tail = 0;
        }
        delete[] m_items;
        m_items = items;
        m_capacity = capacity;
        return true;
    }

    T** m_items = nullptr;
    int m_capacity;
    int m_count = 0;
    int m_head = 0;
    int m_tail = 0;
    int m_grow;
};

} // namespace Collections
} // namespace QSystem
