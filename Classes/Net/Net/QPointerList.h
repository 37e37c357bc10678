// A growable array of pointers in insertion order. Not thread-safe: its users lock
// around it. Only DeleteAll deletes what the pointers point at.
#pragma once

#include <cstring>
#include <new>

namespace QSystem {
namespace Collections {

template <typename T> class QPointerList {
public:
    explicit QPointerList(int grow)
        : m_grow(grow > 0 ? grow : 1)
    {
    }
    virtual ~QPointerList() { delete[] m_items; }

    QPointerList(const QPointerList&) = delete;
    QPointerList& operator=(const QPointerList&) = delete;

    // False, with the list unchanged, when the array cannot grow.
    bool AddTail(T* item)
    {
        if (m_count == m_capacity) {
            const int capacity = m_capacity + m_grow;
            T** items = new (std::nothrow) T*[capacity]();
            if (!items)
                return false;
            if (m_count > 0)
                std::memcpy(items, m_items, sizeof(T*) * m_count);
            delete[] m_items;
            m_items = items;
            m_capacity = capacity;
        }
        m_items[m_count++] = item;
        return true;
    }

    int GetCount() const { return m_count; }
    T* GetAt(int index) const { return index >= 0 && index < m_count ? m_items[index] : nullptr; }
    T* GetHead() const { return GetAt(0); }

    bool RemoveHead() { return RemoveAt(0); }

    bool RemoveAt(int index)
    {
        if (index < 0 || index >= m_count)
            return false;
        if (index < m_count - 1)
            std::memmove(m_items + index, m_items + index + 1, sizeof(T*) * (m_count - index - 1));
        m_items[--m_count] = nullptr;
        return true;
    }

    int FindItem(const T* item) const
    {
        for (int i = 0; i < m_count; ++i) {
            if (m_items[i] == item)
                return i;
        }
        return -1;
    }

    // Removes the pointer; the object stays.
    bool DeleteItem(const T* item) { return RemoveAt(FindItem(item)); }

    void DeleteAll()
    {
        for (int i = 0; i < m_count; ++i) {
            delete m_items[i];
            m_items[i] = nullptr;
        }
        m_count = 0;
    }

private:
    int m_grow;
    int m_capacity = 0;
    int m_count = 0;
    T** m_items = nullptr;
};

} // namespace Collections
} // namespace QSystem
