#include "standin_person_generation.h"

#include "ptrarray.h"

REGION* origin_region = nullptr;

PTRARRAY& origin_city_list() {
    static PTRARRAY list(100, 0);
    return list;
}
