// Feeds arbitrary bytes to the XML reader, whole and through a device, with a reader that
// touches every text it is given.
#include <cstddef>
#include <cstdint>
#include <cstring>

#include "data_device.h"
#include "xml_parser.h"

namespace {

class TOUCHING_PARSER : public XML_PARSER {
public:
    size_t sum = 0;
    void start_tag(const char* name, const char** attributes) override {
        sum += std::strlen(name);
        for (int i = 0; attributes[i]; i++)
            sum += std::strlen(attributes[i]);
    }
    void end_tag(const char* name) override { sum += std::strlen(name); }
    void character_data(const char* text, int32_t length) override {
        sum += size_t(length) + (text[length] == 0);
    }
    void parse_error(const char* message, const char* context, int32_t line) override {
        char detail[XML_PARSER::max_error_text + 1];
        XML_PARSER::format_error_text(detail, sizeof detail, message, context, line);
        sum += std::strlen(detail);
    }
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size > (1 << 20)) return 0;
    TOUCHING_PARSER parser;
    parser.parse_text(reinterpret_cast<const char*>(data), int32_t(size));
    MEMORY_DEVICE device(data, int32_t(size));
    parser.parse(device);

    char converted[4 * 256 + 1];
    int32_t length = size < 256 ? int32_t(size) : 256;
    XML_PARSER::utf8_to_text(reinterpret_cast<const char*>(data), length, converted, 4 * length);
    XML_PARSER::utf8_to_text(reinterpret_cast<const char*>(data), length, converted, length / 2);
    return 0;
}
