// The league's value distributions: its best players by position group, their values and the
// league's average ratings, against which a player is rated relative to his league.
#include <cmath>
#include <iterator>
#include <vector>

#include "database.h"
#include "league.h"
#include "number_text.h"
#include "player.h"
#include "player_sort_keys.h"
#include "world.h"

namespace {

constexpr int32_t GROUPS = LEAGUE::position_value_slots;
constexpr int32_t GROUP_ALL = 0, GROUP_PITCHERS = 1, GROUP_POSITION_PLAYERS = 10, GROUP_STARTERS = 11,
                  GROUP_RELIEVERS = 12, GROUP_RELIEVERS_AGAIN = 13;

// Whom a rating average is taken over.
enum RATING_FAMILY : uint8_t { HITTERS, PITCHERS, STARTERS, RELIEVERS };

// One league rating average: the family it counts, where it is kept (a whole-number member or a
// double that is rounded or not) and its deviation.
struct RATING_ROW {
    RATING_FAMILY family;
    int32_t (*figure)(const PLAYER& player);
    int32_t LEAGUE::*as_int;
    double LEAGUE::*as_double;
    bool rounded;
    double LEAGUE::*deviation;
};

using P = PLAYER;
using L = LEAGUE;

// clang-format off
const RATING_ROW rating_rows[] = {
    {HITTERS, [](const P& p) { return int32_t(p.true_batting_ratings_overall.contact); }, nullptr, &L::avg_rating_contact, true, &L::dev_rating_contact},
    {HITTERS, [](const P& p) { return int32_t(p.true_batting_ratings_overall.babip); }, &L::avg_rating_babip, nullptr, true, &L::dev_rating_babip},
    {HITTERS, [](const P& p) { return int32_t(p.true_batting_ratings_overall.gap); }, nullptr, &L::avg_rating_gap, true, &L::dev_rating_gap},
    {HITTERS, [](const P& p) { return int32_t(p.true_batting_ratings_overall.power); }, nullptr, &L::avg_rating_power, true, &L::dev_rating_power},
    {HITTERS, [](const P& p) { return int32_t(p.true_batting_ratings_overall.eye); }, nullptr, &L::avg_rating_eye, true, &L::dev_rating_eye},
    {HITTERS, [](const P& p) { return int32_t(p.true_batting_ratings_overall.strikeouts); }, nullptr, &L::avg_rating_strikeouts, true, &L::dev_rating_strikeouts},
    {HITTERS, [](const P& p) { return int32_t(p.true_batting_ratings_overall.hp); }, nullptr, &L::avg_rating_hp, false, &L::dev_rating_hp},
    {HITTERS, [](const P& p) { return int32_t(p.values.offensive_value); }, &L::avg_offensive_value, nullptr, true, &L::dev_offensive_value},
    {HITTERS, [](const P& p) { return int32_t(p.true_batting_ratings_talent.contact); }, &L::avg_talent_contact, nullptr, true, &L::dev_talent_contact},
    {HITTERS, [](const P& p) { return int32_t(p.true_batting_ratings_talent.gap); }, &L::avg_talent_gap, nullptr, true, &L::dev_talent_gap},
    {HITTERS, [](const P& p) { return int32_t(p.true_batting_ratings_talent.power); }, &L::avg_talent_power, nullptr, true, &L::dev_talent_power},
    {HITTERS, [](const P& p) { return int32_t(p.true_batting_ratings_talent.eye); }, &L::avg_talent_eye, nullptr, true, &L::dev_talent_eye},
    {HITTERS, [](const P& p) { return int32_t(p.true_batting_ratings_talent.strikeouts); }, &L::avg_talent_strikeouts, nullptr, true, &L::dev_talent_strikeouts},
    {PITCHERS, [](const P& p) { return int32_t(p.true_pitching_ratings_overall.stuff); }, &L::avg_rating_stuff, nullptr, true, &L::dev_rating_stuff},
    {PITCHERS, [](const P& p) { return p.true_movement_with_ground_fly(false); }, nullptr, &L::avg_rating_movement, true, &L::dev_rating_movement},
    {PITCHERS, [](const P& p) { return int32_t(p.true_pitching_ratings_overall.control); }, nullptr, &L::avg_rating_control, true, &L::dev_rating_control},
    {PITCHERS, [](const P& p) { return int32_t(p.true_pitching_ratings_talent.stuff); }, &L::avg_talent_stuff, nullptr, true, &L::dev_talent_stuff},
    {PITCHERS, [](const P& p) { return p.true_movement_with_ground_fly(true); }, &L::avg_talent_movement, nullptr, true, &L::dev_talent_movement},
    {PITCHERS, [](const P& p) { return int32_t(p.true_pitching_ratings_talent.control); }, &L::avg_talent_control, nullptr, true, &L::dev_talent_control},
    {PITCHERS, [](const P& p) { return int32_t(p.true_pitching_ratings_overall.hp); }, nullptr, &L::avg_rating_pitcher_hp, false, &L::dev_rating_pitcher_hp},
    {STARTERS, [](const P& p) { return int32_t(p.true_pitching_ratings_overall.stuff); }, nullptr, &L::avg_rating_stuff_starters, true, &L::dev_rating_stuff_starters},
    {STARTERS, [](const P& p) { return int32_t(p.true_pitching_ratings_talent.stuff); }, &L::avg_talent_stuff_starters, nullptr, true, &L::dev_talent_stuff_starters},
    {RELIEVERS, [](const P& p) { return int32_t(p.true_pitching_ratings_overall.stuff); }, nullptr, &L::avg_rating_stuff_relievers, true, &L::dev_rating_stuff_relievers},
    {RELIEVERS, [](const P& p) { return int32_t(p.true_pitching_ratings_talent.stuff); }, &L::avg_talent_stuff_relievers, nullptr, true, &L::dev_talent_stuff_relievers},
};
// clang-format on
constexpr int32_t RATINGS = int32_t(std::size(rating_rows));

bool counts_for_league(const PLAYER& player, int32_t league_id) {
    return !player.retired && (player.draft_league_id == league_id || player.league_id == league_id ||
                               player.last_league_id == league_id);
}

// His group: pitchers by role (a reliever of starter material counts as a starter), position
// players by position (a designated hitter with the first basemen); -1 for none.
int32_t value_group(const PLAYER& player, int32_t league_id) {
    if (player.position == 1) {
        if (player.role == 11) return GROUP_STARTERS;
        return player.get_pitcher_role_class(league_id, false) >= 3 ? GROUP_STARTERS : GROUP_RELIEVERS;
    }
    if (player.position == 10) return 3;
    return player.position >= 2 && player.position <= 9 ? player.position : -1;
}

bool in_family(const PLAYER& player, RATING_FAMILY family) {
    switch (family) {
    case HITTERS:
        return player.position != 1;
    case PITCHERS:
        return player.position == 1;
    case STARTERS:
        return player.position == 1 && player.role == 11;
    case RELIEVERS:
        return player.position == 1 && player.role != 11;
    }
    return false;
}

double age_in_years(const PLAYER& player, const CALENDAR_DATE& today) {
    int32_t days = today.day_of_year() - player.date_of_birth.day_of_year();
    if (days < 0) days += 365;
    return player.get_age_at(today) + days / 365.0;
}

// The four values a counted player gives each group he counts in.
struct GROUP_FIGURES {
    double overall = 0, stats = 0, ratings = 0, alt = 0;
};

// Every group the player counts in, with what he gives it: his own group and group 0, the
// position players' group 10, and for a pitcher the pitchers' group 1 with his pitching values.
// (Group 10 takes the statistics and ratings values too, so that its averages mean what the
// other groups' do.)
template <typename VISIT>
void for_each_group(const PLAYER& player, int32_t group, VISIT visit) {
    const VALUE_BLOCK& v = player.values;
    const GROUP_FIGURES own{double(v.overall_value), double(v.stats_value), double(v.ratings_value),
                            double(v.ratings_value)};
    visit(group, own);
    visit(GROUP_ALL, own);
    if (group >= 2 && group <= 9) visit(GROUP_POSITION_PLAYERS, own);
    if (player.position == 1)
        visit(GROUP_PITCHERS, GROUP_FIGURES{double(v.pitching_value), double(v.stats_value),
                                            double(v.ratings_value), double(v.pitching_value_talent)});
}

struct SUMS {
    double overall[GROUPS] = {}, stats[GROUPS] = {}, ratings[GROUPS] = {}, alt[GROUPS] = {};
    int32_t count[GROUPS] = {};
    double rating[RATINGS] = {};
    int32_t rating_count[RATINGS] = {};
    double fielding[10] = {};
    int32_t fielding_count[10] = {};
    double age = 0;
    int32_t players = 0;
};

// The league's players ranked by overall value, with their summaries refreshed; the counted
// ones are handed to `count` with their group, the best of each group up to its quota.
template <typename COUNT>
void walk_counted_players(const LEAGUE& league, int32_t reliever_factor, COUNT count) {
    const DATABASE* database = game_database();
    if (!database) return;
    PTRARRAY teams;
    league.get_teams(teams, true);
    const int32_t t = teams.get_length();
    int32_t quota[GROUPS];
    for (int32_t g = 0; g < GROUPS; ++g)
        quota[g] = t + t / 3;
    quota[GROUP_STARTERS] = t * league.rotation_size + t / 3;
    quota[GROUP_RELIEVERS] = t * reliever_factor + t / 3;

    PTRARRAY ranked;
    for (PLAYER* player : records_of<PLAYER>(database->active_players)) {
        if (!counts_for_league(*player, league.league_id)) continue;
        player->compute_ratings_summary(nullptr, nullptr, false, false);
        ranked.add(player);
    }
    ranked.sort(compare_overall_value_only, 0);
    for (PLAYER* player : records_of<PLAYER>(ranked)) {
        const int32_t g = value_group(*player, league.league_id);
        if (g < 0 || quota[g] <= 0 || !counts_for_league(*player, league.league_id)) continue;
        --quota[g];
        count(*player, g);
    }
}

int32_t reliever_quota_factor(const LEAGUE& league) {
    const int32_t relievers = league.relievers_non_dh;
    return relievers <= 2 ? 2 : relievers - 1;
}

} // namespace

