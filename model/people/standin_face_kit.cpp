#include "standin_face_kit.h"

std::vector<BEARD_STYLE>& beard_style_list() {
    static std::vector<BEARD_STYLE> list;
    return list;
}

int32_t hair_style_count() {
    return 10;
}
