// The player computations that look at one season: a performance score against the league,
// the playing-time share, the projected 550 at-bat line the scouting report quotes, and a
// debug line of the value block.
#include <algorithm>
#include <cmath>
#include <cstdio>

#include "database.h"
#include "database_records.h"
#include "league.h"
#include "league_context.h"
#include "number_text.h"
#include "park_adjust.h"
#include "player.h"
#include "player_records.h"
#include "world.h"

namespace {

PARK_FACTORS park_of_team(int32_t team_id) {
    return team_park_factors(team_id);
}

// The position a batter is compared at: the designated hitter as first base, pitchers as 1.
int32_t compared_position(int32_t role) {
    if (role == 10) return 3;
    if (role > 10 || role < 1) return 1;
    return role;
}

// A season's score and playing-time share, summed over its counted lines.
struct SEASON_WALK {
    double score = 0;
    double share = 0;
};

SEASON_WALK walk_batting(PLAYER& player, int32_t year, int32_t level) {
    SEASON_WALK walk;
    for (int32_t i = player.career_batting.get_length() - 1; i >= 0; --i) {
        auto* line = static_cast<const BASIC_BATTING_STATS*>(player.career_batting.get(i));
        if (!line) continue;
        if (line->year < year) break;
        if (line->year != year || line->split_id != 1 || (level != 0 && line->level_id != level)) continue;
        const LEAGUE* found = database_find_league(line->league_id);
        const bool has_league = found != nullptr;
        const LEAGUE& league = found ? *found : default_league();
        const int32_t p = compared_position(player.get_season_position(line->league_id));
        double reference = has_league ? league.position_ops[p] : 0;
        if (!has_league || reference < 0.3 || league.position_pa[p] < 500) reference = 0.74;
        double expected = has_league ? round_to_int(4.0 * league.rules_schedule_games_per_team) : 648;
        if (p == 2) expected *= 0.8;
        if (line->pa == 0 || expected <= 0) continue;
        walk.share += line->pa / expected;
        BATTING_RATES rates;
        rates.hits = line->h;
        rates.doubles = line->d;
        rates.triples = line->t;
        rates.home_runs = line->hr;
        rates.walks = line->bb;
        rates.strikeouts = line->k;
        rates.hit_by_pitch = line->hp;
        rates.at_bats = line->ab;
        rates.plate_appearances = line->pa;
        neutralize_batting_rates(rates, park_of_team(line->team_id), player.bats);
        const double ops = rates.obp + rates.slg;
        const double score = std::clamp((ops - reference) * 75, -25.0, 25.0);
        if (line->pa >= expected / 8) walk.score += line->pa / expected * score;
    }
    return walk;
}

SEASON_WALK walk_pitching(PLAYER& player, int32_t year, int32_t level) {
    SEASON_WALK walk;
    for (int32_t i = player.career_pitching.get_length() - 1; i >= 0; --i) {
        auto* line = static_cast<const BASIC_PITCHING_STATS*>(player.career_pitching.get(i));
        if (!line) continue;
        if (line->year < year) break;
        if (line->year != year || line->split_id != 1 || (level != 0 && line->level_id != level)) continue;
        const LEAGUE* found = database_find_league(line->league_id);
        const bool has_league = found != nullptr;
        const LEAGUE& league = found ? *found : default_league();
        double reference = has_league ? league.fip + 0.3 : 0;
        if (!has_league || reference < 1 || league.pitching_bf < 1000) reference = 4.1;
        const int32_t judged = player.get_season_position(line->league_id);
        const bool reliever = judged == 12 || judged == 13;
        if (reliever) reference -= 0.4;
        double expected = 0;
        if (has_league) {
            const double starters = league.rotation_size > 0 ? league.rotation_size : 5;
            expected = reliever ? round_to_int(league.rules_schedule_games_per_team / 162.0 * 80)
                                : round_to_int(league.rules_schedule_games_per_team * 6.5 / starters);
        } else {
            expected = reliever ? 80 : 200;
        }
        const double innings = line->ip + line->ipf * 0.333;
        if (innings <= 0 || expected <= 0) continue;
        walk.share += innings / expected;
        PITCHING_RATES rates;
        rates.at_bats = line->ab;
        rates.batters_faced = line->bf;
        rates.hits = line->ha;
        rates.home_runs = line->hra;
        rates.walks = line->bb;
        rates.strikeouts = line->k;
        rates.hit_by_pitch = line->hp;
        neutralize_pitching_rates(rates, park_of_team(line->team_id), player.throws);
        const double fip = (3 * (rates.hit_by_pitch + rates.walks - line->iw) + 13 * rates.home_runs -
                            2 * rates.strikeouts) /
                               innings +
                           3.2;
        const double score = std::clamp((line->w - line->l) / 3.0 + (reference - fip) * 10, -25.0, 25.0);
        if (innings < expected / 8) continue;
        const double share = reliever ? std::min(1.0, innings / expected) : innings / expected;
        walk.score += share * score;
    }
    return walk;
}

// The world's main league; 0 without a game or a league.
int32_t main_league_id() {
    DATABASE* game = game_database();
    const LEAGUE* main = game ? game->get_main_league() : nullptr;
    return main ? main->league_id : 0;
}

// The season year a player's season figures are judged in: his league's (or its parent's), else
// the main league's, else the world's year.
int32_t current_season_year(const PLAYER& player) {
    const int32_t league_id = player.league_id != 0 ? player.league_id : main_league_id();
    const LEAGUE* league = database_contract_league(league_id);
    return league ? league->season_year : world_current_date().get_year();
}

// log5 of three rates as a share; a league rate outside 0..1 (no league figures) leaves the
// batter's rate.
double log5_share(double batter, double pitcher, double league) {
    if (!(league > 0 && league < 1) || !(batter >= 0 && batter < 1) || !(pitcher >= 0 && pitcher < 1))
        return batter;
    return log5_rate(batter, pitcher, league) / 100000.0;
}

int32_t to_multiple(double value, int32_t step) {
    return step * round_to_int(value / step);
}

double two_decimals(double value) {
    return round_to_int(value * 100) / 100.0;
}

double one_decimal(double value) {
    return round_to_int(value * 10) / 10.0;
}

// The league environment of a projection: counts adjusted by their modifiers.
struct ENVIRONMENT {
    double ab = 0, pa = 0, h = 0, d = 0, t = 0, hr = 0, bb = 0, hp = 0, k = 0;
    double babip = 0.3, babip_factor = 1;
    double mod_h = 1, mod_d = 1, mod_t = 1, mod_hr = 0;
    bool hr_modifier_off = false, historical = false;
};

ENVIRONMENT environment_of(const LEAGUE& league) {
    ENVIRONMENT e;
    auto adjusted = [](int32_t count, double modifier) {
        return modifier > 0 ? double(round_to_int(count / modifier)) : double(count);
    };
    e.ab = league.league_totals_ab;
    e.pa = league.league_totals_pa;
    e.h = adjusted(league.league_totals_h, league.league_totals_mod_h);
    e.d = adjusted(league.league_totals_d, league.league_totals_mod_d);
    e.t = adjusted(league.league_totals_t, league.league_totals_mod_t);
    e.hr = adjusted(league.league_totals_hr, league.league_totals_mod_hr);
    e.bb = adjusted(league.league_totals_bb, league.league_totals_mod_bb);
    e.hp = adjusted(league.league_totals_hp, league.league_totals_mod_hp);
    e.k = adjusted(league.league_totals_k, league.league_totals_mod_k);
    e.babip = league.league_totals_babip;
    const double raw_babip =
        ratio_or_zero(league.league_totals_h - league.league_totals_hr,
                      league.league_totals_ab - league.league_totals_k - league.league_totals_hr);
    e.babip_factor =
        league.league_totals_ab > 0 && raw_babip > 0 ? league.league_totals_babip / raw_babip : 1;
    e.mod_h = league.league_totals_mod_h > 0 ? league.league_totals_mod_h : 1;
    e.mod_d = league.league_totals_mod_d > 0 ? league.league_totals_mod_d : 1;
    e.mod_t = league.league_totals_mod_t > 0 ? league.league_totals_mod_t : 1;
    e.mod_hr = league.league_totals_mod_hr;
    e.hr_modifier_off = league.home_run_modifier_off;
    e.historical = league.historical_league;
    return e;
}

// The counts of a batter facing a pitcher over 550 at-bats.
struct PROJECTED_COUNTS {
    int32_t bb = 0, hp = 0, ab = 550, pa = 550, k = 0, hr = 0, h = 0, d = 0, t = 0;
};

PROJECTED_COUNTS project_counts(const PLAYER& player, const ENVIRONMENT& e, BATTING_RATES& b,
                                PITCHING_RATES& p, bool cap_batter_strikeouts) {
    if (cap_batter_strikeouts) b.strikeouts = std::min(b.strikeouts, 150.0);
    double x = std::clamp(p.home_runs, 3.0, 22.0);
    const double y = ratio_or_zero(e.hr, e.ab);
    if (e.historical && !player.historical_id.is_empty()) {
        x = std::clamp(x, 0.2 * 550 * y, 1.3 * 550 * y);
    } else {
        const double r = e.hr_modifier_off || e.mod_hr <= 0 ? y : y * e.mod_hr;
        if (x > 2 * 550 * r) x = 2 * 550 * y;
    }
    p.home_runs = 0.98 * x;
    p.strikeouts *= 0.98;
    b.doubles = std::min(b.doubles, 48.0);

    PROJECTED_COUNTS c;
    const double batter_pa = b.plate_appearances > 0 ? b.plate_appearances : 550 + b.walks + b.hit_by_pitch;
    const double pitcher_bf = p.batters_faced > 0 ? p.batters_faced : 550 + p.walks + p.hit_by_pitch;
    const double pitcher_ab = p.at_bats > 0 ? p.at_bats : 550;
    c.bb = round_to_int(log5_share(ratio_or_zero(b.walks, batter_pa), ratio_or_zero(p.walks, pitcher_bf),
                                   ratio_or_zero(e.bb, e.pa)) *
                        batter_pa);
    c.hp = round_to_int(log5_share(ratio_or_zero(b.hit_by_pitch, batter_pa),
                                   ratio_or_zero(p.hit_by_pitch, pitcher_bf), ratio_or_zero(e.hp, e.pa)) *
                        batter_pa);
    c.ab = 550;
    c.pa = 550 + c.bb + c.hp;
    const double batter_ab = b.at_bats > 0 ? b.at_bats : 550;
    c.k = round_to_int(log5_share(ratio_or_zero(b.strikeouts, batter_ab),
                                  ratio_or_zero(p.strikeouts, pitcher_ab), ratio_or_zero(e.k, e.ab)) *
                       550);
    c.hr = round_to_int(log5_share(ratio_or_zero(b.home_runs, batter_ab),
                                   ratio_or_zero(p.home_runs, pitcher_ab), ratio_or_zero(e.hr, e.ab)) *
                        550);
    const double league_babip = e.babip;
    c.h = c.hr + round_to_int(log5_share(b.babip * e.mod_h, p.babip * e.babip_factor, league_babip) *
                              (550 - c.k - c.hr));
    const double league_d = ratio_or_zero(e.d, e.h), league_t = ratio_or_zero(e.t, e.h);
    c.d = round_to_int(log5_share(ratio_or_zero(b.doubles, b.hits) * e.mod_d, league_d, league_d) * c.h);
    c.t = round_to_int(log5_share(ratio_or_zero(b.triples, b.hits) * e.mod_t, league_t, league_t) * c.h);
    return c;
}

} // namespace