void LEAGUE::compute_league_values(int32_t with_spreads) {
    avg_rating_age = 0;
    league_values.clear();
    league_rating_values.clear();
    const CALENDAR_DATE today = world_current_date();
    SUMS s;
    auto add_entry = [this](std::vector<LEAGUE_VALUE>& list, int32_t group, int32_t value) {
        LEAGUE_VALUE entry;
        entry.position = uint8_t(group);
        entry.value = value;
        list.push_back(entry);
    };
    walk_counted_players(*this, reliever_quota_factor(*this), [&](PLAYER& player, int32_t g) {
        for_each_group(player, g, [&](int32_t group, const GROUP_FIGURES& f) {
            s.overall[group] += f.overall;
            s.stats[group] += f.stats;
            s.ratings[group] += f.ratings;
            s.alt[group] += f.alt;
            ++s.count[group];
        });
        const VALUE_BLOCK& v = player.values;
        add_entry(league_values, g, v.overall_value);
        add_entry(league_rating_values, g, v.ratings_value);
        if (g == GROUP_RELIEVERS) {
            add_entry(league_values, GROUP_RELIEVERS_AGAIN, v.overall_value);
            add_entry(league_rating_values, GROUP_RELIEVERS_AGAIN, v.ratings_value);
        }
        if (g >= 2 && g <= 9) {
            add_entry(league_values, GROUP_POSITION_PLAYERS, v.overall_value);
            add_entry(league_rating_values, GROUP_POSITION_PLAYERS, v.ratings_value);
        }
        if (g == GROUP_STARTERS || g == GROUP_RELIEVERS) {
            add_entry(league_values, GROUP_PITCHERS, v.pitching_value);
            add_entry(league_rating_values, GROUP_PITCHERS, v.ratings_value);
        }
        s.age += age_in_years(player, today);
        ++s.players;
        for (int32_t r = 0; r < RATINGS; ++r) {
            if (!in_family(player, rating_rows[r].family)) continue;
            s.rating[r] += rating_rows[r].figure(player);
            ++s.rating_count[r];
        }
        if (player.position >= 1 && player.position < 10) {
            s.fielding[player.position] += player.get_position_rating(player.position, true, false);
            ++s.fielding_count[player.position];
        }
    });

    for (int32_t p = 0; p < 10; ++p)
        if (s.fielding_count[p] > 0)
            avg_rating_fielding[p] = round_to_int(s.fielding[p] / s.fielding_count[p]);
    for (int32_t g = 0; g < GROUP_RELIEVERS_AGAIN; ++g) {
        if (s.count[g] == 0) continue;
        group_avg_overall[g] = uint16_t(round_to_int(s.overall[g] / s.count[g]));
        group_avg_stats[g] = uint16_t(round_to_int(s.stats[g] / s.count[g]));
        group_avg_ratings[g] = uint16_t(round_to_int(s.ratings[g] / s.count[g]));
        group_avg_alt[g] = uint16_t(round_to_int(s.alt[g] / s.count[g]));
    }
    group_avg_overall[GROUP_RELIEVERS_AGAIN] = group_avg_overall[GROUP_RELIEVERS];
    group_avg_stats[GROUP_RELIEVERS_AGAIN] = group_avg_stats[GROUP_RELIEVERS];
    group_avg_ratings[GROUP_RELIEVERS_AGAIN] = group_avg_ratings[GROUP_RELIEVERS];
    group_avg_alt[GROUP_RELIEVERS_AGAIN] = group_avg_alt[GROUP_RELIEVERS];
    for (int32_t r = 0; r < RATINGS; ++r) {
        if (s.rating_count[r] == 0) continue;
        const RATING_ROW& row = rating_rows[r];
        const double average = s.rating[r] / s.rating_count[r];
        if (row.as_int) this->*row.as_int = round_to_int(average);
        if (row.as_double) this->*row.as_double = row.rounded ? round_to_int(average) : average;
    }
    if (s.players > 0) avg_rating_age = s.age / s.players;
    avg_rating_overall =
        double((avg_rating_stuff + round_to_int(avg_rating_eye) + round_to_int(avg_rating_power) +
                round_to_int(avg_rating_control) + round_to_int(avg_rating_movement) +
                round_to_int(avg_rating_gap) + round_to_int(avg_rating_contact)) /
               7);
    avg_talent_overall = (avg_talent_movement + avg_talent_stuff + avg_talent_control + avg_talent_contact +
                          avg_talent_eye + avg_talent_power + avg_talent_gap) /
                         7;
    if (with_spreads) compute_league_value_spreads();
}

