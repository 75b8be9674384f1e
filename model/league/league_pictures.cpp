// The league's logo: its file names derived from the league's name, and the images loaded
// from the game's league-logo folder into the league's own cache.
#include <string>
#include <vector>

#include "database.h"
#include "folder.h"
#include "image.h"
#include "league.h"
#include "logo_cache.h"

namespace {

// The name with "." removed and blanks as "_", made a valid file name (blanks kept), with the
// suffix and extension, in lower case.
QELM_STRING logo_name(const QELM_STRING& name, const char* suffix, bool with_extension) {
    std::string cleaned;
    for (const char* c = name.c_str(); *c; ++c) {
        if (*c == '.') continue;
        cleaned.push_back(*c == ' ' ? '_' : *c);
    }
    cleaned += suffix;
    std::vector<char> buffer(cleaned.begin(), cleaned.end());
    buffer.push_back('\0');
    make_valid_file_name(buffer.data(), true);
    QELM_STRING out(buffer.data());
    if (with_extension) out.append(".png");
    out.to_lower();
    return out;
}

const FOLDER* league_logo_folder() {
    const DATABASE* game = game_database();
    return game ? game->get_folder(DB_FOLDER_LEAGUE_LOGOS) : nullptr;
}

} // namespace

void LEAGUE::make_logo_file_name(QELM_STRING& out, bool with_extension) const {
    out = logo_name(name, "", with_extension);
}

void LEAGUE::make_small_logo_file_name(QELM_STRING& out) const {
    out = logo_name(name, "_small", true);
}

IMAGE* LEAGUE::get_logo(int32_t side) {
    QELM_STRING base, small;
    make_logo_file_name(base, false);
    make_small_logo_file_name(small);
    // The derived name is kept, and saved with the league.
    if (logo_file_name.is_empty()) make_logo_file_name(logo_file_name, true);
    const FOLDER* folder = league_logo_folder();
    if (!folder) return logo_images->find(side);
    static const int32_t standard_sizes[LOGO_SIZE_COUNT] = {110, 50, 40, 25, 16};
    const DATABASE* game = game_database();
    const int32_t* sizes = game ? game->logo_sizes : standard_sizes;
    return get_cached_logo_image(sizes, LOGO_SIZE_COUNT, base, logo_file_name, small, *folder, *logo_images,
                                 side);
}

IMAGE* LEAGUE::get_small_logo() {
    if (IMAGE* cached = find_small_logo_entry(*logo_images)) return cached;
    const FOLDER* folder = league_logo_folder();
    if (!folder) return nullptr;
    QELM_STRING small;
    make_small_logo_file_name(small);
    IMAGE image;
    // A file that does not load leaves the cache as it was, so the next call tries again.
    if (!image.load_from_folder(*folder, small.c_str())) return nullptr;
    return add_logo_cache_entry(*logo_images, image, false, true);
}
