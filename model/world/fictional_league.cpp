#include "fictional_league.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "database.h"
#include "enum_text.h"
#include "geography.h"
#include "league.h"
#include "qelm_string.h"
#include "random.h"
#include "team.h"
#include "template_settings.h"
#include "world.h"

namespace {

constexpr int32_t FIRST_FICTIONAL_ID = 100, LAST_FICTIONAL_ID = 10000;
constexpr int32_t LEVEL_COLLEGE = 10, LEVEL_HIGH_SCHOOL = 11;
constexpr int32_t NATION_WITH_STANDARD_ORIGINS = 206;

bool is_feeder_level(int32_t level) {
    return level == LEVEL_COLLEGE || level == LEVEL_HIGH_SCHOOL;
}

int32_t first_free_league_id(const WORLD& world) {
    int32_t id = FIRST_FICTIONAL_ID;
    while (id < LAST_FICTIONAL_ID && world.get_league_by_id(id))
        ++id;
    return id;
}

bool structure_fits(const LEAGUE_STRUCTURE_RECORD& s) {
    if (s.sub_leagues() < 1 || s.sub_leagues() > 2) return false;
    for (int32_t sub = 0; sub < s.sub_leagues(); ++sub) {
        if (s.divisions(sub) < 1 || s.divisions(sub) > 50) return false;
        for (int32_t d = 0; d < s.divisions(sub); ++d)
            if (s.clubs(sub, d) < 1 || s.clubs(sub, d) > 50) return false;
    }
    return true;
}

// The head of a lower or feeder level: named after the parent, its rules following the parent's.
void lower_level_head(LEAGUE& league, const LEAGUE& parent, int32_t level, bool new_game,
                      const WORLD& world) {
    league.stats_detail = 1;
    const char* long_text = get_league_level_string(level, true);
    const char* short_text = get_league_level_string(level, false);
    league.name.printf("%s %s", parent.abbr.c_str(), long_text);
    const char first[2] = {parent.abbr.is_empty() ? '\0' : parent.abbr.c_str()[0], '\0'};
    league.abbr.printf("%s%s", first, short_text);
    league.league_level = level;
    league.nation_id = parent.nation_id;
    league.region_id = parent.region_id;
    league.parent_league_id = parent.league_id;
    league.historical_year = league.season_year = new_game ? world.start_year : parent.historical_year;
    if (!new_game) league.season_year = parent.season_year;
    league.start_fantasy_draft = 0;
    league.foreigner_percentage = parent.foreigner_percentage;
    league.rules_active_roster_limit = league.rules_secondary_roster_limit = 0;
    league.rules_rule_5 = league.rules_minor_league_options = 0;
    league.rules_waiver_period_length = league.rules_dfa_period_length = 0;
    league.rules_minor_league_fa_minimum_years = 0;
    league.postseason_roster_rules = 0;
    if (!parent.historical_league && league.feeding_league_id == 0) league.set_default_league_totals();
}

void new_league_head(LEAGUE& league, WORLD& world, int32_t level, int32_t nation_id, bool new_game) {
    league.name.assign("Fictional Baseball League");
    league.abbr.assign("FBL");
    league.league_level = level;
    league.nation_id = nation_id ? nation_id : (world.geography ? world.geography->get_usa_nation_id() : 0);
    league.rules_active_roster_limit = 25;
    league.rules_amateur_draft = league.rules_trading = league.start_fantasy_draft = 1;
    league.cba_2012_rules = league.rules_spring_training = 1;
    league.foreigner_percentage = 0;
    league.historical_year = league.season_year = new_game ? world.start_year : world.current_date.year;
}

// The strategy tendencies and roster targets a lower level takes over from its parent.
void copy_strategy(LEAGUE& league, const LEAGUE& parent) {
    league.use_of_relievers = parent.use_of_relievers;
    league.use_of_closers = parent.use_of_closers;
    league.pitcher_stamina_tendency = parent.pitcher_stamina_tendency;
    league.pinch_hit_for_pitchers = parent.pinch_hit_for_pitchers;
    league.pinch_hit_for_position_players = parent.pinch_hit_for_position_players;
    league.stealing_bases = parent.stealing_bases;
    league.hit_and_run = parent.hit_and_run;
    league.bunting = parent.bunting;
    league.defensive_substitutions = parent.defensive_substitutions;
    league.rotation_size = parent.rotation_size;
    league.relievers_dh = parent.relievers_dh;
    league.relievers_non_dh = parent.relievers_non_dh;
    league.position_players_dh = parent.position_players_dh;
    league.position_players_non_dh = parent.position_players_non_dh;
    league.depth_chart_by_potential = parent.depth_chart_by_potential;
}

void feeder_settings(LEAGUE& league, LEAGUE& parent, int32_t level) {
    const bool college = level == LEVEL_COLLEGE;
    parent.draft_feeding_mode = 1;
    league.created_player_age_min = college ? 18 : 15;
    league.created_player_age_max = college ? 22 : 18;
    league.active_roster_age_max = college ? 22 : 18;
    league.active_roster_age_min = college ? 18 : 15;
    league.depth_chart_by_potential = 1;
    league.draft_eligibility_start = college ? 1 : -1;
    league.league_totals_mod_h = 1.05;
    league.league_totals_mod_d = college ? 1.0 : 1.1;
    league.league_totals_mod_hr = college ? 1.2 : 1.1;
    league.league_totals_mod_bb = college ? 1.1 : 1.2;
    league.league_totals_mod_k = college ? 1.2 : 1.3;
    league.rules_average_attendance = college ? 1000 : 250;
    league.feeding_league_id = int16_t(parent.league_id);
}

int32_t level_games(int32_t level) {
    switch (level) {
    case 2:
        return 144;
    case 3:
    case 4:
        return 140;
    case 5:
        return 76;
    case 6:
        return 68;
    case LEVEL_COLLEGE:
        return 50;
    case LEVEL_HIGH_SCHOOL:
        return 40;
    default:
        return 162;
    }
}

// The settings every new league gets; `owner` is the parent of a lower level, else the league.
void new_league_settings(DATABASE& database, LEAGUE& league, LEAGUE* parent, bool new_game) {
    WORLD& world = *database.world;
    LEAGUE& owner = parent ? *parent : league;
    int32_t affiliated = 0;
    for (const LEAGUE* other : records_of<LEAGUE>(world.leagues))
        if (!other->deleted && other->parent_league_id == owner.league_id && other->feeding_league_id == 0)
            ++affiliated;
    affiliated = std::max(affiliated, 1);
    league.set_default_league_totals();
    const int32_t level = league.league_level;
    if (parent) {
        reset_rules_group(league);
        if (!parent->historical_league && league.feeding_league_id == 0) copy_strategy(league, *parent);
        league.disabled_list_days = 7;
        if (is_feeder_level(level)) feeder_settings(league, *parent, level);
    }
    league.rules_schedule_typical_series = 3;
    league.rules_schedule_games_per_team = level_games(level);
    league.rules_schedule_balanced = 1;
    league.rules_schedule_inter_league = 0;
    if (parent) {
        const int32_t f = std::clamp(11 - level, 1, 9);
        const int32_t reputation = int32_t(std::lround(parent->league_reputation * f / 10.0));
        league.league_reputation = std::clamp(reputation, 1, 9);
    }
    league.rules_schedule_games_per_team =
        std::min(league.rules_schedule_games_per_team, owner.rules_schedule_games_per_team);
    if (league.parent_league_id > 0)
        league.rules_average_attendance = level <= 9               ? std::max((10 - level) * 1500, 500)
                                          : level == LEVEL_COLLEGE ? 1000
                                                                   : 250;
    if (league.feeding_league_id == 0) league.start_fantasy_draft = 1;
    owner.rules_amateur_draft_rounds = int16_t(std::max(5 * affiliated, 5));
    owner.generate_draft_rounds = uint8_t(owner.rules_amateur_draft_rounds + 1);
    owner.amateur_draft->rounds = owner.rules_amateur_draft_rounds;
    league.rules_schedule_auto_adjust_dates = 1;
    if (new_game) {
        league.set_default_season_dates(int16_t(world.start_year));
    } else {
        const int32_t year = world.current_date.year;
        league.set_default_season_dates(int16_t(year));
        if (world.current_date.is_after(league.start_date))
            league.set_default_season_dates(int16_t(year + 1));
    }
    league.set_level_modifiers(database);
}

// A club for slot k: an affiliate of a parent club drawn from the pick list while it lasts,
// else a generic "Team k".
TEAM* make_club(std::vector<TEAM*>& pick_list, int32_t level, int32_t k) {
    if (!pick_list.empty() && !is_feeder_level(level)) {
        const int32_t count = int32_t(pick_list.size());
        const int32_t index = std::min(count, 1 + int32_t(int64_t(qelm_rand()) * count / QELM_RAND_MAX)) - 1;
        TEAM* parent = pick_list[size_t(index)];
        pick_list.erase(pick_list.begin() + index);
        QELM_STRING name;
        name.printf("%s %s", parent->name.c_str(), get_league_level_string(level, false));
        auto* team = new TEAM(name.c_str(), parent->abbr.c_str(), "");
        team->parent_team_id = parent->team_id;
        team->nation_id = parent->nation_id;
        return team;
    }
    QELM_STRING name, abbr;
    name.printf("Team %d", k);
    abbr.printf("T%d", k);
    return new TEAM(name.c_str(), abbr.c_str(), "");
}

} // namespace

