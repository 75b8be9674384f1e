// The world's game list: storing, finding and deleting scheduled games, moving postponed ones,
// and making a league's schedule. Every part of the program reaches scheduled games through here.
#include <cstdlib>
#include <vector>

#include "database.h"
#include "league.h"
#include "schedule_generator.h"
#include "schedule_league.h"
#include "scheduled_game.h"
#include "team.h"
#include "trace_log.h"
#include "world.h"

namespace {

// A game's date as the list compares dates: a part out of range counts as 0.
CALENDAR_DATE game_day(const SCHEDULED_GAME& game) {
    CALENDAR_DATE date;
    date.set_date(game.day, game.month, game.year);
    return date;
}

bool on_date(const SCHEDULED_GAME& game, const CALENDAR_DATE& date) {
    const CALENDAR_DATE day = game_day(game);
    return day.day == date.day && day.month == date.month && day.year == date.year;
}

bool team_in_league(int32_t team_id, int32_t league_id) {
    const TEAM* team = current_database ? current_database->get_team(team_id) : nullptr;
    return team && team->league_id == league_id;
}

// A game belongs to a league by its own league or by either team's (0: every league).
bool belongs_to(const SCHEDULED_GAME& game, int32_t league_id) {
    return league_id == 0 || game.league_id == league_id || team_in_league(game.home_team, league_id) ||
           team_in_league(game.away_team, league_id);
}

bool has_team(const SCHEDULED_GAME& game, int32_t team_id) {
    return game.home_team == team_id || game.away_team == team_id;
}

bool is_live(const SCHEDULED_GAME* game) {
    return game && !game->deleted;
}

bool is_open(const SCHEDULED_GAME* game) {
    return is_live(game) && !game->played;
}

} // namespace

void WORLD::add_scheduled_game(SCHEDULED_GAME* game) {
    if (!game) return;
    for (int32_t i = 0; i < schedule.length; ++i) {
        SCHEDULED_GAME* old = schedule.get_as<SCHEDULED_GAME>(i);
        if (old && !old->deleted) continue;
        delete old;
        schedule.items[i] = game;
        game->game_id = i + 1;
        return;
    }
    if (!schedule.add(game)) {
        delete game;
        return;
    }
    game->game_id = schedule.length;
}

void WORLD::purge_deleted_games() {
    int32_t kept = 0;
    for (int32_t i = 0; i < schedule.length; ++i) {
        SCHEDULED_GAME* game = schedule.get_as<SCHEDULED_GAME>(i);
        if (!game || game->deleted) {
            delete game;
            continue;
        }
        schedule.items[kept++] = game;
        game->game_id = kept;
    }
    schedule.length = kept;
}

void WORLD::delete_league_games(int32_t league_id, uint8_t special_only) {
    for (int32_t i = 0; i < schedule.length; ++i) {
        SCHEDULED_GAME* game = schedule.get_as<SCHEDULED_GAME>(i);
        if (!is_live(game) || game->league_id != league_id) continue;
        if (special_only && game->game_type != GT_SPRING && game->game_type != GT_PLAYOFF &&
            !game->postseason_game)
            continue;
        game->deleted = 1;
    }
    if (!special_only) delete_rescheduled_notes(league_id);
}

namespace {

void delete_from_today(WORLD& world, int32_t league_id, int16_t type, bool any_date) {
    for (int32_t i = 0; i < world.schedule.length; ++i) {
        SCHEDULED_GAME* game = world.schedule.get_as<SCHEDULED_GAME>(i);
        if (!is_live(game) || game->league_id != league_id || game->game_type != type) continue;
        if (any_date || game_day(*game).is_same_day_or_after(world.current_date)) game->deleted = 1;
    }
}

} // namespace

void WORLD::delete_spring_training_games(int32_t league_id) {
    delete_from_today(*this, league_id, GT_SPRING, false);
}