double PLAYER::compute_season_performance(int32_t year, int32_t level) {
    return position == 1 ? walk_pitching(*this, year, level).score : walk_batting(*this, year, level).score;
}

double PLAYER::playing_time_share(int32_t year, int32_t level) {
    return 100 *
           (position == 1 ? walk_pitching(*this, year, level).share : walk_batting(*this, year, level).share);
}

double PLAYER::get_current_season_performance() {
    return compute_season_performance(current_season_year(*this), 0);
}

void PLAYER::update_season_performance() {
    const int32_t year = current_season_year(*this);
    const double c = (2 * compute_season_performance(year, 0) + compute_season_performance(year - 1, 0)) / 3;
    values.season_performance = smoothed_season_performance(c);
}

QELM_STRING PLAYER::get_value_debug_text() {
    const LEAGUE* league = database_find_league(league_id);
    const int32_t level = league ? league->league_level : 0;
    char text[256];
    std::snprintf(
        text, sizeof text, " SeaPer %.2f; AcO %hd AcP %hd AcOf %hd AcT %hd TeO %hd TeP %hd TeOf %hd TeT %hd",
        compute_season_performance(world_current_date().get_year(), level), values.overall_value,
        values.pitching_value, values.offensive_value, values.talent_value, staff_values().overall_value,
        staff_values().pitching_value, staff_values().offensive_value, staff_values().talent_value);
    return QELM_STRING(text);
}

