#include "parameter.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <new>

const char* const PARAMETER_TYPE_NAMES[PARAMETER_TYPE_COUNT] = {
    "8bit_int",    "8bit_unsigned_int",
    "16bit_int",   "16bit_unsigned_int",
    "32bit_int",   "32bit_unsigned_int",
    "32bit_float", "64bit_float",
    "string",      "pointer",
};

namespace {

char* copy_text(const char* text) {
    size_t length = text ? std::strlen(text) : 0;
    char* copy = new (std::nothrow) char[length + 1];
    if (!copy) return nullptr;
    if (length) std::memcpy(copy, text, length);
    copy[length] = 0;
    return copy;
}

// Decimal text as "%d" reads it (saturated at the int64 range); 0 when there is no number.
int64_t parse_whole(const char* text) {
    if (!text) return 0;
    long long value = std::strtoll(text, nullptr, 10);
    return int64_t(value);
}

double parse_number(const char* text) {
    if (!text) return 0;
    return std::strtod(text, nullptr);
}

int32_t saturate_int32(int64_t value) {
    if (value < INT32_MIN) return INT32_MIN;
    if (value > INT32_MAX) return INT32_MAX;
    return int32_t(value);
}

int32_t truncate_to_int32(double value) {
    if (std::isnan(value)) return 0;
    if (value <= double(INT32_MIN)) return INT32_MIN;
    if (value >= double(INT32_MAX)) return INT32_MAX;
    return int32_t(value);
}

} // namespace

PARAMETER::PARAMETER() {
    zero_slots();
}

PARAMETER::PARAMETER(int32_t code) {
    zero_slots();
    set_type(code);
}

PARAMETER::PARAMETER(const PARAMETER& other) : DATA_DEVICE_CLIENT() {
    zero_slots();
    copy_from(other);
}

PARAMETER& PARAMETER::operator=(const PARAMETER& other) {
    if (this != &other) {
        free_slots();
        copy_from(other);
    }
    return *this;
}

PARAMETER::~PARAMETER() {
    free_slots();
}

void PARAMETER::copy_from(const PARAMETER& other) {
    type = other.type;
    for (int32_t i = 0; i < 3; ++i) {
        slots[i] = other.slots[i];
        owns_text[i] = false;
        bool text_slot = type == PARAMETER_STRING || (type == PARAMETER_POINTER && other.owns_text[i]);
        if (text_slot && other.slots[i].text) {
            slots[i].text = copy_text(other.slots[i].text);
            owns_text[i] = type == PARAMETER_POINTER && slots[i].text;
        }
    }
}

void PARAMETER::zero_slots() {
    for (int32_t i = 0; i < 3; ++i) {
        std::memset(&slots[i], 0, sizeof(SLOT));
        owns_text[i] = false;
    }
}

void PARAMETER::free_slot(int32_t slot) {
    if (type == PARAMETER_STRING || (type == PARAMETER_POINTER && owns_text[slot])) delete[] slots[slot].text;
    std::memset(&slots[slot], 0, sizeof(SLOT));
    owns_text[slot] = false;
}

void PARAMETER::free_slots() {
    for (int32_t i = 0; i < 3; ++i)
        free_slot(i);
}

int32_t PARAMETER::type_from_name(const char* name) {
    if (!name) return -1;
    for (int32_t code = 0; code < PARAMETER_TYPE_COUNT; ++code)
        if (std::strcmp(name, PARAMETER_TYPE_NAMES[code]) == 0) return code;
    return -1;
}

bool PARAMETER::set_type(int32_t code) {
    if (code < 0 || code >= PARAMETER_TYPE_COUNT) return false;
    free_slots();
    type = code;
    zero_slots();
    return true;
}

bool PARAMETER::store_number(int32_t slot, double number, int64_t whole, bool is_whole) {
    SLOT& s = slots[slot];
    // Integer types keep the low bits of the whole value, as a C cast does.
    uint64_t bits = is_whole ? uint64_t(whole) : uint64_t(int64_t(truncate_to_int32(number)));
    switch (type) {
    case PARAMETER_INT8:
        s.i8 = int8_t(uint8_t(bits));
        break;
    case PARAMETER_UINT8:
        s.u8 = uint8_t(bits);
        break;
    case PARAMETER_INT16:
        s.i16 = int16_t(uint16_t(bits));
        break;
    case PARAMETER_UINT16:
        s.u16 = uint16_t(bits);
        break;
    case PARAMETER_INT32:
        s.i32 = int32_t(uint32_t(bits));
        break;
    case PARAMETER_UINT32:
        s.u32 = uint32_t(bits);
        break;
    case PARAMETER_FLOAT:
        s.f32 = float(number);
        break;
    case PARAMETER_DOUBLE:
        s.f64 = number;
        break;
    default:
        return false;
    }
    return true;
}

