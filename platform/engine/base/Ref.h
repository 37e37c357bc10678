// The engine's object model: objects counted by reference, created in two phases
// (construct, then a virtual init that may fail) and released at the end of the frame
// unless someone retained them.
#pragma once

#include <new>
#include <string>

namespace engine {

class Ref {
public:
    Ref(const Ref&) = delete;
    Ref& operator=(const Ref&) = delete;
    virtual ~Ref();

    void retain();
    // NOTE: deletes the object when the count reaches zero; do not touch it afterwards.
    void release();
    // Hands one reference to the current autorelease pool, released when the frame ends.
    Ref* autorelease();
    unsigned int getReferenceCount() const { return m_referenceCount; }

    // The run-time class name without namespaces, e.g. "LayerColor" or "MsgBox".
    std::string getClassName() const;

protected:
    Ref() = default;

private:
    unsigned int m_referenceCount = 1;
};

// Two-phase creation: new(std::nothrow), then init(); null when either fails.
// The result is autoreleased: keep it by adding it to a parent or by retain().
#define ENGINE_CREATE_FUNC(Type)                                                                             \
    static Type* create()                                                                                    \
    {                                                                                                        \
        Type* object = new (std::nothrow) Type();                                                            \
        if (object && object->init()) {                                                                      \
            object->autorelease();                                                                           \
            return object;                                                                                   \
        }                                                                                                    \
        delete object;                                                                                       \
        return nullptr;                                                                                      \
    }

// For create() functions with arguments: takes a freshly constructed object and the
// result of its init, and gives the autoreleased object or null (deleting it).
template <class T> T* finishCreate(T* object, bool initialised)
{
    if (object && initialised) {
        object->autorelease();
        return object;
    }
    delete object;
    return nullptr;
}

} // namespace engine