LEAGUE_STRUCTURE_RECORD LEAGUE_STRUCTURE_RECORD::uniform(int32_t sub_leagues, int32_t divisions,
                                                         int32_t clubs) {
    LEAGUE_STRUCTURE_RECORD record;
    record.values[0] = sub_leagues;
    record.values[1] = record.values[2] = divisions;
    for (int32_t sub = 0; sub < 2; ++sub)
        for (int32_t d = 0; d < 50; ++d)
            record.values[3 + 50 * sub + d] = clubs;
    return record;
}

void reset_rules_group(LEAGUE& league) {
    const uint32_t attendance = league.rules_average_attendance;
    const int16_t start_day = league.rules_schedule_preferred_start_day;
    for (uint8_t* flag : {&league.rules_rule_5,
                          &league.rules_minor_league_options,
                          &league.rules_trading,
                          &league.rules_financials,
                          &league.rules_amateur_draft,
                          &league.rules_fa_compensation,
                          &league.rules_schedule_balanced,
                          &league.rules_schedule_inter_league,
                          &league.rules_schedule_force_start_day,
                          &league.rules_free_agents_from_other_leagues,
                          &league.rules_free_agents_leave_other_leagues,
                          &league.rules_spring_training,
                          &league.generate_draft_rounds,
                          &league.disabled_list_days,
                          &league.rules_national_media_contract_fixed,
                          &league.rules_owner_decides_budget,
                          &league.rules_schedule_auto_adjust_dates,
                          &league.rules_revenue_sharing,
                          &league.refuse_assignment_disabled,
                          &league.intl_established_fa_generation,
                          &league.intl_amateur_fa_generation,
                          &league.intl_scouting_discoveries,
                          &league.postseason_roster_rules,
                          &league.cba_2012_rules,
                          &league.posting_system})
        *flag = 0;
    for (int16_t* value :
         {&league.rules_active_roster_limit, &league.rules_secondary_roster_limit,
          &league.rules_expanded_roster_limit, &league.rules_min_service_days,
          &league.rules_waiver_period_length, &league.rules_dfa_period_length, &league.rules_fa_minimum_years,
          &league.rules_salary_arbitration_minimum_years, &league.rules_minor_league_fa_minimum_years,
          &league.rules_foreigner_limit, &league.rules_foreigner_pitcher_limit,
          &league.rules_foreigner_hitter_limit, &league.rules_schedule_typical_series,
          &league.rules_amateur_draft_rounds, &league.allstar_roster_size})
        *value = 0;
    league.rules_schedule_games_per_team = 0;
    league.rules_minimum_salary = 0;
    std::fill(std::begin(league.rules_player_salary), std::end(league.rules_player_salary), 0);
    for (uint32_t* money : {&league.rules_average_coach_salary, &league.scouting_budget_baseline,
                            &league.player_development_budget_baseline,
                            &league.merchandising_revenue_baseline, &league.local_media_contract_baseline,
                            &league.rules_average_national_media_contract, &league.rules_cash_maximum})
        *money = 0;
    league.rules_average_ticket_price = 0;
    league.slot_bonus_baseline = 0;
    league.international_fa_signing_cap = 0;
    league.independent_league_fa_generation = 0;
    league.origin_table_total_default = 0;
    league.max_posting_fee = 0;
    league.rules_average_attendance = attendance;
    league.rules_schedule_preferred_start_day = start_day;
}

