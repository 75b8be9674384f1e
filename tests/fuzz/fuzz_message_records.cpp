// Feeds arbitrary bytes to the message readers: the first byte picks the message data version
// (1 to 5), the second a message or a delivery. A record that reads must write in the current
// layout to bytes that read again whole and write the same.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "data_versions.h"
#include "standin_mail.h"

namespace {

std::string bytes_of(DATA_DEVICE_CLIENT& record) {
    MEMORY_DEVICE device;
    if (!record.put_to_data_device(device)) std::abort();
    return std::string(reinterpret_cast<const char*>(device.data()), size_t(device.get_size()));
}

template <typename T>
std::string reread(const std::string& bytes) {
    MEMORY_DEVICE input(bytes.data(), int32_t(bytes.size()));
    T record;
    if (!record.get_from_data_device(input) || input.remaining() != 0) std::abort();
    return bytes_of(record);
}

template <typename T>
void check(const uint8_t* data, size_t size) {
    MEMORY_DEVICE input(data, int32_t(size));
    T record;
    const bool read = record.get_from_data_device(input);
    message_data_version = CURRENT_MESSAGE_VERSION;
    if (!read) return;
    const std::string second = reread<T>(bytes_of(record));
    if (reread<T>(second) != second) std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 2 || size > 1 << 20) return 0;
    mail_message_folder = nullptr;
    message_data_version = 1 + data[0] % CURRENT_MESSAGE_VERSION;
    if (data[1] & 1)
        check<MESSAGE_RECIPIENT>(data + 2, size - 2);
    else
        check<MAIL_MESSAGE>(data + 2, size - 2);
    return 0;
}
