#include "text_ring.h"

#include <cstdlib>
#include <cstring>
#include <new>

char shared_text_buffer[shared_text_buffer_size];
SHARED_SCRATCH_BUFFER shared_scratch_buffer;

int32_t acquire_shared_buffer(int32_t value) {
    SHARED_SCRATCH_BUFFER& shared = shared_scratch_buffer;
    if (!shared.block) {
        shared.length = -1;
        shared.block = new (std::nothrow) char[10];
        shared.capacity = shared.block ? 10 : 0;
    }
    ++shared.references;
    return value;
}

void release_shared_buffer() {
    SHARED_SCRATCH_BUFFER& shared = shared_scratch_buffer;
    if (shared.references <= 0) return;
    if (--shared.references == 0) {
        delete[] shared.block;
        shared.block = nullptr;
        shared.capacity = 0;
    }
}

TEXT_RING::RESIZE TEXT_RING::resize_block = [](void* block, size_t size) {
    return std::realloc(block, size);
};

TEXT_RING::TEXT_RING() {
    for (int i = 0; i < slot_count; ++i) {
        fixed[i][0] = 0;
        heap[i] = nullptr;
        heap_size[i] = 0;
    }
}

TEXT_RING::~TEXT_RING() {
    for (char* block : heap)
        std::free(block);
}

char* TEXT_RING::next_buffer(int32_t size, int32_t* granted) {
    if (size > fixed_size) {
        char*& slot = heap[heap_index];
        if (heap_size[heap_index] < size) {
            auto* bigger = static_cast<char*>(resize_block(slot, size_t(size)));
            if (bigger) {
                slot = bigger;
                heap_size[heap_index] = size;
            }
        }
        if (heap_size[heap_index] >= size) {
            char* buffer = slot;
            if (granted) *granted = heap_size[heap_index];
            heap_index = (heap_index + 1) % slot_count;
            buffer[0] = 0;
            return buffer;
        }
    }
    char* buffer = fixed[fixed_index];
    fixed_index = (fixed_index + 1) % slot_count;
    if (granted) *granted = fixed_size;
    buffer[0] = 0;
    return buffer;
}

TEXT_RING& program_text_ring() {
    static TEXT_RING ring;
    return ring;
}
