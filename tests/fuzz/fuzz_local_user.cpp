// The local user's profile record read from arbitrary bytes, as "user.dat" gives them.
#include <cstddef>
#include <cstdint>

#include "data_device.h"
#include "standin_local_user.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    MEMORY_DEVICE device(data, int32_t(size > 1 << 20 ? 1 << 20 : size));
    LOCAL_USER user;
    user.get_from_data_device(device);
    MEMORY_DEVICE out;
    user.put_to_data_device(out);
    return 0;
}
