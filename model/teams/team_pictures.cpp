// Team picture file names derived from the name and nickname, uniform logos whose file names
// carry their colours, the team's cached logos and the copying of pictures from another team.
#include <cctype>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "colour.h"
#include "data_file.h"
#include "database.h"
#include "database_records.h"
#include "folder.h"
#include "image.h"
#include "team.h"
#include "trace_log.h"

namespace {

std::string lower(std::string text) {
    for (char& c : text)
        c = char(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

// prefix + "name_nickname" + suffix with "." removed, blanks as "_", made a valid file name.
std::string picture_name(const TEAM& team, const char* prefix, const char* suffix, bool with_extension) {
    std::string raw = std::string(prefix) + team.name.c_str() + "_" + team.nickname.c_str() + suffix;
    std::string cleaned;
    for (char c : raw) {
        if (c == '.') continue;
        cleaned.push_back(c == ' ' ? '_' : c);
    }
    std::vector<char> buffer(cleaned.begin(), cleaned.end());
    buffer.push_back('\0');
    make_valid_file_name(buffer.data(), false);
    std::string name = buffer.data();
    if (with_extension) name += ".png";
    return lower(name);
}

bool begins_with_nocase(const char* text, const std::string& start) {
    for (size_t i = 0; i < start.size(); ++i)
        if (!text[i] || std::tolower(static_cast<unsigned char>(text[i])) !=
                            std::tolower(static_cast<unsigned char>(start[i])))
            return false;
    return true;
}

// A colour from a file-name token: nine digits as three decimal groups, or six hex digits.
bool colour_of_token(const std::string& token, uint32_t& colour) {
    if (token.size() == 9 && token.find_first_not_of("0123456789") == std::string::npos) {
        int32_t groups[3];
        for (int32_t g = 0; g < 3; ++g) {
            groups[g] = std::atoi(token.substr(size_t(g) * 3, 3).c_str());
            if (groups[g] > 255) return false;
        }
        colour = 0xFF000000u | uint32_t(groups[0]) << 16 | uint32_t(groups[1]) << 8 | uint32_t(groups[2]);
        return true;
    }
    if (token.size() == 6 && token.find_first_not_of("0123456789abcdefABCDEF") == std::string::npos) {
        std::string text = "#";
        for (char c : token)
            text.push_back(char(std::toupper(static_cast<unsigned char>(c))));
        colour = parse_colour(text.c_str()) | 0xFF000000u;
        return true;
    }
    return false;
}

const FOLDER* game_folder(DATABASE_FOLDER which) {
    return current_database ? current_database->get_folder(which) : nullptr;
}

void trace_copy(const char* what, const FOLDER& from, const char* from_name, const FOLDER& to,
                const char* to_name) {
    if (!trace_mode) return;
    std::string source = from.file_path(from_name);
    std::string target = to.file_path(to_name);
    trace_log((std::string(what) + source + " and saved it as " + target).c_str(),
              "import_pictures_and_colors_from_other_team");
}

// Loads a picture and writes it under another name; true when both worked.
bool copy_picture(const FOLDER& from, const char* from_name, const FOLDER& to, const char* to_name) {
    IMAGE image;
    return image.load_from_folder(from, from_name) && image.save_to_folder(to, to_name);
}

} // namespace

void TEAM::get_logo_file_name(QELM_STRING& out, bool with_extension) const {
    out = picture_name(*this, "", "", with_extension).c_str();
}

void TEAM::get_small_logo_file_name(QELM_STRING& out) const {
    out = picture_name(*this, "", "_small", true).c_str();
}

void TEAM::get_caps_logo_file_name(QELM_STRING& out, bool with_extension) const {
    out = picture_name(*this, "caps_logo_", "", with_extension).c_str();
}

void TEAM::get_jerseys_logo_file_name(QELM_STRING& out, bool with_extension) const {
    out = picture_name(*this, "jerseys_logo_", "", with_extension).c_str();
}

void TEAM::get_caps_file_name(QELM_STRING& out, bool with_extension, bool away) const {
    out = picture_name(*this, "caps_", away ? "_away" : "", with_extension).c_str();
}

void TEAM::get_jersey_file_name(QELM_STRING& out, bool with_extension, bool away) const {
    out = picture_name(*this, "jerseys_", away ? "_away" : "", with_extension).c_str();
}

bool find_uniform_logo_file(const TEAM& team, QELM_STRING& out_name, uint32_t& colour_1, uint32_t& colour_2,
                            uint32_t& colour_3, uint32_t& colour_4, const FOLDER& folder, bool cap_logo,
                            bool jersey_logo) {
    if (!cap_logo && !jersey_logo) return false;
    QELM_STRING wanted;
    if (cap_logo)
        team.get_caps_logo_file_name(wanted, false);
    else
        team.get_jerseys_logo_file_name(wanted, false);
    const std::string base = wanted.c_str();
    std::string found;
    for (const char* extension : {"gz_raw", "png", "jpg"}) {
        FOLDER_ENTRY* entries = nullptr;
        int32_t count = 0;
        if (folder.list_entries(false, false, false, &entries, &count, extension,
                                FOLDER_FILTER_ENDS_NOCASE)) {
            for (int32_t i = 0; i < count && found.empty(); ++i)
                if (begins_with_nocase(entries[i].name, base)) found = entries[i].name;
        }
        std::free(entries);
        if (!found.empty()) break;
    }
    if (found.empty()) return false;
    out_name = found.c_str();

    std::string tokens = found;
    for (char& c : tokens)
        if (c == '.') c = '_';
    uint32_t* targets[4] = {&colour_1, &colour_2, &colour_3, &colour_4};
    int32_t filled = 0;
    size_t start = 0;
    while (filled < 4 && start <= tokens.size()) {
        size_t end = tokens.find('_', start);
        if (end == std::string::npos) end = tokens.size();
        uint32_t colour = 0;
        if (colour_of_token(tokens.substr(start, end - start), colour)) *targets[filled++] = colour;
        start = end + 1;
    }
    return true;
}

bool TEAM::load_uniform_logo(IMAGE& image, const FOLDER* folder, bool caps) {
    if (!folder) folder = game_folder(caps ? DB_FOLDER_BALLCAPS : DB_FOLDER_JERSEYS);
    if (!folder) return false;
    QELM_STRING expected;
    if (caps)
        get_caps_logo_file_name(expected, true);
    else
        get_jerseys_logo_file_name(expected, true);
    uint32_t colours[4] = {};
    if (caps) {
        colours[0] = get_ballcaps_main_color();
        colours[1] = get_ballcaps_visor_color();
    } else {
        colours[0] = get_jersey_main_color();
        colours[1] = get_jersey_secondary_color();
        colours[2] = get_jersey_pin_stripes_color();
        colours[3] = get_jersey_away_color();
    }
    QELM_STRING found;
    if (find_uniform_logo_file(*this, found, colours[0], colours[1], colours[2], colours[3], *folder, caps,
                               !caps) &&
        !found.equals(expected.c_str()) && !folder->copy_file_to(found.c_str(), *folder, expected.c_str()))
        return false;
    if (!image.load_from_folder(*folder, expected.c_str())) return false;
    if (caps) {
        ballcaps_main_color = colours[0];
        ballcaps_visor_color = colours[1];
    } else {
        jersey_main_color = colours[0];
        jersey_secondary_color = colours[1];
        jersey_pin_stripes_color = colours[2];
        jersey_away_color = colours[3];
    }
    return true;
}

bool TEAM::load_caps_logo(IMAGE& image, const FOLDER* folder) {
    return load_uniform_logo(image, folder, true);
}

bool TEAM::load_jerseys_logo(IMAGE& image, const FOLDER* folder) {
    return load_uniform_logo(image, folder, false);
}

void TEAM::reset_pictures() {
    logo_images.clear();
    logo_file_name.assign(nullptr);
    picture_team_name.assign(nullptr);
    for (QELM_STRING& source : picture_sources)
        source.assign(nullptr);
    for (auto& picture : cached_pictures)
        picture.reset();
    picture_check = 0;
    picture_kind = 0;
    picture_state = 1;
}

IMAGE* TEAM::get_small_logo_image(const FOLDER* logo_folder) {
    if (IMAGE* small = find_small_logo_entry(logo_images)) return small;
    if (!logo_folder) logo_folder = game_team_logo_folder();
    if (!logo_folder) return nullptr;
    QELM_STRING name;
    get_small_logo_file_name(name);
    IMAGE image;
    if (!image.load_from_folder(*logo_folder, name.c_str())) return nullptr;
    return add_logo_cache_entry(logo_images, image, false, true);
}

IMAGE* TEAM::get_logo_image(int32_t side, const FOLDER* logo_folder) {
    QELM_STRING base, small;
    get_logo_file_name(base, false);
    get_small_logo_file_name(small);
    if (logo_file_name.is_empty()) {
        QELM_STRING name;
        get_logo_file_name(name, true);
        logo_file_name = name;
    }
    if (!logo_folder) logo_folder = game_team_logo_folder();
    if (!logo_folder) return logo_images.find(side);
    static const int32_t standard_sizes[LOGO_SIZE_COUNT] = {110, 50, 40, 25, 16};
    const int32_t* sizes = current_database ? current_database->logo_sizes : standard_sizes;
    return get_cached_logo_image(sizes, LOGO_SIZE_COUNT, base, logo_file_name, small, *logo_folder,
                                 logo_images, side);
}

IMAGE* team_logo_from_cache(int32_t team_id, int32_t side) {
    TEAM* team = current_database ? current_database->get_team(team_id) : nullptr;
    return team ? team->get_logo_image(side) : nullptr;
}

bool TEAM::import_pictures_and_colors_from_other_team(TEAM* other, const FOLDER& logo_folder,
                                                      const FOLDER* jersey_folder, const FOLDER* cap_folder) {
    if (!other) return false;
    background_color = other->get_background_color();
    text_color = other->get_text_color();
    second_color = other->get_second_color();
    ballcaps_main_color = other->get_ballcaps_main_color();
    ballcaps_visor_color = other->get_ballcaps_visor_color();
    jersey_main_color = other->get_jersey_main_color();
    jersey_away_color = other->get_jersey_away_color();
    jersey_secondary_color = other->get_jersey_secondary_color();
    jersey_pin_stripes_color = other->get_jersey_pin_stripes_color();

    bool result = false;
    QELM_STRING theirs, ours;
    other->get_logo_file_name(theirs, true);
    get_logo_file_name(ours, true);
    if (copy_picture(logo_folder, theirs.c_str(), logo_folder, ours.c_str())) {
        picture_sources[PICTURE_SOURCE_LOGO] = theirs;
        trace_copy("Loaded logo from ", logo_folder, theirs.c_str(), logo_folder, ours.c_str());
        result = true;
    }
    other->get_small_logo_file_name(theirs);
    get_small_logo_file_name(ours);
    if (logo_folder.file_exists(theirs.c_str()) &&
        copy_picture(logo_folder, theirs.c_str(), logo_folder, ours.c_str())) {
        picture_sources[PICTURE_SOURCE_SMALL_LOGO] = theirs;
        trace_copy("Loaded logo (step 2) from ", logo_folder, theirs.c_str(), logo_folder, ours.c_str());
        result = true;
    }
    const int32_t* sizes = current_database ? current_database->logo_sizes : nullptr;
    for (int32_t i = 0; sizes && i < LOGO_SIZE_COUNT; ++i) {
        QELM_STRING their_base, our_base;
        other->get_logo_file_name(their_base, false);
        get_logo_file_name(our_base, false);
        const std::string suffix = "_" + std::to_string(sizes[i]) + ".png";
        copy_picture(logo_folder, (std::string(their_base.c_str()) + suffix).c_str(), logo_folder,
                     (std::string(our_base.c_str()) + suffix).c_str());
    }

    FOLDER default_jerseys("$MYCUSTDATA"), default_caps("$MYCUSTDATA");
    if (!jersey_folder) {
        default_jerseys.enter("jerseys");
        jersey_folder = &default_jerseys;
    }
    if (!cap_folder) {
        default_caps.enter("ballcaps");
        cap_folder = &default_caps;
    }

    jersey_styles[0] = other->jersey_styles[0];
    jersey_styles[1] = other->jersey_styles[1];
    for (bool away : {false, true}) {
        other->get_jersey_file_name(theirs, true, away);
        get_jersey_file_name(ours, true, away);
        if (copy_picture(*jersey_folder, theirs.c_str(), *jersey_folder, ours.c_str())) {
            picture_sources[away ? PICTURE_SOURCE_AWAY_JERSEY : PICTURE_SOURCE_HOME_JERSEY] = theirs;
            trace_copy("Loaded jersey from ", *jersey_folder, theirs.c_str(), *jersey_folder, ours.c_str());
        }
    }
    other->get_jerseys_logo_file_name(theirs, true);
    get_jerseys_logo_file_name(ours, true);
    if (copy_picture(*jersey_folder, theirs.c_str(), *jersey_folder, ours.c_str())) {
        picture_sources[PICTURE_SOURCE_JERSEY_LOGO] = other->picture_sources[PICTURE_SOURCE_JERSEY_LOGO];
        trace_copy("Loaded jersey logo from ", *jersey_folder, theirs.c_str(), *jersey_folder, ours.c_str());
    }

    cap_styles[0] = other->cap_styles[0];
    cap_styles[1] = other->cap_styles[1];
    for (bool away : {false, true}) {
        other->get_caps_file_name(theirs, true, away);
        get_caps_file_name(ours, true, away);
        if (copy_picture(*cap_folder, theirs.c_str(), *cap_folder, ours.c_str())) {
            picture_sources[away ? PICTURE_SOURCE_AWAY_CAP : PICTURE_SOURCE_HOME_CAP] = theirs;
            trace_copy("Loaded caps from ", *cap_folder, theirs.c_str(), *cap_folder, ours.c_str());
        }
    }
    other->get_caps_logo_file_name(theirs, true);
    get_caps_logo_file_name(ours, true);
    if (copy_picture(*cap_folder, theirs.c_str(), *cap_folder, ours.c_str())) {
        picture_sources[PICTURE_SOURCE_CAP_LOGO] = other->picture_sources[PICTURE_SOURCE_CAP_LOGO];
        trace_copy("Loaded caps logo from ", *cap_folder, theirs.c_str(), *cap_folder, ours.c_str());
    }
    return result;
}
