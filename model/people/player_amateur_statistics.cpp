// A new amateur prospect's school season: the level of competition he faced and one line of
// high-school or college statistics for the current year, made from his talent ratings so that
// draft lists and player pages show him a plausible record. High school and college follow one
// plan; the constants that differ are kept side by side in SCHOOL_PLAN.
#include <algorithm>
#include <cstdint>

#include "batting_stats.h"
#include "database.h"
#include "generation_draws.h"
#include "geography.h"
#include "number_text.h"
#include "pitching_stats.h"
#include "player.h"
#include "player_generation.h"
#include "rating_rates.h"
#include "school_weather.h"
#include "world.h"

namespace {

using namespace generation_draws;

constexpr uint8_t HIGH_SCHOOL_LEVEL = 11, COLLEGE_LEVEL = 10, REGULAR_SEASON_SPLIT = 1;
constexpr double OPPONENTS_BABIP = 0.298;

// Target batting average by c = trunc((contact x 0.5 - 5 x level) / 10 + 2): base + r(spread)
// thousandths. The first row whose c_at_least holds applies; the last row takes every lower c.
struct AVERAGE_ROW {
    int32_t c_at_least;
    int32_t high_school_base, high_school_spread;
    int32_t college_base, college_spread;
};
constexpr AVERAGE_ROW target_average_rows[] = {
    {10, 600, 60, 400, 60}, {9, 570, 60, 360, 60}, {8, 540, 50, 340, 60},         {7, 510, 50, 320, 40},
    {6, 480, 50, 310, 30},  {5, 460, 35, 300, 30}, {4, 430, 35, 280, 30},         {3, 410, 35, 270, 30},
    {2, 390, 30, 250, 30},  {1, 380, 30, 250, 30}, {INT32_MIN, 370, 40, 250, 30},
};

// Winning share in percent by the earned-run average: the first row whose bound e is below.
struct WIN_SHARE_ROW {
    double era_below;
    int32_t high_school_base, high_school_spread;
    int32_t college_base, college_spread;
};
constexpr double ANY_ERA = 1e300;
constexpr WIN_SHARE_ROW win_share_rows[] = {
    {1.0, 98, 2, 90, 10},  {1.5, 75, 25, 85, 10}, {2.0, 65, 30, 75, 20},
    {2.5, 60, 30, 70, 15}, {3.0, 65, 15, 65, 15}, {3.5, 60, 10, 60, 10},
    {4.0, 55, 10, 55, 10}, {4.5, 45, 10, 45, 10}, {ANY_ERA, 30, 10, 30, 10},
};

// What differs between a high-school and a college season beyond the games and a few steps
// that each setting writes out in full.
struct SCHOOL_PLAN {
    uint8_t level_id;
    double walk_factor;    // bb = (3Y + Wp) x (r(2)/10 + walk_factor) x ip / I
    double home_run_share; // hra = share x Hp x ip / I
    double hit_rate_base;  // q = base + r(hit_rate_spread) / 1000
    int32_t hit_rate_spread;
    bool college;
};
constexpr SCHOOL_PLAN high_school_plan{HIGH_SCHOOL_LEVEL, 0.4, 0.2, 0.24, 50, false};
constexpr SCHOOL_PLAN college_plan{COLLEGE_LEVEL, 0.7, 0.7, 0.28, 40, true};

// Stored counters are unsigned: a formula that falls below 0 (a dominant pitcher's earned-run
// estimate can) keeps 0 instead of wrapping to a huge count.
uint16_t count16(int32_t value) {
    return uint16_t(std::clamp(value, 0, 65535));
}
uint8_t count8(int32_t value) {
    return uint8_t(std::clamp(value, 0, 255));
}

double target_average(int32_t c, bool college) {
    for (const AVERAGE_ROW& row : target_average_rows)
        if (c >= row.c_at_least) {
            const int32_t draw = college ? r(row.college_spread) : r(row.high_school_spread);
            return ((college ? row.college_base : row.high_school_base) + draw) / 1000.0;
        }
    return 0; // not reached: the last row takes every c
}

int32_t win_share(double era, bool college) {
    for (const WIN_SHARE_ROW& row : win_share_rows)
        if (era < row.era_below)
            return college ? row.college_base + r(row.college_spread)
                           : row.high_school_base + r(row.high_school_spread);
    return 30 + r(10); // a NaN earned-run average passes no bound
}

int32_t competition_level_of(const PLAYER& player) {
    int32_t level = r(5);
    if (coin()) level = 2 + r(3);
    if (player.school_id != 0) {
        const WORLD* world = game_world();
        const SCHOOL* school =
            world && world->geography ? world->geography->find_school(player.school_id) : nullptr;
        if (school) level = school->competition_level;
    }
    return level;
}

struct GAMES {
    int32_t g = 0, gs = 0;
};

// In high school every starter starts, whatever his stamina; others start only with the arm for it.
GAMES high_school_games(const PLAYER& player, int32_t stamina) {
    GAMES games;
    if (player.role != ROLE_STARTER && stamina <= 50) {
        games.gs = r(4) - 1;
        games.g = 12 + r(8);
        return games;
    }
    games.gs = 11 + r(5);
    if (stamina < 100) {
        games.gs = 5 + r(5);
        games.g = games.gs + 3 + r(5);
    } else {
        games.g = games.gs;
    }
    return games;
}

// A college staff uses its arms by stamina alone.
GAMES college_games(int32_t stamina) {
    GAMES games;
    if (stamina < 50) {
        games.g = 15 + r(10);
        games.gs = stamina > 40 ? r(3) : 0;
        return games;
    }
    games.gs = 13 + r(7);
    if (stamina < 100) {
        games.gs = 10 + r(5);
        games.g = games.gs + r(5);
    } else {
        games.g = games.gs;
    }
    return games;
}

int32_t innings_pitched(const GAMES& games, int32_t stamina, bool college) {
    const int32_t relief = games.g - games.gs;
    if (!college) {
        const int32_t v = r(10);
        return round_to_int((v / 10.0 + 1.5) * relief + (stamina / 60.0 + 5) * games.gs);
    }
    // Whole-number division: one season in ten the bullpen works a full inning longer.
    const int32_t v = r(10) / 10;
    const double per_start = stamina < 50 ? 5.5 : 6.0;
    return round_to_int((v + 1.5) * relief + (stamina / 200.0 + per_start) * games.gs);
}

void decide_games(BASIC_PITCHING_STATS& line, const PLAYER& player, int32_t stamina, double era,
                  bool college) {
    const int32_t win_pct = win_share(era, college);
    const int32_t loss_pct = 100 - win_pct;
    const int32_t g = line.g, gs = line.gs;
    int32_t w, l, s = 0;
    if (gs > 5) {
        const int32_t a = stamina / 8 + 55;
        w = round_to_int(win_pct / 100.0 * gs * a / 100);
        l = round_to_int(loss_pct / 100.0 * gs * a / 100);
        if (g > gs) s = r(g - w - l - gs - 2);
    } else {
        const int32_t v = 10 + r(10);
        w = round_to_int(win_pct / 100.0 * g * v / 100);
        l = round_to_int(loss_pct / 100.0 * g * v / 100);
        const double f = player.role == ROLE_CLOSER ? 0.3 * v : (r(2) / 10.0 + 0.5) * v;
        s = round_to_int((g - l - w - gs) * round_to_int(100 - f) / 100.0);
    }
    line.w = count8(w);
    line.l = count8(l);
    line.s = count8(s);
}

// Appends the pitching line to his pitching records; returns its games, which a pitcher's
// high-school at-bats may follow.
GAMES add_pitching_line(PLAYER& player, int32_t level, const SCHOOL_PLAN& plan) {
    PITCHING_RATES rates;
    pitching_rates_from_ratings(player.get_rate_conversion_view(), rates, player.true_pitching_ratings_talent,
                                RATE_AT_BATS, false, false, OPPONENTS_BABIP);
    auto* line = new BASIC_PITCHING_STATS;
    line->level_id = plan.level_id;
    line->split_id = REGULAR_SEASON_SPLIT;
    line->year = world_current_year();

    const int32_t stamina = player.true_pitching_ratings_misc.stamina;
    const GAMES games = plan.college ? college_games(stamina) : high_school_games(player, stamina);
    line->g = count8(games.g);
    line->gs = count8(games.gs);
    const int32_t ip = innings_pitched(games, stamina, plan.college);
    line->ip = count16(ip);
    line->ipf = uint8_t(r(3));

    // A count of the rates' 550 batters scaled to the season's innings.
    const double rate_innings = rates.innings;
    auto season = [ip, rate_innings](double count) { return ratio_or_zero(count * ip, rate_innings); };
    const int32_t bb = round_to_int(season((3 * level + rates.walks) * (r(2) / 10.0 + plan.walk_factor)));
    int32_t k;
    if (plan.college) {
        k = round_to_int(season((r(2) / 10.0 + 1.1) * (rates.strikeouts + 15 - 3 * level)));
    } else {
        const int32_t x = r(20);
        k = round_to_int(season((40 + x + rates.strikeouts - 7 * level) * (r(2) / 10.0 + 1.3)));
    }
    const int32_t hra = round_to_int(season(plan.home_run_share * rates.home_runs));
    const int32_t batters = round_to_int(season(RATE_AT_BATS));
    const int32_t bf = bb + batters;
    const int32_t hp = r(4) - 1;
    const int32_t ab = bf - hp - bb;
    const double q = plan.hit_rate_base + r(plan.hit_rate_spread) / 1000.0;
    const int32_t ha = hra + round_to_int((batters - k - hra) * q);

    const double runs =
        ratio_or_zero((((ha - hra) * 1.255 + 4 * hra) * 0.89 + (bb + hp) * 0.475) * (bb + hp + ha), bf);
    const double era = ratio_or_zero(9 * runs, ip) - 0.56;
    const int32_t er = round_to_int(era * ip / 9);
    line->bb = count16(bb);
    line->k = count16(k);
    line->hra = count8(hra);
    line->bf = count16(bf);
    line->hp = count8(hp);
    line->ab = count16(ab);
    line->ha = count16(ha);
    line->er = count16(er);
    line->r = count16(er + r(4));
    decide_games(*line, player, stamina, era, plan.college);
    if (!player.career_pitching.add(line)) delete line;
    return games;
}

void add_batting_line(PLAYER& player, int32_t level, const SCHOOL_PLAN& plan, bool pure_pitcher,
                      const GAMES& pitched) {
    BATTING_RATES rates;
    BATTING_RATINGS talent = player.true_batting_ratings_talent;
    batting_rates_from_ratings(player.get_rate_conversion_view(), rates, talent, RATE_AT_BATS, false);
    auto* line = new BASIC_BATTING_STATS;
    line->level_id = plan.level_id;
    line->split_id = REGULAR_SEASON_SPLIT;
    line->year = world_current_year();

    const int32_t contact = talent.contact, power = talent.power;
    int32_t c = int32_t((contact * 0.5 - 5 * level) / 10 + 2.0);
    if (pure_pitcher) --c;
    const double average = target_average(c, plan.college);

    int32_t ab;
    if (plan.college)
        ab = 200 + r(110) - round_to_int(0.5 * rates.walks);
    else if (pure_pitcher && coin())
        ab = pitched.g + 2 * pitched.gs;
    else
        ab = 100 + r(30) - round_to_int(0.25 * rates.walks);
    // A rate per 550 at-bats scaled to his at-bats.
    auto season = [ab](double rate) { return rate * ab / RATE_AT_BATS; };
    const int32_t h = round_to_int(ab * average);

    int32_t d;
    if (plan.college)
        d = round_to_int(season(0.7 * rates.doubles)) - r(3) + 4;
    else
        d = round_to_int(season(1.7 * rates.doubles)) - r(6) + 7;
    int32_t t = rates.triples > 4 ? round_to_int(season(1.8 * rates.triples)) + r(2)
                                  : round_to_int(season(1.1 * rates.triples));
    if (!plan.college) t += r(3) - 1;

    int32_t hr = round_to_int(season(0.8 * rates.home_runs));
    if (plan.college)
        hr += power >= 85 ? 2 + r(3) : power >= 65 ? 1 + r(2) : power >= 50 ? r(2) : 0;
    else
        hr += power >= 160 ? 4 + r(2) : power >= 130 ? 3 + r(2) : power >= 100 ? r(3) : 0;
    if (r(level + 5) < 5) hr += r(3);

    const int32_t bb = round_to_int(season((plan.college ? 1.1 : 1.3) * rates.walks));
    int32_t k;
    if (plan.college) {
        k = round_to_int(season((0.8 - 0.05 * r(3)) * rates.strikeouts));
    } else {
        const int32_t base = r(5);
        k = base + round_to_int(season((0.3 - 0.05 * r(3)) * rates.strikeouts));
    }
    int32_t rbi;
    if (plan.college) {
        rbi = int32_t(0.6 * h + hr + 5 - r(15));
    } else {
        const int32_t fewer = r(7);
        rbi = hr - fewer + 7 + round_to_int(0.5 * h);
    }
    const int32_t runs = hr + round_to_int((r(3) / 10.0 + (plan.college ? 0.5 : 0.6)) * h);

    const int32_t speed = player.running_ratings.speed;
    int32_t sb;
    if (plan.college)
        sb = speed > 80   ? 30 + r(10)
             : speed > 70 ? 20 + r(10)
             : speed > 60 ? 10 + r(15)
             : speed > 40 ? 10 + r(5)
             : speed > 20 ? 1 + r(10)
                          : r(5);
    else
        sb = speed > 160   ? 30 + r(5)
             : speed > 140 ? 10 + r(20)
             : speed > 120 ? 10 + r(15)
             : speed > 80  ? 10 + r(10)
                           : r(10);

    // Even a runner who hardly ever goes is thrown out once.
    const int32_t cs =
        std::max(1, round_to_int(((210 - player.running_ratings.stealing) / 5.0 + r(10)) * sb / 100.0));
    const int32_t hp = int32_t(0.5 * rates.hit_by_pitch);
    const int32_t sf = r(4) - 1;
    const int32_t sh = power < 120 ? r(4) - 1 : 0;

    line->ab = count16(ab);
    line->h = count16(h);
    line->d = count8(d);
    line->t = count8(t);
    line->hr = count8(hr);
    line->bb = count16(bb);
    line->k = count16(k);
    line->rbi = count16(rbi);
    line->r = count16(runs);
    line->sb = count16(sb);
    line->cs = count8(cs);
    line->hp = count8(hp);
    line->sf = count8(sf);
    line->sh = count8(sh);
    // Games from the stored counters, so that the line's own plate appearances give them.
    line->pa = count16(line->ab + line->bb + line->hp + line->sf + line->sh);
    line->g = line->gs = uint16_t(line->pa / 5);
    if (!player.career_batting.add(line)) delete line;
}

} // namespace

void PLAYER::generate_amateur_statistics(bool two_way) {
    const int32_t level = competition_level_of(*this);
    competition_level = count8(level);
    const bool pure_pitcher = position == 1 && !two_way;
    const bool pitches = position == 1 || two_way;
    const SCHOOL_PLAN& plan = college ? college_plan : high_school_plan;

    const GAMES pitched = pitches ? add_pitching_line(*this, level, plan) : GAMES{};
    // A college pitcher only pitches; most high-school pitchers bat as well.
    if (pure_pitcher && (college || r(4) == 1)) return;
    add_batting_line(*this, level, plan, pure_pitcher, pitched);
}
