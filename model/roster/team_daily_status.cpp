// The daily status of an organisation's players (service time, option usage, the waiver and
// designation countdowns, rehab assignments) and the release of designated players whose time
// ran out. The day advance calls both for every club before its roster management.
#include "database.h"
#include "database_records.h"
#include "league.h"
#include "league_event.h"
#include "player.h"
#include "roster_lists.h"
#include "roster_texts.h"
#include "team.h"
#include "team_tasks.h"
#include "world.h"

namespace {

constexpr int32_t FULL_OPTIONS = 3;
constexpr int32_t TOP_LEVEL = 1;
constexpr int32_t FIRST_AMATEUR_LEVEL = 7;

void count_day(uint16_t& this_year, uint16_t& career, int32_t limit) {
    ++this_year;
    if (this_year <= limit) ++career;
}

} // namespace

void TEAM::update_daily_roster_status() {
    const LEAGUE* league = database_find_league(league_id);
    if (parent_team_id != 0 || !league ||
        (league->league_level != TOP_LEVEL && league->league_level < FIRST_AMATEUR_LEVEL))
        return;
    drop_flagged_players();
    const WORLD* world = game_world();
    const bool camp_opens = world && world->is_event_today(EVENT_SPRING_TRAINING, league_id, true);
    const int32_t state = league->league_state;
    const int32_t limit = league->rules_min_service_days;
    bool changed = false;
    PTRARRAY list;
    build_organization_player_list(list, false);
    for (int32_t i = 0; i < list.get_length(); ++i) {
        PLAYER* p = list.get_as<PLAYER>(i);
        if (!p || is_in_international_complex(p->id)) continue;
        // 1.
        p->is_active = is_on_active_roster(p->id) ? 1 : 0;
        p->is_on_secondary = is_on_secondary_roster(p->id) ? 1 : 0;
        if (p->is_on_secondary) p->waiver_flag = 0;
        p->is_on_dl = is_on_dl60_list(p->id, false) ? 1 : 0;
        // 2. An optioned 40-man player uses one option a season, three in all.
        const bool option_rule = p->team_id != team_id && p->is_on_secondary && p->rehab_days_left == 0 &&
                                 !p->option_used_this_year && p->options_used < FULL_OPTIONS;
        if (state == LEAGUE_STATE_SPRING_TRAINING && !camp_opens && option_rule) {
            p->option_used_this_year = 1;
            ++p->options_used;
        }
        // 3. Service time.
        if (state == LEAGUE_STATE_REGULAR_SEASON) {
            const bool claim_pending_dfa = p->designated_for_assignment && claim_pending(*p);
            const bool listed_here = id_list_holds(disabled_list, p->id);
            const bool like_active =
                p->is_active || listed_here || p->rehab_days_left > 0 || claim_pending_dfa;
            if (like_active) count_day(p->mlb_service_days_this_year, p->mlb_service_days, limit);
            if (listed_here || p->rehab_days_left > 0 || claim_pending_dfa) ++p->dl_days_this_year;
            const bool like_secondary = p->is_on_secondary || (listed_here && p->is_on_dl60) ||
                                        p->rehab_days_left > 0 || claim_pending_dfa;
            if (like_secondary)
                count_day(p->secondary_service_days_this_year, p->secondary_service_days, limit);
            if (limit != 0) {
                p->mlb_service_years = uint8_t(p->mlb_service_days / limit);
                p->secondary_service_years = uint8_t(p->secondary_service_days / limit);
            }
            if (option_rule) {
                p->option_used_this_year = 1;
                ++p->options_used;
            }
            ++p->pro_service_days;
            ++p->pro_service_days_this_year;
        }
        // 4. Waivers and designation.
        if (p->is_on_waivers) {
            if (p->days_on_waivers_left > 0) --p->days_on_waivers_left;
            if (p->days_on_waivers_left == 0 && p->claimed_team_id == 0) {
                changed = true;
                if (p->irrevocable_waivers) claim_pending(*p) = 1;
            }
            if (p->days_on_waivers_left == 0) p->waiver_flag = 0;
            ++p->days_on_waivers;
        }
        if (p->designated_for_assignment && p->days_on_dfa_left > 0) --p->days_on_dfa_left;
        // 5. Rehab.
        if (p->rehab_days_left > 0) {
            if (state == LEAGUE_STATE_PLAYOFFS)
                p->rehab_days_left = 0;
            else if (!(human_team && p->rehab_days_left == 1))
                --p->rehab_days_left;
            if (p->rehab_days_left == 0) {
                if (TEAM* assigned = database_find_team(p->team_id); assigned && assigned != this)
                    assigned->remove_from_lists(p->id, true, false);
                add_to_active_roster(*p);
                p->was_on_dl = 1;
                QELM_STRING text;
                text.assign(roster_position_abbreviation(*p));
                text.append(" ");
                text.append(p->get_html_link());
                text.append(" returns from his rehab assignment.");
                add_team_log_line(text.c_str(), true, true);
                changed = true;
            }
        }
    }
    if (changed) manage_roster(1, false, false);
}

bool TEAM::release_expired_designations() {
    if (parent_team_id != 0 || !is_task_computer_controlled(TEAM_TASK_TRANSACTIONS, false)) return false;
    PTRARRAY list;
    build_roster_list(list);
    bool released = false;
    for (int32_t i = 0; i < list.get_length(); ++i)
        if (PLAYER* p = list.get_as<PLAYER>(i);
            p && p->designated_for_assignment && p->days_on_dfa_left == 0) {
            release_player(*p, true, false);
            released = true;
        }
    return released;
}