void WORLD::delete_playoff_games(int32_t league_id) {
    delete_from_today(*this, league_id, GT_PLAYOFF, false);
}

void WORLD::delete_all_spring_training_games(int32_t league_id) {
    delete_from_today(*this, league_id, GT_SPRING, true);
}

void WORLD::delete_rescheduled_notes(int32_t league_id) {
    int32_t kept = 0;
    for (int32_t i = 0; i < rescheduled_games.length; ++i) {
        auto* note = rescheduled_games.get_as<RESCHEDULED_GAME>(i);
        if (note && league_id != 0 && note->league_id != league_id) {
            rescheduled_games.items[kept++] = note;
            continue;
        }
        delete note;
    }
    rescheduled_games.length = kept;
}

void WORLD::get_games_on_date(PTRARRAY& list, int32_t league_id, const CALENDAR_DATE& date) const {
    list.clear();
    for (int32_t i = 0; i < schedule.length; ++i) {
        SCHEDULED_GAME* game = schedule.get_as<SCHEDULED_GAME>(i);
        if (is_live(game) && belongs_to(*game, league_id) && on_date(*game, date)) list.add(game);
    }
}

int16_t WORLD::count_games_on_date(int32_t league_id, const CALENDAR_DATE& date) const {
    int16_t count = 0;
    for (int32_t i = 0; i < schedule.length; ++i) {
        const SCHEDULED_GAME* game = schedule.get_as<SCHEDULED_GAME>(i);
        if (is_live(game) && belongs_to(*game, league_id) && on_date(*game, date)) ++count;
    }
    return count;
}

void WORLD::get_rescheduled_notes_on_date(PTRARRAY& list, int32_t league_id,
                                          const CALENDAR_DATE& date) const {
    list.clear();
    for (int32_t i = 0; i < rescheduled_games.length; ++i) {
        auto* note = rescheduled_games.get_as<RESCHEDULED_GAME>(i);
        if (!note || (league_id != 0 && note->league_id != league_id)) continue;
        if (note->day == date.day && note->month == date.month && note->year == date.year) list.add(note);
    }
}

bool WORLD::league_has_games(int32_t league_id) const {
    for (int32_t i = 0; i < schedule.length; ++i) {
        const SCHEDULED_GAME* game = schedule.get_as<SCHEDULED_GAME>(i);
        if (is_live(game) && game->league_id == league_id) return true;
    }
    return false;
}

SCHEDULED_GAME* WORLD::find_allstar_game(int32_t league_id) const {
    for (int32_t i = 0; i < schedule.length; ++i) {
        SCHEDULED_GAME* game = schedule.get_as<SCHEDULED_GAME>(i);
        if (is_live(game) && game->league_id == league_id && game->game_type == GT_ALLSTAR) return game;
    }
    return nullptr;
}

bool WORLD::team_has_game_on_date(int32_t team_id, const CALENDAR_DATE& date) const {
    return count_unplayed_games_on_date(team_id, date) > 0;
}

int32_t WORLD::count_unplayed_games_on_date(int32_t team_id, const CALENDAR_DATE& date) const {
    int32_t count = 0;
    for (int32_t i = 0; i < schedule.length; ++i) {
        const SCHEDULED_GAME* game = schedule.get_as<SCHEDULED_GAME>(i);
        if (is_open(game) && has_team(*game, team_id) && on_date(*game, date)) ++count;
    }
    return count;
}

void WORLD::get_playoff_games_between(PTRARRAY& list, int32_t team_a, int32_t team_b) const {
    list.clear();
    for (int32_t i = 0; i < schedule.length; ++i) {
        SCHEDULED_GAME* game = schedule.get_as<SCHEDULED_GAME>(i);
        if (!is_live(game) || game->game_type != GT_PLAYOFF) continue;
        if ((game->home_team == team_a && game->away_team == team_b) ||
            (game->home_team == team_b && game->away_team == team_a))
            list.add(game);
    }
}

