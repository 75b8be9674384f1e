// The offseason calendar a league gets once its champion is decided (the award announcements,
// arbitration, filings, the Rule 5 draft, the winter meetings, next season's dates, preseason,
// spring training and opening day), and a league's growth by two clubs with the dates of its
// expansion draft.
#include <algorithm>
#include <string>
#include <vector>

#include "calendar_date.h"
#include "database.h"
#include "date_helpers.h"
#include "draft.h"
#include "league.h"
#include "league_event.h"
#include "player.h"
#include "random.h"
#include "scouting_report.h"
#include "standin_draft_days.h"
#include "standin_scouting_operations.h"
#include "standin_team_moves.h"
#include "trace_log.h"
#include "world.h"

namespace {

CALENDAR_DATE days_after(CALENDAR_DATE date, int32_t days) {
    date.add_days(days);
    return date;
}

std::string announced(const QELM_STRING& award) {
    return std::string(award.c_str()) + " announced";
}

} // namespace

void LEAGUE::create_offseason_events() {
    WORLD* world = game_world();
    if (!world) return;
    for (int32_t type : {EVENT_RULE_5_DRAFT,        EVENT_ARBITRATION_HEARINGS, EVENT_WINTER_MEETINGS_START,
                         EVENT_WINTER_MEETINGS_END, EVENT_SPRING_TRAINING,      EVENT_PRESEASON_BEGINS,
                         EVENT_OFFSEASON_STARTS,    EVENT_FREE_AGENCY_FILINGS,  EVENT_MANAGER_AWARD,
                         EVENT_MVP_AWARD,           EVENT_PITCHER_AWARD,        EVENT_ROOKIE_AWARD,
                         EVENT_DEFENSE_AWARD,       EVENT_OFFENSE_AWARD,        EVENT_RELIEVER_AWARD,
                         EVENT_ALLSTAR_GAME,        EVENT_ALLSTAR_TEAMS,        EVENT_ALLSTAR_VOTING,
                         EVENT_HALL_OF_FAME_VOTING, EVENT_HALL_OF_FAME_RESULTS})
        world->delete_league_events(type, league_id);
    const bool top = parent_league_id == 0;
    auto add = [&](const CALENDAR_DATE& date, int32_t type, const std::string& text) {
        world->add_league_event(date, type, league_id, text.c_str());
    };
    CALENDAR_DATE day = days_after(world->current_date, 1);
    add(day, EVENT_OFFSEASON_STARTS, "Offseason starts");
    day.add_days(8);
    add(day, EVENT_DEFENSE_AWARD, announced(defense_award_name));
    if (top) {
        day.add_days(1);
        add(day, EVENT_RELIEVER_AWARD, announced(reliever_award_name));
        day.add_days(1);
        add(day, EVENT_OFFENSE_AWARD, announced(offense_award_name));
        day.add_days(1);
        add(day, EVENT_ROOKIE_AWARD, announced(rookie_award_name));
    }
    day.add_days(1);
    if (top && world->settings.use_coaches) {
        add(day, EVENT_MANAGER_AWARD, "Manager of the Year announced");
        day.add_days(1);
    }
    add(day, EVENT_PITCHER_AWARD, announced(pitcher_award_name));
    day.add_days(1);
    add(day, EVENT_MVP_AWARD, announced(mvp_award_name));
    day.add_days(7);
    if (top && rules_financials && rules_fa_minimum_years > 0 && rules_salary_arbitration_minimum_years > 0) {
        add(day, EVENT_ARBITRATION_HEARINGS, "Salary Arbitration Hearings");
        day.add_days(3);
    }
    if (top && rules_financials && rules_fa_minimum_years > 0) {
        add(day, EVENT_FREE_AGENCY_FILINGS, "Free Agency Filings");
        day.add_days(3);
    }
    if (top && rules_rule_5) {
        CALENDAR_DATE draft = rule_5_draft_date;
        if (draft.is_before(day)) draft.set_year(day.year);
        if (draft.is_before(day)) draft = day;
        add(draft, EVENT_RULE_5_DRAFT, "Rule 5 Draft");
        rule_5_draft_date = draft;
        rule_5_draft_date.set_year(draft.year + 1);
    }
    day.add_days(17);
    if (top && rules_financials) {
        add(day, EVENT_WINTER_MEETINGS_START, "Winter Meetings start");
        day.add_days(4);
        add(day, EVENT_WINTER_MEETINGS_END, "Winter Meetings end");
    }

    // Next season's opening day; the all-star game keeps its distance to it.
    const CALENDAR_DATE old_start = start_date;
    preferred_start_date.set_year(season_year + 1);
    reset_season_start_date(*world);
    if (allstar_game && allstar_date.day > 0 && allstar_date.month > 0 && allstar_date.year > 0) {
        const CALENDAR_DATE old_allstar = allstar_date;
        const int32_t day_in_month =
            start_date.day > days_in_month(start_date.month, old_start.year) ? 0 : start_date.day;
        CALENDAR_DATE moved_start;
        moved_start.day = uint8_t(day_in_month);
        moved_start.month = start_date.month;
        moved_start.year = old_start.year;
        const int16_t shift = int16_t(old_start.days_since(moved_start));
        if (shift > 0)
            allstar_date.subtract_days(shift);
        else if (shift < 0)
            allstar_date.add_days(-shift);
        const std::string line = std::string("Next year start_date = ") +
                                 format_calendar_date(start_date, 2).c_str() +
                                 ", old start_date = " + format_calendar_date(old_start, 2).c_str() +
                                 ". ASG date moved from " + format_calendar_date(old_allstar, 2).c_str() +
                                 " to " + format_calendar_date(allstar_date, 2).c_str();
        trace_log(line.c_str(), "create_offseason_events");
    }
    const int32_t spring_days = spring_training_weeks > 0 ? 7 * spring_training_weeks : 35;
    CALENDAR_DATE preseason = days_after(start_date, -(spring_days + 30));
    if (preseason.is_before(world->current_date)) preseason = days_after(start_date, -7);
    add(preseason, EVENT_PRESEASON_BEGINS, "Preseason begins");
    if (rules_spring_training) {
        preseason.add_days(spring_days);
        if (preseason.is_after(world->current_date) && preseason.is_before(start_date))
            add(preseason, EVENT_SPRING_TRAINING, "Spring Training begins");
    }
    add(start_date, EVENT_OPENING_DAY, "Regular Season begins");
    if (!(hof_auto_induction_disabled && !hof_manual_voting)) make_hall_of_fame_events();
}

