#pragma once
// The built-in nation table that repairs saved worlds of one old data version: language weights
// and nation facts by the geography file's ids. Both lists end with a row whose nation id is 0.
#include <cstdint>

struct BUILT_IN_LANGUAGE_ROW {
    int32_t nation_id;
    int32_t language_id;
    int32_t weight;
};

struct BUILT_IN_NATION_ROW {
    int32_t nation_id;
    int32_t population;
    int32_t baseball_quality;
    int32_t continent_id;
    int32_t main_language_id;
    int32_t capital_id;
};

extern const BUILT_IN_LANGUAGE_ROW built_in_language_rows[];
extern const BUILT_IN_NATION_ROW built_in_nation_rows[];
