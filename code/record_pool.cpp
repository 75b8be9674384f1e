#include "record_pool.h"

#include <cstdlib>
#include <new>
#include <sys/mman.h>

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/asan_interface.h>
// Freed blocks stay poisoned, so that a use after free is caught as it is for a heap block.
#define POOL_POISON(at, size) ASAN_POISON_MEMORY_REGION(at, size)
#define POOL_UNPOISON(at, size) ASAN_UNPOISON_MEMORY_REGION(at, size)
#else
#define POOL_POISON(at, size) ((void)(at), (void)(size))
#define POOL_UNPOISON(at, size) ((void)(at), (void)(size))
#endif

// Blocks never handed out are taken in order from `fresh`, so a slab's pages are first touched
// when its records are made, not when it is taken.
struct RECORD_POOL::SLAB {
    SLAB* previous = nullptr;
    SLAB* next = nullptr;
    void* free_blocks = nullptr; // freed blocks, each holding the next one's address
    size_t fresh = 0;            // offset of the first block never handed out
    int32_t used = 0;
    bool open = false; // in open_slabs
};

namespace {

// Slabs a pool holds before it asks for large pages.
constexpr int32_t large_page_slabs = 4;

size_t round_up(size_t value, size_t step) {
    return (value + step - 1) / step * step;
}

} // namespace

RECORD_POOL::RECORD_POOL(size_t size, size_t alignment) {
    if (alignment < alignof(void*)) alignment = alignof(void*);
    slot_bytes = round_up(size < sizeof(void*) ? sizeof(void*) : size, alignment);
    first_slot = round_up(sizeof(SLAB), alignment);
}

RECORD_POOL::~RECORD_POOL() {
    // Records still alive at exit are left as they are: their slabs stay with them.
    if (spare) {
        std::free(spare);
        spare = nullptr;
    }
}

void RECORD_POOL::release(SLAB* slab) {
    if (slab->open) {
        if (slab->previous) slab->previous->next = slab->next;
        if (slab->next) slab->next->previous = slab->previous;
        if (open_slabs == slab) open_slabs = slab->next;
        slab->previous = slab->next = nullptr;
        slab->open = false;
    }
    if (!spare) {
        slab->free_blocks = nullptr;
        slab->fresh = first_slot;
        POOL_POISON(reinterpret_cast<uint8_t*>(slab) + first_slot, slab_bytes - first_slot);
        spare = slab;
        return;
    }
    POOL_UNPOISON(reinterpret_cast<uint8_t*>(slab) + first_slot, slab_bytes - first_slot);
    slab->~SLAB();
    std::free(slab);
    --slabs;
}

void* RECORD_POOL::take() {
    if (slot_bytes > slab_bytes - first_slot) return nullptr;
    std::lock_guard<std::mutex> hold(lock);
    SLAB* slab = open_slabs;
    if (!slab) {
        if (spare) {
            slab = spare;
            spare = nullptr;
        } else {
            void* memory = std::aligned_alloc(slab_bytes, slab_bytes);
            if (!memory) return nullptr;
            // A slab is filled front to back as a collection loads: one large page takes its
            // first touches in one fault rather than one per small page. Only a large collection
            // asks, since the last slab's page counts whole however little of it is used.
            if (slabs >= large_page_slabs) madvise(memory, slab_bytes, MADV_HUGEPAGE);
            slab = new (memory) SLAB;
            slab->fresh = first_slot;
            POOL_POISON(static_cast<uint8_t*>(memory) + first_slot, slab_bytes - first_slot);
            ++slabs;
        }
        slab->open = true;
        slab->next = open_slabs;
        if (open_slabs) open_slabs->previous = slab;
        open_slabs = slab;
    }
    void* block;
    if (slab->free_blocks) {
        block = slab->free_blocks;
        POOL_UNPOISON(block, slot_bytes);
        slab->free_blocks = *static_cast<void**>(block);
    } else {
        block = reinterpret_cast<uint8_t*>(slab) + slab->fresh;
        POOL_UNPOISON(block, slot_bytes);
        slab->fresh += slot_bytes;
    }
    ++slab->used;
    if (!slab->free_blocks && slab->fresh + slot_bytes > slab_bytes) {
        // Full: out of the open list until a block comes back.
        open_slabs = slab->next;
        if (open_slabs) open_slabs->previous = nullptr;
        slab->next = slab->previous = nullptr;
        slab->open = false;
    }
    return block;
}

void RECORD_POOL::give_back(void* block) {
    if (!block) return;
    std::lock_guard<std::mutex> hold(lock);
    auto* slab = reinterpret_cast<SLAB*>(reinterpret_cast<uintptr_t>(block) & ~uintptr_t(slab_bytes - 1));
    *static_cast<void**>(block) = slab->free_blocks;
    slab->free_blocks = block;
    POOL_POISON(block, slot_bytes);
    if (--slab->used == 0) {
        release(slab);
        return;
    }
    if (!slab->open) {
        slab->open = true;
        slab->previous = nullptr;
        slab->next = open_slabs;
        if (open_slabs) open_slabs->previous = slab;
        open_slabs = slab;
    }
}

int32_t RECORD_POOL::slab_count() const {
    std::lock_guard<std::mutex> hold(lock);
    return slabs;
}
