// The playoff driver: once a day every active league draws its daily random values and is
// moved through the end of its season by its state: the field set up (or the champion crowned
// from the standings), the rounds advanced, the fan voting kept going and the Hall of Fame
// ballot sent. Members of an association wait for one another.
#include <algorithm>
#include <string>

#include "association.h"
#include "league.h"
#include "league_event.h"
#include "random.h"
#include "standin_day_mail.h"
#include "standin_league_event_mail.h"
#include "standings_keys.h"
#include "standings_order.h"
#include "team.h"
#include "world.h"

namespace {

ASSOCIATION* association_of(const WORLD& world, const LEAGUE& league) {
    if (league.association_id <= 0 || league.association_id > world.associations.get_length()) return nullptr;
    auto* association = world.associations.get_as<ASSOCIATION>(league.association_id - 1);
    return association && !association->deleted ? association : nullptr;
}

void draw_daily_random_values(LEAGUE& league) {
    for (int32_t& value : league.daily_random_values)
        value = std::min(10'000'000, 1 + int32_t(qelm_rand() / double(QELM_RAND_MAX) * 10'000'000));
}

void begin_playoffs(WORLD& world, LEAGUE& league) {
    compose_league_event_mail(EVENT_REGULAR_SEASON_ENDS, league);
    world.delete_league_events(EVENT_PLAYOFFS_BEGIN, league.league_id);
    const std::string name = std::to_string(league.season_year) + " PLAYOFFS BEGIN";
    world.add_league_event(world.current_date, EVENT_PLAYOFFS_BEGIN, league.league_id, name.c_str());
    league.run_roster_ai_for_all_teams(1);
    league.league_state = LEAGUE_STATE_PLAYOFFS;
    league.run_roster_ai_for_all_teams(1);
    league.compute_league_values(0);
    compose_league_event_mail(EVENT_PLAYOFFS_BEGIN, league);
    if (league.parent_league_id == 0 && !league.playoffs_reset) league.award_season_leaders(0, 1);
    league.playoffs_reset = 0;
}

// A league without playoffs: the best percentage is the champion.
void crown_by_standings(LEAGUE& league) {
    PTRARRAY all;
    league.get_teams(all, true);
    TEAM_LIST teams = team_list_of(all);
    sort_by_percentage(teams);
    if (!teams.empty()) league.crown_champion(*teams.front(), "Championship");
}

// The association's first league starts its championship once every member is ready.
void start_association_playoffs(WORLD& world, LEAGUE& league, ASSOCIATION& association) {
    if (association.get_first_league() != &league || association.playoffs_running) return;
    if (world.has_event_ahead(EVENT_OFFSEASON_STARTS, league.league_id, 0) ||
        world.is_event_today(EVENT_OFFSEASON_STARTS, league.league_id, false))
        return;
    PTRARRAY members;
    association.get_member_leagues(members);
    for (int32_t i = 0; i < members.get_length(); ++i) {
        const LEAGUE& member = *members.get_as<LEAGUE>(i);
        const bool ready = member.league_state > LEAGUE_STATE_SPRING_TRAINING &&
                           world.regular_season_finished(member.league_id) && member.winner != 0 &&
                           (!member.playoffs_disabled || member.round == member.season_year);
        if (!ready) return;
    }
    const bool started = association.setup_playoff_field();
    for (int32_t i = 0; i < members.get_length(); ++i) {
        LEAGUE& member = *members.get_as<LEAGUE>(i);
        if (!started) {
            member.create_offseason_events();
            continue;
        }
        member.league_state = LEAGUE_STATE_PLAYOFFS;
        member.run_roster_ai_for_all_teams(1);
        member.compute_league_values(0);
    }
}

void end_regular_season(WORLD& world, LEAGUE& league) {
    if (league.setup_playoff_field()) {
        begin_playoffs(world, league);
        return;
    }
    if (!league.playoffs_disabled || league.schedule_tie_breakers()) return;
    if (league.winner == 0) crown_by_standings(league);
    ASSOCIATION* association = association_of(world, league);
    if (!association || association->playoffs_disabled) {
        league.create_offseason_events();
        if (league.parent_league_id == 0) league.award_season_leaders(0, 1);
        return;
    }
    start_association_playoffs(world, league, *association);
}

// Fan votes are counted after the voting began, and the mails go out every seven days counted
// back from the announcement, never on the day itself.
void keep_allstar_voting(WORLD& world, LEAGUE& league) {
    if (league.parent_league_id != 0 || !league.allstar_game) return;
    if (world.online_league_mode && league.allstar_human_voting) return;
    if (!world.has_event_ahead(EVENT_ALLSTAR_TEAMS, league.league_id, 0)) return;
    const LEAGUE_EVENT* voting = world.find_last_event(EVENT_ALLSTAR_VOTING, league.league_id, true);
    if (!voting || !world.current_date.is_after(voting->start_date)) return;
    league.tally_allstar_votes();
    const LEAGUE_EVENT* announcement = world.find_last_event(EVENT_ALLSTAR_TEAMS, league.league_id, true);
    if (!announcement || world.is_event_today(EVENT_ALLSTAR_TEAMS, league.league_id, false)) return;
    if (announcement->start_date.days_since(world.current_date) % 7 == 0) {
        send_allstar_voting_mail(league, 0);
        send_allstar_voting_mail(league, 1);
    }
}

} // namespace

void WORLD::handle_playoffs() {
    for (int32_t i = 0; i < leagues.get_length(); ++i) {
        auto* league = leagues.get_as<LEAGUE>(i);
        if (!league || league->inactive) continue;
        draw_daily_random_values(*league);
        switch (league->league_state) {
        case LEAGUE_STATE_REGULAR_SEASON:
            if (regular_season_finished(league->league_id)) {
                end_regular_season(*this, *league);
            } else {
                league->get_woba_weights(true);
                league->update_team_strategies();
                keep_allstar_voting(*this, *league);
            }
            break;
        case LEAGUE_STATE_PLAYOFFS:
            league->advance_playoff_round();
            break;
        case LEAGUE_STATE_OFFSEASON:
            if (league->hof_manual_voting) {
                const LEAGUE_EVENT* results =
                    find_last_event(EVENT_HALL_OF_FAME_RESULTS, league->league_id, true);
                if (results && results->start_date.days_since(current_date) == 7)
                    send_hof_ballot_mail(*league);
            }
            break;
        default:
            break;
        }
    }
}
