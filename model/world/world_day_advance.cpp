// The day advance: one call finishes today and moves the whole world to the next day. The
// order is fixed because the steps depend on it: work of the day being finished runs before the
// date changes, the new day's events and daily steps after it, and the weekly, monthly and
// yearly steps key on the new date.
#include "database.h"
#include "date_helpers.h"
#include "day_game_engine.h"
#include "human_manager.h"
#include "league.h"
#include "names_and_pictures.h"
#include "processing_status.h"
#include "profiler.h"
#include "random.h"
#include "standin_day_services.h"
#include "standin_storylines.h"
#include "trace_log.h"
#include "world.h"
#include "world_day.h"

#include <cstdio>

bool gs_step_profiling = false;
bool gs_debug_names_and_pictures = false;
bool gs_debug_names_and_all_pictures = false;

namespace {

constexpr const char* profile_name = "advance_world";

// The last profile line written, for the headless runs that print it.
QELM_STRING last_profile_line;
// The year of the last names-and-pictures dump since the program started.
int32_t names_and_pictures_year = 0;

// Takes a profile mark when profiling is on.
void mark(STEP_PROFILE* profile) {
    if (profile) add_step_profile_mark(profile);
}

void save_if(DATABASE* database, const WORLD& world, uint8_t setting) {
    if (database && world.settings.auto_save == setting) database->save_database(false);
}

// Leagues are offered a story of the day one time in ten; then every story due today moves on.
void run_daily_storylines(WORLD& world, DATABASE& database) {
    if (!database.storylines_enabled) return;
    for (LEAGUE* league : records_of<LEAGUE>(world.leagues)) {
        if (league->inactive) continue;
        if (int32_t(double(qelm_rand()) / QELM_RAND_MAX * 100) < 10)
            trigger_daily_storyline(database, *league);
    }
    while (continue_due_story(database, world.current_date)) {
    }
}

} // namespace

const QELM_STRING& last_day_profile_line() {
    return last_profile_line;
}

bool WORLD::advance_world(int32_t several_days) {
    const bool several = (several_days & 0xFF) != 0;
    const CALENDAR_DATE start_date = current_date;
    DATABASE* database = owner;
    if ((gs_debug_names_and_pictures || gs_debug_names_and_all_pictures) && current_date.month == 5 &&
        current_date.year != names_and_pictures_year) {
        write_debug_info_for_names_and_pictures(names_and_pictures_year == 0,
                                                gs_debug_names_and_all_pictures);
        names_and_pictures_year = current_date.year;
    }
    STEP_PROFILE* profile = gs_step_profiling ? start_step_profile(profile_name) : nullptr;

    finish_games_in_progress();
    play_todays_games(several);
    mark(profile);
    watched_game = nullptr;
    if (!check_pending_events()) {
        if (profile) end_step_profile(profile_name);
        return false;
    }
    clear_score_updates();
    clear_scoring_updates();
    live_day = 0;
    live.clock_jumped = 0;
    mark(profile);
    if (database) run_daily_storylines(*this, *database);
    mark(profile);
    run_today_event_actions();
    mark(profile);
    write_last_date_simulated();
    mark(profile);
    if (current_date.month == 12 && current_date.day == 31) {
        mark_baseball_card_pictures(current_date.year);
        if (settings.data_dumps[WORLD_DUMP_ARCHIVE_REPORTS]) archive_season_reports(current_date.year);
    }

    current_date.add_days(1);
    if (!furthest_date.is_same_day_or_after(current_date)) {
        recording_scores = 0;
        furthest_date = current_date;
        reset_upload_engine();
    }
    mark(profile);
    save_if(database, *this, WORLD_AUTO_SAVE_DAILY);
    mark(profile);
    const bool new_year = current_date.month == 1 && current_date.day == 1;
    if (new_year) {
        yearly_scouting_update();
        if (database) run_automatic_database_dump(*database, 1, 12, current_date.year - 1);
    }
    mark(profile);
    if (current_date.day == 1 && database)
        run_automatic_database_dump(*database, 0, current_date.month == 1 ? 12 : current_date.month - 1,
                                    current_date.month == 1 ? current_date.year - 1 : current_date.year);
    mark(profile);
    pre_handle_events();
    mark(profile);
    daily_standings_news();
    // Timed with the standings: the profile keeps its fixed columns.
    update_league_position_totals();
    mark(profile);
    handle_playoffs();
    mark(profile);
    develop_players();
    mark(profile);
    update_human_manager_jobs();
    mark(profile);
    run_team_ai();
    mark(profile);
    daily_person_update();
    new_game = 0;

    if (current_date.day_of_week() == 2) {
        weekly_update();
        weekly_stats_mail();
        save_if(database, *this, WORLD_AUTO_SAVE_WEEKLY);
    }
    if (current_date.day == 1) {
        monthly_update();
        save_if(database, *this, WORLD_AUTO_SAVE_MONTHLY);
        if (current_date.month % 2 == 0 && database) clear_trade_marks(*database);
    }
    if (database && database->current_human_manager) announce_due_reminders(*database->current_human_manager);
    mark(profile);
    run_league_transactions();
    mark(profile);
    run_ai_trade_offers();
    mark(profile);
    if (new_year) save_if(database, *this, WORLD_AUTO_SAVE_YEARLY);
    mark(profile);

    if (profile) {
        const QELM_STRING date = format_calendar_date(current_date, 2);
        char total[48];
        std::snprintf(total, sizeof total, "\tTotal: %.1f", get_step_profile_total(profile));
        QELM_STRING prefix(date);
        prefix.append("\t");
        last_profile_line = format_step_profile(profile, prefix.c_str(), total);
        trace_log(last_profile_line.c_str(), "advance world performance profile");
        end_step_profile(profile_name);
    }

    if (start_date.is_after(current_date) && !processing_status_set()) {
        QELM_STRING text("Date changed ");
        text.append(format_calendar_date(start_date, 2));
        set_processing_status(true, 0, text.c_str(), 0);
        return false;
    }
    return true;
}