void LEAGUE::create_expansion_events() {
    WORLD* world = game_world();
    if (!world) return;
    world->delete_league_events(EVENT_PROTECTION_LISTS_DEADLINE, league_id);
    world->delete_league_events(EVENT_EXPANSION_DRAFT, league_id);
    CALENDAR_DATE day = world->current_date;
    if (const LEAGUE_EVENT* filings = world->find_last_event(EVENT_FREE_AGENCY_FILINGS, league_id, false);
        filings && filings->start_date.is_after(world->current_date))
        day = days_after(filings->start_date, 1);
    world->add_league_event(day, EVENT_PROTECTION_LISTS_DEADLINE, league_id,
                            "Expansion Draft Protection Lists Deadline");
    day.add_days(1);
    if (world->is_draft_on_date(league_id, day)) day.add_days(1);
    world->add_league_event(day, EVENT_EXPANSION_DRAFT, league_id, "Expansion Draft");
    next_draft_type = 2;
    inaugural_draft->kind = DRAFT_EXPANSION;
    inaugural_draft->current_round = 1;
    inaugural_draft->rounds = 35;
    inaugural_draft->current_pick = 1;
    draft_fill_team_order(*inaugural_draft);
}

bool LEAGUE::expand_by_two_teams() {
    WORLD* world = game_world();
    if (!world || !current_database) return true;
    DATABASE& database = *current_database;
    // The smaller sub-league takes the clubs; an odd one takes one and the first sub-league the
    // other, so that both stay even.
    int32_t chosen = sub_leagues.size() >= 2 && count_teams(0) > count_teams(1) ? 1 : 0;
    int32_t split = 0;
    if (count_teams(chosen) % 2 == 1) {
        chosen = 0;
        split = 1;
    }
    const int32_t s = chosen;
    int32_t placements[2] = {s * 100, (s + split) * 100};
    const SUB_LEAGUE* sub = get_list_item(chosen);
    const size_t divisions = sub ? sub->divisions.size() : 0;
    if (divisions == 2) {
        placements[1] = (s + split) * 100 + 1;
    } else if (divisions >= 3) {
        std::vector<size_t> order(divisions);
        for (size_t d = 0; d < divisions; ++d)
            order[d] = d;
        std::stable_sort(order.begin(), order.end(), [&](size_t a, size_t b) {
            return sub->divisions[a].team_ids.size() < sub->divisions[b].team_ids.size();
        });
        placements[0] = s * 100 + int32_t(order[0]);
        placements[1] = split ? (s + 1) * 100 + int32_t(order[0]) : s * 100 + int32_t(order[1]);
    }
    std::vector<NEW_TEAM_DESCRIPTOR> descriptors(2);
    std::vector<TEAM*> new_teams;
    for (size_t k = 0; k < 2; ++k) {
        descriptors[k].placement = placements[k];
        database_make_new_team_names(descriptors[k], *this);
        if (TEAM* team = create_new_team(descriptors[k])) new_teams.push_back(team);
    }
    add_new_teams(new_teams, descriptors, 1);

    int32_t child_leagues = 0;
    for (const LEAGUE* league : records_of<LEAGUE>(world->leagues))
        if (league && league->parent_league_id == league_id) ++child_leagues;
    const int32_t needed = 30 * (2 + 2 * child_leagues);
    int32_t free_agents = 0;
    for (const PLAYER* player : records_of<PLAYER>(database.active_players))
        if (player && player->free_agent && !player->retired && !player->draft_eligible) ++free_agents;
    for (int32_t i = free_agents; i < needed; ++i) {
        const bool younger = random_percent() < 50;
        PLAYER* player = database.create_fictional_player(this, 0, 0, younger ? 3 : 4, younger ? 2 : 3, 1,
                                                          false, false, 0);
        if (!player) break;
        player->team_id = player->organization_id = 0;
        player->free_agent = 1;
        player->draft_eligible = 0;
        database.add_player(player);
        if (SCOUTING_REPORT* report = database.find_scouting_report(player->id, -1)) {
            refresh_scouting_report(*report);
        } else {
            auto* made = new SCOUTING_REPORT;
            made->player_id = player->id;
            made->scout_id = -1;
            if (database.add_scouting_report(made))
                generate_scouting_report(*made);
            else
                delete made;
        }
    }
    world->make_fictional_schedule(league_id, rules_schedule_games_per_team, start_date,
                                   rules_schedule_typical_series, rules_schedule_balanced,
                                   rules_schedule_inter_league, 0, 0, nullptr);
    create_expansion_events();
    return true;
}
