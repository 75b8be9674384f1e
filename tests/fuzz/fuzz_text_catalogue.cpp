// Feeds arbitrary bytes to the text catalogue reader, then asks every category it read for a
// text: loading must stay within the file, and choosing and filling must end whatever the
// catalogue says (conditions, exclusions, tokens that bring themselves back).
#include <cstddef>
#include <cstdint>

#include "text_engine.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size > 1 << 16) return 0;
    TEXT_ENGINE engine;
    engine.load_text(reinterpret_cast<const char*>(data), int32_t(size));
    int32_t asked = 0;
    for (const TEXT_CATEGORY* category : engine.categories) {
        if (++asked > 50) break;
        engine.get_category_text(category->id, nullptr, SUBJECT_NONE, nullptr, SUBJECT_NONE, nullptr,
                                 SUBJECT_NONE, nullptr, SUBJECT_NONE, nullptr, SUBJECT_NONE, nullptr,
                                 SUBJECT_NONE, asked - 2);
    }
    engine.build_debug_report();
    return 0;
}
