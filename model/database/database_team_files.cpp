// The teams, parks and weather files of a game: the common collection file shape with the
// settling each kind needs once all of it is read.
#include <algorithm>
#include <vector>

#include "collection_file.h"
#include "data_versions.h"
#include "database.h"
#include "database_records.h"
#include "image.h"
#include "league.h"
#include "park.h"
#include "ptrarray.h"
#include "school_weather.h"
#include "standin_face_pictures.h"
#include "team.h"
#include "trace_log.h"
#include "world.h"

namespace {

DATA_DEVICE_CLIENT* new_team() {
    return new TEAM;
}
DATA_DEVICE_CLIENT* new_park() {
    return new PARK;
}
DATA_DEVICE_CLIENT* new_weather() {
    return new WEATHER;
}

const COLLECTION_FILE teams_file = {"teams.dat", "load_teams",           "Loading teams", &team_data_version,
                                    50,          false /* must exist */, new_team};
const COLLECTION_FILE parks_file = {"parks.dat", "load_parks",           "Loading parks", &park_data_version,
                                    8,           false /* must exist */, new_park};
const COLLECTION_FILE weather_file = {
    "weather.dat", "load_weather", "Loading weather", &weather_data_version, 2, false, new_weather};

void clear_list(PTRARRAY& list, const char* text, const char* label) {
    trace_log(text, label);
    list.free_all();
}

// A team's colours as read: unset ones are chosen from its nickname, set ones made opaque.
void settle_team_colors(TEAM& team) {
    if (team.background_color == NO_COLOUR || team.second_color == NO_COLOUR ||
        team.text_color == NO_COLOUR) {
        choose_team_colors_from_nickname(team);
    } else {
        team.make_colors_opaque();
    }
}

void check_team_link(const DATABASE& database, const TEAM& team, int32_t& value, const char* field) {
    if (value == 0 || database.get_team(value)) return;
    DATABASE::report_invalid_id("team ID", team.team_id, field, value);
    value = 0;
}

// The affiliates that exist, ordered by level (lower first); teams of one level keep their
// order, and the slots are filled from the first.
void rebuild_affiliates(const DATABASE& database, TEAM& team) {
    std::vector<TEAM*> found;
    for (int32_t id : team.affiliate_ids)
        if (TEAM* affiliate = id ? database.get_team(id) : nullptr) found.push_back(affiliate);
    std::stable_sort(found.begin(), found.end(),
                     [](const TEAM* a, const TEAM* b) { return a->level < b->level; });
    std::fill(std::begin(team.affiliate_ids), std::end(team.affiliate_ids), 0);
    for (size_t i = 0; i < found.size(); ++i)
        team.affiliate_ids[i] = found[i]->team_id;
}

} // namespace

void DATABASE::clear_teams() {
    clear_list(teams, "Closing team objects", "clear_teams");
}

bool DATABASE::save_teams() {
    // The collected transaction and news lines are written out daily; the file keeps them empty.
    for (int32_t i = 0; i < teams.get_length(); ++i) {
        if (auto* team = static_cast<TEAM*>(teams.get(i))) {
            team->pending_team_transactions.free_text();
            team->pending_team_all_transactions.free_text();
            team->pending_league_all_transactions.free_text();
            team->pending_league_transactions.free_text();
        }
    }
    return game_folder && save_collection_file(*this, teams_file, teams);
}

bool DATABASE::load_teams() {
    clear_teams();
    lowest_team_id = highest_team_id = -1;
    const bool read = load_collection_file(*this, teams_file, teams);
    if (!read) return false;
    for (int32_t i = 0; i < teams.get_length(); ++i) {
        auto* team = static_cast<TEAM*>(teams.get(i));
        if (team->deleted) continue;
        settle_team_colors(*team);
        if (lowest_team_id == -1 || team->team_id < lowest_team_id) lowest_team_id = team->team_id;
        if (highest_team_id == -1 || team->team_id > highest_team_id) highest_team_id = team->team_id;
    }
    // The world keeps its leagues beside it until it stores them itself: a world that knows
    // none has not read them, and its teams keep the league ids they were saved with.
    const bool world_knows_leagues = world && world->leagues.get_length() > 0;
    for (int32_t i = 0; i < teams.get_length(); ++i) {
        auto* team = static_cast<TEAM*>(teams.get(i));
        if (team->deleted) continue;
        if (world_knows_leagues && team->league_id != 0 && !get_league(team->league_id)) {
            report_invalid_id("team ID", team->team_id, "league_id", team->league_id);
            team->league_id = 0;
        }
        check_team_link(*this, *team, team->parent_team_id, "parent_team_id");
        for (int32_t& affiliate : team->affiliate_ids)
            check_team_link(*this, *team, affiliate, "affiliated_team_id");
    }
    for (int32_t i = 0; i < teams.get_length(); ++i) {
        auto* team = static_cast<TEAM*>(teams.get(i));
        const LEAGUE* league = get_league(team->league_id);
        if (!league) continue;
        team->level = league->league_level;
    }
    for (int32_t i = 0; i < teams.get_length(); ++i) {
        auto* team = static_cast<TEAM*>(teams.get(i));
        if (get_league(team->league_id)) rebuild_affiliates(*this, *team);
    }
    return true;
}

void free_park_record(void* item) {
    delete static_cast<PARK*>(item);
}

void free_weather_record(void* item) {
    delete static_cast<WEATHER*>(item);
}

void DATABASE::clear_parks() {
    clear_list(parks, "Closing park objects", "clear_parks");
}

bool DATABASE::save_parks() {
    return game_folder && save_collection_file(*this, parks_file, parks);
}

bool DATABASE::load_parks() {
    clear_parks();
    if (!load_collection_file(*this, parks_file, parks)) return false;
    // A park saved without dimensions gets them now, and keeps them from its next save on.
    for (PARK* park : records_of<PARK>(parks))
        if (!park->has_dimensions()) park->calculate_dimensions_and_factors();
    // A team cannot play in a park the file does not hold: it moves to the first one.
    for (int32_t i = 0; i < teams.get_length(); ++i) {
        auto* team = static_cast<TEAM*>(teams.get(i));
        if (team && team->park_id > parks.get_length()) team->park_id = 1;
    }
    return true;
}

void DATABASE::clear_weather() {
    clear_list(weather, "Closing weather objects", "clear_weather");
}

bool DATABASE::save_weather() {
    return game_folder && save_collection_file(*this, weather_file, weather);
}

bool DATABASE::load_weather() {
    clear_weather();
    if (game_folder && !game_folder->file_exists(weather_file.file_name)) {
        trace_log(weather_file.loading_text, weather_file.label);
        // The game was saved without weather: the installation's climate table takes its place.
        load_weather_text();
        // Without its weather the game's parks are taken as an old layout's: their dimensions
        // and factors are made again.
        for (PARK* park : records_of<PARK>(parks))
            park->calculate_dimensions_and_factors();
        return true;
    }
    return load_collection_file(*this, weather_file, weather);
}
