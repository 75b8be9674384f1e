#include "geographic_base.h"

#include <unordered_map>

#include "geo_versions.h"
#include "random.h"

// ---- LANGUAGE_SHARES ----

LANGUAGE_SHARES::LANGUAGE_SHARES() : entries(10, 0, ptrarray_delete_item<LANGUAGE_SHARE>) {}

LANGUAGE_SHARES::LANGUAGE_SHARES(const LANGUAGE_SHARES& other)
    : entries(10, 0, ptrarray_delete_item<LANGUAGE_SHARE>), main_language(other.main_language),
      automatic_main(other.automatic_main), total(other.total) {
    for (int32_t i = 0; i < other.count(); ++i)
        if (const LANGUAGE_SHARE* entry = other.at(i)) entries.add(new LANGUAGE_SHARE(*entry));
}

int32_t LANGUAGE_SHARES::find(int32_t language_id) const {
    for (int32_t i = 0; i < count(); ++i)
        if (at(i) && at(i)->language_id == language_id) return i;
    return -1;
}

void LANGUAGE_SHARES::recompute() {
    total = 0;
    int32_t best = 0;
    int32_t best_language = main_language;
    for (int32_t i = 0; i < count(); ++i) {
        const LANGUAGE_SHARE* entry = at(i);
        if (!entry) continue;
        total += entry->share;
        if (entry->share > best) {
            best = entry->share;
            best_language = entry->language_id;
        }
    }
    if (automatic_main) main_language = best_language;
}

bool LANGUAGE_SHARES::set_main_language(int32_t language_id) {
    if (language_id >= 0) {
        if (find(language_id) < 0) return false;
        main_language = language_id;
        automatic_main = 0;
        return true;
    }
    int32_t best = 0;
    for (int32_t i = 0; i < count(); ++i)
        if (at(i) && at(i)->share > best) {
            best = at(i)->share;
            main_language = at(i)->language_id;
        }
    return true;
}

// ---- GEOGRAPHIC_BASE ----

GEOGRAPHIC_BASE::GEOGRAPHIC_BASE() : ethnicity_weights(10, 0, ptrarray_delete_item<ETHNICITY_WEIGHT>) {}

GEOGRAPHIC_BASE::GEOGRAPHIC_BASE(const GEOGRAPHIC_BASE& other)
    : name(other.name), abbreviation(other.abbreviation), population(other.population), id(other.id),
      time_zone(other.time_zone), observes_dst(other.observes_dst),
      ethnicity_weights(10, 0, ptrarray_delete_item<ETHNICITY_WEIGHT>) {
    if (other.language_shares) language_shares = new LANGUAGE_SHARES(*other.language_shares);
    for (int32_t i = 0; i < other.ethnicity_weights.length; ++i)
        if (auto* entry = other.ethnicity_weights.get_as<ETHNICITY_WEIGHT>(i))
            ethnicity_weights.add(new ETHNICITY_WEIGHT(*entry));
}

GEOGRAPHIC_BASE::~GEOGRAPHIC_BASE() {
    delete language_shares;
}

bool GEOGRAPHIC_BASE::get_from_data_device(DATA_DEVICE& device) {
    return get_base_from_data_device(device);
}

bool GEOGRAPHIC_BASE::put_to_data_device(DATA_DEVICE& device) {
    return put_base_to_data_device(device);
}

bool GEOGRAPHIC_BASE::get_base_from_data_device(DATA_DEVICE& device) {
    if (!device.read_int(id) || !device.read_client(name) || !device.read_client(abbreviation) ||
        !device.read_int(population))
        return false;
    if (geographic_data_version == 3) {
        int8_t hours = 0;
        uint8_t dst = 0;
        if (!device.read_byte(hours) || !device.read_byte(dst)) return false;
        set_time_zone(float(hours));
        observes_dst = dst == 1 ? 1 : 0;
    } else if (geographic_data_version >= 4) {
        float hours = 99;
        if (!device.read_float(hours) || !device.read_byte(observes_dst)) return false;
        time_zone = hours;
    }
    // Both lists hold pairs of int32s.
    int32_t count = 0;
    if (!device.read_count(count, 8) || !ethnicity_weights.reserve(ethnicity_weights.length + count))
        return false;
    for (int32_t i = 0; i < count; ++i) {
        int32_t ethnicity = 0, weight = 0;
        if (!device.read_int(ethnicity) || !device.read_int(weight)) return false;
        if (weight > 0) ethnicity_weights.add(new ETHNICITY_WEIGHT{ethnicity, weight});
    }
    if (!device.read_count(count, 8)) return false;
    std::vector<LANGUAGE_SHARE> shares;
    shares.reserve(size_t(count));
    for (int32_t i = 0; i < count; ++i) {
        int32_t language = 0, share = 0;
        if (!device.read_int(language) || !device.read_int(share)) return false;
        if (language >= 0 && share > 0) shares.push_back({language, share});
    }
    add_language_shares(shares);
    int32_t main_language = 0;
    if (!device.read_int(main_language)) return false;
    if (language_shares) language_shares->set_main_language(main_language);
    derive_abbreviation();
    return true;
}