int32_t WORLD::count_team_games_before(int32_t team_id, const CALENDAR_DATE& date) const {
    int32_t count = 0;
    for (int32_t i = 0; i < schedule.length; ++i) {
        const SCHEDULED_GAME* game = schedule.get_as<SCHEDULED_GAME>(i);
        if (is_open(game) && has_team(*game, team_id) && game_day(*game).compare_day(date) < 0) ++count;
    }
    return count;
}

int32_t WORLD::count_team_off_days_until(int32_t team_id, const CALENDAR_DATE& until) const {
    int32_t count = 0;
    for (CALENDAR_DATE day = current_date; day.compare_day(until) < 0; day.add_days(1))
        if (count_unplayed_games_on_date(team_id, day) == 0) ++count;
    return count;
}

int32_t WORLD::count_team_game_slots_until(int32_t team_id, const CALENDAR_DATE& until) const {
    int32_t count = 0;
    for (CALENDAR_DATE day = current_date; day.compare_day(until) < 0; day.add_days(1)) {
        const int32_t games = count_unplayed_games_on_date(team_id, day);
        count += games == 0 ? 1 : games;
    }
    return count;
}

bool WORLD::find_later_meetings(PTRARRAY& list, int32_t home_team, int32_t away_team, int32_t leave_out_id,
                                uint8_t same_order) const {
    for (int32_t i = 0; i < schedule.length; ++i) {
        SCHEDULED_GAME* game = schedule.get_as<SCHEDULED_GAME>(i);
        if (!is_open(game) || game->game_id == leave_out_id) continue;
        const bool same = game->home_team == home_team && game->away_team == away_team;
        const bool reversed = game->home_team == away_team && game->away_team == home_team;
        if (same || (!same_order && reversed)) list.add(game);
    }
    list.sort(compare_games_by_date_and_league, 1);
    return list.length > 0;
}

bool WORLD::is_doubleheader_date(int32_t team_a, int32_t team_b, const CALENDAR_DATE& date) const {
    int32_t meetings = 0;
    for (int32_t i = 0; i < schedule.length; ++i) {
        const SCHEDULED_GAME* game = schedule.get_as<SCHEDULED_GAME>(i);
        if (is_open(game) && has_team(*game, team_a) && has_team(*game, team_b) && on_date(*game, date))
            ++meetings;
    }
    return meetings > 1;
}

bool WORLD::find_free_game_date(CALENDAR_DATE& date, int32_t team_a, int32_t team_b) const {
    date = current_date;
    const TEAM* team = current_database ? current_database->get_team(team_a) : nullptr;
    const LEAGUE* league = team ? get_league_by_id(team->league_id) : nullptr;
    if (!league) return false;
    const CALENDAR_DATE allstar_date = league->allstar_date;
    // A season has fewer days than this; the search must end even in a full calendar.
    constexpr int32_t search_days = 3660;
    CALENDAR_DATE day = current_date;
    for (int32_t n = 0; n < search_days; ++n, day.add_days(1)) {
        if (count_unplayed_games_on_date(team_a, day) + count_unplayed_games_on_date(team_b, day) != 0)
            continue;
        if (allstar_date.is_valid()) {
            const int32_t from_break = day.days_since(allstar_date);
            if (from_break >= -1 && from_break <= 2) continue;
        }
        date = day;
        date.hour = date.minute = date.second = 0;
        return true;
    }
    return false;
}

