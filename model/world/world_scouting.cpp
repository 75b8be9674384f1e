// The scouting passes of the world: the league-wide service's reports (scout -1) and the
// scouting directors' reports of the human-run organisations, made or refreshed every two weeks
// while a league plays, and the 1 January step that turns the service's reports into the
// displayed ratings. Until scouting keeps reports of its own, a report copies the true ratings.
#include <string>

#include "coach.h"
#include "database.h"
#include "geography.h"
#include "league.h"
#include "nation.h"
#include "player.h"
#include "progress_dialog.h"
#include "rating_scale.h"
#include "scouting_report.h"
#include "standin_scouted_values.h"
#include "standin_scouting_operations.h"
#include "team.h"
#include "world.h"

namespace {

constexpr int32_t service_scout = -1;
constexpr int32_t exact_scouting = 3;
constexpr int32_t progress_steps = 50;

void make_or_refresh_report(DATABASE& database, const PLAYER& player, int32_t scout_id) {
    if (SCOUTING_REPORT* report = database.find_scouting_report(player.id, scout_id)) {
        refresh_scouting_report(*report);
        return;
    }
    auto* report = new SCOUTING_REPORT;
    report->player_id = player.id;
    report->scout_id = scout_id;
    if (!database.add_scouting_report(report)) {
        delete report;
        return;
    }
    generate_scouting_report(*report);
}

// Whether a director's pass for league L concerns the player: his league, last league or
// draft league, or a league that is L's affiliate or feeds L's draft.
bool concerns_league(const WORLD& world, const PLAYER& player, int32_t league_id) {
    if (league_id == 0) return true;
    if (player.league_id == league_id || player.last_league_id == league_id ||
        player.draft_league_id == league_id)
        return true;
    for (int32_t id : {player.league_id, player.last_league_id}) {
        const LEAGUE* league = world.get_league_by_id(id);
        if (league && (league->parent_league_id == league_id || league->feeding_league_id == league_id))
            return true;
    }
    return false;
}

// Walks the active players with a progress dialog of 50 steps.
template <typename VISIT>
void walk_active_players(DATABASE& database, const std::string& title, VISIT visit) {
    open_progress_dialog("Please wait...", title.c_str(), progress_steps);
    const int32_t count = database.active_players.get_length();
    const int32_t step = count / progress_steps;
    for (int32_t i = 0; i < count && i < database.active_players.get_length(); ++i) {
        if (PLAYER* player = database.active_players.get_as<PLAYER>(i)) visit(*player);
        if (step > 0 && (i + 1) % step == 0) step_progress_dialog();
    }
    close_progress_dialog();
}

// "Contact: 60 (70); Power: ..." of the displayed ratings on the current and potential scales.
std::string ratings_line(const PLAYER& player) {
    auto pair = [](const char* name, int32_t current, int32_t potential, const char* end) {
        std::string text =
            std::string(name) + ": " + get_rating_scale_string(current, rating_display_scales.actual);
        text += std::string(" (") + get_rating_scale_string(potential, rating_display_scales.potential) +
                ")" + end;
        return text;
    };
    std::string text = "ZSA scouting updated ratings (potential): ";
    if (player.position == 1) {
        const PITCHING_RATINGS &now = player.pitching_ratings_overall,
                               &later = player.pitching_ratings_talent;
        text += pair("Stuff", now.stuff, later.stuff, "; ");
        text += pair("Movement", now.movement, later.movement, "; ");
        text += pair("Control", now.control, later.control, ".");
    } else {
        const BATTING_RATINGS &now = player.batting_ratings_overall, &later = player.batting_ratings_talent;
        text += pair("Contact", now.contact, later.contact, "; ");
        text += pair("Power", now.power, later.power, "; ");
        text += pair("Eye", now.eye, later.eye, ".");
    }
    return text;
}

} // namespace

