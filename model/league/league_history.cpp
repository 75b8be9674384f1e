#include "league_history.h"

#include "database.h"
#include "field_walk.h"
#include "league.h"
#include "ptrarray.h"
#include "stats_versions.h"
#include "world.h"

namespace {

// The stored layout of the per-sub-league block; later versions added all-star places 31 to 50
// and the hitters by position with the reliever.
constexpr int32_t all_star_places_v1 = 30;
constexpr int32_t late_all_stars_from = 102;
constexpr int32_t by_position_awards_from = 96;
constexpr int32_t fielding_by_position_from = 24;
constexpr int32_t hof_votes_from = 91;

bool walk_sub_league_block(FIELD_WALK& walk, LEAGUE_HISTORY& h, int32_t s) {
    if (!walk.client(h.batting_totals[s]) || !walk.client(h.pitching_totals[s]) ||
        !walk.client(h.fielding_totals[s]) ||
        !walk.each_int(h.best_hitter_id[s], h.best_pitcher_id[s], h.best_rookie_id[s],
                       h.custom_award_id[s]) ||
        !walk.ints(h.best_fielder_id[s], 10) || !walk.ints(h.all_star_ids[s], all_star_places_v1))
        return false;
    int32_t* late_all_stars = h.all_star_ids[s] + all_star_places_v1;
    constexpr int32_t late_count = HISTORY_ALL_STARS - all_star_places_v1;
    if (!walk.has(late_all_stars_from)) {
        for (int32_t i = 0; i < late_count; ++i)
            late_all_stars[i] = 0;
    } else if (!walk.ints(late_all_stars, late_count)) {
        return false;
    }
    if (walk.has(by_position_awards_from) &&
        (!walk.ints(h.best_hitter_by_position_id[s], 11) || !walk.i32(h.best_reliever_id[s])))
        return false;
    return true;
}

} // namespace

LEAGUE_HISTORY::LEAGUE_HISTORY(int32_t league_id_value) : league_id(league_id_value) {
    if (league_id != 0) copy_league_structure();
}

void LEAGUE_HISTORY::copy_league_structure() {
    if (!current_database || !current_database->world) return;
    if (const LEAGUE* league = current_database->world->get_league_by_id(league_id))
        sub_leagues = league->sub_leagues;
}

double LEAGUE_HISTORY::runs_per_out() const {
    const double innings = double(pitching_totals[0].ip) + pitching_totals[1].ip;
    if (innings <= 0) return DEFAULT_HISTORY_RUNS_PER_OUT;
    const double runs = double(pitching_totals[0].r) + pitching_totals[1].r;
    return runs / (3 * innings + pitching_totals[0].ipf + pitching_totals[1].ipf);
}

BATTING_STATS LEAGUE_HISTORY::league_batting() const {
    BATTING_STATS both;
    both.add(batting_totals[0]);
    both.add(batting_totals[1]);
    return both;
}

double LEAGUE_HISTORY::league_era() const {
    PITCHING_STATS both;
    both.add(pitching_totals[0]);
    both.add(pitching_totals[1]);
    both.compute_derived_stats();
    return both.era;
}

const LINEAR_WEIGHTS& LEAGUE_HISTORY::get_woba_constants() {
    if (!woba_weights.computed) woba_weights = compute_run_values(league_batting(), runs_per_out());
    return woba_weights;
}

void LEAGUE_HISTORY::get_sub_league_teams(PTRARRAY& list, int32_t sub_league) const {
    list.free_all();
    if (sub_league >= 0 && size_t(sub_league) < sub_leagues.size())
        collect_structure_teams(sub_leagues, list, sub_league, -1);
}

void LEAGUE_HISTORY::get_division_teams(PTRARRAY& list, int32_t sub_league, int32_t division) const {
    list.free_all();
    if (sub_league >= 0 && size_t(sub_league) < sub_leagues.size() && division >= 0 &&
        size_t(division) < sub_leagues[size_t(sub_league)].divisions.size())
        collect_structure_teams(sub_leagues, list, sub_league, division);
}

bool LEAGUE_HISTORY::walk_fields(FIELD_WALK& walk) {
    if (!walk.each_int(league_id, year)) return false;
    for (int32_t s = 0; s < 2; ++s)
        if (!walk_sub_league_block(walk, *this, s)) return false;
    for (int16_t& games : best_of)
        if (!walk.i16(games)) return false;
    for (QELM_STRING& name : round_names)
        if (!walk.client(name)) return false;
    if (!walk.each_short(max_round, play_off_mode, round, num_wild_cards) || !walk.u8(split_season) ||
        !walk.each_int(winner, allstar_winner) || !walk.u8(allstar_winner_homefield) ||
        !walk_playoff_series(walk, playoff_series) || !walk_sub_leagues(walk, sub_leagues))
        return false;
    if (walk.has(fielding_by_position_from))
        for (FIELDING_STATS& position : fielding_by_position)
            if (!walk.client(position)) return false;
    if (walk.has(hof_votes_from) &&
        !walk.value_list(hof_votes, HOF_VOTE::stored_size,
                         [&walk](HOF_VOTE& vote) { return vote.walk_fields(walk); }))
        return false;
    return true;
}

bool LEAGUE_HISTORY::get_from_data_device(DATA_DEVICE& device) {
    FIELD_WALK walk(device, true, stats_data_versions.league_data);
    return walk_fields(walk);
}

bool LEAGUE_HISTORY::put_to_data_device(DATA_DEVICE& device) {
    FIELD_WALK walk(device, false, CURRENT_LEAGUE_DATA_VERSION);
    return walk_fields(walk);
}
