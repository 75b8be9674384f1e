#pragma once
// Scratch text for builders that hand out short-lived texts: the program-wide 32 KB text
// buffer, the reference-counted scratch block held around long loops, and TEXT_RING, whose
// buffers stay valid until the ring comes round to them again, and QELM_STRING_RING, the same
// for an operation that hands out its own few texts.
#include <cstddef>
#include <cstdint>

#include "qelm_string.h"

// One program-wide scratch text, valid until its next user writes into it.
constexpr int32_t shared_text_buffer_size = 32768;
extern char shared_text_buffer[shared_text_buffer_size];

// The scratch block that long loops (day advances) hold a reference on; the first reference
// allocates it, the last frees it. Length -1 means nothing was written yet.
struct SHARED_SCRATCH_BUFFER {
    char* block = nullptr;
    int32_t length = 0;
    int32_t capacity = 0;
    int16_t references = 0;
};
extern SHARED_SCRATCH_BUFFER shared_scratch_buffer;

// Takes one reference and gives `value` back unchanged, so a call can wrap an expression.
int32_t acquire_shared_buffer(int32_t value = 0);
// Drops one reference; the last one frees the block. An unbalanced release does nothing.
void release_shared_buffer();

class TEXT_RING {
public:
    static constexpr int slot_count = 32;
    static constexpr int32_t fixed_size = 256;

    TEXT_RING();
    ~TEXT_RING();
    TEXT_RING(const TEXT_RING&) = delete;
    TEXT_RING& operator=(const TEXT_RING&) = delete;

    // An empty buffer of at least `size` bytes: one of the fixed 256-byte slots, or above 256
    // one of the heap slots grown to the size. When growing fails the result is an empty fixed
    // slot, so callers write no more than `*granted` bytes, which says what they got.
    char* next_buffer(int32_t size, int32_t* granted = nullptr);

    // How heap slots grow; tests replace it to make growing fail.
    using RESIZE = void* (*)(void* block, size_t size);
    static RESIZE resize_block;

private:
    char fixed[slot_count][fixed_size];
    char* heap[slot_count];
    int32_t heap_size[slot_count];
    int fixed_index = 0;
    int heap_index = 0;
};

// The ring the number and name formatters share.
TEXT_RING& program_text_ring();

// The last N results of one operation (a function's static ring): each result stays valid for
// N - 1 more calls, so a caller may hold a few results of the same call at once.
template <typename TEXT, int N>
class RESULT_RING {
public:
    // The next slot, holding what it held N calls ago.
    TEXT& take() {
        TEXT& slot = slots[next];
        next = (next + 1) % N;
        return slot;
    }

private:
    TEXT slots[N];
    int32_t next = 0;
};

// The same for QELM_STRING results, with the two ways callers fill a slot.
template <int N>
class QELM_STRING_RING : public RESULT_RING<QELM_STRING, N> {
public:
    // `text` in the next slot; `fallback` when `text` is null or empty.
    const QELM_STRING& give(const char* text, const char* fallback) {
        QELM_STRING& slot = this->take();
        slot.assign(text && *text ? text : fallback);
        return slot;
    }
    // A copy of `text` in the next slot, as C text.
    const char* keep(const QELM_STRING& text) {
        QELM_STRING& slot = this->take();
        slot = text;
        return slot.c_str();
    }
};
