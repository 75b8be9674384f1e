#pragma once
// The square logo images a league or team has been drawn with: the full logo as loaded, the
// small (secondary) logo as loaded, and scaled copies; plus the look-up that fills a cache from
// the logo files and writes the scaled copies of the standard sides back beside them.
#include <cstdint>
#include <string>
#include <vector>

#include "ptrarray.h"

class FOLDER;
class IMAGE;
class QELM_STRING;

// Side length a logo file is drawn for; the full logo is cached under this flag.
constexpr int32_t DEFAULT_LOGO_SIDE_LENGTH = 150;

struct LOGO_CACHE_ENTRY {
    IMAGE* image = nullptr; // owned, square
    uint8_t is_default = 0; // the full logo as loaded from the logo file
    uint8_t is_small = 0;   // the small logo as loaded from the small logo file
    ~LOGO_CACHE_ENTRY();
};

// Owns its entries and their images; an image handed out stays valid until it is purged.
class LOGO_CACHE : public PTRARRAY {
public:
    LOGO_CACHE();
    LOGO_CACHE_ENTRY* entry(int32_t index) const { return get_as<LOGO_CACHE_ENTRY>(index); }

    // A copy of the image, squared to its larger side first; an entry with the same flags and
    // size takes the pixels instead of a new one. Null for an empty image or no memory.
    IMAGE* add(const IMAGE& image, bool is_default, bool is_small);
    // Side 150 matches only the full logo at 150; other sides any entry of that width.
    IMAGE* find(int32_t side) const;
    // An entry of exactly that width, else the first small logo at least that wide.
    IMAGE* find_at_least(int32_t side) const;
    IMAGE* get_small() const;
    IMAGE* get_default() const;
    // One line per entry: the prefix and the width ("%hd", a blank before widths below 100),
    // or "  0" for an entry without image.
    void dump_sides(std::vector<std::string>& lines, const char* prefix) const;
};

IMAGE* add_logo_cache_entry(LOGO_CACHE& list, const IMAGE& image, bool size_flag, bool small_flag);
IMAGE* find_small_logo_entry(const LOGO_CACHE& list);
// Frees every entry not kept by a flag: full logos stay with `keep_default`, small logos with
// `keep_small`, scaled copies always go; both clear empties the list.
void purge_flagged_entries(LOGO_CACHE& list, bool keep_default, bool keep_small);

// The logo at side x side from the cache; on a miss from the pre-scaled file
// "<base>_<side>.png" (standard sides only), else scaled from the small logo (when at least as
// large) or the full logo, and a scaled standard side saved as its pre-scaled file. Null when
// no logo file loads.
IMAGE* get_cached_logo_image(const int32_t* standard_sides, int32_t side_count, const QELM_STRING& base_name,
                             const QELM_STRING& logo_file_name, const QELM_STRING& small_logo_file_name,
                             const FOLDER& folder, LOGO_CACHE& cache, int32_t side);