void WORLD::reschedule_postponed_game(SCHEDULED_GAME& game) {
    PTRARRAY meetings;
    find_later_meetings(meetings, game.home_team, game.away_team, game.game_id, 1);
    if (meetings.length == 0) find_later_meetings(meetings, game.home_team, game.away_team, game.game_id, 0);
    auto note = [&] {
        auto* kept = new RESCHEDULED_GAME;
        kept->game_id = game.game_id;
        kept->league_id = game.league_id;
        kept->day = game.day;
        kept->month = game.month;
        kept->year = game.year;
        kept->past_first_inning = game.innings > 1;
        if (!rescheduled_games.add(kept)) delete kept;
    };
    for (int32_t i = 0; i < meetings.length; ++i) {
        SCHEDULED_GAME* later = meetings.get_as<SCHEDULED_GAME>(i);
        if (is_doubleheader_date(game.home_team, game.away_team, game_day(*later))) continue;
        note();
        game.time = 1305;
        game.day = later->day;
        game.month = later->month;
        game.year = later->year;
        if (game.home_team != later->home_team) game.played_at_away_park = 1;
        later->time = 1905;
        return;
    }
    CALENDAR_DATE free_day;
    if (find_free_game_date(free_day, game.home_team, game.away_team)) {
        note();
        game.set_date(free_day);
    }
}

bool WORLD::make_fictional_schedule(SCHEDULE_LEAGUE& league, int32_t games_per_team, CALENDAR_DATE start_date,
                                    int32_t typical_series, uint8_t balanced, uint8_t inter_league,
                                    int32_t game_type, uint8_t check, const FOLDER* schedule_folder) {
    const bool regular = game_type == GT_REGULAR;
    // The league's games and notes are set aside rather than dropped at once, so that a refusal
    // can hand them back untouched.
    std::vector<SCHEDULED_GAME*> set_aside;
    std::vector<RESCHEDULED_GAME*> notes_aside;
    if (regular) {
        for (int32_t i = 0; i < schedule.length; ++i) {
            SCHEDULED_GAME* game = schedule.get_as<SCHEDULED_GAME>(i);
            if (!is_live(game) || game->league_id != league.league_id) continue;
            game->deleted = 1;
            set_aside.push_back(game);
        }
        int32_t kept = 0;
        for (int32_t i = 0; i < rescheduled_games.length; ++i) {
            auto* note = rescheduled_games.get_as<RESCHEDULED_GAME>(i);
            if (note && note->league_id == league.league_id)
                notes_aside.push_back(note);
            else
                rescheduled_games.items[kept++] = note;
        }
        rescheduled_games.length = kept;
    }
    auto forget_set_aside = [&] {
        for (RESCHEDULED_GAME* note : notes_aside)
            delete note;
        notes_aside.clear();
        set_aside.clear();
    };
    if (regular && schedule_folder) {
        const CALENDAR_DATE kept_start = league.start_date;
        const CALENDAR_DATE kept_preferred = league.preferred_start_date;
        const std::vector<void*> slots_before(schedule.items, schedule.items + schedule.length);
        if (league.load_default_schedule(*this, *schedule_folder, false)) {
            forget_set_aside();
            league.schedule_outdated = 0;
            return true;
        }
        league.start_date = kept_start;
        league.preferred_start_date = kept_preferred;
        // A load that failed half-way (one sub-league's file of two) has stored games, possibly
        // in the set-aside slots; those games are no longer ours to hand back.
        if (std::vector<void*>(schedule.items, schedule.items + schedule.length) != slots_before)
            set_aside.clear();
    }
    if (check && (!balanced || (inter_league && league.sub_leagues.empty()))) {
        for (SCHEDULED_GAME* game : set_aside)
            game->deleted = 0;
        for (RESCHEDULED_GAME* note : notes_aside)
            if (!rescheduled_games.add(note)) delete note;
        error_msgbox_printf(
            "Cannot generate schedule for league with interleague play enabled or with unbalanced "
            "schedule.\nSet 'Interleague Play' to Off, and 'Use Balanced Schedule Format' to On in "
            "the league settings.");
        return false;
    }
    forget_set_aside();
    if (regular) delete_league_games(league.league_id, 0);
    SCHEDULE_GENERATOR2 generator(*this, league, games_per_team, start_date, typical_series, game_type);
    const bool made = generator.generate();
    if (made) league.schedule_outdated = 0;
    return made;
}
