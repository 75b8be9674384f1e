// A team's organisation of affiliated teams, its text logs and its scouting reports.
#include <algorithm>
#include <vector>

#include "coach.h"
#include "database.h"
#include "database_records.h"
#include "league.h"
#include "player.h"
#include "scouting_report.h"
#include "standin_scouting_operations.h"
#include "team.h"
#include "txt_file_cache.h"
#include "world.h"

namespace {

// Players follow their team into (or out of) an organisation, and so do its coaches.
void set_organization_of(int32_t member_team_id, int32_t organization_id) {
    for (PLAYER* player : records_of<PLAYER>(database_players()))
        if (player->team_id == member_team_id) player->organization_id = organization_id;
    if (const DATABASE* game = game_database())
        for (COACH* coach : records_of<COACH>(game->coaches))
            if (coach->team_id == member_team_id) coach->organization_id = organization_id;
}

void write_log(int32_t kind, int32_t owner_id, const char* text) {
    if (!txt_file_cache || !text || !text[0]) return;
    const CALENDAR_DATE today = world_current_date();
    txt_file_cache->add_line_to_txt_file(kind, owner_id, &today, text);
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
    TEAM* affiliate = database_find_team(affiliate_id);
    if (!affiliate) return;
    affiliate->parent_team_id = team_id;
    set_organization_of(affiliate_id, team_id);
}

void TEAM::remove_affiliate(int32_t affiliate_id, bool update_links) {
    for (int32_t& slot : affiliate_ids)
        if (slot == affiliate_id) slot = 0;
    if (!update_links) return;
    TEAM* affiliate = database_find_team(affiliate_id);
    if (!affiliate) return;
    affiliate->parent_team_id = 0;
    set_organization_of(affiliate_id, affiliate_id);
}

bool TEAM::has_affiliates() const {
    for (int32_t slot : affiliate_ids)
        if (slot > 0) return true;
    return false;
}

int32_t TEAM::count_affiliates() const {
    int32_t count = 0;
    for (int32_t slot : affiliate_ids)
        if (slot > 0) ++count;
    return count;
}

bool TEAM::organization_in_regular_season() const {
    const LEAGUE* own = database_find_league(league_id);
    if (own && own->league_state == 2) return true;
    for (int32_t slot : affiliate_ids) {
        const TEAM* affiliate = slot > 0 ? database_find_team(slot) : nullptr;
        const LEAGUE* league = affiliate ? database_find_league(affiliate->league_id) : nullptr;
        if (league && league->league_state == 2) return true;
    }
    return false;
}

bool TEAM::is_opening_day_in_organization() const {
    const LEAGUE* own = database_find_league(league_id);
    if (own && own->opening_day_today) return true;
    for (int32_t slot : affiliate_ids) {
        const TEAM* affiliate = slot > 0 ? database_find_team(slot) : nullptr;
        const LEAGUE* league = affiliate ? database_find_league(affiliate->league_id) : nullptr;
        if (league && league->opening_day_today) return true;
    }
    return false;
}

void TEAM::get_affiliates(PTRARRAY& list, bool weighted) {
    const LEAGUE* own = database_find_league(league_id);
    std::vector<TEAM*> teams;
    for (int32_t slot : affiliate_ids) {
        TEAM* affiliate = slot > 0 ? database_find_team(slot) : nullptr;
        if (!affiliate) continue;
        double key = 0.0;
        if (const LEAGUE* league = database_find_league(affiliate->league_id)) {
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
    TEAM* parent = database_find_team(parent_team_id);
    if (!parent) return false;
    PTRARRAY list;
    parent->get_affiliates(list, true);
    return list.length > 0 && list.get(list.length - 1) == this;
}

bool TEAM::add_team_log_line(const char* text, bool transaction, bool to_league) {
    if (const DATABASE* game = game_database(); game && game->bulk_update) return false;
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
        if (database_find_league(league_id)) {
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
    if (to_league && text && database_find_league(league_id)) {
        QELM_STRING line = get_html_link(true) + ": ";
        line.append(text);
        write_log(6, league_id, line.c_str());
    }
    return true;
}

bool TEAM::add_team_injury_line(const char* text) {
    write_log(12, team_id, text);
    if (text && database_find_league(league_id)) {
        QELM_STRING line = get_html_link(true) + ": ";
        line.append(text);
        write_log(7, league_id, line.c_str());
    }
    return true;
}

void TEAM::purge_scouting_reports() {
    int16_t current_year = world_current_date().year;
    std::erase_if(scouting_reports, [current_year](const std::unique_ptr<SCOUTING_REPORT>& report) {
        if (!report) return false;
        if (report->date.year < current_year) return true;
        const PLAYER* player = report->player_id >= 1 ? database_find_player(report->player_id) : nullptr;
        return player && (player->deleted || player->retired);
    });
}

void TEAM::clear_scouting_reports() {
    scouting_reports.clear();
    TEAM* parent = database_find_team(parent_team_id);
    if (parent && !parent->human_team) parent->scouting_reports.clear();
}

int32_t TEAM::get_scouting_director() const {
    if (parent_team_id == 0) return head_scout;
    const TEAM* parent = database_find_team(parent_team_id);
    return parent ? parent->head_scout : 0;
}

void TEAM::scout_all_players() {
    DATABASE* game = game_database();
    if (!game || !game->world || !game->world->use_scouts || !human_team) return;
    const int32_t director = get_scouting_director();
    if (director <= 0) return;
    for (PLAYER* player : records_of<PLAYER>(game->players)) {
        if (player->hidden) continue;
        if (SCOUTING_REPORT* report = game->find_scouting_report(player->id, director)) {
            refresh_scouting_report(*report);
            continue;
        }
        auto report = std::make_unique<SCOUTING_REPORT>();
        report->player_id = player->id;
        report->scout_id = director;
        SCOUTING_REPORT& stored = *report;
        // A report the game does not take (its scout's organisation is gone) is dropped.
        if (!game->add_scouting_report(report.get())) continue;
        report.release();
        generate_scouting_report(stored);
    }
}

double TEAM::get_zone_rating_total() const {
    double total = 0.0;
    if (const DATABASE* game = game_database())
        for (const PLAYER* player : records_of<PLAYER>(game->active_players))
            total += player->get_season_zone_rating_with_team(team_id);
    return total;
}
