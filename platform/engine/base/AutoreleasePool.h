// Objects handed over by autorelease() wait here until the Director drains the pool at
// the end of each frame; an object nobody retained in between is then freed.
#pragma once

#include <cstddef>
#include <vector>

namespace engine {

class Ref;

class AutoreleasePool {
public:
    // The process's pool (main thread only).
    static AutoreleasePool* getInstance();

    void addObject(Ref* object);
    // Releases every object once. Objects autoreleased while draining wait for the next clear.
    void clear();
    bool contains(const Ref* object) const;
    size_t size() const { return m_objects.size(); }
    bool isClearing() const { return m_clearing; }

private:
    std::vector<Ref*> m_objects;
    bool m_clearing = false;
};

} // namespace engine
