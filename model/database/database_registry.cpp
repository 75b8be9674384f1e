// Ids of the game's records: getters by id, the adders that reuse the slots of deleted records,
// and the look-ups of teams and coaches by their texts.
#include <cstring>

#include "coach.h"
#include "database.h"
#include "database_records.h"
#include "database_stores.h"
#include "human_manager.h"
#include "league.h"
#include "message_boxes.h"
#include "park.h"
#include "player_contract.h"
#include "qelm_string.h"
#include "scheduled_game.h"
#include "school_weather.h"
#include "standin_associations.h"
#include "team.h"
#include "trace_log.h"
#include "world.h"

int32_t start_page_league_id = 0;
int32_t current_scouting_director_id = -1;

namespace {

template <typename T>
T* record_at(const PTRARRAY& list, int32_t id) {
    return id >= 1 ? list.get_as<T>(id - 1) : nullptr;
}

// A record's text against a searched one: byte for byte; a record without the text matches only
// a null text.
bool text_matches(const QELM_STRING& own, const char* text) {
    if (!text) return own.length() == 0;
    return own.length() > 0 && std::strcmp(own.c_str(), text) == 0;
}

bool empty_text(const char* text) {
    return !text || !*text;
}

// Stores the record in the first slot whose record is free (deleting that one) or appends it;
// returns the new id.
template <typename T, typename FREE>
int32_t place_in_first_free_slot(PTRARRAY& list, T* record, FREE is_free) {
    for (int32_t i = 0; i < list.get_length(); ++i) {
        T* old = list.get_as<T>(i);
        if (!old || !is_free(*old)) continue;
        delete old;
        list.items[i] = record;
        return i + 1;
    }
    list.add(record);
    return list.get_length();
}

} // namespace

void free_team_record(void* item) {
    delete static_cast<TEAM*>(item);
}
void free_coach_record(void* item) {
    delete static_cast<COACH*>(item);
}
void free_human_manager_record(void* item) {
    delete static_cast<HUMAN_MANAGER*>(item);
}
void free_contract_offer_record(void* item) {
    delete static_cast<CONTRACT_OFFER*>(item);
}

TEAM* DATABASE::get_team(int32_t id) const {
    return record_at<TEAM>(teams, id);
}
COACH* DATABASE::get_coach(int32_t id) const {
    return record_at<COACH>(coaches, id);
}
HUMAN_MANAGER* DATABASE::get_human_manager(int32_t id) const {
    return record_at<HUMAN_MANAGER>(human_managers, id);
}
CONTRACT_OFFER* DATABASE::get_contract_offer(int32_t id) const {
    return record_at<CONTRACT_OFFER>(contract_offers, id);
}
TRADE* DATABASE::get_trade(int32_t id) const {
    return record_at<TRADE>(trades, id);
}
MAIL_MESSAGE* DATABASE::get_message(int32_t id) const {
    return record_at<MAIL_MESSAGE>(messages, id);
}

PARK* DATABASE::get_park(int32_t id) const {
    return record_at<PARK>(parks, id);
}
WEATHER* DATABASE::get_weather(int32_t id) const {
    return record_at<WEATHER>(weather, id);
}
ASSOCIATION* DATABASE::get_association(int32_t id) const {
    return world ? record_at<ASSOCIATION>(world_associations(), id) : nullptr;
}
LEAGUE* DATABASE::get_league(int32_t id) const {
    return world ? world->get_league_by_id(id) : nullptr;
}

void DATABASE::add_park(PARK* park) {
    park->park_id = place_in_first_free_slot(parks, park, [](const PARK& old) { return old.excluded != 0; });
}

void DATABASE::add_weather(WEATHER* record) {
    record->id =
        place_in_first_free_slot(weather, record, [](const WEATHER& old) { return old.replaceable != 0; });
}

void DATABASE::add_coach(COACH* coach) {
    coach->id = place_in_first_free_slot(coaches, coach, [](const COACH& old) { return old.deleted != 0; });
    if (coach->face) coach->face->owner_id = coach->id;
}

