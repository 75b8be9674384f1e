#pragma once
// PARAMETER is a typed value with three slots (value, minimum, maximum): widgets keep their
// scroll positions and slider values in one, settings and query results their cells.
// PARAMETER_TABLE is a grid of such cells, as a database query returns them.
#include <cstdint>

#include "data_device.h"

enum PARAMETER_TYPE : int32_t {
    PARAMETER_INT8 = 0,
    PARAMETER_UINT8 = 1,
    PARAMETER_INT16 = 2,
    PARAMETER_UINT16 = 3,
    PARAMETER_INT32 = 4,
    PARAMETER_UINT32 = 5,
    PARAMETER_FLOAT = 6,
    PARAMETER_DOUBLE = 7,
    PARAMETER_STRING = 8,
    PARAMETER_POINTER = 9,
};
constexpr int32_t PARAMETER_TYPE_COUNT = 10;

// The type names, indexed by type code ("8bit_int" ... "pointer").
extern const char* const PARAMETER_TYPE_NAMES[PARAMETER_TYPE_COUNT];

enum PARAMETER_SLOT_INDEX : int32_t {
    PARAMETER_VALUE = 0,
    PARAMETER_MINIMUM = 1,
    PARAMETER_MAXIMUM = 2,
};

class PARAMETER : public DATA_DEVICE_CLIENT {
public:
    PARAMETER(); // "32bit_int", every slot 0
    explicit PARAMETER(int32_t type);
    PARAMETER(const PARAMETER& other);
    PARAMETER& operator=(const PARAMETER& other);
    ~PARAMETER() override;

    // The code of a type name, -1 for an unknown name.
    static int32_t type_from_name(const char* name);

    int32_t get_type() const { return type; }
    // Frees text slots, sets the type and resets the three slots to 0 (texts empty); false
    // and nothing changed for an unknown code.
    bool set_type(int32_t code);

    // Parses the text into the slot by type (numbers as decimal text, texts copied), then
    // clamps the value. False for a bad slot.
    bool set_from_text(int32_t slot, const char* text);
    // Numeric types: a value below the minimum becomes the minimum, then one above the maximum
    // becomes the maximum.
    void clamp();

    // The slot as int32: integer types converted, floats truncated (saturated at the int32
    // range, NaN 0), texts parsed as "%d" (0 when not a number), pointers their low 32 bits.
    int32_t get_int(int32_t slot = PARAMETER_VALUE) const;
    // Stores the int converted to the type (8- and 16-bit types keep the low bits; texts get a
    // new "%d" text), then clamps.
    bool set_int(int32_t slot, int32_t value);
    bool set_int(int32_t value) { return set_int(PARAMETER_VALUE, value); }
    double get_double(int32_t slot = PARAMETER_VALUE) const;
    // The text of a string slot, or of a pointer slot set from text; "" otherwise.
    const char* get_text(int32_t slot = PARAMETER_VALUE) const;
    // A pointer slot's pointer (null for other types); the parameter does not own it.
    void* get_pointer(int32_t slot = PARAMETER_VALUE) const;
    bool set_pointer(int32_t slot, void* pointer);

    // Record: the type byte, then the three slots in the type's width (1, 1, 2, 2, 4, 4, 4, 8
    // bytes), a string as an int32 length and its bytes, a pointer as 8 zero bytes that read
    // back as null.
    bool get_from_data_device(DATA_DEVICE& device) override;
    bool put_to_data_device(DATA_DEVICE& device) override;

private:
    union SLOT {
        int8_t i8;
        uint8_t u8;
        int16_t i16;
        uint16_t u16;
        int32_t i32;
        uint32_t u32;
        float f32;
        double f64;
        char* text; // string slots; pointer slots set from text
        void* pointer;
    };

    int32_t type = PARAMETER_INT32;
    SLOT slots[3];
    // Pointer slots that hold a text this parameter allocated.
    bool owns_text[3] = {false, false, false};

    static bool slot_ok(int32_t slot) { return slot >= 0 && slot < 3; }
    void free_slot(int32_t slot);
    void free_slots();
    void zero_slots();
    void copy_from(const PARAMETER& other);
    bool store_number(int32_t slot, double number, int64_t whole, bool is_whole);
};

// Rows x columns of cells in row-major order; counts are signed 16-bit.
class PARAMETER_TABLE {
public:
    int16_t rows = 0;
    int16_t columns = 0;
    PARAMETER* cells = nullptr;

    PARAMETER_TABLE() = default;
    PARAMETER_TABLE(const PARAMETER_TABLE&) = delete;
    PARAMETER_TABLE& operator=(const PARAMETER_TABLE&) = delete;
    ~PARAMETER_TABLE() { clear(); }

    // Frees the old cells and makes rows x columns empty string cells; false (and an empty
    // table) for a negative count or when memory runs out.
    bool resize(int32_t row_count, int32_t column_count);
    int32_t get_count() const { return int32_t(rows) * int32_t(columns); }
    // The cell, or null without cells or for an index outside the table.
    PARAMETER* get_item(int32_t row, int32_t column) const;
    void clear();
};