void LEAGUE::compute_league_value_spreads() {
    SUMS s;
    auto square = [](double x) { return x * x; };
    // The deviations count five relievers a club, whatever the league's setting.
    walk_counted_players(*this, 5, [&](PLAYER& player, int32_t g) {
        for_each_group(player, g, [&](int32_t group, const GROUP_FIGURES& f) {
            s.overall[group] += square(f.overall - group_avg_overall[group]);
            s.stats[group] += square(f.stats - group_avg_stats[group]);
            s.ratings[group] += square(f.ratings - group_avg_ratings[group]);
            s.alt[group] += square(f.alt - group_avg_alt[group]);
            ++s.count[group];
        });
        for (int32_t r = 0; r < RATINGS; ++r) {
            const RATING_ROW& row = rating_rows[r];
            if (!in_family(player, row.family)) continue;
            const double average = row.as_int ? this->*row.as_int : this->*row.as_double;
            s.rating[r] += square(row.figure(player) - average);
            ++s.rating_count[r];
        }
        if (player.position >= 1 && player.position < 10) {
            s.fielding[player.position] += square(player.get_position_rating(player.position, true, false) -
                                                  avg_rating_fielding[player.position]);
            ++s.fielding_count[player.position];
        }
    });
    for (int32_t g = 0; g < GROUP_RELIEVERS_AGAIN; ++g) {
        if (s.count[g] == 0) continue;
        group_sd_overall[g] = std::sqrt(s.overall[g] / s.count[g]);
        group_sd_stats[g] = std::sqrt(s.stats[g] / s.count[g]);
        group_sd_ratings[g] = std::sqrt(s.ratings[g] / s.count[g]);
        group_sd_alt[g] = std::sqrt(s.alt[g] / s.count[g]);
    }
    group_sd_overall[GROUP_RELIEVERS_AGAIN] = group_sd_overall[GROUP_RELIEVERS];
    group_sd_stats[GROUP_RELIEVERS_AGAIN] = group_sd_stats[GROUP_RELIEVERS];
    group_sd_ratings[GROUP_RELIEVERS_AGAIN] = group_sd_ratings[GROUP_RELIEVERS];
    group_sd_alt[GROUP_RELIEVERS_AGAIN] = group_sd_alt[GROUP_RELIEVERS];
    for (int32_t r = 0; r < RATINGS; ++r)
        if (s.rating_count[r] > 0)
            this->*rating_rows[r].deviation = std::sqrt(s.rating[r] / s.rating_count[r]);
    for (int32_t p = 0; p < 10; ++p)
        if (s.fielding_count[p] > 0) dev_rating_fielding[p] = std::sqrt(s.fielding[p] / s.fielding_count[p]);
    league_values_date = world_current_date();
}

