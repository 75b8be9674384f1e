// Database chores other parts rely on: taking a league out of a game and the almanac list.
#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "coach.h"
#include "database.h"
#include "database_records.h"
#include "database_stores.h"
#include "folder.h"
#include "league.h"
#include "league_event.h"
#include "player.h"
#include "player_contract.h"
#include "team.h"
#include "trace_log.h"
#include "world.h"

namespace {

void detach_player(DATABASE& database, PLAYER& player) {
    if (player.organization_id != 0 && player.organization_id != player.team_id)
        if (TEAM* organisation = database_find_team(player.organization_id))
            organisation->remove_from_lists(player.id, true, true);
    player.team_id = 0;
    player.league_id = 0;
    player.organization_id = 0;
    player.free_agent = 1;
    // Offers of the league's clubs lapse with the league.
    for (int32_t i = 0; i < player.contract_offers.get_length(); ++i)
        if (CONTRACT_OFFER* offer = player.contract_offers.get_as<CONTRACT_OFFER>(i))
            offer_deleted(*offer) = 1;
    player.contract_offers.clear();
    player.best_contract_offer_id = 0;
    if (&database == new_game_database) player.retired = 1;
}

void detach_league_schedule(WORLD& world, int32_t league_id) {
    world.delete_league_games(league_id, 0);
    for (int32_t i = 0; i < world.league_events.length; ++i)
        if (auto* event = world.league_events.get_as<LEAGUE_EVENT>(i); event && event->league_id == league_id)
            event->deleted = 1;
}

void detach_coaches(DATABASE& database, int32_t league_id) {
    for (int32_t i = 0; i < database.coaches.length; ++i) {
        COACH* coach = database.coaches.get_as<COACH>(i);
        if (!coach) continue;
        if (coach->league_id == league_id) {
            coach->team_id = 0;
            coach->league_id = 0;
            coach->organization_id = 0;
            coach->free_agent = 1;
        }
        if (coach->last_league_id == league_id) coach->last_league_id = 0;
    }
}

constexpr const char* dfa_label = "MANAGER_HOME_PAGE::release_dfa";

// Sends the player to the first affiliate with room on its active roster; false when none has
// any.
bool send_to_affiliate(PLAYER& player, TEAM* current, const PTRARRAY& affiliates) {
    for (int32_t i = 0; i < affiliates.length; ++i) {
        TEAM* affiliate = affiliates.get_as<TEAM>(i);
        if (!affiliate) continue;
        const LEAGUE* league = database_find_league(affiliate->league_id);
        const int32_t limit =
            league && league->rules_active_roster_limit > 0 ? league->rules_active_roster_limit : 0;
        if (limit > 0 && affiliate->count_roster() >= limit) continue;
        if (current && current != affiliate) current->remove_from_lists(player.id, true, true);
        if (!affiliate->add_to_active_roster(player)) return false;
        player.designated_for_assignment = 0;
        return true;
    }
    return false;
}

void end_designation(TEAM& organisation, PLAYER& player, const PTRARRAY& affiliates) {
    TEAM* current = database_find_team(player.team_id);
    TEAM& club = current ? *current : organisation;
    bool waivers_over =
        !player.is_on_waivers || (player.claimed_team_id == 0 && player.days_on_waivers_left == 0);
    bool placed;
    if (!player.contract.is_major) {
        bool may_go_down = player.options_used != 3 || player.option_used_this_year;
        placed = may_go_down && waivers_over && send_to_affiliate(player, current, affiliates);
    } else if (player.is_on_waivers && waivers_over) {
        placed = send_to_affiliate(player, current, affiliates);
    } else if (player.is_on_waivers && !waivers_over) {
        placed = false;
    } else {
        placed = organisation.place_on_active_roster(player);
        if (placed) player.designated_for_assignment = 0;
    }
    QELM_STRING line(club.name.c_str());
    line.append(", ");
    line.append(player.get_name(false));
    trace_log("Called team->release_player(p) for ", dfa_label, line.c_str());
    if (!placed) club.release_player(player, true, false);
}

} // namespace

