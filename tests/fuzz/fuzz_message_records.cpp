// Feeds arbitrary bytes to the message readers: the first byte picks the message data version
// (1 to 5), the second a message or a delivery. A record that reads must write in the current
// layout to bytes that read again whole and write the same.
#include <cstdint>

#include "data_versions.h"
#include "fuzz_round_trip.h"
#include "mail_message.h"

namespace {

template <typename T>
void check(const uint8_t* data, size_t size) {
    fuzz_support::check_round_trip<T>(data, size, [] { message_data_version = CURRENT_MESSAGE_VERSION; });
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
