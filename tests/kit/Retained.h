// Keeps an engine object alive while a test looks at it or compares against it, after its
// owners may have let go (a freed object's address can be handed to the next one made).
#pragma once

#include "engine/base/Ref.h"

namespace engine::testkit {

template <class T> class Retained {
public:
    explicit Retained(T* object)
        : m_object(object)
    {
        if (m_object)
            m_object->retain();
    }
    Retained(const Retained&) = delete;
    Retained& operator=(const Retained&) = delete;
    ~Retained()
    {
        if (m_object)
            m_object->release();
    }
    T* get() const { return m_object; }
    T* operator->() const { return m_object; }

private:
    T* m_object;
};

} // namespace engine::testkit
