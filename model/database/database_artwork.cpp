// Picture file names of teams and leagues, the conversion of a user's PNG artwork into the
// program's compressed raw pictures, and the report images of a new game.
#include <cstdlib>
#include <cstring>
#include <string>

#include "database.h"
#include "database_records.h"
#include "folder.h"
#include "image.h"
#include "league.h"
#include "standin_services.h"
#include "team.h"
#include "world.h"

namespace {

const char* const picture_extensions[] = {".gz_raw", ".png", ".jpg"};

// The base name made a valid file name, blanks included.
std::string file_base(const QELM_STRING& text) {
    std::string base(text.c_str());
    base.push_back('\0');
    make_valid_file_name(base.data(), true);
    return std::string(base.c_str());
}

// The first of base + each extension that the folder holds; false when none.
bool find_picture(const FOLDER& folder, const std::string& base, QELM_STRING& found) {
    if (base.empty()) return false;
    for (const char* extension : picture_extensions) {
        std::string name = base + extension;
        if (folder.file_exists(name.c_str())) {
            found.assign(name.c_str());
            return true;
        }
    }
    return false;
}

// A stored name that would lead out of the logo folder; it is never looked up and is replaced.
bool leaves_folder(const QELM_STRING& name) {
    const char* text = name.c_str();
    return std::strchr(text, '/') || std::strchr(text, '\\') || std::strcmp(text, "..") == 0;
}

bool names_existing_file(const FOLDER& folder, const QELM_STRING& name) {
    return !name.is_empty() && !leaves_folder(name) && folder.file_exists(name.c_str());
}

// Every ".png" file of `source` written to `target` as "<name>.gz_raw".
void convert_folder(const FOLDER& source, const FOLDER& target) {
    FOLDER_ENTRY* entries = nullptr;
    int32_t count = 0;
    if (source.list_entries(false, false, false, &entries, &count, ".png", FOLDER_FILTER_ENDS)) {
        for (int32_t i = 0; i < count; ++i) {
            if (entries[i].is_folder) continue;
            std::string name = entries[i].name;
            IMAGE picture;
            if (!picture.load_from_folder(source, name.c_str())) continue;
            name.replace(name.size() - 3, 3, "gz_raw");
            // A picture that cannot be written is passed over; the next one follows.
            picture.save_to_folder(target, name.c_str());
        }
    }
    std::free(entries);
}

bool enter_folder(FOLDER& folder, const char* base, const char* first, const char* second, bool create) {
    if (!folder.set(base, create) || !folder.enter(first, create)) return false;
    return !second || folder.enter(second, create);
}

} // namespace

void DATABASE::assign_logo_file_names() {
    const FOLDER* team_logos = folders[DB_FOLDER_TEAM_LOGOS];
    const FOLDER* league_logos = folders[DB_FOLDER_LEAGUE_LOGOS];
    if (!world || !team_logos || !league_logos) return;
    for (TEAM* team : records_of<TEAM>(teams)) {
        if (!team || team->deleted || team->allstar_team) continue;
        if (names_existing_file(*team_logos, team->logo_file_name)) continue;
        QELM_STRING base = team->name;
        base.append("_");
        base.append(team->nickname);
        base.replace_text(". ", "_");
        if (!find_picture(*team_logos, file_base(base), team->logo_file_name) &&
            (team->logo_file_name.is_empty() || leaves_folder(team->logo_file_name)))
            team->logo_file_name.assign("default_team.png");
    }
    for (LEAGUE& league : each_record<LEAGUE>(world->leagues)) {
        if (league.inactive) continue;
        if (names_existing_file(*league_logos, league.logo_file_name)) continue;
        if (!find_picture(*league_logos, file_base(league.name), league.logo_file_name) &&
            leaves_folder(league.logo_file_name))
            league.logo_file_name.assign(nullptr);
    }
}

void DATABASE::convert_artwork() {
    FOLDER source, target;
    if (enter_folder(source, "$MYCUSTDATA", "mlb_artwork", "logos", true) &&
        enter_folder(target, "$MYCUSTDATA", "logos", nullptr, true))
        convert_folder(source, target);
    for (const char* kind : {"jerseys", "ballcaps"})
        if (enter_folder(source, "$MYCUSTDATA", "mlb_artwork", kind, false) &&
            enter_folder(target, "$MYCUSTDATA", kind, nullptr, false))
            convert_folder(source, target);
}

void DATABASE::copy_report_images() {
    const FOLDER* images = folders[DB_FOLDER_REPORT_IMAGES];
    if (!images) return;
    set_report_style(current_report_style);
    FOLDER source;
    if (enter_folder(source, "$MYCUSTDATA", "templates", "images", true))
        standin_copy_folder_files(source, *images, true);
}
