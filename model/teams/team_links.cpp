// A team's organisation of affiliated teams, its text logs and its scouting reports.
#include <algorithm>
#include <vector>

#include "player.h"
#include "standin_people_database.h"
#include "standin_people_world.h"
#include "standin_team_world.h"
#include "standin_world.h"
#include "team.h"
#include "txt_file_cache.h"

namespace {

// Players follow their team into (or out of) an organisation, and so do its coaches.
void set_organization_of(int32_t member_team_id, int32_t organization_id) {
    TEAM_WORLD& world = team_world();
    for (PLAYER* player : world.players)
        if (player && player->team_id == member_team_id) player->organization_id = organization_id;
    for (TEAM_WORLD_COACH& coach : world.coaches)
        if (coach.team_id == member_team_id) coach.organization_id = organization_id;
}

void write_log(int32_t kind, int32_t owner_id, const char* text) {
    if (!txt_file_cache || !text || !text[0]) return;
    txt_file_cache->add_line_to_txt_file(kind, owner_id, &people_world().current_date, text);
}

} // namespace

void TEAM::add_affiliate(int32_t affiliate_id, bool update_links) {
    bool present = false;
    for (int32_t slot : affiliate_ids)
        if (slot == affiliate_id) present = true;
    if (present) return;
    for (int32_t& slot : affiliate_ids)
        if (slot == 0) {
            slot = affiliate_id;
            break;
        }
    if (!update_links) return;
    TEAM* affiliate = team_world().find_team(affiliate_id);
    if (!affiliate) return;
    affiliate->parent_team_id = team_id;
    set_organization_of(affiliate_id, team_id);
}

void TEAM::remove_affiliate(int32_t affiliate_id, bool update_links) {
    for (int32_t& slot : affiliate_ids)
        if (slot == affiliate_id) slot = 0;
    if (!update_links) return;
    TEAM* affiliate = team_world().find_team(affiliate_id);
    if (!affiliate) return;
    affiliate->parent_team_id = 0;
    set_organization_of(affiliate_id, affiliate_id);
}

bool TEAM::has_affiliates() const {
    for (int32_t slot : affiliate_ids)
        if (slot > 0) return true;
    return false;
}

bool TEAM::organization_in_regular_season() const {
    TEAM_WORLD& world = team_world();
    const TEAM_WORLD_LEAGUE* own = world.find_league(league_id);
    if (own && own->season_state == 2) return true;
    for (int32_t slot : affiliate_ids) {
        const TEAM* affiliate = slot > 0 ? world.find_team(slot) : nullptr;
        const TEAM_WORLD_LEAGUE* league = affiliate ? world.find_league(affiliate->league_id) : nullptr;
        if (league && league->season_state == 2) return true;
    }
    return false;
}

bool TEAM::is_opening_day_in_organization() const {
    TEAM_WORLD& world = team_world();
    const TEAM_WORLD_LEAGUE* own = world.find_league(league_id);
    if (own && own->opening_day_today) return true;
    for (int32_t slot : affiliate_ids) {
        const TEAM* affiliate = slot > 0 ? world.find_team(slot) : nullptr;
        const TEAM_WORLD_LEAGUE* league = affiliate ? world.find_league(affiliate->league_id) : nullptr;
        if (league && league->opening_day_today) return true;
    }
    return false;
}

void TEAM::get_affiliates(PTRARRAY& list, bool weighted) {
    TEAM_WORLD& world = team_world();
    const TEAM_WORLD_LEAGUE* own = world.find_league(league_id);
    std::vector<TEAM*> teams;
    for (int32_t slot : affiliate_ids) {
        TEAM* affiliate = slot > 0 ? world.find_team(slot) : nullptr;
        if (!affiliate) continue;
        double key = 0.0;
        if (const TEAM_WORLD_LEAGUE* league = world.find_league(affiliate->league_id)) {
            key = league->ml_equivalencies_avg + league->ml_equivalencies_bb + league->ml_equivalencies_hr;
            if (weighted) {
                if (league->rules_foreigner_limit == -1) key += 100;
                if (league->affiliate_setting != 0) key += 10;
                if (!own || league->first_value != own->first_value) key += 5;
            }
        }
        affiliate->affiliate_sort_key = key;
        teams.push_back(affiliate);
    }
    std::stable_sort(teams.begin(), teams.end(), [](const TEAM* a, const TEAM* b) {
        if (a->level != b->level) return a->level < b->level;
        if (a->affiliate_sort_key != b->affiliate_sort_key)
            return a->affiliate_sort_key > b->affiliate_sort_key;
        return a->name.compare(b->name.c_str()) < 0;
    });
    list.clear();
    for (TEAM* team : teams)
        list.add(team);
}

