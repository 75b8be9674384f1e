#include "standin_associations.h"

PTRARRAY& world_associations() {
    static PTRARRAY list(10, 10, [](void* item) { delete static_cast<ASSOCIATION*>(item); });
    return list;
}
