// Look-ups by id and the short name texts that pages, reports and mail ask for in their loops.
#include <vector>

#include "coach.h"
#include "database.h"
#include "database_lookups.h"
#include "database_records.h"
#include "date_helpers.h"
#include "human_manager.h"
#include "injury_catalogue.h"
#include "league.h"
#include "player.h"
#include "team.h"
#include "text_ring.h"
#include "world.h"

namespace {

using RECENT_TEXTS = QELM_STRING_RING<3>;

bool is_active(const LEAGUE& league) {
    return league.inactive == 0;
}

} // namespace

TEAM* database_find_team(int32_t team_id) {
    const DATABASE* game = game_database();
    return game ? game->get_team(team_id) : nullptr;
}

LEAGUE* database_find_league(int32_t league_id) {
    const WORLD* world = game_world();
    return world ? world->get_league_by_id(league_id) : nullptr;
}

const PTRARRAY& database_leagues() {
    static const PTRARRAY none;
    const WORLD* world = game_world();
    return world ? world->leagues : none;
}

const PTRARRAY& database_teams() {
    static const PTRARRAY none;
    const DATABASE* game = game_database();
    return game ? game->teams : none;
}

const FOLDER* game_team_logo_folder() {
    const DATABASE* game = game_database();
    return game ? game->get_folder(DB_FOLDER_TEAM_LOGOS) : nullptr;
}

FOLDER* game_database_folder(int32_t which) {
    const DATABASE* game = game_database();
    return game && which >= 0 && which < DB_FOLDER_COUNT ? game->get_folder(DATABASE_FOLDER(which)) : nullptr;
}

bool game_database_loaded() {
    const DATABASE* game = game_database();
    return game && game->loaded;
}

const LEAGUE* database_contract_league(int32_t league_id) {
    const LEAGUE* league = database_find_league(league_id);
    if (!league || league->parent_league_id == 0) return league;
    const LEAGUE* parent = database_find_league(league->parent_league_id);
    return parent ? parent : league;
}

const PTRARRAY& database_players() {
    static const PTRARRAY none;
    const DATABASE* game = game_database();
    return game ? game->players : none;
}

PLAYER* database_find_player(int32_t player_id) {
    const DATABASE* game = game_database();
    return game ? game->get_player(player_id) : nullptr;
}

const QELM_STRING& DATABASE::get_league_name(int32_t league_id) {
    static RECENT_TEXTS ring;
    const LEAGUE* league = database_find_league(league_id);
    return ring.give(league ? league->name.c_str() : nullptr, " ");
}

const QELM_STRING& DATABASE::get_league_abbreviation(int32_t league_id) {
    static RECENT_TEXTS ring;
    const LEAGUE* league = database_find_league(league_id);
    return ring.give(league ? league->abbr.c_str() : nullptr, " ");
}

const QELM_STRING& DATABASE::get_team_name(int32_t team_id, bool with_nickname) {
    static RECENT_TEXTS ring;
    const TEAM* team = get_team(team_id);
    QELM_STRING& slot = ring.take();
    slot.assign(team ? team->name.c_str() : nullptr);
    if (team && with_nickname && !team->nickname.is_empty()) {
        slot.append(" ");
        slot.append(team->nickname);
    }
    if (slot.is_empty()) slot.assign(" ");
    return slot;
}

const QELM_STRING& DATABASE::get_team_abbreviation(int32_t team_id) {
    static RECENT_TEXTS ring;
    const TEAM* team = get_team(team_id);
    return ring.give(team ? team->abbr.c_str() : nullptr, "-");
}

const QELM_STRING& DATABASE::get_player_name(int32_t player_id, bool with_nickname) {
    static RECENT_TEXTS ring;
    const PLAYER* player = get_player(player_id);
    return ring.give(player ? player->get_name(with_nickname) : nullptr, " ");
}

namespace {

// The player's current injury by one of the catalogue entry's texts, else his own injury text;
// " " when that is empty.
const QELM_STRING& injury_text(RECENT_TEXTS& ring, const DATABASE& database, const PLAYER* player,
                               bool second) {
    QELM_STRING& slot = ring.take();
    slot.assign(nullptr);
    if (!player) {
        slot.assign(" ");
        return slot;
    }
    const INJURY* injury = database.get_injury(player->injury_id);
    if (injury)
        slot.assign(second ? injury->second_text.c_str() : injury->name.c_str());
    else
        slot.assign(player->injury_diagnosis.c_str());
    if (slot.is_empty()) slot.append(" ");
    return slot;
}

} // namespace

INJURY* DATABASE::get_injury(int32_t id) const {
    return injury_catalogue ? injury_catalogue->get_injury(id) : nullptr;
}

const QELM_STRING& DATABASE::get_player_injury_name(const PLAYER* player) {
    static RECENT_TEXTS ring;
    return injury_text(ring, *this, player, false);
}

const QELM_STRING& get_player_injury_text(const PLAYER* player) {
    static RECENT_TEXTS ring;
    if (!current_database) {
        QELM_STRING& slot = ring.take();
        slot.assign(player && !player->injury_diagnosis.is_empty() ? player->injury_diagnosis.c_str() : " ");
        return slot;
    }
    return injury_text(ring, *current_database, player, true);
}

int32_t DATABASE::get_league_level(int32_t league_id) {
    const LEAGUE* league = get_league(league_id);
    return league ? league->league_level : 0;
}

int32_t DATABASE::count_teams_in_nation(int32_t nation_id, int32_t league_id) {
    int32_t count = 0;
    for (int32_t i = 0; i < teams.get_length(); ++i) {
        const TEAM* team = teams.get_as<TEAM>(i);
        if (!team || team->deleted || team->allstar_team) continue;
        if (team->nation_id != nation_id) continue;
        if (league_id != 0 && team->league_id != league_id) continue;
        ++count;
    }
    return count;
}

LEAGUE* DATABASE::get_main_league() {
    if (!world) return nullptr;
    LEAGUE* best = nullptr;
    for (int pass = 0; pass < 2 && !best; ++pass) {
        for (LEAGUE& league : each_record<LEAGUE>(world->leagues)) {
            if (!is_active(league) || (pass == 0 && league.league_level != 1)) continue;
            if (!best || league.avg_rating_overall > best->avg_rating_overall) best = &league;
        }
    }
    return best;
}

void DATABASE::make_saved_game_description(QELM_STRING& out) {
    out.assign(nullptr);
    const LEAGUE* main = get_main_league();
    if (main) out.assign(main->name.c_str());
    if (world) {
        out.append(", ");
        out.append(format_calendar_date(world->current_date, 2));
    }
}

void DATABASE::set_game_text(const char* text) {
    spare_text.assign(text ? text : "");
}

namespace {

void mark_face_changed(PERSON* person, int32_t team_id) {
    if (person && !person->deleted && !person->retired && person->team_id == team_id && person->face)
        person->get_face_for_edit();
}

} // namespace

bool DATABASE::mark_team_faces_changed(const TEAM* team) {
    if (!team) return false;
    for (int32_t i = 0; i < players.get_length(); ++i)
        mark_face_changed(players.get_as<PLAYER>(i), team->team_id);
    for (int32_t i = 0; i < coaches.get_length(); ++i)
        mark_face_changed(coaches.get_as<COACH>(i), team->team_id);
    for (int32_t i = 0; i < human_managers.get_length(); ++i)
        mark_face_changed(human_managers.get_as<HUMAN_MANAGER>(i), team->team_id);
    return true;
}