void DATABASE::add_human_manager(HUMAN_MANAGER* manager) {
    const HUMAN_MANAGER* current = current_human_manager;
    // The current manager's slot is never taken, so that the pointer to him stays good.
    manager->id = place_in_first_free_slot(human_managers, manager, [current](const HUMAN_MANAGER& old) {
        return old.deleted && &old != current;
    });
    if (manager->face) manager->face->owner_id = manager->id;
    if (!current_human_manager && manager->id == human_managers.get_length()) current_human_manager = manager;
}

void DATABASE::add_contract_offer(CONTRACT_OFFER* offer) {
    offer->id = place_in_first_free_slot(contract_offers, offer,
                                         [](CONTRACT_OFFER& old) { return offer_deleted(old) != 0; });
}

int32_t DATABASE::get_team_id(const char* name, const char* nickname) const {
    if (empty_text(name) || empty_text(nickname)) return 0;
    for (int32_t i = teams.get_length() - 1; i >= 0; --i) {
        const TEAM* team = teams.get_as<TEAM>(i);
        if (team && text_matches(team->name, name) && text_matches(team->nickname, nickname))
            return team->team_id;
    }
    QELM_STRING text("DATABASE::get_team_id - unknown team name (");
    text.append(name);
    text.append(", ");
    text.append(nickname);
    text.append(")");
    error_msgbox(text.c_str(), nullptr);
    return 0;
}

TEAM* DATABASE::find_team_by_abbreviation(const char* text) const {
    if (empty_text(text)) return nullptr;
    for (int32_t i = teams.get_length() - 1; i >= 0; --i) {
        TEAM* team = teams.get_as<TEAM>(i);
        if (team && text_matches(team->abbr, text)) return team;
    }
    return nullptr;
}

TEAM* DATABASE::find_team_by_nickname(const char* text) const {
    if (empty_text(text)) return nullptr;
    for (int32_t i = 0; i < teams.get_length(); ++i) {
        TEAM* team = teams.get_as<TEAM>(i);
        if (team && !team->deleted && text_matches(team->nickname, text)) return team;
    }
    return nullptr;
}

TEAM* DATABASE::find_team_by_historical_id(const char* text, int32_t league_id, bool include_deleted) const {
    if (empty_text(text)) return nullptr;
    for (int32_t i = teams.get_length() - 1; i >= 0; --i) {
        TEAM* team = teams.get_as<TEAM>(i);
        if (!team || (team->deleted && !include_deleted) || team->league_id != league_id) continue;
        if (text_matches(team->historical_id, text)) return team;
    }
    return nullptr;
}

TEAM* DATABASE::find_team_by_franchise_id(const char* text, int32_t league_id, bool include_deleted) const {
    if (empty_text(text)) return nullptr;
    for (int32_t i = teams.get_length() - 1; i >= 0; --i) {
        TEAM* team = teams.get_as<TEAM>(i);
        if (!team || (team->deleted && !include_deleted) || team->league_id != league_id) continue;
        if (text_matches(team->historical_franchise_id, text)) return team;
    }
    return nullptr;
}

TEAM* DATABASE::find_team_by_abbreviation_in_year(const char* text, int32_t league_id, int32_t year) const {
    if (empty_text(text)) return nullptr;
    for (int32_t i = teams.get_length() - 1; i >= 0; --i) {
        TEAM* team = teams.get_as<TEAM>(i);
        if (!team || team->deleted || team->league_id != league_id) continue;
        if (std::strcmp(team->get_abbr_in_year(year).c_str(), text) == 0) return team;
    }
    return find_team_by_historical_id(text, league_id, false);
}

int32_t DATABASE::get_spring_ballpark_id() const {
    for (int32_t i = 0; i < parks.get_length(); ++i) {
        const PARK* park = parks.get_as<PARK>(i);
        if (park && std::strcmp(park->name.c_str(), "Spring Ballpark") == 0) return i + 1;
    }
    return 0;
}

TEAM* DATABASE::find_houston_team() const {
    for (int32_t i = teams.get_length() - 1; i >= 0; --i) {
        TEAM* team = teams.get_as<TEAM>(i);
        if (!team || team->deleted) continue;
        QELM_STRING full = team->name;
        full.append(" ");
        full.append(team->nickname);
        if (std::strcmp(full.c_str(), "Houston Astros") == 0) return team;
    }
    return nullptr;
}