bool GEOGRAPHIC_BASE::put_base_to_data_device(DATA_DEVICE& device) {
    if (!device.write_int(id) || !device.write_client(name) || !device.write_client(abbreviation) ||
        !device.write_int(population) || !device.write_float(time_zone) || !device.write_byte(observes_dst))
        return false;
    if (!device.write_int(ethnicity_weights.length)) return false;
    for (int32_t i = 0; i < ethnicity_weights.length; ++i) {
        const auto* entry = ethnicity_weights.get_as<ETHNICITY_WEIGHT>(i);
        bool kept = entry && entry->weight >= 1;
        if (!device.write_int(kept ? entry->ethnicity : 0) || !device.write_int(kept ? entry->weight : 0))
            return false;
    }
    int32_t count = language_share_count();
    if (!device.write_int(count)) return false;
    for (int32_t i = 0; i < count; ++i) {
        const LANGUAGE_SHARE* entry = language_shares->at(i);
        bool kept = entry && entry->share >= 1;
        if (!device.write_int(kept ? entry->language_id : 0) || !device.write_int(kept ? entry->share : 0))
            return false;
    }
    return device.write_int(own_main_language());
}

void GEOGRAPHIC_BASE::set_time_zone(float hours) {
    time_zone = (hours < -14 || hours > 14) ? 99.0f : hours;
}

void GEOGRAPHIC_BASE::derive_abbreviation() {
    if (!abbreviation.is_empty()) return;
    if (name.length() < 3) return;
    abbreviation.assign(name.c_str(), 3);
    abbreviation.to_upper();
}

void GEOGRAPHIC_BASE::add_language_share(int32_t language_id, int32_t share) {
    if (!language_shares) language_shares = new LANGUAGE_SHARES;
    int32_t index = language_shares->find(language_id);
    if (index >= 0)
        language_shares->at(index)->share = share;
    else
        language_shares->entries.add(new LANGUAGE_SHARE{language_id, share});
    language_shares->recompute();
}

void GEOGRAPHIC_BASE::add_language_shares(const std::vector<LANGUAGE_SHARE>& shares) {
    if (shares.empty()) return;
    if (!language_shares) language_shares = new LANGUAGE_SHARES;
    // The same outcome as adding them one by one, in one pass: a language met again takes the
    // later share in its first place, and the total and the main language are computed once.
    std::unordered_map<int32_t, LANGUAGE_SHARE*> by_language;
    by_language.reserve(size_t(language_shares->count()) + shares.size());
    language_shares->entries.reserve(language_shares->count() + int32_t(shares.size()));
    for (int32_t i = 0; i < language_shares->count(); ++i)
        if (LANGUAGE_SHARE* entry = language_shares->at(i)) by_language.emplace(entry->language_id, entry);
    for (const LANGUAGE_SHARE& share : shares) {
        auto found = by_language.find(share.language_id);
        if (found != by_language.end()) {
            found->second->share = share.share;
            continue;
        }
        auto* entry = new LANGUAGE_SHARE(share);
        if (!language_shares->entries.add(entry)) {
            delete entry;
            break;
        }
        by_language.emplace(share.language_id, entry);
    }
    language_shares->recompute();
}

void GEOGRAPHIC_BASE::update_language_share(int32_t language_id, int32_t share) {
    if (!language_shares) return;
    int32_t index = language_shares->find(language_id);
    if (index < 0) return;
    language_shares->at(index)->share = share;
    language_shares->recompute();
}

