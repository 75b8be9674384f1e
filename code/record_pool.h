#pragma once
// RECORD_POOL hands out equal blocks for one class of records from large slabs, so that a game's
// thousands of records cost a few allocations and page faults rather than one of each per
// record. A slab goes back to the system as soon as its last record is freed, so a collection's
// memory leaves with the collection. A class joins by routing its operator new and delete here.
#include <cstddef>
#include <cstdint>
#include <mutex>

class RECORD_POOL {
public:
    RECORD_POOL(size_t slot_bytes, size_t alignment);
    ~RECORD_POOL();
    RECORD_POOL(const RECORD_POOL&) = delete;
    RECORD_POOL& operator=(const RECORD_POOL&) = delete;

    // One block of the pool's size; null when memory runs out.
    void* take();
    // A block `take` gave; null is ignored.
    void give_back(void* block);

    // Slabs held now (tests watch them go with their records).
    int32_t slab_count() const;

    // Each slab is this large and aligned to its size, which lets a block find its slab.
    static constexpr size_t slab_bytes = size_t(2) << 20;

private:
    struct SLAB;
    void release(SLAB* slab);
    size_t slot_bytes;
    size_t first_slot;          // offset of the first block after the slab's header
    SLAB* open_slabs = nullptr; // slabs with a free block, most recent first
    SLAB* spare = nullptr;      // one empty slab kept, so that a record made and freed in turn
                                // does not take and return a slab each time
    int32_t slabs = 0;
    mutable std::mutex lock;
};
