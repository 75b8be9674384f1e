#include "roster_fixture_world.h"

#include <algorithm>
#include <string>

#include "database.h"
#include "database_records.h"
#include "game_generate.h"
#include "injury_catalogue.h"
#include "league.h"
#include "league_event.h"
#include "names_database.h"
#include "player.h"
#include "qelm_string.h"
#include "random.h"
#include "roster_lists.h"
#include "team.h"
#include "world.h"

namespace {

constexpr int32_t SEASON = 2015;
constexpr int32_t PER_LEVEL = 25;
constexpr int32_t SECONDARY_LIST = 40;
constexpr int32_t POOL_FACTOR_PERCENT = 240;
constexpr int32_t VETERAN_AGE = 28;
constexpr int32_t PLAYOFF_CLUBS = 4;
constexpr int32_t SERIES_GAMES = 5;
constexpr int32_t DAY_TO_DAY_DAYS = 3;
constexpr int32_t STAND_IN_LONGEST = 60;

LEAGUE* make_league(DATABASE& database, int32_t id, int32_t level, int32_t clubs) {
    auto* league = new LEAGUE;
    league->league_id = id;
    league->league_level = level;
    league->parent_league_id = id == 1 ? 0 : 1;
    league->name.assign(id == 1 ? "Fixture League" : ("Fixture Level " + std::to_string(level)).c_str());
    league->season_year = SEASON;
    league->league_state = LEAGUE_STATE_PRESEASON;
    league->rules_spring_training = 1;
    if (id != 1) {
        // Affiliates keep no 40-man list, expand no roster and hold no camp of their own.
        league->rules_secondary_roster_limit = 0;
        league->rules_expanded_roster_limit = 0;
        league->spring_training_roster_size = 0;
    } else {
        league->rosters_expanded = 1;
    }
    league->set_default_season_dates(SEASON);
    league->set_default_roster_composition();
    league->sub_leagues.resize(1);
    league->sub_leagues[0].designated_hitter = 1;
    league->sub_leagues[0].divisions.resize(1);
    for (int32_t k = 0; k < clubs; ++k)
        league->sub_leagues[0].divisions[0].team_ids.push_back((id - 1) * clubs + k + 1);
    database.world->leagues.add(league);
    return league;
}

CALENDAR_DATE days_from(CALENDAR_DATE date, int32_t days) {
    date.add_days(days);
    return date;
}

void add_events(WORLD& world, const LEAGUE& league) {
    const bool top = league.parent_league_id == 0;
    const CALENDAR_DATE start = league.start_date;
    const CALENDAR_DATE end = top ? CALENDAR_DATE(30, 9, SEASON) : CALENDAR_DATE(7, 9, SEASON);
    world.add_league_event(CALENDAR_DATE(22, 2, SEASON), EVENT_SPRING_TRAINING, league.league_id,
                           "Spring Training");
    world.add_league_event(start, EVENT_OPENING_DAY, league.league_id, "Opening Day");
    if (top)
        world.add_league_event(league.roster_expand_date, EVENT_ROSTER_EXPANSION, league.league_id,
                               "Expansion");
    world.add_league_event(end, EVENT_REGULAR_SEASON_ENDS, league.league_id, "Season Ends");
    world.add_league_event(days_from(end, 2), EVENT_PLAYOFFS_BEGIN, league.league_id, "Playoffs");
    world.add_league_event(top ? CALENDAR_DATE(1, 11, SEASON) : CALENDAR_DATE(25, 9, SEASON),
                           EVENT_OFFSEASON_STARTS, league.league_id, "Offseason");
    if (top) world.add_league_event(league.rule_5_draft_date, EVENT_RULE_5_DRAFT, league.league_id, "Rule 5");
}

// The players of the pool that fill one place, taken from its front.
PLAYER* take_for(std::vector<PLAYER*>& pool, int32_t place) {
    for (size_t i = 0; i < pool.size(); ++i) {
        PLAYER* p = pool[i];
        const bool fits = place == 0    ? p->position != 1
                          : place >= 11 ? p->position == 1 && p->role == place
                                        : p->position == place;
        if (!fits) continue;
        pool.erase(pool.begin() + std::ptrdiff_t(i));
        return p;
    }
    return nullptr;
}

void sign(TEAM& team, PLAYER& player, const LEAGUE& top) {
    id_list_add(team.roster, player.id);
    id_list_add(team.active_roster, player.id);
    attach_player(team, player);
    player.contract = PLAYER_CONTRACT();
    player.contract.is_major = team.parent_team_id == 0 ? 1 : 0;
    player.contract.years = 1;
    player.contract.salary[0] = team.parent_team_id == 0 ? top.rules_minimum_salary : 0;
    player.contract.contract_team_id = team.team_id;
    player.contract.contract_league_id = top.league_id;
    player.contract.season_year = SEASON;
    player.contract.player_id = player.id;
    // Veterans have spent their options; the young still hold theirs.
    player.options_used = player.age >= VETERAN_AGE ? 3 : 0;
}

// The day's league events, with the league states they set; true when any state changed.
bool apply_events(DATABASE& database, LEAGUE& league) {
    WORLD& world = *database.world;
    const int32_t id = league.league_id;
    const int32_t before = league.league_state;
    league.opening_day_today = world.is_event_today(EVENT_OPENING_DAY, id, true);
    if (world.is_event_today(EVENT_SPRING_TRAINING, id, true)) {
        league.league_state = LEAGUE_STATE_SPRING_TRAINING;
        league.rosters_expanded = league.parent_league_id == 0;
    }
    if (world.is_event_today(EVENT_OPENING_DAY, id, true)) {
        PTRARRAY teams;
        league.get_teams(teams, true);
        for (int32_t i = 0; i < teams.get_length(); ++i)
            if (TEAM* team = teams.get_as<TEAM>(i); team->human_team) team->return_camp_invitees();
        league.rosters_expanded = 0;
        league.league_state = LEAGUE_STATE_REGULAR_SEASON;
    }
    if (world.is_event_today(EVENT_ROSTER_EXPANSION, id, true)) league.rosters_expanded = 1;
    if (world.is_event_today(EVENT_PLAYOFFS_BEGIN, id, true)) {
        league.league_state = LEAGUE_STATE_PLAYOFFS;
        league.round = 0;
        league.playoff_series.clear();
        // The lowest club ids play the series.
        std::vector<int32_t> ids = league.sub_leagues[0].divisions[0].team_ids;
        std::sort(ids.begin(), ids.end());
        for (size_t i = 0; i + 1 < ids.size() && i + 1 < size_t(PLAYOFF_CLUBS); i += 2) {
            PLAYOFF_SERIES series;
            series.team_id0 = ids[i];
            series.team_id1 = ids[i + 1];
            series.best_of = SERIES_GAMES;
            league.playoff_series.push_back(series);
        }
    }
    if (world.is_event_today(EVENT_OFFSEASON_STARTS, id, true)) {
        league.league_state = LEAGUE_STATE_OFFSEASON;
        league.playoff_series.clear();
    }
    return league.league_state != before || world.is_event_today(EVENT_ROSTER_EXPANSION, id, true);
}

// One game of every running series; the winners of a finished round meet in the next.
void play_series_day(LEAGUE& league) {
    if (league.league_state != LEAGUE_STATE_PLAYOFFS) return;
    std::vector<int32_t> winners;
    bool running = false;
    for (PLAYOFF_SERIES& series : league.playoff_series) {
        if (series.round != league.round) continue;
        if (!series.finished) {
            ++series.played;
            ++series.result0;
            series.decide();
        }
        running |= !series.finished;
        winners.push_back(series.winner);
    }
    if (running || winners.size() < 2) return;
    ++league.round;
    PLAYOFF_SERIES next;
    next.team_id0 = winners[0];
    next.team_id1 = winners[1];
    next.best_of = SERIES_GAMES;
    next.round = uint8_t(league.round);
    league.playoff_series.push_back(next);
}

void injure(PLAYER& player, const INJURY_CATALOGUE* catalogue, const CALENDAR_DATE& today) {
    int32_t length = random_in_range(1, STAND_IN_LONGEST);
    int32_t id = 0;
    if (catalogue && catalogue->injuries.get_length() > 0) {
        const auto* injury =
            catalogue->injuries.get_as<INJURY>(random_1_to_n(catalogue->injuries.get_length()) - 1);
        if (injury) {
            const int32_t low = std::max(1, injury->min_days);
            length = random_in_range(low, std::max(low, injury->max_days));
            id = injury->id;
        }
    }
    player.injury_is_injured = 1;
    player.injury_career_ending = 0;
    player.injury_left = uint16_t(length);
    player.injury_length = uint16_t(length);
    player.injury_id = id;
    player.injury_date = today;
    player.injury_dtd_injury = length <= DAY_TO_DAY_DAYS ? 1 : 0;
}

// The derived ratings and values from the true ratings, as a game opening computes them.
void settle_values(PLAYER& player) {
    player.best_position_cache = 0;
    player.calculate_overall_ratings();
    player.compute_ratings_summary(nullptr, nullptr, false, false);
}

} // namespace