int32_t create_fictional_league(DATABASE& database, const LEAGUE_STRUCTURE_RECORD& structure,
                                int32_t parent_league_id, int32_t level, int32_t nation_id,
                                QELM_STRING& message) {
    if (!database.world || !database.world->geography || database.world->geography->count_nations() == 0)
        database.construct_database();
    WORLD& world = *database.world;
    LEAGUE* parent = parent_league_id >= 1 ? world.get_league_by_id(parent_league_id) : nullptr;
    if (parent_league_id >= 1 && !parent) {
        message.printf("No league with the id %d: a lower level needs its parent league.", parent_league_id);
        return 0;
    }
    if (!structure_fits(structure)) {
        message.assign("A league has 1 or 2 sub-leagues, each with 1 to 50 divisions of 1 to 50 clubs.");
        return 0;
    }
    const bool new_game = new_game_database == &database && current_database != &database;
    std::vector<TEAM*> pick_list;
    if (parent)
        for (const SUB_LEAGUE& sub : parent->sub_leagues)
            for (const DIVISION& division : sub.divisions)
                for (int32_t id : division.team_ids)
                    if (TEAM* team = database.get_team(id)) pick_list.push_back(team);

    auto* league = new LEAGUE;
    bool designated_hitter = false;
    if (parent) {
        lower_level_head(*league, *parent, level, new_game, world);
        designated_hitter = parent->historical_year >= 1973;
    } else {
        new_league_head(*league, world, level, nation_id, new_game);
    }
    league->league_id = first_free_league_id(world);
    league->career_record_book.league_id = league->league_id;

    int32_t k = 1;
    for (int32_t s = 0; s < structure.sub_leagues(); ++s) {
        SUB_LEAGUE sub;
        sub.sub_league_id = s;
        if (structure.sub_leagues() > 1) {
            sub.name.printf("%s %d", is_feeder_level(level) ? "Conference" : "Sub League", s + 1);
            sub.abbr.printf("SL%d", s + 1);
        }
        sub.designated_hitter = designated_hitter ? 1 : 0;
        for (int32_t d = 0; d < structure.divisions(s); ++d) {
            DIVISION division;
            division.division_number = d + 1;
            division.name.printf("Division %d", d + 1);
            for (int32_t t = 0; t < structure.clubs(s, d); ++t, ++k) {
                TEAM* team = make_club(pick_list, level, k);
                database.teams.add(team);
                team->team_id = database.teams.get_length();
                if (team->nation_id == 0) team->nation_id = league->nation_id;
                team->league_id = league->league_id;
                team->sub_league_id = s;
                division.team_ids.push_back(team->team_id);
                team->level = level;
                if (TEAM* owner =
                        team->parent_team_id > 0 ? database.get_team(team->parent_team_id) : nullptr)
                    owner->add_affiliate(team->team_id, false);
            }
            sub.divisions.push_back(std::move(division));
        }
        league->sub_leagues.push_back(std::move(sub));
    }

    new_league_settings(database, *league, parent, new_game);
    league->set_default_playoff_format();
    if (league->sub_leagues.size() == 2 && league->count_teams(0) == 15) {
        league->rules_schedule_balanced = 0;
        league->rules_schedule_inter_league = 1;
        set_major_league_playoff_format(*league);
    }
    if (league->parent_league_id == 0 && league->feeding_league_id == 0) league->enable_league_evolution();
    league->set_default_player_origins(league->nation_id == NATION_WITH_STANDARD_ORIGINS, false);
    league->set_default_roster_composition();
    league->amateur_draft->league_id = league->league_id;
    league->inaugural_draft->league_id = league->league_id;

    world.leagues.add(league);
    const int32_t id = league->league_id;
    database.randomize_team_cities(id, 0);
    database.load_team_nick_names(id, nullptr);
    return id;
}
