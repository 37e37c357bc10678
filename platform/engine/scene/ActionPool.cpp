#include "engine/scene/ActionPool.h"

#include <cstdint>
#include <cstdlib>
#include <new>

#if defined(__SANITIZE_ADDRESS__)
#define QV_POOL_ASAN 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define QV_POOL_ASAN 1
#endif
#endif
#ifdef QV_POOL_ASAN
#include <sanitizer/asan_interface.h>
// A free slot is poisoned, so that the sanitizer still sees an action used after its end.
#define QV_POISON(at, size) ASAN_POISON_MEMORY_REGION(at, size)
#define QV_UNPOISON(at, size) ASAN_UNPOISON_MEMORY_REGION(at, size)
#else
#define QV_POISON(at, size) ((void)(at), (void)(size))
#define QV_UNPOISON(at, size) ((void)(at), (void)(size))
#endif

namespace engine {

namespace {

constexpr size_t kSlotStep = 16;
constexpr size_t kSizes = ActionPool::kLargestSlot / kSlotStep;
// Aligned to its size, so that a slot's block is its address with the low bits cleared.
constexpr size_t kBlockBytes = 16 * 1024;
constexpr size_t kHeaderBytes = 64;

struct FreeSlot {
    FreeSlot* next;
};

struct Block {
    Block* prev;
    Block* next;
    FreeSlot* freed; // slots given back
    char* fresh; // slots never handed out start here
    char* end;
    uint32_t live;
    uint32_t size; // index of its size
    bool full; // in the full list, not the open one
};
static_assert(sizeof(Block) <= kHeaderBytes, "the header fits before the first slot");

// The blocks of one size: those with a free slot, whose first one serves, and the full ones
// (kept listed so that the memory stays reachable for a leak checker).
struct Size {
    Block* open = nullptr;
    Block* full = nullptr;
    size_t blocks = 0;
    size_t emptyBlocks = 0;
};

struct Pool {
    Size sizes[kSizes];
    size_t slotsInUse = 0;
};

Pool& pool()
{
    static Pool kept;
    return kept;
}

void unlink(Block*& head, Block* block)
{
    if (block->prev)
        block->prev->next = block->next;
    else
        head = block->next;
    if (block->next)
        block->next->prev = block->prev;
    block->prev = block->next = nullptr;
}

void pushFront(Block*& head, Block* block)
{
    block->prev = nullptr;
    block->next = head;
    if (head)
        head->prev = block;
    head = block;
}

Block* newBlock(size_t index)
{
    void* memory = std::aligned_alloc(kBlockBytes, kBlockBytes);
    if (!memory)
        return nullptr;
    auto* block = static_cast<Block*>(memory);
    const size_t slot = (index + 1) * kSlotStep;
    char* first = static_cast<char*>(memory) + kHeaderBytes;
    *block = Block { nullptr, nullptr, nullptr, first, first + (kBlockBytes - kHeaderBytes) / slot * slot, 0,
        static_cast<uint32_t>(index), false };
    QV_POISON(first, kBlockBytes - kHeaderBytes);
    return block;
}

} // namespace

void* ActionPool::allocate(size_t size)
{
    if (size == 0 || size > kLargestSlot)
        return ::operator new(size, std::nothrow);
    const size_t index = (size - 1) / kSlotStep;
    const size_t slot = (index + 1) * kSlotStep;
    Pool& all = pool();
    Size& kind = all.sizes[index];
    Block* block = kind.open;
    if (!block) {
        block = newBlock(index);
        if (!block)
            return nullptr;
        pushFront(kind.open, block);
        ++kind.blocks;
        ++kind.emptyBlocks;
    }
    if (block->live == 0)
        --kind.emptyBlocks;
    void* taken;
    if (block->freed) {
        QV_UNPOISON(block->freed, slot);
        taken = block->freed;
        block->freed = block->freed->next;
    } else {
        taken = block->fresh;
        block->fresh += slot;
        QV_UNPOISON(taken, slot);
    }
    ++block->live;
    ++all.slotsInUse;
    if (!block->freed && block->fresh == block->end) {
        unlink(kind.open, block);
        pushFront(kind.full, block);
        block->full = true;
    }
    return taken;
}

void ActionPool::deallocate(void* pointer, size_t size)
{
    if (!pointer)
        return;
    if (size == 0 || size > kLargestSlot) {
        ::operator delete(pointer);
        return;
    }
    auto* block
        = reinterpret_cast<Block*>(reinterpret_cast<uintptr_t>(pointer) & ~uintptr_t(kBlockBytes - 1));
    Pool& all = pool();
    Size& kind = all.sizes[block->size];
    auto* slot = static_cast<FreeSlot*>(pointer);
    slot->next = block->freed;
    block->freed = slot;
    QV_POISON(pointer, (block->size + 1) * kSlotStep);
    --all.slotsInUse;
    if (block->full) {
        unlink(kind.full, block);
        pushFront(kind.open, block);
        block->full = false;
    }
    if (--block->live > 0)
        return;
    // One empty block of a size stays for the next actions, so that a count of actions
    // going up and down across a block's edge does not take and free a block each time.
    if (kind.emptyBlocks == 0) {
        ++kind.emptyBlocks;
        return;
    }
    unlink(kind.open, block);
    --kind.blocks;
    QV_UNPOISON(block, kBlockBytes);
    std::free(block);
}

size_t ActionPool::blocksHeld()
{
    size_t blocks = 0;
    for (const Size& kind : pool().sizes)
        blocks += kind.blocks;
    return blocks;
}

size_t ActionPool::slotsInUse()
{
    return pool().slotsInUse;
}

} // namespace engine
