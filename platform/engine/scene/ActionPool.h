// Where actions live: blocks of slots of one size each, taken and given back on the main
// thread. A scene of many animated nodes leaves freeing its actions as a push onto a list
// apiece, instead of tens of thousands of small frees that the C library merges with the
// nodes' memory around them; and its actions lie together, apart from the nodes.
//
// NOTE: main thread only, as every engine object. A block goes back to the system when its
// last slot is freed, but for one empty block kept per size, so a large scene left keeps no memory.
#pragma once

#include <cstddef>

namespace engine {

class ActionPool {
public:
    // Objects up to this size come from the pool; larger ones from the global heap.
    static constexpr size_t kLargestSlot = 256;

    static void* allocate(size_t size);
    // size is the one given to allocate (a sized delete passes the object's own).
    static void deallocate(void* pointer, size_t size);

    // For tests: blocks held now, over all sizes, and slots in use.
    static size_t blocksHeld();
    static size_t slotsInUse();
};

} // namespace engine
