#include "template_settings.h"

#include <cstring>

#include "calendar_date.h"
#include "league.h"

namespace {

constexpr int32_t NS = NOT_STORED;

// ---- Rules and draft of the major and stand-alone templates ----
// amateur draft, FA compensation, fantasy draft; active, secondary, expanded roster; waiver, DFA
// days; service days; FA, arbitration, minor-league FA years; foreigner limits (all, pitchers,
// hitters); Rule 5, options, financials, trading, spring training; FA from and to other
// leagues, post-season roster rules, refuse-assignment switch; draft rounds, pool rounds;
// reputation.
constexpr TEMPLATE_RULES mlb_rules{1, 1, 1, 25, 40, 40, 3,  10, 172, 6,  3,  6,  0, 0,
                                   0, 1, 1, 1,  1,  1,  NS, NS, NS,  NS, 30, 31, NS};
constexpr TEMPLATE_RULES dom_rules{1, 0, 0, 28, 0, 0, 0, 0, 50, 3,  0, 0, 0, 0,
                                   0, 0, 0, 1,  1, 1, 1, 1, 0,  NS, 8, 9, NS};
constexpr TEMPLATE_RULES pue_rules{1, 0, 0, 28, 0, 0, 0, 0, 40, 3,  0, 0, 0, 0,
                                   0, 0, 0, 1,  1, 1, 1, 1, 0,  NS, 8, 9, NS};
constexpr TEMPLATE_RULES mxw_rules{1, 0, 0, 28, 0, 0, 0, 0, 70, 3,  0, 0, 0, 0,
                                   0, 0, 0, 1,  1, 1, 1, 1, 0,  NS, 8, 9, 6};
constexpr TEMPLATE_RULES ven_rules{1, 0, 0, 28, 0, 0, 0, 0, 60, 3,  0, 0, 0, 0,
                                   0, 0, 0, 1,  1, 1, 1, 1, 0,  NS, 8, 9, 6};
constexpr TEMPLATE_RULES mex_rules{1, 0, 0, 28, 0, 0, 0, 0, 125, 3,  0, 0, 5, 2,
                                   3, 0, 0, 1,  1, 1, 1, 1, 0,   NS, 8, 9, 7};
constexpr TEMPLATE_RULES npb_rules{1, 1, 0, 25, 0, 40, 3,  10, 155, 9, 2, 0, 4, 2,
                                   2, 0, 0, 1,  1, 1,  NS, NS, 0,   1, 8, 9, 9};
constexpr TEMPLATE_RULES tpbl_rules{1, 0, 0, 25, 0, 0, 0, 0, 125, 1, 0, 0, 3, 1,
                                    2, 0, 0, 1,  1, 1, 1, 1, NS,  1, 6, 7, 8};
constexpr TEMPLATE_RULES kbo_rules{1, 0, 0, 25, 0, 0, 0, 0, 125, 9, 3, 0, 2, 1,
                                   1, 0, 0, 1,  1, 1, 1, 1, NS,  1, 8, 9, 8};
constexpr TEMPLATE_RULES cbl_rules{1, 0, 0, 25, 0, 0, 0, 0, 100, 0,  0, 0, 1, 1,
                                   1, 0, 0, 0,  0, 1, 0, 0, NS,  NS, 5, 6, 9};
constexpr TEMPLATE_RULES ibl_rules{1, 0, NS, 25, 0, 0, 0, 0, 50, 3,  0, 0, 0, 0,
                                   0, 0, 0,  1,  1, 0, 0, 0, NS, NS, 5, 6, 5};
constexpr TEMPLATE_RULES hh_rules{1, 0, 0, 25, 0, 0, 0, 0, 50, 3,  0, 0, 0, 0,
                                  0, 0, 0, 1,  1, 0, 0, 0, NS, NS, 5, 6, 5};

// ---- Finances of the stand-alone templates ----
// minimum salary; salaries 0..7; coach salary; slot bonus; scouting, development budgets;
// ticket price; national, local media; merchandising; national media fixed, owner decides,
// revenue sharing; cash maximum; % from random origin.
constexpr TEMPLATE_FINANCES latin_finances{25000,   {25000, 35000, 42000, 50000, 65000, 75000, 85000, 100000},
                                           42000,   42000,
                                           1260000, 1890000,
                                           3.0,     100000,
                                           100000,  50000,
                                           0,       1,
                                           0,       0,
                                           5.0};
constexpr TEMPLATE_FINANCES tpbl_finances{25000,   {25000, 35000, 42000, 50000, 65000, 75000, 85000, 100000},
                                          42000,   42000,
                                          1260000, 1890000,
                                          6.0,     100000,
                                          100000,  50000,
                                          0,       1,
                                          0,       0,
                                          3.0};
constexpr TEMPLATE_FINANCES npb_finances{
    50000,   {50000, 70000, 100000, 200000, 300000, 400000, 1000000, 4000000},
    100000,  100000,
    1000000, 1500000,
    15.0,    7000000,
    7000000, 300000,
    0,       1,
    0,       0,
    3.0};
constexpr TEMPLATE_FINANCES kbo_finances{
    27000,   {30000, 40000, 50000, 75000, 100000, 150000, 250000, 400000},
    50000,   50000,
    500000,  500000,
    15.0,    1000000,
    1000000, 500000,
    0,       1,
    1,       5000000,
    5.0};
constexpr TEMPLATE_FINANCES cbl_finances{1825,  {1825, 2150, 2485, 2700, 3000, 3200, 3500, 3800},
                                         3500,  2485,
                                         17500, 17500,
                                         1.0,   0,
                                         5000,  5000,
                                         0,     1,
                                         0,     0,
                                         0.0};
constexpr TEMPLATE_FINANCES european_finances{
    20000,  {20000, 25000, 30000, 35000, 40000, 50000, 60000, 80000},
    20000,  30000,
    10000,  10000,
    1.0,    150000,
    250000, 100000,
    0,      1,
    0,      0,
    0.0};

// ---- Values single templates store ----
constexpr TEMPLATE_SINGLES mlb_singles{.use_of_relievers = 3,
                                       .use_of_closers = 2,
                                       .pitcher_stamina = -1,
                                       .pinch_hit_for_pitchers = 2,
                                       .pinch_hit_for_position_players = -1,
                                       .stealing_bases = 0,
                                       .hit_and_run = -1,
                                       .bunting = -1,
                                       .defensive_substitutions = 0,
                                       .starting_rotation_size = 5,
                                       .foreigner_percentage = 0,
                                       .cba_2012 = 1,
                                       .pitcher_award_name = "Cy Young Award",
                                       .allstar_roster_size = 33,
                                       .allstar_force_dh_by_year = true,
                                       .major_league_playoffs = true};
constexpr TEMPLATE_SINGLES npb_singles{.posting_system = 1, .maximum_posting_fee = 20000000};
constexpr TEMPLATE_SINGLES cbl_singles{.international_established_fa = 0};
constexpr TEMPLATE_SINGLES european_singles{.international_established_fa = 0,
                                            .international_amateur_fa_signing_cap = 100000,
                                            .international_amateur_fa = 0,
                                            .international_scouting_discoveries = 0,
                                            .independent_league_fa = 0};

constexpr TEMPLATE_DATE date(int8_t day, int8_t month, bool next_year = false) {
    return {day, month, next_year};
}

// A minor-league row: the rules group was reset by the head; the rest as given.
constexpr TEMPLATE_SETTINGS minor(const char* abbr, TEMPLATE_DATE start, int16_t weekday, int16_t games,
                                  uint8_t balanced, uint8_t inter_league, int32_t attendance,
                                  int32_t play_off_mode, int32_t split_season, double bonus = 0) {
    TEMPLATE_SETTINGS row{abbr,     HEAD_MINOR,   start,      weekday,      games,
                          balanced, inter_league, attendance, play_off_mode};
    row.split_season = split_season;
    row.level_modifier_bonus = bonus;
    return row;
}

constexpr TEMPLATE_SETTINGS stand_alone(const char* abbr, TEMPLATE_DATE start, int16_t weekday, int16_t games,
                                        uint8_t balanced, uint8_t inter_league, int32_t attendance,
                                        int32_t play_off_mode, const TEMPLATE_RULES* rules,
                                        const TEMPLATE_FINANCES* finances) {
    TEMPLATE_SETTINGS row{abbr,     HEAD_STAND_ALONE, start,      weekday,      games,
                          balanced, inter_league,     attendance, play_off_mode};
    row.rules = rules;
    row.finances = finances;
    row.evolution = true;
    row.origins_kind = 0;
    return row;
}

constexpr TEMPLATE_SETTINGS with_dates(TEMPLATE_SETTINGS row, TEMPLATE_DATE trade_deadline,
                                       TEMPLATE_DATE roster_expand) {
    row.trade_deadline_date = trade_deadline;
    row.roster_expand_date = roster_expand;
    return row;
}

constexpr TEMPLATE_SETTINGS major_league() {
    TEMPLATE_SETTINGS row{"MLB", HEAD_MAJOR, date(1, 4), 1, 162, 0, 1, NS, 1};
    row.draft_date = date(5, 6);
    row.rule_5_draft_date = date(1, 12);
    row.roster_expand_date = date(1, 9);
    row.rules = &mlb_rules;
    row.singles = &mlb_singles;
    row.evolution = true;
    row.origins_kind = 1;
    return row;
}

constexpr TEMPLATE_SETTINGS with_best_of(TEMPLATE_SETTINGS row, int32_t best_of0, int32_t best_of1) {
    row.best_of0 = best_of0;
    row.best_of1 = best_of1;
    return row;
}

constexpr TEMPLATE_SETTINGS with_split(TEMPLATE_SETTINGS row) {
    row.split_season = 1;
    return row;
}

constexpr TEMPLATE_SETTINGS with_singles(TEMPLATE_SETTINGS row, const TEMPLATE_SINGLES* singles) {
    row.singles = singles;
    return row;
}

constexpr TEMPLATE_SETTINGS npb() {
    TEMPLATE_SETTINGS row =
        stand_alone("NPB", date(24, 3), 7, 144, 0, 1, 24000, NS, &npb_rules, &npb_finances);
    row.best_of0 = 7;
    row.draft_date = date(1, 11);
    row.rule_5_draft_date = date(1, 12);
    row.singles = &npb_singles;
    return row;
}

constexpr TEMPLATE_SETTINGS ni_gun() {
    TEMPLATE_SETTINGS row = minor("NGN", date(22, 3), 7, 96, 0, 1, NS, NS, NS);
    row.roster_composition = false;
    return row;
}

// Minor leagues store 1 for `play_off_mode` where the recipe's rule gives 1 and 0 elsewhere:
// the rule's value is what the rows carry.
constexpr TEMPLATE_SETTINGS table[] = {
    major_league(),
    minor("IL", date(9, 4), 5, 144, 0, 1, 12000, 1, NS),
    minor("PCL", date(9, 4), 5, 144, 0, 0, 12000, 0, NS),
    minor("EL", date(9, 4), 5, 142, 0, 0, 10500, 0, NS),
    minor("SL", date(9, 4), 5, 140, 0, 0, 10500, 0, 1),
    minor("TEX", date(9, 4), 5, 140, 0, 0, 10500, 0, 1),
    minor("CAL", date(9, 4), 5, 140, 0, 0, 9000, 0, 1, 0.02),
    minor("CAR", date(9, 4), 5, 140, 1, 0, 9000, 0, 1, 0.02),
    minor("FSL", date(9, 4), 5, 140, 0, 0, 9000, 0, 1, 0.02),
    minor("MID", date(9, 4), 5, 140, 0, 0, 9000, 0, 1),
    minor("SAL", date(9, 4), 5, 140, 0, 0, 9000, 0, 1),
    minor("NYP", date(19, 6), 3, 76, 0, 0, 7500, 1, NS),
    minor("NWL", date(19, 6), 3, 76, 0, 0, 7500, 0, NS),
    minor("APP", date(19, 6), 3, 68, 0, 0, 6000, 0, NS, 0.01),
    minor("AZL", date(22, 6), 6, 56, 1, 0, 6000, 1, NS),
    minor("GCL", date(19, 6), 3, 60, 0, 0, 6000, 0, NS),
    minor("PIO", date(19, 6), 3, 76, 0, 0, 6000, 0, 1, 0.01),
    minor("ARI", date(1, 4), 2, 30, 1, 0, 1500, 0, NS),
    with_dates(stand_alone("DOM", date(18, 10), 6, 50, 1, 0, 5000, 1, &dom_rules, &latin_finances),
               date(30, 12), date(30, 12)),
    with_dates(stand_alone("PUE", date(12, 11), 3, 40, 1, 0, 5000, NS, &pue_rules, &latin_finances),
               date(30, 12), date(30, 12)),
    with_dates(
        with_split(stand_alone("MXW", date(7, 10), 2, 68, 0, 0, 5000, NS, &mxw_rules, &latin_finances)),
        date(30, 12), {}),
    with_dates(stand_alone("VEN", date(5, 10), 5, 62, 0, 0, 5000, NS, &ven_rules, &latin_finances),
               date(30, 12), {}),
    with_split(with_best_of(
        stand_alone("MEX", date(20, 3), 3, 110, 0, 0, 5000, NS, &mex_rules, &latin_finances), 7, 7)),
    npb(),
    ni_gun(),
    with_best_of(stand_alone("TPBL", date(15, 3), 7, 100, 1, 0, 5000, NS, &tpbl_rules, &tpbl_finances), 7,
                 NS),
    stand_alone("KBO", date(9, 4), 7, 126, 1, 0, 15000, NS, &kbo_rules, &kbo_finances),
    with_singles(with_dates(stand_alone("CBL", date(15, 11), 6, 90, 1, 1, 6300, 1, &cbl_rules, &cbl_finances),
                            date(15, 1, true), date(15, 1, true)),
                 &cbl_singles),
    with_singles(
        with_dates(stand_alone("IBL", date(1, 4), 6, 48, 1, 1, 1000, 1, &ibl_rules, &european_finances),
                   date(15, 5, true), date(15, 5, true)),
        &european_singles),
    with_singles(
        with_dates(stand_alone("HH", date(1, 4), 6, 46, 1, 1, 1000, 1, &hh_rules, &european_finances),
                   date(15, 5, true), date(15, 5, true)),
        &european_singles),
};

template <typename T>
void store(T& field, int32_t value) {
    if (value != NS) field = T(value);
}

void store_date(CALENDAR_DATE& field, const TEMPLATE_DATE& value, int32_t year) {
    if (value.month != 0) set_template_date(field, value.day, value.month, year + (value.next_year ? 1 : 0));
}

void store_rules(LEAGUE& league, const TEMPLATE_RULES& r) {
    league.rules_amateur_draft = r.amateur_draft;
    league.rules_fa_compensation = r.fa_compensation;
    store(league.start_fantasy_draft, r.start_fantasy_draft);
    league.rules_active_roster_limit = r.active_roster_limit;
    league.rules_secondary_roster_limit = r.secondary_roster_limit;
    league.rules_expanded_roster_limit = r.expanded_roster_limit;
    league.rules_waiver_period_length = r.waiver_period_length;
    league.rules_dfa_period_length = r.dfa_period_length;
    league.rules_min_service_days = r.min_service_days;
    league.rules_fa_minimum_years = r.fa_minimum_years;
    league.rules_salary_arbitration_minimum_years = r.salary_arbitration_minimum_years;
    league.rules_minor_league_fa_minimum_years = r.minor_league_fa_minimum_years;
    league.rules_foreigner_limit = r.foreigner_limit;
    league.rules_foreigner_pitcher_limit = r.foreigner_pitcher_limit;
    league.rules_foreigner_hitter_limit = r.foreigner_hitter_limit;
    league.rules_rule_5 = r.rule_5;
    league.rules_minor_league_options = r.minor_league_options;
    league.rules_financials = r.financials;
    league.rules_trading = r.trading;
    league.rules_spring_training = r.spring_training;
    store(league.rules_free_agents_from_other_leagues, r.free_agents_from_other_leagues);
    store(league.rules_free_agents_leave_other_leagues, r.free_agents_leave_other_leagues);
    store(league.postseason_roster_rules, r.postseason_roster_rules);
    store(league.refuse_assignment_disabled, r.disable_refuse_assignment);
    // The current draft's rounds always equal the rule's, and the pool is one round more.
    league.rules_amateur_draft_rounds = r.amateur_draft_rounds;
    league.amateur_draft->rounds = r.amateur_draft_rounds;
    league.generate_draft_rounds = uint8_t(r.draft_pool_rounds);
    store(league.league_reputation, r.league_reputation);
}

void store_finances(LEAGUE& league, const TEMPLATE_FINANCES& f) {
    league.rules_minimum_salary = f.minimum_salary;
    for (int32_t i = 0; i < 8; ++i)
        league.rules_player_salary[i] = f.player_salary[i];
    league.rules_average_coach_salary = f.average_coach_salary;
    league.slot_bonus_baseline = f.slot_bonus_baseline;
    league.scouting_budget_baseline = f.scouting_budget;
    league.player_development_budget_baseline = f.player_development_budget;
    league.rules_average_ticket_price = f.ticket_price;
    league.rules_average_national_media_contract = f.national_media_contract;
    league.local_media_contract_baseline = f.local_media_contract;
    league.merchandising_revenue_baseline = f.merchandising_revenue;
    league.rules_national_media_contract_fixed = f.national_media_contract_fixed;
    league.rules_owner_decides_budget = f.owner_decides_budget;
    league.rules_revenue_sharing = f.revenue_sharing;
    league.rules_cash_maximum = f.cash_maximum;
    league.origin_table_total_default = f.origin_random_percentage;
}

void store_singles(LEAGUE& league, const TEMPLATE_SINGLES& s) {
    store(league.use_of_relievers, s.use_of_relievers);
    store(league.use_of_closers, s.use_of_closers);
    store(league.pitcher_stamina_tendency, s.pitcher_stamina);
    store(league.pinch_hit_for_pitchers, s.pinch_hit_for_pitchers);
    store(league.pinch_hit_for_position_players, s.pinch_hit_for_position_players);
    store(league.stealing_bases, s.stealing_bases);
    store(league.hit_and_run, s.hit_and_run);
    store(league.bunting, s.bunting);
    store(league.defensive_substitutions, s.defensive_substitutions);
    store(league.rotation_size, s.starting_rotation_size);
    store(league.foreigner_percentage, s.foreigner_percentage);
    store(league.cba_2012_rules, s.cba_2012);
    if (s.pitcher_award_name) league.pitcher_award_name.assign(s.pitcher_award_name);
    store(league.posting_system, s.posting_system);
    store(league.max_posting_fee, s.maximum_posting_fee);
    store(league.intl_established_fa_generation, s.international_established_fa);
    store(league.international_fa_signing_cap, s.international_amateur_fa_signing_cap);
    store(league.intl_amateur_fa_generation, s.international_amateur_fa);
    store(league.intl_scouting_discoveries, s.international_scouting_discoveries);
    store(league.independent_league_fa_generation, s.independent_league_fa);
}

} // namespace

