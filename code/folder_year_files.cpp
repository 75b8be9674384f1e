// The year-versioned file look-ups: a base name followed by "_<year>" or "_<first>-<last>"
// chooses the variant of a data file or picture that fits a season.
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "folder.h"
#include "folder_internal.h"
#include "qelm_string.h"

using namespace folder_detail;

namespace {

struct ENTRY {
    std::string name;
    bool is_folder;
};

std::vector<ENTRY> listing(const FOLDER& folder) {
    std::vector<ENTRY> entries;
    FOLDER_SEARCH* search = folder.find_first(nullptr, true, 0, false);
    if (!search) return entries;
    FOLDER_ENTRY* entry = static_cast<FOLDER_ENTRY*>(std::malloc(sizeof(FOLDER_ENTRY)));
    while (entry && folder_find_next(search, entry))
        entries.push_back({entry->name, entry->is_folder != 0});
    std::free(entry);
    folder_find_close(search);
    return entries;
}

bool digits(const std::string& text, size_t at, size_t count) {
    for (size_t i = at; i < at + count; ++i)
        if (i >= text.size() || text[i] < '0' || text[i] > '9') return false;
    return true;
}

bool begins_nocase(const std::string& text, const std::string& head) {
    return text.size() >= head.size() &&
           name_passes_filter(text.c_str(), head.c_str(), FOLDER_FILTER_BEGINS_NOCASE);
}

bool contains_nocase(const std::string& text, const char* part) {
    return name_passes_filter(text.c_str(), part, FOLDER_FILTER_CONTAINS_NOCASE);
}

// The shape of a suffix after the base name.
enum TAG_KIND { TAG_NONE, TAG_YEAR, TAG_RANGE, TAG_BAD };

struct TAG {
    TAG_KIND kind;
    int first;
    int last;
};

// "_YYYY-YYYY" (alone or followed by "_..."), "_YYYY" (likewise), untagged ("" or "_..."), or
// a suffix of the tagged lengths that is not a tag.
TAG read_tag(const std::string& suffix) {
    size_t n = suffix.size();
    if (n == 10 || (n > 10 && suffix[10] == '_')) {
        if (suffix[0] == '_' && digits(suffix, 1, 4) && suffix[5] == '-' && digits(suffix, 6, 4))
            return {TAG_RANGE, std::atoi(suffix.substr(1, 4).c_str()),
                    std::atoi(suffix.substr(6, 4).c_str())};
        return {TAG_BAD, 0, 0};
    }
    if (n == 5 || (n > 5 && suffix[5] == '_')) {
        if (suffix[0] == '_' && digits(suffix, 1, 4)) {
            int year = std::atoi(suffix.substr(1, 4).c_str());
            return {TAG_YEAR, year, year};
        }
        return {TAG_BAD, 0, 0};
    }
    if (n == 0 || suffix[0] == '_') return {TAG_NONE, 0, 0};
    return {TAG_BAD, 0, 0};
}

std::string strip_dot(const char* extension) {
    std::string text(extension ? extension : "");
    if (!text.empty() && text[0] == '.') text.erase(0, 1);
    return text;
}

// Splits a file name at its last "." into stem and extension.
void split_extension(const std::string& name, std::string& stem, std::string& extension) {
    size_t dot = name.rfind('.');
    stem = dot == std::string::npos ? name : name.substr(0, dot);
    extension = dot == std::string::npos ? std::string() : name.substr(dot + 1);
}

} // namespace

bool find_year_versioned_file(const FOLDER& folder, QELM_STRING& name, const char* extension, int32_t year) {
    std::string base(name.c_str());
    std::string wanted = strip_dot(extension);
    if (base.empty()) return false;
    // exact year 4, range holding the year 3, plain name 2, older year 1 (the latest wins)
    int best_score = 0, best_year = -1;
    std::string best;
    for (const ENTRY& entry : listing(folder)) {
        if (entry.is_folder || !begins_nocase(entry.name, base)) continue;
        std::string stem, found_extension;
        split_extension(entry.name, stem, found_extension);
        if (!equal_nocase(found_extension.c_str(), wanted.c_str()) || stem.size() < base.size()) continue;
        std::string suffix = stem.substr(base.size());
        TAG tag = read_tag(suffix);
        int score = 0, tag_year = -1;
        if (suffix.empty()) {
            score = 2;
        } else if (tag.kind == TAG_YEAR && suffix.size() == 5) {
            if (tag.first == year)
                score = 4;
            else if (tag.first < year)
                score = 1, tag_year = tag.first;
        } else if (tag.kind == TAG_RANGE && suffix.size() == 10) {
            if (tag.first <= year && year <= tag.last) score = 3;
        }
        if (score > best_score || (score == 1 && best_score == 1 && tag_year > best_year)) {
            best_score = score;
            best_year = tag_year;
            best = entry.name;
        }
    }
    if (!best_score) return false;
    name.assign(best.c_str());
    return true;
}