bool PARAMETER::set_from_text(int32_t slot, const char* text) {
    if (!slot_ok(slot)) return false;
    if (type == PARAMETER_STRING || type == PARAMETER_POINTER) {
        // The slot keeps its own copy: the caller's text may go away at any time.
        char* copy = copy_text(text);
        if (!copy) return false;
        free_slot(slot);
        slots[slot].text = copy;
        owns_text[slot] = type == PARAMETER_POINTER;
        return true;
    }
    bool ok = store_number(slot, parse_number(text), parse_whole(text), type < PARAMETER_FLOAT);
    clamp();
    return ok;
}

void PARAMETER::clamp() {
    SLOT& v = slots[PARAMETER_VALUE];
    const SLOT& lo = slots[PARAMETER_MINIMUM];
    const SLOT& hi = slots[PARAMETER_MAXIMUM];
    switch (type) {
#define ZB_CLAMP_FIELD(field)                                                                                \
    if (v.field < lo.field) v.field = lo.field;                                                              \
    if (v.field > hi.field) v.field = hi.field;                                                              \
    break;
    case PARAMETER_INT8:
        ZB_CLAMP_FIELD(i8)
    case PARAMETER_UINT8:
        ZB_CLAMP_FIELD(u8)
    case PARAMETER_INT16:
        ZB_CLAMP_FIELD(i16)
    case PARAMETER_UINT16:
        ZB_CLAMP_FIELD(u16)
    case PARAMETER_INT32:
        ZB_CLAMP_FIELD(i32)
    case PARAMETER_UINT32:
        ZB_CLAMP_FIELD(u32)
    case PARAMETER_FLOAT:
        ZB_CLAMP_FIELD(f32)
    case PARAMETER_DOUBLE:
        ZB_CLAMP_FIELD(f64)
#undef ZB_CLAMP_FIELD
    default:
        break;
    }
}

int32_t PARAMETER::get_int(int32_t slot) const {
    if (!slot_ok(slot)) return 0;
    const SLOT& s = slots[slot];
    switch (type) {
    case PARAMETER_INT8:
        return s.i8;
    case PARAMETER_UINT8:
        return s.u8;
    case PARAMETER_INT16:
        return s.i16;
    case PARAMETER_UINT16:
        return s.u16;
    case PARAMETER_INT32:
        return s.i32;
    case PARAMETER_UINT32:
        return int32_t(s.u32);
    case PARAMETER_FLOAT:
        return truncate_to_int32(s.f32);
    case PARAMETER_DOUBLE:
        return truncate_to_int32(s.f64);
    case PARAMETER_STRING:
        return saturate_int32(parse_whole(s.text));
    case PARAMETER_POINTER:
        return int32_t(uint32_t(reinterpret_cast<uintptr_t>(s.pointer)));
    default:
        return 0;
    }
}

bool PARAMETER::set_int(int32_t slot, int32_t value) {
    if (!slot_ok(slot)) return false;
    if (type == PARAMETER_STRING) {
        char* text = new (std::nothrow) char[50];
        if (!text) return false;
        std::snprintf(text, 50, "%d", value);
        free_slot(slot);
        slots[slot].text = text;
        return true;
    }
    if (type == PARAMETER_POINTER) {
        free_slot(slot);
        slots[slot].pointer = reinterpret_cast<void*>(intptr_t(value));
        return true;
    }
    bool ok = store_number(slot, double(value), value, true);
    clamp();
    return ok;
}

double PARAMETER::get_double(int32_t slot) const {
    if (!slot_ok(slot)) return 0;
    const SLOT& s = slots[slot];
    switch (type) {
    case PARAMETER_FLOAT:
        return s.f32;
    case PARAMETER_DOUBLE:
        return s.f64;
    case PARAMETER_STRING:
        return parse_number(s.text);
    case PARAMETER_POINTER:
        return 0;
    default:
        return get_int(slot);
    }
}

const char* PARAMETER::get_text(int32_t slot) const {
    if (!slot_ok(slot)) return "";
    bool text_slot = type == PARAMETER_STRING || (type == PARAMETER_POINTER && owns_text[slot]);
    return text_slot && slots[slot].text ? slots[slot].text : "";
}