std::span<const TEMPLATE_SETTINGS> template_settings_table() {
    return table;
}

const TEMPLATE_SETTINGS* find_template_settings(const char* abbr) {
    for (const TEMPLATE_SETTINGS& row : table)
        if (std::strcmp(row.abbr, abbr) == 0) return &row;
    return nullptr;
}

void set_template_date(CALENDAR_DATE& date, int32_t day, int32_t month, int32_t year) {
    date.set_date_time(day, month, year < 0 ? 0 : year, 0, 0, 0);
}

// The major league's four rounds: a one-game wild-card round, then series of five, seven and
// seven; the three division winners and two wild cards of each sub-league qualify, seeded by
// record, the wild cards meeting in the first round while the others wait.
void set_major_league_playoff_format(LEAGUE& league) {
    league.custom_playoffs = 1;
    league.play_off_mode = 1;
    league.max_round = 4;
    league.num_wild_cards = 2;
    static const char* const names[4] = {"Wildcard Series", "Division Series", "League Championship Series",
                                         "World Series"};
    static const int16_t best_of[4] = {1, 5, 7, 7};
    static const int16_t patterns[4] = {0, 3, 3, 3};
    for (int32_t round = 0; round < 4; ++round) {
        league.best_of[round] = best_of[round];
        league.home_away_format[round] = patterns[round];
        league.round_names[round].assign(names[round]);
    }
    league.allstar_winner_homefield = 1;
    std::memset(league.qualification_table, 0, sizeof league.qualification_table);
    for (int32_t sub = 0; sub < 2; ++sub) {
        for (int32_t division = 0; division < 3; ++division)
            league.qualification_table[sub][division][0] = 1;
        league.qualification_table[sub][3][0] = 1;
        league.qualification_table[sub][3][1] = 1;
    }
    league.round_matchup_mode[0] = 1;
    league.reseed_mode = 0;
    league.wild_cards_seeded_lowest = 1;
    league.custom_bracket.assign(size_t(LEAGUE_BRACKET_SLOTS), BRACKET_SLOT());
    // A side is (seed, sub-league, division, wild card, bye); a bye side has seed 255.
    struct SIDE {
        uint16_t seed;
        uint8_t bye;
    };
    static const SIDE matchups[4][2] = {
        {{255, 1}, {1, 0}}, {{5, 0}, {4, 0}}, {{255, 1}, {3, 0}}, {{255, 1}, {2, 0}}};
    for (int32_t sub = 0; sub < 2; ++sub)
        for (int32_t record = 0; record < 4; ++record)
            for (int32_t side = 0; side < 2; ++side) {
                BRACKET_SLOT& slot = league.custom_bracket[size_t(((4 * sub + record) * 10) * 2 + side)];
                slot.team_slot = matchups[record][side].seed;
                slot.source_a = uint8_t(sub);
                slot.source_d = matchups[record][side].bye;
            }
}

