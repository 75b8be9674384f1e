#include "standin_coach_temper.h"

int32_t coach_personality(const COACH&) {
    return 2;
}

int64_t coach_seed_sum(const COACH&) {
    return 0;
}

int32_t coach_contract_years_left(const COACH&) {
    return 1;
}
