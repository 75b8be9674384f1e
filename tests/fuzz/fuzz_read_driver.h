#pragma once
// Shared by the data-device harnesses: the device's own bytes choose which read primitive runs
// next, so one input explores every reader against every kind of damage.
#include <cstdint>
#include <cstring>

#include "data_device.h"

namespace fuzz_support {

[[noreturn]] inline void broken(const char*) {
    __builtin_trap();
}

// A record as stored files have them: a count checked against what is left, then that many values.
struct SHORT_LIST : DATA_DEVICE_CLIENT {
    int16_t* values = nullptr;
    int32_t count = 0;
    ~SHORT_LIST() override { delete[] values; }
    bool get_from_data_device(DATA_DEVICE& device) override {
        if (!device.read_int(count) || count < 0 || !device.length_fits(int64_t(count) * 2)) return false;
        values = new int16_t[size_t(count) + 1];
        for (int32_t n = 0; n < count; ++n)
            if (!device.read_short(values[n])) return false;
        return true;
    }
    bool put_to_data_device(DATA_DEVICE& device) override { return device.write_int(count); }
};

inline void drive_reads(DATA_DEVICE& device) {
    uint8_t op = 0;
    for (int steps = 0; steps < 2048 && device.read_byte(op); ++steps) {
        int32_t before = device.tell();
        if (before < 0) broken("negative position");
        switch (op % 18) {
        case 0: {
            uint8_t v;
            device.read_byte(v);
            break;
        }
        case 1: {
            int8_t v;
            device.read_byte(v);
            break;
        }
        case 2: {
            int16_t v;
            device.read_short(v);
            break;
        }
        case 3: {
            uint16_t v;
            device.read_ushort(v);
            break;
        }
        case 4: {
            int32_t v;
            device.read_int(v);
            break;
        }
        case 5: {
            uint32_t v;
            device.read_uint(v);
            break;
        }
        case 6: {
            int64_t v;
            device.read_int64(v);
            break;
        }
        case 7: {
            uint64_t v;
            device.read_int64(v);
            break;
        }
        case 8: {
            float v;
            device.read_float(v);
            break;
        }
        case 9: {
            double v;
            device.read_double(v);
            break;
        }
        case 10: {
            double v;
            device.read_int64(v);
            break;
        }
        case 11: {
            // A stored block length, checked the way every reader must before allocating.
            int32_t length = 0;
            if (device.read_int(length) && device.length_fits(length)) {
                auto* block = new uint8_t[size_t(length) + 1];
                device.read_block(block, length);
                delete[] block;
            }
            break;
        }
        case 12: {
            char* text = reinterpret_cast<char*>(1);
            bool ok = device.read_c_string(&text);
            if (ok != (text != nullptr)) broken("read_c_string result and text disagree");
            if (ok) (void)std::strlen(text);
            delete[] text;
            break;
        }
        case 13: {
            SHORT_LIST list;
            device.read_client(list);
            break;
        }
        case 14: {
            uint8_t offset = 0;
            if (device.read_byte(offset)) device.seek(offset, (op & 0x80) != 0);
            break;
        }
        case 15: {
            int64_t left = device.remaining();
            if (left < -1) broken("remaining below -1");
            break;
        }
        case 16:
            device.swap = device.swap ? 0 : 1;
            break;
        default: {
            uint8_t small[7];
            device.read_block(small, op % 8);
            break;
        }
        }
        device.failure = 0;
    }
}

} // namespace fuzz_support