bool DATABASE::release_dfa_players(int32_t days) {
    if (days < 0) days = 0;
    for (const LEAGUE& league : each_record<LEAGUE>(database_leagues())) {
        if (league.inactive || league.parent_league_id != 0) continue;
        std::vector<TEAM*> clubs;
        for (TEAM* team : records_of<TEAM>(teams))
            if (!team->deleted && team->league_id == league.league_id) clubs.push_back(team);
        for (TEAM* team : clubs) {
            std::vector<PLAYER*> organisation;
            for (PLAYER* player : records_of<PLAYER>(players))
                if (player && !player->deleted && player->organization_id == team->team_id)
                    organisation.push_back(player);
            PTRARRAY affiliates;
            team->get_affiliates(affiliates, false);
            for (PLAYER* player : organisation)
                if (player->designated_for_assignment && player->days_on_dfa_left <= days)
                    end_designation(*team, *player, affiliates);
        }
    }
    return true;
}

void DATABASE::delete_league(int32_t league_id, bool remove) {
    if (!world) return;
    LEAGUE* league = database_find_league(league_id);
    bool was_inactive = league && league->inactive;
    detach_league_schedule(*world, league_id);

    for (PLAYER* player : records_of<PLAYER>(players)) {
        if (!player) continue;
        if (player->league_id == league_id) detach_player(*this, *player);
        if (player->last_league_id == league_id) player->last_league_id = 0;
    }

    detach_coaches(*this, league_id);

    std::vector<TEAM*> league_teams;
    for (TEAM* team : records_of<TEAM>(teams))
        if (team && team->league_id == league_id) league_teams.push_back(team);

    for (TEAM* team : league_teams) {
        team->deleted = 1;
        if (was_inactive) {
            // Whoever still stands on the club's lists leaves them.
            for (PLAYER* player : records_of<PLAYER>(players))
                if (player && player->organization_id == team->team_id)
                    team->remove_from_lists(player->id, true, true);
            continue;
        }
        team->clear_draft_lists();
        for (TEAM* other : records_of<TEAM>(teams)) {
            if (!other) continue;
            if (other->parent_team_id == team->team_id) {
                other->parent_team_id = 0;
                for (int32_t slot = 0; slot < TEAM_ID_SLOTS; ++slot)
                    if (PLAYER* player = database_find_player(other->roster[slot]))
                        player->organization_id = other->team_id;
            }
            for (int32_t& affiliate : other->affiliate_ids)
                if (affiliate == team->team_id) affiliate = 0;
        }
    }
    if (was_inactive) return;

    DATABASE* saved_current = current_database;
    current_database = this;
    if (remove) {
        PTRARRAY& leagues = world->leagues;
        for (int32_t i = leagues.get_length() - 1; i >= 0; --i)
            if (const LEAGUE* l = leagues.get_as<LEAGUE>(i); l && l->league_id == league_id)
                leagues.remove_at(i);
        world->clear_league_cache();
    } else if (league) {
        league->inactive = 1;
        league->release_all_players_to_draft_pool();
    }
    current_database = saved_current;

    for (LEAGUE& other : each_record<LEAGUE>(database_leagues())) {
        if (other.parent_league_id == league_id) other.parent_league_id = 0;
        if (other.second_parent == league_id) other.second_parent = 0;
    }
}

void DATABASE::load_almanac_list() {
    clear_almanac_list();
    FOLDER news;
    if (!news.set("$SAVEDGAMES") || !news.enter(folder_name.c_str(), false) || !news.enter("news", false))
        return;
    FOLDER_ENTRY* entries = nullptr;
    int32_t count = 0;
    if (news.list_entries(true, false, false, &entries, &count, "almanac_", FOLDER_FILTER_BEGINS_NOCASE)) {
        for (int32_t i = 0; i < count; ++i) {
            if (!entries[i].is_folder) continue;
            auto* name = new QELM_STRING(entries[i].name);
            name->to_lower();
            if (!almanac_list.add(name)) delete name;
        }
    }
    std::free(entries);
}

void DATABASE::clear_almanac_list() {
    trace_log("Closing alamanc list", "clear_almanac_list");
    almanac_list.clear();
}