bool TEAM::is_last_affiliate() {
    TEAM* parent = team_world().find_team(parent_team_id);
    if (!parent) return false;
    PTRARRAY list;
    parent->get_affiliates(list, true);
    return list.length > 0 && list.get(list.length - 1) == this;
}

bool TEAM::add_team_log_line(const char* text, bool transaction, bool to_league) {
    if (team_world().bulk_update) return true;
    if (transaction) write_log(9, team_id, text);
    write_log(10, team_id, text);
    const char* body = text ? text : "";
    if (transaction) {
        pending_team_transactions.append(body);
        pending_team_transactions.append("\n");
    }
    pending_team_all_transactions.append(body);
    pending_team_all_transactions.append("\n");
    if (to_league) {
        QELM_STRING line = get_html_link(true);
        line.append(": ");
        line.append(body);
        if (team_world().find_league(league_id)) {
            pending_league_all_transactions.append(line);
            pending_league_all_transactions.append("\n");
            if (transaction) {
                pending_league_transactions.append(line);
                pending_league_transactions.append("\n");
                if (text) write_log(4, league_id, line.c_str());
            }
            if (text) write_log(5, league_id, line.c_str());
        }
    }
    return true;
}

bool TEAM::add_team_transaction_line(const char* text) {
    write_log(9, team_id, text);
    return true;
}

bool TEAM::add_team_news_line(const char* text, bool to_league) {
    write_log(11, team_id, text);
    if (to_league && text && team_world().find_league(league_id)) {
        QELM_STRING line = get_html_link(true) + ": ";
        line.append(text);
        write_log(6, league_id, line.c_str());
    }
    return true;
}

bool TEAM::add_team_injury_line(const char* text) {
    write_log(12, team_id, text);
    if (text && team_world().find_league(league_id)) {
        QELM_STRING line = get_html_link(true) + ": ";
        line.append(text);
        write_log(7, league_id, line.c_str());
    }
    return true;
}

void TEAM::purge_scouting_reports() {
    int16_t current_year = people_world().current_date.year;
    std::erase_if(scouting_reports, [current_year](const std::unique_ptr<SCOUTING_REPORT>& report) {
        if (!report) return false;
        if (report->date.year < current_year) return true;
        const PLAYER* player =
            report->player_id >= 1 ? people_database_find_player(report->player_id) : nullptr;
        return player && (player->deleted || player->retired);
    });
}

void TEAM::clear_scouting_reports() {
    scouting_reports.clear();
    TEAM* parent = team_world().find_team(parent_team_id);
    if (parent && !parent->human_team) parent->scouting_reports.clear();
}

void TEAM::scout_all_players() {
    TEAM_WORLD& world = team_world();
    if (!world.complete_scouting || !human_team || !world.scouting_director) return;
    int32_t director = world.scouting_director(*this);
    if (director <= 0) return;
    for (PLAYER* player : world.players) {
        if (!player || player->hidden) continue;
        if (SCOUTING_REPORT* report = world.find_scouting_report(player->id, director)) {
            if (world.refresh_report) world.refresh_report(*report);
            continue;
        }
        auto report = std::make_unique<SCOUTING_REPORT>();
        report->player_id = player->id;
        report->scout_id = director;
        SCOUTING_REPORT& stored = *report;
        world.scouting_reports.push_back(std::move(report));
        if (world.generate_report) world.generate_report(stored);
    }
}

double TEAM::get_zone_rating_total() const {
    TEAM_WORLD& world = team_world();
    double total = 0.0;
    if (!world.team_season_zone_rating) return total;
    for (const PLAYER* player : world.players) {
        double zr = 0.0;
        if (player && world.team_season_zone_rating(*player, team_id, zr)) total += zr;
    }
    return total;
}