bool build_roster_fixture(DATABASE& database, const ROSTER_FIXTURE_OPTIONS& options, QELM_STRING& error) {
    if (!database.world || options.clubs <= 0) {
        error = "the fixture needs a world and at least one club";
        return false;
    }
    WORLD& world = *database.world;
    world.current_date = CALENDAR_DATE(1, 1, SEASON);
    const int32_t levels = int32_t(options.levels.size()) + 1;
    const int32_t clubs = options.clubs;
    const int32_t wanted = clubs * levels * PER_LEVEL * POOL_FACTOR_PERCENT / 100;
    // The generator's order: players first, then the clubs.
    qelm_srand(options.seed);
    const int32_t first_player = database.players.get_length();
    if (!generate_players(database, game_names_database(), wanted, error) ||
        !generate_teams(database, clubs * levels, error))
        return false;
    std::vector<LEAGUE*> leagues;
    for (int32_t l = 0; l < levels; ++l)
        leagues.push_back(make_league(database, l + 1, l == 0 ? 1 : options.levels[size_t(l - 1)], clubs));
    const LEAGUE& top = *leagues[0];
    for (int32_t l = 0; l < levels; ++l) {
        for (int32_t k = 0; k < clubs; ++k) {
            TEAM* team = database.teams.get_as<TEAM>(l * clubs + k);
            team->league_id = leagues[size_t(l)]->league_id;
            team->level = leagues[size_t(l)]->league_level;
            team->sub_league_id = 0;
            if (l > 0) {
                team->parent_team_id = k + 1;
                database.teams.get_as<TEAM>(k)->affiliate_ids[l - 1] = team->team_id;
            }
        }
        add_events(world, *leagues[size_t(l)]);
    }
    std::vector<PLAYER*> pool;
    for (int32_t i = first_player; i < database.players.get_length(); ++i)
        if (PLAYER* p = database.players.get_as<PLAYER>(i); p && !p->retired) pool.push_back(p);
    // Deal by the composition, the best first: level by level, place by place, club by club, so
    // that every organisation starts with its stronger players higher up.
    std::stable_sort(pool.begin(), pool.end(), [](const PLAYER* a, const PLAYER* b) {
        const int32_t va = a->position == 1 ? a->values.pitching_value : a->values.overall_value;
        const int32_t vb = b->position == 1 ? b->values.pitching_value : b->values.overall_value;
        return va != vb ? va > vb : a->id < b->id;
    });
    const int32_t starters = top.rotation_size, relievers = top.relievers_dh;
    std::vector<int32_t> places;
    places.insert(places.end(), size_t(starters), 11);
    places.insert(places.end(), size_t(relievers), 12);
    for (int32_t place : {2, 2, 3, 4, 5, 6, 7, 8, 9})
        places.push_back(place);
    while (int32_t(places.size()) < PER_LEVEL)
        places.push_back(0);
    for (int32_t l = 0; l < levels; ++l)
        for (int32_t place : places)
            for (int32_t k = 0; k < clubs; ++k) {
                PLAYER* p = take_for(pool, place);
                if (!p) p = take_for(pool, place >= 11 ? 12 : 0);
                if (!p && !pool.empty()) {
                    p = pool.front();
                    pool.erase(pool.begin());
                }
                if (!p) {
                    error = "the generated pool ran out of players";
                    return false;
                }
                sign(*database.teams.get_as<TEAM>(l * clubs + k), *p, top);
            }
    // The values as a game opening computes them, now that the players have their leagues, so
    // that a saved fixture opens as it was.
    for (int32_t i = first_player; i < database.players.get_length(); ++i)
        settle_values(*database.players.get_as<PLAYER>(i));
    // The 40-man list: the top club's roster and the first of its highest affiliate's.
    for (int32_t k = 0; k < clubs; ++k) {
        TEAM& club = *database.teams.get_as<TEAM>(k);
        for (int32_t id : club.roster)
            if (id > 0) id_list_add(club.secondary_roster, id);
        if (levels > 1)
            for (int32_t id : database.teams.get_as<TEAM>(clubs + k)->roster)
                if (id > 0 && club.count_secondary_roster() < SECONDARY_LIST)
                    id_list_add(club.secondary_roster, id);
    }
    return true;
}

