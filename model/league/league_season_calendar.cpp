// The in-season half of a league's calendar: the events from spring training to the start of
// the playoffs, rebuilt from the league's dates and rules, and the season start taken from the
// preferred start date.
#include <string>

#include "database.h"
#include "date_helpers.h"
#include "league.h"
#include "league_event.h"
#include "scheduled_game.h"
#include "standin_draft_pool.h"
#include "trace_log.h"
#include "world.h"

namespace {

constexpr const char* calendar_label = "create_season_events";

// The types this builder makes; they are all thrown away first, so that a rebuild leaves one set.
constexpr int32_t season_event_types[] = {
    EVENT_SPRING_TRAINING,     EVENT_OPENING_DAY,           EVENT_PLAYOFFS_BEGIN,
    EVENT_PLAYER_OF_THE_WEEK,  EVENT_PITCHER_OF_THE_MONTH,  EVENT_BATTER_OF_THE_MONTH,
    EVENT_ROOKIE_OF_THE_MONTH, EVENT_REGULAR_SEASON_ENDS,   EVENT_ROSTER_EXPANSION,
    EVENT_TRADING_DEADLINE,    EVENT_AMATEUR_DRAFT,         EVENT_DRAFT_POOL_ANNOUNCEMENT,
    EVENT_DRAFT_PICK_SIGNING,  EVENT_INTERNATIONAL_SIGNING,
};

constexpr int32_t default_spring_training_days = 35;
// reset_season_start_date keeps its own distance, whatever the league's spring training length.
constexpr int32_t reset_spring_training_days = 30;
// Days after opening day before the first weekly and the first monthly award.
constexpr int32_t days_before_weekly_award = 4;
constexpr int32_t days_before_monthly_award = 15;

// The day of the league's last regular-season game not deleted, or opening day when none is
// later.
CALENDAR_DATE regular_season_end(const WORLD& world, const LEAGUE& league) {
    CALENDAR_DATE end = league.start_date;
    for (int32_t i = 0; i < world.schedule.length; ++i) {
        const auto* game = world.schedule.get_as<SCHEDULED_GAME>(i);
        if (!game || game->deleted || game->league_id != league.league_id || game->game_type != GT_REGULAR)
            continue;
        const CALENDAR_DATE day = game->get_date();
        if (day.is_after(end)) end = day;
    }
    return end;
}

const char* event_name(int32_t type) {
    return league_event_types[type].name;
}

// A date moved back or on by whole days, the original left alone.
CALENDAR_DATE days_from(const CALENDAR_DATE& date, int32_t days) {
    CALENDAR_DATE moved = date;
    moved.add_days(days);
    return moved;
}

// A date the season's end has overtaken is pulled back to four fifths of the season.
void pull_into_season(CALENDAR_DATE& date, const CALENDAR_DATE& start, const CALENDAR_DATE& end) {
    if (!date.is_after(end)) return;
    const int32_t n = end.days_since(start);
    date = days_from(start, n - n / 5);
}

void add_award_announcements(LEAGUE& league, WORLD& world, const CALENDAR_DATE& end) {
    CALENDAR_DATE day = league.start_date;
    int32_t week_days = 0;
    int32_t month_days = 0;
    while (day.is_before(end)) {
        day.add_days(1);
        ++week_days;
        ++month_days;
        if (day.day_of_week() == 2 && week_days > days_before_weekly_award) {
            std::string name = event_name(EVENT_PLAYER_OF_THE_WEEK);
            name += std::to_string(day.get_week_of_year());
            world.add_league_event(day, EVENT_PLAYER_OF_THE_WEEK, league.league_id, name.c_str());
            week_days = 0;
        }
        if (day.day == 1 && month_days > days_before_monthly_award) {
            world.add_league_event(day, EVENT_BATTER_OF_THE_MONTH, league.league_id,
                                   event_name(EVENT_BATTER_OF_THE_MONTH));
            world.add_league_event(day, EVENT_PITCHER_OF_THE_MONTH, league.league_id,
                                   event_name(EVENT_PITCHER_OF_THE_MONTH));
            if (league.parent_league_id == 0)
                world.add_league_event(day, EVENT_ROOKIE_OF_THE_MONTH, league.league_id,
                                       event_name(EVENT_ROOKIE_OF_THE_MONTH));
            month_days = 0;
        }
    }
}

void add_draft_events(LEAGUE& league, WORLD& world, uint8_t keep_draft_year) {
    const CALENDAR_DATE& today = world.current_date;
    const int32_t year = today.year;
    if (!keep_draft_year && league.draft_date.year != year && league.draft_date.year != year + 1)
        league.draft_date.set_year(year);
    if (league.draft_date.is_before(today)) league.draft_date.set_year(league.draft_date.year + 1);
    world.add_league_event(league.draft_date, EVENT_AMATEUR_DRAFT, league.league_id,
                           event_name(EVENT_AMATEUR_DRAFT));
    CALENDAR_DATE announcement = days_from(league.draft_date, -league.draft_pool_reveal_days);
    // A pool announced in the past must exist already; when none can be built yet it is
    // announced tomorrow instead.
    if (announcement.is_before(today) && draft_build_amateur_pool(league) == 0)
        announcement = days_from(today, 1);
    world.add_league_event(announcement, EVENT_DRAFT_POOL_ANNOUNCEMENT, league.league_id,
                           event_name(EVENT_DRAFT_POOL_ANNOUNCEMENT));
}

} // namespace

