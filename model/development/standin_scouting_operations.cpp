#include "standin_scouting_operations.h"

#include <algorithm>

#include "database_records.h"
#include "player.h"
#include "scouting_report.h"
#include "world.h"

namespace {

void see_batting(SCOUTED_BATTING& out, const BATTING_RATINGS& in) {
    out = {in.contact, in.gap, in.eye, in.strikeouts, in.hp, in.babip, in.power};
}

void see_pitching(SCOUTED_PITCHING& out, const PITCHING_RATINGS& in) {
    out = {in.stuff, in.control, in.movement, in.balk, in.hp, in.wild_pitch};
}

} // namespace

// Until scouts judge players, a report sees the player's true ratings.
void refresh_scouting_report(SCOUTING_REPORT& report) {
    generate_scouting_report(report);
}

void generate_scouting_report(SCOUTING_REPORT& report) {
    const PLAYER* player = database_find_player(report.player_id);
    if (!player) return;
    see_batting(report.batting_overall, player->true_batting_ratings_overall);
    see_batting(report.batting_vsr, player->true_batting_ratings_vsr);
    see_batting(report.batting_vsl, player->true_batting_ratings_vsl);
    see_batting(report.batting_talent, player->true_batting_ratings_talent);
    see_pitching(report.pitching_overall, player->true_pitching_ratings_overall);
    see_pitching(report.pitching_vsr, player->true_pitching_ratings_vsr);
    see_pitching(report.pitching_vsl, player->true_pitching_ratings_vsl);
    see_pitching(report.pitching_talent, player->true_pitching_ratings_talent);
    const FIELDING_RATINGS& f = player->true_fielding_ratings;
    report.infield_range = f.infield_range;
    report.infield_arm = f.infield_arm;
    report.turn_doubleplay = f.turn_doubleplay;
    report.outfield_range = f.outfield_range;
    report.outfield_arm = f.outfield_arm;
    report.catcher_arm = f.catcher_arm;
    report.catcher_ability = f.catcher_ability;
    report.infield_error = f.infield_error;
    report.outfield_error = f.outfield_error;
    report.speed = player->running_ratings.speed;
    report.stealing = player->running_ratings.stealing;
    report.baserunning = player->running_ratings.baserunning;
    const BATTING_MISC_RATINGS& b = player->true_batting_ratings_misc;
    report.bunt = b.bunt;
    report.bunt_for_hit = b.bunt_for_hit;
    report.hitter_type = b.hitter_type;
    report.groundball_pct = b.groundball_pct;
    std::copy(std::begin(player->true_pitching_ratings_pitches),
              std::end(player->true_pitching_ratings_pitches), std::begin(report.pitches));
    std::copy(std::begin(player->true_pitching_ratings_pitches_talent),
              std::end(player->true_pitching_ratings_pitches_talent), std::begin(report.pitches_potential));
    report.velocity = player->true_pitching_ratings_misc.velocity;
    report.stamina = player->true_pitching_ratings_misc.stamina;
    report.ground_fly = player->true_pitching_ratings_misc.ground_fly;
    report.position = player->position;
    report.league_id = player->league_id;
    report.quick_scouted = 0;
    ++report.update_count;
    report.date = world_current_date();
}

int32_t get_scouting_task_days(int32_t, int32_t, int32_t) {
    return 1;
}