int32_t run_roster_day(DATABASE& database, uint32_t seed, double injury_rate, bool first_day) {
    WORLD& world = *database.world;
    if (!first_day) world.current_date.add_days(1);
    const CALENDAR_DATE today = world.current_date;
    qelm_srand(seed * 2654435761u ^ uint32_t(today.year * 10000 + today.month * 100 + today.day));
    int32_t changes = 0;
    bool spring_call_up = false;
    for (int32_t i = 0; i < world.leagues.get_length(); ++i) {
        LEAGUE& league = *world.leagues.get_as<LEAGUE>(i);
        play_series_day(league);
        if (apply_events(database, league)) ++changes;
        spring_call_up |= world.is_event_today(EVENT_SPRING_TRAINING, league.league_id, true) &&
                          league.rules_secondary_roster_limit > 0 && league.rules_minor_league_options;
    }
    if (changes > 0) world.run_roster_ai_for_all_teams(1);
    if (spring_call_up)
        for (int32_t i = 0; i < database.teams.get_length(); ++i)
            if (TEAM* team = database.teams.get_as<TEAM>(i); team && team->has_affiliates())
                team->call_up_secondary_roster_to_camp();
    const INJURY_CATALOGUE* catalogue = database.injury_catalogue;
    for (int32_t i = 0; i < database.active_players.get_length(); ++i) {
        PLAYER* player = database.active_players.get_as<PLAYER>(i);
        if (!player || player->team_id == 0) continue;
        // Birthdays: the ages the roster passes read move on the day (a game opening computes them
        // from the dates of birth).
        player->age = uint16_t(player->date_of_birth.years_until(today));
        player->advance_injury_day();
        if (injury_rate > 0 && !player->injury_is_injured &&
            qelm_rand() < int32_t(injury_rate * (QELM_RAND_MAX + 1.0)))
            injure(*player, catalogue, today);
    }
    for (int32_t i = 0; i < database.teams.get_length(); ++i) {
        TEAM* team = database.teams.get_as<TEAM>(i);
        if (!team || team->deleted || team->allstar_team || !database_find_league(team->league_id)) continue;
        team->update_daily_roster_status();
        team->release_expired_designations();
        team->manage_roster(1, today.day != 1, false);
    }
    // The day ends with every player valued as a game opening values him (his ratings, league
    // and position as they now stand, the best-position cache cleared), so that a game saved
    // tonight goes on tomorrow exactly as this one does.
    for (int32_t i = 0; i < database.active_players.get_length(); ++i)
        if (PLAYER* player = database.active_players.get_as<PLAYER>(i); player->team_id != 0)
            settle_values(*player);
    return changes;
}
