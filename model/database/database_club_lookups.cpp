// The current database's look-ups that are not DATABASE members.
#include "coach.h"
#include "database.h"
#include "database_lookups.h"
#include "database_records.h"
#include "human_manager.h"
#include "league.h"
#include "player.h"
#include "team.h"
#include "text_ring.h"
#include "world.h"

namespace {

using RECENT_TEXTS = QELM_STRING_RING<3>;

constexpr int32_t FIRST_FREE_LEAGUE_ID = 100;

// A league whose season state lets another league sign free agents right away.
bool signs_now(const LEAGUE& league) {
    return league.league_state == 0 || league.league_state == 4;
}

bool other_league_takes(int32_t league_id, bool now) {
    const LEAGUE* given = database_find_league(league_id);
    int32_t excluded = given && given->parent_league_id ? given->parent_league_id : league_id;
    for (const LEAGUE& league : each_record<LEAGUE>(database_leagues())) {
        if (league.inactive || league.parent_league_id != 0 || league.second_parent != 0) continue;
        if (league.league_id == league_id || league.league_id == excluded) continue;
        if (!league.rules_financials || !league.rules_free_agents_from_other_leagues) continue;
        if (now && !signs_now(league)) continue;
        return true;
    }
    return false;
}

} // namespace

const QELM_STRING& get_team_full_name(const TEAM* team) {
    static RECENT_TEXTS ring;
    QELM_STRING& slot = ring.take();
    slot.assign(team ? team->name.c_str() : nullptr);
    if (team && !team->nickname.is_empty()) {
        slot.append(" ");
        slot.append(team->nickname);
    }
    if (slot.is_empty()) slot.assign(" ");
    return slot;
}

const QELM_STRING& get_team_nickname_or_name(int32_t team_id) {
    static RECENT_TEXTS ring;
    QELM_STRING& slot = ring.take();
    const TEAM* team = database_find_team(team_id);
    slot.assign(team ? (team->nickname.is_empty() ? team->name.c_str() : team->nickname.c_str()) : nullptr);
    if (slot.is_empty()) slot.assign(" ");
    return slot;
}

const QELM_STRING& get_team_name_in_year(int32_t team_id, int32_t year) {
    static RECENT_TEXTS ring;
    QELM_STRING& slot = ring.take();
    TEAM* team = database_find_team(team_id);
    slot.assign(team ? team->get_name_in_year(year, true).c_str() : nullptr);
    if (slot.is_empty()) slot.assign("-");
    return slot;
}

const QELM_STRING& get_team_abbreviation_in_year(int32_t team_id, int32_t year) {
    static RECENT_TEXTS ring;
    QELM_STRING& slot = ring.take();
    TEAM* team = database_find_team(team_id);
    slot.assign(team ? team->get_abbr_in_year(year).c_str() : nullptr);
    if (slot.is_empty()) slot.assign("-");
    return slot;
}

PERSON* get_person_by_kind(int32_t kind, int32_t id) {
    switch (kind) {
    case 0:
        return database_find_player(id);
    case 1:
        return current_database ? current_database->get_coach(id) : nullptr;
    case 2:
        return current_database ? current_database->get_human_manager(id) : nullptr;
    default:
        return nullptr;
    }
}

int32_t get_team_league_id(int32_t team_id) {
    const TEAM* team = database_find_team(team_id);
    return team ? team->league_id : 0;
}

int32_t get_team_sub_league_index(int32_t team_id) {
    const TEAM* team = database_find_team(team_id);
    const LEAGUE* league = team ? database_find_league(team->league_id) : nullptr;
    if (!league) return 0;
    for (size_t k = 0; k < league->sub_leagues.size(); ++k)
        for (const DIVISION& division : league->sub_leagues[k].divisions)
            for (int32_t id : division.team_ids)
                if (id == team_id) return int32_t(k);
    return 0;
}

int32_t get_season_year(int32_t league_id) {
    const LEAGUE* league = database_find_league(league_id);
    if (!league && current_database) league = current_database->get_main_league();
    if (!league) league = database_find_league(current_league_id);
    if (league) return league->season_year;
    if (current_database && current_database->world) return current_database->world->current_date.year;
    return 0;
}

LEAGUE* get_richest_league() {
    if (!current_database || !current_database->world) return nullptr;
    LEAGUE* richest = nullptr;
    int64_t best = 0;
    for (LEAGUE& league : each_record<LEAGUE>(database_leagues())) {
        if (league.inactive) continue;
        if (richest && !league.rules_financials) continue;
        int64_t average = (int64_t(league.rules_player_salary[1]) + league.rules_player_salary[4] +
                           league.rules_player_salary[7]) /
                          3;
        if (!richest || average > best) {
            richest = &league;
            best = average;
        }
    }
    return richest;
}

bool other_league_takes_free_agents(int32_t league_id) {
    return other_league_takes(league_id, false);
}

bool other_league_takes_free_agents_now(int32_t league_id) {
    return other_league_takes(league_id, true);
}

bool is_league_selected(int32_t league_id, const int32_t* selection, int32_t count) {
    if (!selection) return true;
    for (int32_t i = 0; i < count; ++i)
        if (selection[i] == league_id) return true;
    return false;
}

int32_t get_free_league_id(const WORLD& world) {
    for (int32_t candidate = FIRST_FREE_LEAGUE_ID;; ++candidate) {
        bool used = false;
        for (const LEAGUE& league : each_record<LEAGUE>(world.leagues))
            if (league.league_id == candidate) used = true;
        if (!used) return candidate;
    }
}
