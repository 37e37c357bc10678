#include "engine/base/AutoreleasePool.h"

#include "engine/base/Ref.h"

#include <algorithm>

namespace engine {

AutoreleasePool* AutoreleasePool::getInstance()
{
    static AutoreleasePool pool;
    return &pool;
}

void AutoreleasePool::addObject(Ref* object)
{
    m_objects.push_back(object);
}

void AutoreleasePool::clear()
{
    // Releasing can free objects whose destructors autorelease others; those are kept
    // for the next clear rather than freed in the middle of this one.
    std::vector<Ref*> releasing;
    releasing.swap(m_objects);
    m_clearing = true;
    for (Ref* object : releasing)
        object->release();
    m_clearing = false;
}

bool AutoreleasePool::contains(const Ref* object) const
{
    return std::find(m_objects.begin(), m_objects.end(), object) != m_objects.end();
}

} // namespace engine
