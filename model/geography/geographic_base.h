#pragma once
// GEOGRAPHIC_BASE is the part every place record shares (continents, nations, states, cities,
// regions): id, names, population, time zone, the weighted languages spoken there and the
// ethnic make-up of the people born there, with its stored form inside the world file.
#include <cstdint>
#include <vector>

#include "data_device.h"
#include "ptrarray.h"
#include "qelm_string.h"

// Population sums of absurd files must not wrap; they stop at the int32 limits.
inline int32_t saturating_add(int32_t a, int32_t b) {
    int64_t sum = int64_t(a) + int64_t(b);
    return sum > INT32_MAX ? INT32_MAX : (sum < INT32_MIN ? INT32_MIN : int32_t(sum));
}
// A scaled population, clamped to the int32 range (truncated toward zero).
inline int32_t scaled_population(int64_t value, double factor) {
    double scaled = double(value) * factor;
    return scaled >= double(INT32_MAX) ? INT32_MAX
                                       : (scaled <= double(INT32_MIN) ? INT32_MIN : int32_t(scaled));
}

// Every stored place record (continent, nation, state, city, region, in any layout) takes at least
// this many bytes: its id, name and abbreviation lengths and population, and its two list counts.
// Counts of places read from a file are checked against it.
constexpr int32_t PLACE_RECORD_MIN_BYTES = 20;

struct LANGUAGE_SHARE {
    int32_t language_id = 0;
    int32_t share = 0;
};

// Language weights of a place. While the automatic flag is set the main language follows the
// largest share; setting a main language by hand fixes it.
class LANGUAGE_SHARES {
public:
    PTRARRAY entries; // owned LANGUAGE_SHARE
    int32_t main_language = 0;
    uint8_t automatic_main = 1;
    int32_t total = 0;

    LANGUAGE_SHARES();
    LANGUAGE_SHARES(const LANGUAGE_SHARES& other);
    LANGUAGE_SHARES& operator=(const LANGUAGE_SHARES&) = delete;

    int32_t count() const { return entries.length; }
    LANGUAGE_SHARE* at(int32_t index) const { return entries.get_as<LANGUAGE_SHARE>(index); }
    int32_t find(int32_t language_id) const; // index, -1 when absent
    // Total and (when automatic) the main language from the entries.
    void recompute();
    // An id of 0 or more in the list fixes it as main (true); one not in the list changes
    // nothing (false); a negative id takes the largest share (true).
    bool set_main_language(int32_t language_id);
};

struct ETHNICITY_WEIGHT {
    int32_t ethnicity = 0; // index 0..4 for the ethnicity codes 1..5
    int32_t weight = 0;    // tenths of a per cent
};

class GEOGRAPHIC_BASE {
public:
    QELM_STRING name;
    QELM_STRING abbreviation;
    int32_t population = 0;
    int32_t id = 0;
    float time_zone = 99; // hours from UTC; outside -14..14 means unknown
    uint8_t observes_dst = 0;
    LANGUAGE_SHARES* language_shares = nullptr; // owned, null until the first share
    PTRARRAY ethnicity_weights;                 // owned ETHNICITY_WEIGHT

    GEOGRAPHIC_BASE();
    GEOGRAPHIC_BASE(const GEOGRAPHIC_BASE& other);
    GEOGRAPHIC_BASE& operator=(const GEOGRAPHIC_BASE&) = delete;
    virtual ~GEOGRAPHIC_BASE();

    // The shared part alone; derived records read and write it first, then their own fields.
    virtual bool get_from_data_device(DATA_DEVICE& device);
    virtual bool put_to_data_device(DATA_DEVICE& device);
    bool get_base_from_data_device(DATA_DEVICE& device);
    bool put_base_to_data_device(DATA_DEVICE& device);

    int32_t get_id() const { return id; }
    // Stores the value, or 99 when it lies outside -14..14.
    void set_time_zone(float hours);
    bool has_valid_time_zone() const { return time_zone >= -14 && time_zone <= 14; }
    // An empty abbreviation becomes the first three characters of the name in upper case.
    void derive_abbreviation();

    void add_language_share(int32_t language_id, int32_t share);
    // Adds many shares as add_language_share would one after the other, in time linear in their
    // number (a stored list can be as long as its file allows).
    void add_language_shares(const std::vector<LANGUAGE_SHARE>& shares);
    void update_language_share(int32_t language_id, int32_t share);
    void replace_language(int32_t old_id, int32_t new_id);
    bool has_language(int32_t language_id) const;
    int32_t language_share_count() const;
    int32_t get_language_count() const { return language_share_count(); }
    int32_t language_at(int32_t index) const;
    int32_t share_at(int32_t index) const;
    bool set_main_language(int32_t language_id);
    // The record's own main language; 0 without a list.
    int32_t own_main_language() const { return language_shares ? language_shares->main_language : 0; }
    int32_t pick_language() const;
    void clear_language_shares();
    void drop_language_shares();
    void copy_language_shares_to(GEOGRAPHIC_BASE& other) const;

    int32_t get_ethnicity_weight(int32_t ethnicity) const;
    void set_ethnicity_weight(int32_t ethnicity, int32_t weight);
    void update_ethnicity_weight(int32_t ethnicity, int32_t weight);
    void clear_ethnicity_weights();
    void copy_ethnicity_weights_to(GEOGRAPHIC_BASE& other) const;

protected:
    ETHNICITY_WEIGHT* find_ethnicity(int32_t ethnicity) const;
};