void DATABASE::settle_loaded_human_managers() {
    current_human_manager = nullptr;
    const int32_t wanted = world ? world->current_manager_index : 0;
    for (int32_t i = 0; i < human_managers.get_length(); ++i) {
        HUMAN_MANAGER* manager = human_managers.get_as<HUMAN_MANAGER>(i);
        if (!manager) continue;
        if (manager->team_id > 0) {
            const TEAM* team = get_team(manager->team_id);
            if (!team) {
                manager->team_id = 0;
            } else {
                if (manager->league_id == 0) manager->league_id = team->league_id;
                if (manager->organization_id == 0)
                    manager->organization_id =
                        team->parent_team_id != 0 ? team->parent_team_id : team->team_id;
            }
        }
        if (i + 1 == wanted) current_human_manager = manager;
    }
    if (!current_human_manager) current_human_manager = human_managers.get_as<HUMAN_MANAGER>(0);
}

namespace {

// The league's first team, sub-league by sub-league and division by division; 0 when none.
int32_t first_team_of(const LEAGUE& league) {
    for (const SUB_LEAGUE& sub : league.sub_leagues)
        for (const DIVISION& division : sub.divisions)
            for (int32_t id : division.team_ids)
                if (id != 0) return id;
    return 0;
}

} // namespace

void DATABASE::update_current_league_and_team() {
    const HUMAN_MANAGER* manager = current_human_manager;
    if (manager && manager->league_id != 0) current_league_id = manager->league_id;
    current_scouting_director_id = -1;
    if (manager && world && world->use_scouts) {
        const TEAM* team = get_team(manager->team_id);
        const int32_t director = team ? team->get_scouting_director() : 0;
        if (director != 0) current_scouting_director_id = director;
    }
    current_team_id = manager ? manager->team_id : 0;
    if (current_team_id == 0 && current_league_id != 0)
        if (const LEAGUE* league = get_league(current_league_id)) current_team_id = first_team_of(*league);
    start_page_league_id = current_league_id;
    if (current_league_id == 0)
        if (const LEAGUE* main = get_main_league()) current_league_id = main->league_id;
}

COACH* DATABASE::find_coach_by_historical_id(const char* text) const {
    for (int32_t i = 0; i < coaches.get_length(); ++i) {
        COACH* coach = coaches.get_as<COACH>(i);
        if (coach && !coach->deleted && text_matches(coach->historical_id, text)) return coach;
    }
    return nullptr;
}

TEAM* DATABASE::get_scout_organization(int32_t scout_id, bool* has_team) const {
    if (has_team) *has_team = false;
    const COACH* coach = get_coach(scout_id);
    if (!coach || coach->team_id <= 0) return nullptr;
    TEAM* team = get_team(coach->team_id);
    if (!team) return nullptr;
    if (has_team) *has_team = true;
    return team->parent_team_id != 0 ? get_team(team->parent_team_id) : team;
}

SCHEDULED_GAME* DATABASE::get_scheduled_game(int32_t game_id) const {
    return world ? record_at<SCHEDULED_GAME>(world->schedule, game_id) : nullptr;
}

SCHEDULED_GAME* DATABASE::get_last_played_game(int32_t team_id) const {
    if (!world) return nullptr;
    const PTRARRAY& games = world->schedule;
    SCHEDULED_GAME* last = nullptr;
    // Of games at the same date and time the one later in the list counts, as after a stable
    // ascending sort.
    for (int32_t i = 0; i < games.length; ++i) {
        SCHEDULED_GAME* game = games.get_as<SCHEDULED_GAME>(i);
        if (!game || !game->played || game->deleted) continue;
        if (game->home_team != team_id && game->away_team != team_id) continue;
        if (!last || compare_game_start(*game, *last) >= 0) last = game;
    }
    return last;
}

bool DATABASE::is_manager_in_league(const HUMAN_MANAGER* manager, int32_t league_id) const {
    if (!manager) return false;
    if (manager->league_id == league_id) return true;
    const LEAGUE* own = get_league(manager->league_id);
    return own && !own->inactive && own->parent_league_id == league_id;
}