void* PARAMETER::get_pointer(int32_t slot) const {
    if (!slot_ok(slot) || type != PARAMETER_POINTER) return nullptr;
    return slots[slot].pointer;
}

bool PARAMETER::set_pointer(int32_t slot, void* pointer) {
    if (!slot_ok(slot) || type != PARAMETER_POINTER) return false;
    free_slot(slot);
    slots[slot].pointer = pointer;
    return true;
}

bool PARAMETER::put_to_data_device(DATA_DEVICE& device) {
    if (!device.write_byte(uint8_t(type))) return false;
    for (int32_t i = 0; i < 3; ++i) {
        const SLOT& s = slots[i];
        bool ok = false;
        switch (type) {
        case PARAMETER_INT8:
            ok = device.write_byte(uint8_t(s.i8));
            break;
        case PARAMETER_UINT8:
            ok = device.write_byte(s.u8);
            break;
        case PARAMETER_INT16:
            ok = device.write_short(s.i16);
            break;
        case PARAMETER_UINT16:
            ok = device.write_ushort(s.u16);
            break;
        case PARAMETER_INT32:
            ok = device.write_int(s.i32);
            break;
        case PARAMETER_UINT32:
            ok = device.write_uint(s.u32);
            break;
        case PARAMETER_FLOAT:
            ok = device.write_float(s.f32);
            break;
        case PARAMETER_DOUBLE:
            ok = device.write_double(s.f64);
            break;
        case PARAMETER_STRING:
            ok = device.write_c_string(s.text);
            break;
        // A pointer means nothing in another run: its slot is stored empty.
        case PARAMETER_POINTER:
            ok = device.write_int64(int64_t(0));
            break;
        default:
            break;
        }
        if (!ok) return false;
    }
    return true;
}

bool PARAMETER::get_from_data_device(DATA_DEVICE& device) {
    uint8_t code = 0;
    if (!device.read_byte(code)) return false;
    if (code >= PARAMETER_TYPE_COUNT) {
        device.failure = 1;
        return false;
    }
    // Read into a fresh parameter so a failed read leaves this one as it was.
    PARAMETER read(code);
    for (int32_t i = 0; i < 3; ++i) {
        SLOT& s = read.slots[i];
        bool ok = false;
        switch (code) {
        case PARAMETER_INT8:
            ok = device.read_byte(s.i8);
            break;
        case PARAMETER_UINT8:
            ok = device.read_byte(s.u8);
            break;
        case PARAMETER_INT16:
            ok = device.read_short(s.i16);
            break;
        case PARAMETER_UINT16:
            ok = device.read_ushort(s.u16);
            break;
        case PARAMETER_INT32:
            ok = device.read_int(s.i32);
            break;
        case PARAMETER_UINT32:
            ok = device.read_uint(s.u32);
            break;
        case PARAMETER_FLOAT:
            ok = device.read_float(s.f32);
            break;
        case PARAMETER_DOUBLE:
            ok = device.read_double(s.f64);
            break;
        case PARAMETER_STRING:
            ok = device.read_c_string(&s.text);
            break;
        case PARAMETER_POINTER: {
            int64_t ignored = 0;
            ok = device.read_int64(ignored);
            s.pointer = nullptr;
            break;
        }
        default:
            break;
        }
        if (!ok) return false;
    }
    *this = read;
    return true;
}

bool PARAMETER_TABLE::resize(int32_t row_count, int32_t column_count) {
    clear();
    if (row_count < 0 || column_count < 0 || row_count > INT16_MAX || column_count > INT16_MAX) return false;
    int64_t count = int64_t(row_count) * column_count;
    if (count > 0) {
        cells = new (std::nothrow) PARAMETER[size_t(count)];
        if (!cells) return false;
        for (int64_t i = 0; i < count; ++i)
            cells[i].set_type(PARAMETER_STRING);
    }
    rows = int16_t(row_count);
    columns = int16_t(column_count);
    return true;
}

PARAMETER* PARAMETER_TABLE::get_item(int32_t row, int32_t column) const {
    if (!cells || row < 0 || column < 0 || row >= rows || column >= columns) return nullptr;
    return &cells[int64_t(row) * columns + column];
}

void PARAMETER_TABLE::clear() {
    delete[] cells;
    cells = nullptr;
    rows = 0;
    columns = 0;
}
