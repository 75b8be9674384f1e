#include "ptrarray.h"

#include <cstdlib>
#include <cstring>

int32_t ptrarray_min_grow_step = 10;
int32_t ptrarray_max_grow_step = 1024;
int32_t ptrarray_min_capacity = 0;
int32_t ptrarray_max_capacity = 262144;
int32_t ptrarray_default_capacity = 0;

void ptrarray_startup() {
    ptrarray_min_grow_step = 10;
    ptrarray_max_grow_step = 1024;
    ptrarray_min_capacity = 10;
    ptrarray_max_capacity = 32767;
    ptrarray_default_capacity = 10;
}

SORT_COMPARATOR current_sort_comparator = nullptr;
int32_t current_sort_reverse = 0;

namespace {

int32_t clamp_to(int32_t value, int32_t low, int32_t high) {
    if (value < low) value = low;
    if (value > high) value = high;
    return value;
}

// Holds the sort state for one sort and puts the caller's back afterwards.
class SORT_STATE_SCOPE {
public:
    SORT_STATE_SCOPE(SORT_COMPARATOR comparator, int32_t reverse)
        : saved_comparator(current_sort_comparator), saved_reverse(current_sort_reverse) {
        current_sort_comparator = comparator;
        current_sort_reverse = reverse;
    }
    ~SORT_STATE_SCOPE() {
        current_sort_comparator = saved_comparator;
        current_sort_reverse = saved_reverse;
    }

private:
    SORT_COMPARATOR saved_comparator;
    int32_t saved_reverse;
};

} // namespace

int sort_items_compare(const void* first, const void* second) {
    const void* a = *static_cast<void* const*>(first);
    const void* b = *static_cast<void* const*>(second);
    return int(int16_t(current_sort_comparator(a, b, current_sort_reverse)));
}

namespace {

// The comparison of two record pointers under the current sort state.
int compare_pointers(void* a, void* b) {
    return sort_items_compare(&a, &b);
}

// Stable insertion sort of a short run; a pointer moves left only past records that compare
// strictly after it, so equal records keep their order.
void insertion_sort(void** items, int32_t count) {
    for (int32_t i = 1; i < count; ++i) {
        void* item = items[i];
        int32_t j = i;
        while (j > 0 && compare_pointers(items[j - 1], item) > 0) {
            items[j] = items[j - 1];
            --j;
        }
        items[j] = item;
    }
}

// Bottom-up merge sort over runs of 16 sorted by insertion. Every step takes the left record
// unless the right one compares strictly before it, which keeps equal records in list order;
// every index stays in range whatever the comparator answers, so a comparator that is not a
// strict weak order gives some order rather than a crash.
void merge_sort(void** items, int32_t count) {
    constexpr int32_t run = 16;
    for (int32_t start = 0; start < count; start += run)
        insertion_sort(items + start, count - start < run ? count - start : run);
    if (count <= run) return;
    void** buffer = static_cast<void**>(std::malloc(size_t(count) * sizeof(void*)));
    if (!buffer) {
        // Without room for the merge the insertion sort finishes the job, slower but stable.
        insertion_sort(items, count);
        return;
    }
    void** from = items;
    void** to = buffer;
    for (int32_t width = run; width < count; width *= 2) {
        for (int32_t left = 0; left < count; left += 2 * width) {
            const int32_t middle = left + width < count ? left + width : count;
            const int32_t right = middle + width < count ? middle + width : count;
            int32_t i = left, j = middle, k = left;
            while (i < middle && j < right)
                to[k++] = compare_pointers(from[j], from[i]) < 0 ? from[j++] : from[i++];
            while (i < middle)
                to[k++] = from[i++];
            while (j < right)
                to[k++] = from[j++];
        }
        void** swap = from;
        from = to;
        to = swap;
    }
    if (from != items) std::memcpy(items, from, size_t(count) * sizeof(void*));
    std::free(buffer);
}

} // namespace

void sort_record_pointers(void** items, int32_t count, SORT_COMPARATOR comparator, int32_t reverse) {
    if (!items || count < 2 || !comparator) return;
    SORT_STATE_SCOPE scope(comparator, reverse);
    merge_sort(items, count);
}