void GEOGRAPHIC_BASE::replace_language(int32_t old_id, int32_t new_id) {
    if (!language_shares || language_shares->find(new_id) >= 0) return;
    int32_t index = language_shares->find(old_id);
    if (index < 0) return;
    language_shares->at(index)->language_id = new_id;
    // The main language moves with its entry instead of naming a language no entry has.
    if (language_shares->main_language == old_id) language_shares->main_language = new_id;
}

bool GEOGRAPHIC_BASE::has_language(int32_t language_id) const {
    return language_shares && language_shares->find(language_id) >= 0;
}

int32_t GEOGRAPHIC_BASE::language_share_count() const {
    return language_shares ? language_shares->count() : 0;
}

int32_t GEOGRAPHIC_BASE::language_at(int32_t index) const {
    const LANGUAGE_SHARE* entry = language_shares ? language_shares->at(index) : nullptr;
    return entry ? entry->language_id : 0;
}

int32_t GEOGRAPHIC_BASE::share_at(int32_t index) const {
    const LANGUAGE_SHARE* entry = language_shares ? language_shares->at(index) : nullptr;
    return entry ? entry->share : 0;
}

bool GEOGRAPHIC_BASE::set_main_language(int32_t language_id) {
    return language_shares && language_shares->set_main_language(language_id);
}

int32_t GEOGRAPHIC_BASE::pick_language() const {
    if (!language_shares || language_shares->count() == 0) return 0;
    int32_t total = language_shares->total;
    int32_t target = total > 0 ? random_1_to_n(total) : 0;
    int32_t sum = 0;
    for (int32_t i = 0; i < language_shares->count(); ++i) {
        const LANGUAGE_SHARE* entry = language_shares->at(i);
        if (!entry) continue;
        sum += entry->share;
        if (sum >= target) return entry->language_id;
    }
    return 0;
}

void GEOGRAPHIC_BASE::clear_language_shares() {
    if (!language_shares) return;
    language_shares->entries.clear();
    language_shares->recompute();
}

void GEOGRAPHIC_BASE::drop_language_shares() {
    delete language_shares;
    language_shares = nullptr;
}

void GEOGRAPHIC_BASE::copy_language_shares_to(GEOGRAPHIC_BASE& other) const {
    if (&other == this) return;
    other.drop_language_shares();
    for (int32_t i = 0; i < language_share_count(); ++i)
        other.add_language_share(language_at(i), share_at(i));
    if (language_shares && other.language_shares)
        other.language_shares->set_main_language(language_shares->main_language);
}

ETHNICITY_WEIGHT* GEOGRAPHIC_BASE::find_ethnicity(int32_t ethnicity) const {
    for (int32_t i = 0; i < ethnicity_weights.length; ++i) {
        auto* entry = ethnicity_weights.get_as<ETHNICITY_WEIGHT>(i);
        if (entry && entry->ethnicity == ethnicity) return entry;
    }
    return nullptr;
}

int32_t GEOGRAPHIC_BASE::get_ethnicity_weight(int32_t ethnicity) const {
    const ETHNICITY_WEIGHT* entry = find_ethnicity(ethnicity);
    return entry ? entry->weight : 0;
}

void GEOGRAPHIC_BASE::set_ethnicity_weight(int32_t ethnicity, int32_t weight) {
    if (ETHNICITY_WEIGHT* entry = find_ethnicity(ethnicity))
        entry->weight = weight;
    else
        ethnicity_weights.add(new ETHNICITY_WEIGHT{ethnicity, weight});
}

void GEOGRAPHIC_BASE::update_ethnicity_weight(int32_t ethnicity, int32_t weight) {
    if (ETHNICITY_WEIGHT* entry = find_ethnicity(ethnicity)) entry->weight = weight;
}

void GEOGRAPHIC_BASE::clear_ethnicity_weights() {
    ethnicity_weights.clear();
}

void GEOGRAPHIC_BASE::copy_ethnicity_weights_to(GEOGRAPHIC_BASE& other) const {
    if (&other == this) return;
    other.clear_ethnicity_weights();
    for (int32_t i = 0; i < ethnicity_weights.length; ++i)
        if (const auto* entry = ethnicity_weights.get_as<ETHNICITY_WEIGHT>(i))
            other.set_ethnicity_weight(entry->ethnicity, entry->weight);
}