bool find_file_for_year(const FOLDER& folder, QELM_STRING& name, int32_t year, const char* extension) {
    std::string base(name.c_str());
    std::string wanted = strip_dot(extension);
    int best_score = 0;
    std::string best;
    for (const ENTRY& entry : listing(folder)) {
        if (entry.is_folder || !begins_nocase(entry.name, base)) continue;
        std::string stem, found_extension;
        split_extension(entry.name, stem, found_extension);
        if (!equal_nocase(found_extension.c_str(), wanted.c_str()) || stem.size() < base.size()) continue;
        TAG tag = read_tag(stem.substr(base.size()));
        int score = 0;
        switch (tag.kind) {
        case TAG_RANGE:
            if (tag.first == year)
                score = 32;
            else if (tag.first < year && tag.last >= year)
                score = 30;
            break;
        case TAG_YEAR:
            if (tag.first == year)
                score = 34;
            else if (tag.first < year)
                score = 1;
            break;
        case TAG_NONE:
            score = 10;
            break;
        case TAG_BAD:
            break;
        }
        if (score > best_score) {
            best_score = score;
            best = entry.name;
        }
    }
    if (best_score <= 0) return false;
    name.assign(best.c_str());
    return true;
}

bool find_picture_file_for_year(QELM_STRING& base_name, const FOLDER& folder, int16_t year, bool away,
                                bool exact_only, const char* must_contain, const char* must_not_contain) {
    QELM_STRING stripped;
    file_base_name(stripped, base_name.c_str());
    std::string base(stripped.c_str());
    bool base_is_away = contains_nocase(base, "_away");
    int best_score = 0, latest_tag = 0;
    std::string best, untagged;
    bool have_untagged = false;
    for (const ENTRY& entry : listing(folder)) {
        if (entry.is_folder || !begins_nocase(entry.name, base)) continue;
        std::string stem, extension;
        split_extension(entry.name, stem, extension);
        if (!equal_nocase(extension.c_str(), "gz_raw") && !equal_nocase(extension.c_str(), "png") &&
            !equal_nocase(extension.c_str(), "jpg"))
            continue;
        if (stem.size() < base.size()) continue;
        std::string suffix = stem.substr(base.size());
        if (must_contain && *must_contain && !contains_nocase(suffix, must_contain)) continue;
        if (must_not_contain && *must_not_contain && contains_nocase(suffix, must_not_contain)) continue;
        if ((base_is_away || contains_nocase(suffix, "_away")) != away) continue;
        TAG tag = read_tag(suffix);
        int score = 0;
        switch (tag.kind) {
        case TAG_YEAR:
            if (tag.first > latest_tag) latest_tag = tag.first;
            if (tag.first == year)
                score = 50;
            else if (tag.first < year && !exact_only)
                score = 10;
            break;
        case TAG_RANGE:
            if (tag.last > latest_tag) latest_tag = tag.last;
            if (tag.first == year && tag.last >= year)
                score = 40;
            else if (tag.first < year && tag.last >= year)
                score = 30;
            else if (tag.last < year && !exact_only)
                score = 10;
            break;
        case TAG_NONE:
            if (!exact_only) score = 20;
            if (!have_untagged) untagged = entry.name, have_untagged = true;
            break;
        case TAG_BAD:
            continue;
        }
        if (score > best_score) {
            best_score = score;
            best = entry.name;
        }
    }
    // Tags that all end before the season: the untagged picture is the current one.
    if (latest_tag > 0 && latest_tag < year && have_untagged) {
        base_name.assign(untagged.c_str());
        return true;
    }
    if (!best_score) return false;
    base_name.assign(best.c_str());
    return true;
}
