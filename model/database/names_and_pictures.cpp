#include "names_and_pictures.h"

#include <string>

#include "database.h"
#include "database_records.h"
#include "folder.h"
#include "image.h"
#include "league.h"
#include "message_boxes.h"
#include "qelm_string.h"
#include "standin_team_pictures.h"
#include "team.h"
#include "text_file.h"
#include "world.h"

namespace {

// A picture found is copied into the dump's "logos" folder and shown in the row.
void add_picture_cell(std::string& row, const FOLDER& source, const char* file, const FOLDER& logos,
                      const char* copy_name, const char* title) {
    IMAGE image;
    if (!image.load(source, file) || !image.save_to_folder(logos, copy_name)) return;
    row += std::string("<img src=\"logos/") + copy_name + "\" title=\"" + title + "\">\t";
}

void add_cached_cell(std::string& row, IMAGE* image, const FOLDER& logos, const std::string& copy_name,
                     const char* title) {
    if (image && image->save_to_folder(logos, copy_name.c_str()))
        row += "<img src=\"logos/" + copy_name + "\" title=\"" + title + "\">";
    row += "\t";
}

// The marker and name cells of one logo check, then the MLB and DB cells.
void add_logo_check(std::string& row, const std::string& base, const char* own_name, const char* suffix,
                    const char* marker_own, const char* marker_none, const FOLDER& artwork,
                    const FOLDER& logos) {
    FOLDER found;
    std::string file = base + suffix + ".png";
    bool in_db = find_picture_file(base.c_str(), suffix, 0, &found);
    bool in_artwork = artwork.file_exists(file.c_str());
    if (in_db || in_artwork) {
        row += "\t" + base + suffix + "\t";
    } else if (own_name && *own_name && find_picture_file(own_name, suffix, 0, &found)) {
        in_db = true;
        row += std::string(marker_own) + "\t" + own_name + suffix + "\t";
        file = std::string(own_name) + suffix + ".png";
    } else {
        row += std::string(marker_none) + "\tnot found\t";
    }
    row += std::string(in_artwork ? "yes" : "no") + "\t" + (in_db ? "yes" : "no") + "\t";
    if (in_db)
        add_picture_cell(row, found, file.c_str(), logos, (base + suffix + ".png").c_str(),
                         found.file_path(file.c_str()));
    else if (in_artwork)
        add_picture_cell(row, artwork, file.c_str(), logos, (base + suffix + ".png").c_str(),
                         "Source: mlb_artwork");
}

void write_row(TEXT_FILE& text, TEXT_FILE& html, const std::string& row) {
    text.write_text((row + "\n").c_str());
    std::string cells = row;
    for (size_t at = cells.find('\t'); at != std::string::npos; at = cells.find('\t', at))
        cells.replace(at, 1, "</td><td>"), at += 9;
    html.write_text(
        ("<table border=\"1\" style=\"border-collapse:collapse;\"><tr><td>" + cells + "</td></tr>\n")
            .c_str());
}

} // namespace

void default_logo_name(QELM_STRING& out, const char* team_name, const char* nickname) {
    out.assign(team_name);
    out.append("_");
    out.append(nickname);
    out.replace_all_text(".", "");
    out.replace_all_text(" ", "_");
    if (out.text) make_valid_file_name(out.text, false);
    out.to_lower();
}

void write_debug_info_for_names_and_pictures(bool new_files, bool with_jerseys_and_caps) {
    FOLDER debug;
    int32_t mode = new_files ? TEXT_FILE_WRITE : TEXT_FILE_APPEND;
    TEXT_FILE* text = nullptr;
    TEXT_FILE* html = nullptr;
    if (debug.set("$MYCUSTDATA") && debug.enter("debug", true)) {
        text = debug.open_text_file("names_and_pictures.txt", mode);
        html = debug.open_text_file("names_and_pictures.html", mode);
    }
    if (!text || !html) {
        close_text_file(text);
        close_text_file(html);
        error_msgbox("write_debug_info_for_names_and_pictures - could not open file");
        return;
    }
    FOLDER artwork, logos = debug;
    artwork.set("$MYCUSTDATA");
    artwork.enter("mlb_artwork");
    artwork.enter("logos");
    logos.enter("logos", true);
    delete_files_matching(logos, ".png", FOLDER_FILTER_ENDS_NOCASE);

    std::string header =
        "Year\tType\tTeam ID\tName\tNickname\tLeague ID\tDefault logo name\t\tLogo file found\tMLB\t"
        "DB\tLogo from cache\t\tSmall logo file found\tMLB\tDB\tLogo 50x50 from cache";
    if (with_jerseys_and_caps)
        header +=
            "\tDB home jersey\tJersey home ID\tDB away jersey\tJersey away ID\tDB home cap\tCap home ID\t"
            "DB away cap\tCap away ID";
    write_row(*text, *html, header);

    char number[16];
    std::snprintf(number, sizeof number, "%hd", world_current_year());
    const std::string year = number;
    const DATABASE* game = game_database();
    for (const LEAGUE& league : each_record<LEAGUE>(database_leagues())) {
        for (int32_t i = 0; game && i < game->teams.get_length(); ++i) {
            const TEAM* record = game->teams.get_as<TEAM>(i);
            if (!record || record->league_id != league.league_id || record->deleted) continue;
            const TEAM& team = *record;
            QELM_STRING base_name;
            default_logo_name(base_name, team.name.c_str(), team.nickname.c_str());
            std::string base = base_name.c_str();
            std::string row = year + "\tteam\t" + std::to_string(team.team_id) + "\t" + team.name.c_str() +
                              "\t" + team.nickname.c_str() + "\t" + std::to_string(team.league_id) + "\t" +
                              base + "\t";
            add_logo_check(row, base, team.logo_file_name.c_str(), "", "!X!", "!!X!!", artwork, logos);
            add_cached_cell(row, team_logo_from_cache(team.team_id, DEFAULT_LOGO_SIDE_LENGTH), logos,
                            base + "_cache.png", "Full size logo from cache");
            add_logo_check(row, base, team.logo_file_name.c_str(), "_small", "?X?", "??X??", artwork, logos);
            add_cached_cell(row, team_logo_from_cache(team.team_id, 50), logos, base + "_small_50_cache.png",
                            "Logo 50x50 from cache");
            if (with_jerseys_and_caps)
                for (const char* suffix : {"_jersey_home", "_jersey_away", "_cap_home", "_cap_away"}) {
                    FOLDER found;
                    bool exists = find_picture_file(base.c_str(), suffix, 0, &found);
                    row += std::string(exists ? "yes" : "no") + "\t";
                    if (exists)
                        add_picture_cell(row, found, (base + suffix + ".png").c_str(), logos,
                                         (base + suffix + ".png").c_str(), "Source: database");
                    row += "0\t"; // picture ids come with the team pictures
                }
            write_row(*text, *html, row);
        }
    }
    close_text_file(text);
    close_text_file(html);
}
