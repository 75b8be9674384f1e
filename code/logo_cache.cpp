#include "logo_cache.h"

#include <cstdio>
#include <memory>

#include "folder.h"
#include "image.h"
#include "qelm_string.h"
#include "trace_log.h"

LOGO_CACHE_ENTRY::~LOGO_CACHE_ENTRY() {
    delete image;
}

LOGO_CACHE::LOGO_CACHE() : PTRARRAY(10, 10, ptrarray_delete_item<LOGO_CACHE_ENTRY>) {}

IMAGE* LOGO_CACHE::add(const IMAGE& image, bool is_default, bool is_small) {
    if (image.width <= 0 || image.height <= 0 || image.is_empty()) return nullptr;
    IMAGE square(image);
    if (square.is_empty()) return nullptr;
    if (square.width != square.height) {
        const int32_t side = square.width > square.height ? square.width : square.height;
        if (!square.resize(side, side)) return nullptr;
    }
    for (int32_t i = 0; i < length; ++i) {
        LOGO_CACHE_ENTRY* old = entry(i);
        if (!old || !old->image || old->is_default != uint8_t(is_default) ||
            old->is_small != uint8_t(is_small))
            continue;
        if (old->image->width != square.width || old->image->height != square.height) continue;
        old->image->swap(square);
        return old->image;
    }
    auto fresh = std::make_unique<LOGO_CACHE_ENTRY>();
    fresh->image = new IMAGE(std::move(square));
    fresh->is_default = uint8_t(is_default);
    fresh->is_small = uint8_t(is_small);
    if (!PTRARRAY::add(fresh.get())) return nullptr;
    return fresh.release()->image;
}

IMAGE* LOGO_CACHE::find(int32_t side) const {
    for (int32_t i = 0; i < length; ++i) {
        const LOGO_CACHE_ENTRY* e = entry(i);
        if (!e || !e->image || e->image->width != side) continue;
        if (side == DEFAULT_LOGO_SIDE_LENGTH && !e->is_default) continue;
        return e->image;
    }
    return nullptr;
}

IMAGE* LOGO_CACHE::find_at_least(int32_t side) const {
    for (int32_t i = 0; i < length; ++i) {
        const LOGO_CACHE_ENTRY* e = entry(i);
        if (e && e->image && e->image->width == side) return e->image;
    }
    for (int32_t i = 0; i < length; ++i) {
        const LOGO_CACHE_ENTRY* e = entry(i);
        if (e && e->image && e->is_small && e->image->width >= side) return e->image;
    }
    return nullptr;
}

IMAGE* LOGO_CACHE::get_small() const {
    for (int32_t i = 0; i < length; ++i)
        if (const LOGO_CACHE_ENTRY* e = entry(i); e && e->is_small) return e->image;
    return nullptr;
}

IMAGE* LOGO_CACHE::get_default() const {
    for (int32_t i = 0; i < length; ++i)
        if (const LOGO_CACHE_ENTRY* e = entry(i); e && e->is_default) return e->image;
    return nullptr;
}

void LOGO_CACHE::dump_sides(std::vector<std::string>& lines, const char* prefix) const {
    for (int32_t i = 0; i < length; ++i) {
        const LOGO_CACHE_ENTRY* e = entry(i);
        char side[16];
        if (e && e->image)
            std::snprintf(side, sizeof side, e->image->width < 100 ? " %hd" : "%hd", e->image->width);
        else
            std::snprintf(side, sizeof side, "  0");
        lines.push_back(std::string(prefix ? prefix : "") + side);
    }
}

IMAGE* add_logo_cache_entry(LOGO_CACHE& list, const IMAGE& image, bool size_flag, bool small_flag) {
    return list.add(image, size_flag, small_flag);
}

IMAGE* find_small_logo_entry(const LOGO_CACHE& list) {
    return list.get_small();
}

void purge_flagged_entries(LOGO_CACHE& list, bool keep_default, bool keep_small) {
    for (int32_t i = list.length - 1; i >= 0; --i) {
        const LOGO_CACHE_ENTRY* e = list.entry(i);
        const bool kept = e && ((keep_default && e->is_default) || (keep_small && e->is_small));
        if (!kept) list.remove_at(i);
    }
}

namespace {

bool is_standard_side(const int32_t* sides, int32_t count, int32_t side) {
    for (int32_t i = 0; sides && i < count; ++i)
        if (sides[i] == side) return true;
    return false;
}

std::string prescaled_name(const QELM_STRING& base, int32_t side) {
    return std::string(base.c_str()) + "_" + std::to_string(side) + ".png";
}

} // namespace

IMAGE* get_cached_logo_image(const int32_t* standard_sides, int32_t side_count, const QELM_STRING& base_name,
                             const QELM_STRING& logo_file_name, const QELM_STRING& small_logo_file_name,
                             const FOLDER& folder, LOGO_CACHE& cache, int32_t side) {
    if (IMAGE* hit = cache.find(side)) return hit;
    if (side <= 0) return nullptr;
    IMAGE work;
    if (side == DEFAULT_LOGO_SIDE_LENGTH) {
        if (!work.load_from_folder(folder, logo_file_name.c_str())) return nullptr;
        return cache.add(work, true, false);
    }
    const bool standard = is_standard_side(standard_sides, side_count, side);
    const std::string scaled_name = prescaled_name(base_name, side);
    if (standard && !base_name.is_empty() && folder.file_exists(scaled_name.c_str()) &&
        work.load_from_folder(folder, scaled_name.c_str()))
        return cache.add(work, false, false);
    if (!cache.get_small() && !small_logo_file_name.is_empty() &&
        work.load_from_folder(folder, small_logo_file_name.c_str()))
        cache.add(work, false, true);

    std::string message;
    const IMAGE* source = cache.find_at_least(side);
    if (source) {
        message = "Loaded bigger logo side len >= " + std::to_string(side) +
                  " from cache. Exact side len = " + std::to_string(source->width);
    } else if ((source = cache.get_default()) != nullptr) {
        message = "Loaded logo DEFAULT_LOGO_SIDE_LENGTH from cache";
    } else {
        // The full logo just added is the source even when its file is not 150 wide; looking
        // it up by side 150 would miss it this once and find it by flag on the next request.
        if (work.load_from_folder(folder, logo_file_name.c_str()) && (source = cache.add(work, true, false)))
            message = std::string("Loaded logo from ") + folder.file_path(logo_file_name.c_str()) +
                      " and added it as DEFAULT_LOGO_SIDE_LENGTH to cache";
        if (!source) source = cache.find(DEFAULT_LOGO_SIDE_LENGTH);
        if (source && message.empty()) message = "Loaded logo DEFAULT_LOGO_SIDE_LENGTH from cache in 2nd try";
    }
    if (!source) return nullptr;

    IMAGE scaled(*source);
    if (scaled.is_empty() || !scaled.resize(side, side)) return nullptr;
    if (standard && !base_name.is_empty() && scaled.save_to_folder(folder, scaled_name.c_str()) && trace_mode)
        trace_log((message + " Saved it as " + folder.file_path(scaled_name.c_str())).c_str(), "get_logo");
    return cache.add(scaled, false, false);
}