void store_template_settings_before_playoffs(LEAGUE& league, const TEMPLATE_SETTINGS& row, int32_t year) {
    league.rules_schedule_games_per_team = row.games_per_team;
    league.rules_schedule_typical_series = 3;
    league.rules_schedule_balanced = row.balanced;
    league.rules_schedule_inter_league = row.inter_league;
    store(league.rules_average_attendance, row.average_attendance);
    store_date(league.draft_date, row.draft_date, year);
    store_date(league.rule_5_draft_date, row.rule_5_draft_date, year);
    store_date(league.roster_expand_date, row.roster_expand_date, year);
    store_date(league.trade_deadline_date, row.trade_deadline_date, year);
    if (row.head == HEAD_MINOR) {
        league.disabled_list_days = 7;
        league.postseason_roster_rules = 0;
    }
    if (row.rules) store_rules(league, *row.rules);
    if (row.finances) store_finances(league, *row.finances);
    if (row.singles) store_singles(league, *row.singles);
    store(league.split_season, row.split_season);
    store(league.play_off_mode, row.play_off_mode);
}

void store_template_settings_after_playoffs(LEAGUE& league, const TEMPLATE_SETTINGS& row) {
    store(league.best_of[0], row.best_of0);
    store(league.best_of[1], row.best_of1);
    if (!row.singles) return;
    if (row.singles->major_league_playoffs) set_major_league_playoff_format(league);
    store(league.allstar_roster_size, row.singles->allstar_roster_size);
    if (row.singles->allstar_force_dh_by_year)
        league.allstar_force_dh = league.historical_year >= 2010 ? 1 : 0;
}
