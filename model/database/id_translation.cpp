#include "id_translation.h"

namespace {

void delete_pair(void* item) {
    delete static_cast<ID_PAIR*>(item);
}

} // namespace

int32_t ID_TRANSLATION::list_index(int32_t kind) {
    if (kind < ID_KIND_PLAYER || kind > ID_KIND_REGION || kind == ID_KIND_UNMAPPED) return -1;
    return kind < ID_KIND_UNMAPPED ? kind - 1 : kind - 2;
}

ID_TRANSLATION::ID_TRANSLATION() {
    for (int32_t kind = ID_KIND_PLAYER; kind <= ID_KIND_REGION; ++kind) {
        int32_t index = list_index(kind);
        if (index < 0) continue;
        // Players and names come by the thousand.
        int32_t step = kind == ID_KIND_PLAYER || kind == ID_KIND_NAME ? 1000 : 50;
        lists[index] = new PTRARRAY(step, 0, delete_pair);
    }
}

ID_TRANSLATION::~ID_TRANSLATION() {
    for (PTRARRAY*& list : lists) {
        delete list;
        list = nullptr;
    }
}

PTRARRAY* ID_TRANSLATION::list(int32_t kind) {
    int32_t index = list_index(kind);
    return index < 0 ? nullptr : lists[index];
}

bool ID_TRANSLATION::add_pair(int32_t kind, int32_t new_id, int32_t old_id) {
    PTRARRAY* target = list(kind);
    if (!target) return false;
    auto* pair = new ID_PAIR{new_id, old_id};
    if (target->add(pair)) return true;
    delete pair;
    return false;
}

int32_t ID_TRANSLATION::translate_id(int32_t id, int32_t kind) const {
    if (id == 0) return 0;
    int32_t index = list_index(kind);
    if (index >= 0) {
        const PTRARRAY& pairs = *lists[index];
        for (int32_t i = 0; i < pairs.length; ++i) {
            const ID_PAIR* pair = pairs.get_as<ID_PAIR>(i);
            if (pair && pair->old_id == id) return pair->new_id;
        }
    }
    if (deletion_mode && (kind == ID_KIND_PLAYER || kind == ID_KIND_COACH)) return 0;
    return id;
}