void PLAYER::project_season_stats(int32_t projected_league_id, bool use_potential) {
    work_batting().clear();
    work_pitching().clear();
    const LEAGUE* found =
        database_find_league(projected_league_id != 0 ? projected_league_id : main_league_id());
    const LEAGUE& league = found ? *found : default_league();
    const ENVIRONMENT e = environment_of(league);
    const RATE_CONVERSION_PLAYER view = get_rate_conversion_view();

    // Batting: his displayed ratings against a league-average pitcher.
    BATTING_RATINGS batter_ratings = use_potential ? batting_ratings_talent : batting_ratings_overall;
    BATTING_RATES batter;
    batting_rates_from_ratings(view, batter, batter_ratings, RATE_AT_BATS, false);
    PITCHING_RATINGS average_pitcher;
    average_pitcher.stuff = uint8_t(std::clamp(round_to_int(0.95 * league.avg_rating_stuff), 1, 250));
    average_pitcher.control = uint8_t(std::clamp(round_to_int(league.avg_rating_control), 1, 250));
    average_pitcher.movement = uint8_t(std::clamp(round_to_int(0.9 * league.avg_rating_movement), 1, 255));
    average_pitcher.balk = 0;
    average_pitcher.hp = 4;
    average_pitcher.wild_pitch = 3;
    PITCHING_RATES pitcher;
    pitching_rates_from_ratings(view, pitcher, average_pitcher, RATE_AT_BATS, true, false, e.babip);
    PROJECTED_COUNTS c = project_counts(*this, e, batter, pitcher, position != 1);

    BATTING_STATS& bs = work_batting();
    bs.ab = c.ab;
    bs.pa = c.pa;
    bs.bb = c.bb;
    bs.hp = c.hp;
    bs.k = c.k;
    bs.hr = c.hr;
    bs.h = c.h;
    bs.d = c.d;
    bs.t = c.t;
    bs.compute_derived_stats();
    bs.hr = std::min(to_multiple(bs.hr, 5), 60);
    bs.d = 5 * round_to_int(bs.d / 5.0 * 0.9);
    bs.bb = to_multiple(bs.bb, 10);
    bs.k = to_multiple(bs.k, 10);
    bs.h = to_multiple(bs.h, 10);
    bs.compute_derived_stats();
    bs.rbi = 10 * round_to_int((bs.hr + bs.hr / 2 + bs.d / 5 + bs.h / 3) / 10.0);
    bs.avg = two_decimals(bs.avg);
    bs.obp = two_decimals(bs.obp);
    bs.slg = two_decimals(bs.slg);
    bs.ops = bs.obp + bs.slg;

    const int32_t speed = running_ratings.speed, stealing = running_ratings.stealing;
    int32_t sb = speed < 100 ? round_to_int(speed * 0.12) : round_to_int((speed - 100) / 1.7 + 12);
    int32_t cs = round_to_int(sb * (100 - ((stealing - 100) * 0.3 + 66)) / 100);
    if (stealing < 120) {
        const double f = stealing / 1.2;
        sb = round_to_int(sb * f / 100);
        cs = round_to_int(f * cs / 100);
    }
    if (sb > 5) sb = to_multiple(sb, 5);
    bs.sb = sb;
    bs.cs = cs;

    // Pitching: a league-average batter against his displayed pitching ratings.
    BATTING_RATINGS average_batter;
    average_batter.contact = uint8_t(std::clamp(round_to_int(league.avg_rating_contact), 1, 250));
    average_batter.babip = uint8_t(std::clamp(league.avg_rating_babip, 1, 250));
    average_batter.gap = uint8_t(std::clamp(round_to_int(league.avg_rating_gap), 1, 250));
    average_batter.power = int16_t(std::clamp(round_to_int(league.avg_rating_power), 1, 350));
    average_batter.eye = uint8_t(std::clamp(round_to_int(league.avg_rating_eye), 1, 250));
    average_batter.strikeouts = uint8_t(std::clamp(round_to_int(league.avg_rating_strikeouts), 1, 250));
    average_batter.hp = 4;
    BATTING_RATES average;
    batting_rates_from_ratings(view, average, average_batter, RATE_AT_BATS, true);
    const PITCHING_RATINGS own = use_potential ? pitching_ratings_talent : pitching_ratings_overall;
    PITCHING_RATES own_rates;
    pitching_rates_from_ratings(view, own_rates, own, RATE_AT_BATS, false, true, e.babip);
    c = project_counts(*this, e, average, own_rates, true);

    PITCHING_STATS& ps = work_pitching();
    ps.bb = c.bb;
    ps.hp = c.hp;
    ps.ab = c.ab;
    ps.k = c.k;
    ps.hra = c.hr;
    ps.ha = c.h;
    ps.da = c.d;
    ps.ta = c.t;
    ps.bf = 550 + c.bb + c.hp;
    ps.ip = round_to_int((560.0 - c.h) / 3);
    PITCHING_RATES era_rates;
    era_rates.hits = c.h;
    era_rates.home_runs = c.hr;
    era_rates.walks = c.bb;
    era_rates.hit_by_pitch = c.hp;
    era_rates.batters_faced = ps.bf;
    era_rates.innings = ps.ip;
    const double era = ps.ip > 0 ? component_era(era_rates) : 0;
    ps.r = ps.er = round_to_int(ps.ip * era / 9);
    ps.compute_derived_stats();
    ps.era = one_decimal(ps.era);
    ps.kbb = one_decimal(ps.kbb);
    ps.hra = to_multiple(ps.hra, 5);
    ps.da = to_multiple(ps.da, 5);
    ps.bb = to_multiple(ps.bb, 10);
    ps.k = to_multiple(ps.k, 10);
    ps.ha = to_multiple(ps.ha, 10);
    ps.avg = two_decimals(ps.avg);
    ps.obp = two_decimals(ps.obp);
    ps.slg = two_decimals(ps.slg);
    ps.ops = ps.obp + ps.slg;
}