PTRARRAY::PTRARRAY() : PTRARRAY(ptrarray_min_grow_step, ptrarray_default_capacity) {}

PTRARRAY::PTRARRAY(int32_t step, int32_t initial, PTRARRAY_FREE_CALLBACK callback)
    : grow_step(clamp_to(step, ptrarray_min_grow_step, ptrarray_max_grow_step)),
      initial_capacity(clamp_to(initial, ptrarray_min_capacity, ptrarray_max_capacity)),
      free_callback(callback) {
    if (grow_step < 1) grow_step = 1;
}

PTRARRAY::~PTRARRAY() {
    free_all();
}

void PTRARRAY::free_item(void* item) {
    if (free_callback && item) free_callback(item);
}

bool PTRARRAY::grow() {
    // Half the size again once that is more than a step, so that filling a long list copies its
    // pointers a bounded number of times rather than once per step.
    int64_t step = capacity / 2 > grow_step ? capacity / 2 : grow_step;
    int64_t wanted = capacity == 0 && initial_capacity > 0 ? initial_capacity : int64_t(capacity) + step;
    if (wanted > INT32_MAX / int64_t(sizeof(void*))) wanted = INT32_MAX / int64_t(sizeof(void*));
    if (wanted <= capacity) return false;
    return reserve(int32_t(wanted));
}

bool PTRARRAY::reserve(int32_t count) {
    if (count <= capacity) return true;
    void** block = static_cast<void**>(std::realloc(items, size_t(count) * sizeof(void*)));
    if (!block) return false;
    std::memset(block + capacity, 0, size_t(count - capacity) * sizeof(void*));
    items = block;
    capacity = count;
    return true;
}

bool PTRARRAY::add(void* item) {
    if (length >= capacity && !grow()) return false;
    items[length++] = item;
    return true;
}

void* PTRARRAY::get(int32_t index) const {
    if (index < 0 || index >= length) return nullptr;
    return items[index];
}

bool PTRARRAY::remove_at(int32_t index) {
    if (index < 0 || index >= length) return false;
    void* item = items[index];
    std::memmove(items + index, items + index + 1, size_t(length - index - 1) * sizeof(void*));
    items[--length] = nullptr;
    free_item(item);
    return true;
}

void PTRARRAY::clear() {
    // The length drops first so a callback that looks at the array sees it empty.
    int32_t count = length;
    length = 0;
    for (int32_t i = 0; i < count; ++i) {
        void* item = items[i];
        items[i] = nullptr;
        free_item(item);
    }
}

void PTRARRAY::forget_items() {
    for (int32_t i = 0; i < length; ++i)
        items[i] = nullptr;
    length = 0;
}

void PTRARRAY::free_all() {
    clear();
    release_block();
}

void PTRARRAY::release_block() {
    std::free(items);
    items = nullptr;
    length = 0;
    capacity = 0;
}

void PTRARRAY::set_initial_capacity(int32_t value) {
    initial_capacity = clamp_to(value, ptrarray_min_capacity, ptrarray_max_capacity);
    if (capacity == 0 && initial_capacity > 0) grow();
}

void PTRARRAY::sort(SORT_COMPARATOR comparator, int32_t reverse) {
    sort_record_pointers(items, length, comparator, reverse);
}

int32_t PTRARRAY::find_sorted(const void* key, SORT_COMPARATOR comparator) const {
    if (!items || length <= 0 || !comparator) return -1;
    SORT_STATE_SCOPE scope(comparator, 0);
    // The first of the equal items, so that every platform finds the same one.
    int32_t low = 0, high = length;
    while (low < high) {
        const int32_t middle = low + (high - low) / 2;
        if (compare_pointers(items[middle], const_cast<void*>(key)) < 0)
            low = middle + 1;
        else
            high = middle;
    }
    if (low < length && compare_pointers(items[low], const_cast<void*>(key)) == 0) return low;
    return -1;
}

const PTRARRAY& empty_ptrarray() {
    static const PTRARRAY empty;
    return empty;
}