void LEAGUE::create_season_events(WORLD& world, uint8_t keep_draft_year) {
    for (int32_t type : season_event_types)
        world.delete_league_events(type, league_id);
    const CALENDAR_DATE end = regular_season_end(world, *this);
    if (rules_expanded_roster_limit > 0) pull_into_season(roster_expand_date, start_date, end);
    if (rules_trading) pull_into_season(trade_deadline_date, start_date, end);
    trace_log((std::string("League = ") + name.c_str() + " - deleted season events").c_str(), calendar_label);

    if (rules_spring_training) {
        const int32_t days = spring_training_weeks ? 7 * spring_training_weeks : default_spring_training_days;
        const CALENDAR_DATE spring = days_from(start_date, -days);
        if (spring.is_after(world.current_date))
            world.add_league_event(spring, EVENT_SPRING_TRAINING, league_id,
                                   event_name(EVENT_SPRING_TRAINING));
    }
    world.add_league_event(start_date, EVENT_OPENING_DAY, league_id, event_name(EVENT_OPENING_DAY));
    if (stats_detail >= 1) add_award_announcements(*this, world, end);

    if (parent_league_id == 0) {
        if (feeding_league_id == 0 && intl_amateur_fa_generation != 0)
            world.add_league_event(international_fa_reveal_date, EVENT_INTERNATIONAL_SIGNING, league_id,
                                   event_name(EVENT_INTERNATIONAL_SIGNING));
        if (rules_expanded_roster_limit > 0)
            world.add_league_event(roster_expand_date, EVENT_ROSTER_EXPANSION, league_id,
                                   event_name(EVENT_ROSTER_EXPANSION));
        if (rules_amateur_draft) add_draft_events(*this, world, keep_draft_year);
        if (rules_trading)
            world.add_league_event(trade_deadline_date, EVENT_TRADING_DEADLINE, league_id,
                                   event_name(EVENT_TRADING_DEADLINE));
    }
    world.add_league_event(end, EVENT_REGULAR_SEASON_ENDS, league_id, event_name(EVENT_REGULAR_SEASON_ENDS));
    if (allstar_game) make_allstar_game_events(1);
    if (!playoffs_disabled)
        world.add_league_event(days_from(end, 2), EVENT_PLAYOFFS_BEGIN, league_id,
                               event_name(EVENT_PLAYOFFS_BEGIN));
    trace_log((std::string("League = ") + name.c_str() +
               " - created season events, start_date=" + format_calendar_date(start_date, 2).c_str() +
               ", end_date=" + format_calendar_date(end, 2).c_str())
                  .c_str(),
              calendar_label);
}

void LEAGUE::reset_season_start_date(WORLD& world) {
    start_date = preferred_start_date;
    // Only a real weekday can be reached; any other stored value forces none.
    const bool weekday_valid =
        rules_schedule_preferred_start_day >= 1 && rules_schedule_preferred_start_day <= 7;
    if (rules_schedule_force_start_day && weekday_valid && start_date.is_valid())
        while (start_date.day_of_week() != rules_schedule_preferred_start_day)
            start_date.add_days(1);
    if (league_state != LEAGUE_STATE_PRESEASON || new_game_database) return;
    LEAGUE_EVENT* spring = world.find_last_event(EVENT_SPRING_TRAINING, league_id, false);
    if (!spring) return;
    spring->deleted = 1;
    const CALENDAR_DATE date = days_from(start_date, -reset_spring_training_days);
    if (!date.is_after(world.current_date)) return;
    const std::string name = std::to_string(date.year) + " Spring Training Begins";
    world.add_league_event(date, EVENT_SPRING_TRAINING, league_id, name.c_str());
}

void LEAGUE::set_default_season_dates(int16_t year) {
    const int32_t y = year < 0 ? 0 : year;
    roster_expand_date.set_date(1, 9, y);
    draft_date.set_date(historical_league ? 1 : 5, historical_league ? 11 : 6, y);
    trade_deadline_date.set_date(31, 7, y);
    international_fa_reveal_date.set_date(1, 7, y);
    rule_5_draft_date.set_date(1, 12, y);
    const bool short_season = league_level == 5 || league_level == 6;
    const bool upper_minors = league_level >= 2 && league_level <= 4;
    start_date.set_date(short_season ? 20 : upper_minors ? 8 : 1, short_season ? 6 : 4, y);
    preferred_start_date = start_date;
    allstar_date.set_date(short_season ? 10 : upper_minors ? 7 : 1, short_season ? 8 : 7, y);
    if (short_season || upper_minors) {
        rules_schedule_force_start_day = 1;
        rules_schedule_preferred_start_day = 3;
        rules_schedule_auto_adjust_dates = 1;
    }
}
