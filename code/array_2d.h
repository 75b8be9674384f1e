#pragma once
// Fixed-size two-dimensional arrays of plain values, zero-filled at creation. Element (x, y)
// lies at y * x_size + x. Every access checks x, then y; an index outside shows an error box
// "<class>::is_index_ok - invalid element_x" (or "_y"), a read then gives 0 and a write does
// nothing. ARRAY_2D_LONG holds int32 values (the name is historic; it is 32 bits everywhere).
#include <cstddef>
#include <cstdint>
#include <new>
#include <type_traits>

// Shows the index error box; shared by every element type.
void report_array_index_fault(const char* class_name, char axis);

template <typename T>
class ARRAY_2D {
public:
    int32_t x_size = 0;
    int32_t y_size = 0;
    int32_t element_count = 0;
    T* elements = nullptr;

    // Sizes of 0 or less, or a block that cannot be had, give an empty array.
    ARRAY_2D(const char* class_name, int32_t x, int32_t y) : class_name(class_name) {
        if (x <= 0 || y <= 0 || int64_t(x) * y > INT32_MAX) return;
        elements = new (std::nothrow) T[size_t(int64_t(x) * y)]();
        if (!elements) return;
        x_size = x;
        y_size = y;
        element_count = x * y;
    }
    ARRAY_2D(const ARRAY_2D&) = delete;
    ARRAY_2D& operator=(const ARRAY_2D&) = delete;
    ~ARRAY_2D() { delete[] elements; }

    bool is_index_ok(int32_t x, int32_t y) const {
        if (x < 0 || x >= x_size) {
            report_array_index_fault(class_name, 'x');
            return false;
        }
        if (y < 0 || y >= y_size) {
            report_array_index_fault(class_name, 'y');
            return false;
        }
        return true;
    }
    T get(int32_t x, int32_t y) const { return is_index_ok(x, y) ? elements[index_of(x, y)] : T(0); }
    void set(int32_t x, int32_t y, T value) {
        if (is_index_ok(x, y)) elements[index_of(x, y)] = value;
    }
    // Adds or subtracts with the element type's wrap-around, never overflowing.
    void add(int32_t x, int32_t y, T value) {
        if (is_index_ok(x, y)) elements[index_of(x, y)] = wrap(int64_t(elements[index_of(x, y)]) + value);
    }
    void subtract(int32_t x, int32_t y, T value) {
        if (is_index_ok(x, y)) elements[index_of(x, y)] = wrap(int64_t(elements[index_of(x, y)]) - value);
    }
    // Sets every element to the value.
    void fill(T value) {
        for (int32_t i = 0; i < element_count; ++i)
            elements[i] = value;
    }

private:
    const char* class_name;
    int32_t index_of(int32_t x, int32_t y) const { return y * x_size + x; }
    static T wrap(int64_t value) {
        using UNSIGNED = std::make_unsigned_t<T>;
        return T(UNSIGNED(uint64_t(value)));
    }
};

class ARRAY_2D_LONG : public ARRAY_2D<int32_t> {
public:
    ARRAY_2D_LONG(int32_t x, int32_t y) : ARRAY_2D<int32_t>("ARRAY_2D_LONG", x, y) {}
};