void WORLD::run_scouting(int32_t league_id, bool forced) {
    if (!owner) return;
    DATABASE& database = *owner;
    if (league_id == 0 && current_date.month != 1 && !forced) {
        bool playing = false;
        for (const LEAGUE* league : records_of<LEAGUE>(leagues))
            if (league && !league->inactive &&
                (league->league_state == LEAGUE_STATE_SPRING_TRAINING ||
                 league->league_state == LEAGUE_STATE_REGULAR_SEASON))
                playing = true;
        if (!playing) return;
    }
    if (!forced && last_scouting_date.is_valid() && current_date.days_since(last_scouting_date) < 14) return;
    const int32_t remembered_league = current_league_id;
    if (ratings_relative_to_league)
        if (const LEAGUE* current = get_league_by_id(current_league_id); current && current->parent_league_id)
            current_league_id = current->parent_league_id;
    if (league_id == 0) last_scouting_date = current_date;
    std::string progress = " Scouts Players";
    if (league_id != 0)
        if (const LEAGUE* league = get_league_by_id(league_id))
            progress = std::string(" Scouts ") + league->abbr.c_str() + " Players";

    if (forced || league_id > 0 || !use_scouts)
        walk_active_players(database, "ZSA" + progress, [&](const PLAYER& player) {
            if (league_id == 0 || player.league_id == league_id || player.last_league_id == league_id)
                make_or_refresh_report(database, player, service_scout);
        });
    for (const LEAGUE* league : records_of<LEAGUE>(leagues)) {
        if (!league || league->inactive) continue;
        PTRARRAY teams;
        league->get_teams(teams, true);
        for (TEAM* team : records_of<TEAM>(teams)) {
            if (!team->human_team) continue;
            const int32_t director = team->get_scouting_director();
            if (director > 0 && use_scouts)
                walk_active_players(database, std::string(team->name.c_str()) + progress,
                                    [&](const PLAYER& player) {
                                        if (concerns_league(*this, player, league_id))
                                            make_or_refresh_report(database, player, director);
                                    });
            // The "Player Development Update" mail is the mail work's; nothing is sent yet.
        }
    }
    current_league_id = remembered_league;
}

void WORLD::scout_players(const PTRARRAY& players) {
    if (!owner) return;
    for (const PLAYER* player : records_of<PLAYER>(players))
        if (player) make_or_refresh_report(*owner, *player, service_scout);
    for (const LEAGUE* league : records_of<LEAGUE>(leagues)) {
        if (!league || league->inactive) continue;
        PTRARRAY teams;
        league->get_teams(teams, true);
        for (const TEAM* team : records_of<TEAM>(teams)) {
            const int32_t director = team->human_team ? team->get_scouting_director() : 0;
            if (director <= 0) continue;
            for (const PLAYER* player : records_of<PLAYER>(players))
                if (player) make_or_refresh_report(*owner, *player, director);
        }
    }
}

void WORLD::yearly_scouting_update() {
    if (!owner) return;
    DATABASE& database = *owner;
    run_scouting(0, true);
    open_progress_dialog("Please wait...", "Updating ratings", progress_steps);
    for (int32_t i = 0; i < database.active_players.get_length(); ++i) {
        PLAYER* player = database.active_players.get_as<PLAYER>(i);
        if (!player) continue;
        if (!player->hidden) {
            // With exact scouting the player keeps his true ratings; otherwise the service's
            // report is what everybody sees.
            if (use_scouts && settings.scouting_accuracy != exact_scouting)
                apply_scouted_ratings(*player, nullptr);
            player->add_history_entry(4, ratings_line(*player).c_str());
        }
        if (player->pro_service_days_this_year > 0) ++player->pro_service_years;
        ++player->experience;
        player->pro_service_days_this_year = 0;
        if (!player->hidden && geography)
            for (int32_t n = 0; n < geography->count_nations(); ++n)
                if (NATION* nation = geography->get_nation_at(n)) nation->remove_player(player->id);
        if ((i + 1) % 50 == 0) step_progress_dialog();
    }
    close_progress_dialog();
    retire_players(0);
    retire_coaches(0);
}