namespace {

// The members of the value distributions that the league's record stores (the rest live in
// memory only), taken aside and put back around a recomputation.
struct STORED_LEAGUE_VALUES {
    std::vector<LEAGUE_VALUE> values, rating_values;
    double age = 0, overall = 0, contact = 0, gap = 0, power = 0, eye = 0, strikeouts = 0, movement = 0,
           control = 0;
    int32_t stuff = 0;
    int32_t fielding[10] = {};
    uint16_t avg_overall[GROUPS] = {}, avg_stats[GROUPS] = {}, avg_ratings[GROUPS] = {};
    double sd_overall[GROUPS] = {}, sd_stats[GROUPS] = {}, sd_ratings[GROUPS] = {}, sd_alt[GROUPS] = {};

    // One walk over the members for both directions: `take` copies the league's into this.
    void swap_with(LEAGUE& l, bool take) {
        auto one = [take](auto& kept, auto& member) {
            if (take)
                kept = member;
            else
                member = kept;
        };
        auto many = [&one](auto& kept, auto& member) {
            for (size_t i = 0; i < std::size(kept); ++i)
                one(kept[i], member[i]);
        };
        one(values, l.league_values);
        one(rating_values, l.league_rating_values);
        one(age, l.avg_rating_age);
        one(overall, l.avg_rating_overall);
        one(contact, l.avg_rating_contact);
        one(gap, l.avg_rating_gap);
        one(power, l.avg_rating_power);
        one(eye, l.avg_rating_eye);
        one(strikeouts, l.avg_rating_strikeouts);
        one(movement, l.avg_rating_movement);
        one(control, l.avg_rating_control);
        one(stuff, l.avg_rating_stuff);
        many(fielding, l.avg_rating_fielding);
        many(avg_overall, l.group_avg_overall);
        many(avg_stats, l.group_avg_stats);
        many(avg_ratings, l.group_avg_ratings);
        many(sd_overall, l.group_sd_overall);
        many(sd_stats, l.group_sd_stats);
        many(sd_ratings, l.group_sd_ratings);
        many(sd_alt, l.group_sd_alt);
    }
};

} // namespace

void LEAGUE::rebuild_unsaved_league_values() {
    // The stored figures were taken on the day of the last computation, from the values the
    // players had then; taken again today they would differ, and a resave would change them.
    STORED_LEAGUE_VALUES stored;
    stored.swap_with(*this, true);
    compute_league_values(1);
    stored.swap_with(*this, false);
}
