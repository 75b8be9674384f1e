#pragma once
// The settings each built-in league template stores into its league after its clubs: season
// start, schedule, attendance and playoff values of every template, the rules and draft of the
// major and stand-alone templates, their finances, the values single templates store and the
// default-setting calls that depend on the template. One row per template, in template order.
#include <cstdint>
#include <limits>
#include <span>

class CALENDAR_DATE;
class LEAGUE;

// A value the template leaves as the league's constructor and the recipe's calls gave it.
constexpr int32_t NOT_STORED = std::numeric_limits<int32_t>::min();

// A day and month of the template league year (or of the year after it); month 0: not stored.
struct TEMPLATE_DATE {
    int8_t day = 0, month = 0;
    bool next_year = false;
};

struct TEMPLATE_RULES {
    uint8_t amateur_draft, fa_compensation;
    int32_t start_fantasy_draft;
    int16_t active_roster_limit, secondary_roster_limit, expanded_roster_limit, waiver_period_length,
        dfa_period_length, min_service_days, fa_minimum_years, salary_arbitration_minimum_years,
        minor_league_fa_minimum_years, foreigner_limit, foreigner_pitcher_limit, foreigner_hitter_limit;
    uint8_t rule_5, minor_league_options, financials, trading, spring_training;
    int32_t free_agents_from_other_leagues, free_agents_leave_other_leagues, postseason_roster_rules,
        disable_refuse_assignment;
    int16_t amateur_draft_rounds, draft_pool_rounds;
    int32_t league_reputation;
};

struct TEMPLATE_FINANCES {
    int32_t minimum_salary;
    int32_t player_salary[8];
    uint32_t average_coach_salary;
    int32_t slot_bonus_baseline;
    uint32_t scouting_budget, player_development_budget;
    double ticket_price;
    uint32_t national_media_contract, local_media_contract, merchandising_revenue;
    uint8_t national_media_contract_fixed, owner_decides_budget, revenue_sharing;
    uint32_t cash_maximum;
    double origin_random_percentage;
};

// Values stored by single templates; NOT_STORED where a template stores none.
struct TEMPLATE_SINGLES {
    int32_t use_of_relievers = NOT_STORED, use_of_closers = NOT_STORED, pitcher_stamina = NOT_STORED,
            pinch_hit_for_pitchers = NOT_STORED, pinch_hit_for_position_players = NOT_STORED,
            stealing_bases = NOT_STORED, hit_and_run = NOT_STORED, bunting = NOT_STORED,
            defensive_substitutions = NOT_STORED, starting_rotation_size = NOT_STORED,
            foreigner_percentage = NOT_STORED, cba_2012 = NOT_STORED;
    const char* pitcher_award_name = nullptr;
    int32_t allstar_roster_size = NOT_STORED;
    bool allstar_force_dh_by_year = false; // 1 from historical year 2010 on, else 0
    int32_t posting_system = NOT_STORED, maximum_posting_fee = NOT_STORED,
            international_established_fa = NOT_STORED, international_amateur_fa_signing_cap = NOT_STORED,
            international_amateur_fa = NOT_STORED, international_scouting_discoveries = NOT_STORED,
            independent_league_fa = NOT_STORED;
    bool major_league_playoffs = false; // the four-round custom format of the major league
};

enum TEMPLATE_HEAD : uint8_t { HEAD_MAJOR, HEAD_MINOR, HEAD_STAND_ALONE };

struct TEMPLATE_SETTINGS {
    const char* abbr;
    TEMPLATE_HEAD head;
    TEMPLATE_DATE preferred_start;
    int16_t start_weekday; // 1 Sunday .. 7 Saturday
    int16_t games_per_team;
    uint8_t balanced, inter_league;
    int32_t average_attendance; // NOT_STORED: the constructor's
    int32_t play_off_mode;      // NOT_STORED: the recipe's rule
    int32_t split_season = NOT_STORED;
    int32_t best_of0 = NOT_STORED, best_of1 = NOT_STORED;
    TEMPLATE_DATE draft_date{}, rule_5_draft_date{}, roster_expand_date{}, trade_deadline_date{};
    const TEMPLATE_RULES* rules = nullptr;
    const TEMPLATE_FINANCES* finances = nullptr;
    const TEMPLATE_SINGLES* singles = nullptr;
    bool evolution = false;
    int32_t origins_kind = -1; // -1: no set_default_player_origins call
    bool roster_composition = true;
    double level_modifier_bonus = 0; // added to each of the six equivalencies afterwards
};

std::span<const TEMPLATE_SETTINGS> template_settings_table();
// The row of the template with that abbreviation; null when there is none.
const TEMPLATE_SETTINGS* find_template_settings(const char* abbr);

// The stores of a row before the playoff format is derived (dates, rules, finances, tendencies,
// attendance, playoff mode) and after it (playoff overrides, all-star values), for the template
// league year `year`.
void store_template_settings_before_playoffs(LEAGUE& league, const TEMPLATE_SETTINGS& row, int32_t year);
void store_template_settings_after_playoffs(LEAGUE& league, const TEMPLATE_SETTINGS& row);
// The major league's playoffs: rounds of 1, 5, 7 and 7 games, custom spots for the three
// division winners and two wild cards of each of two sub-leagues, seeded by record, the first
// round pairing the wild cards while the other qualifiers wait.
void set_major_league_playoff_format(LEAGUE& league);
// A date field by the templates' date rule: the month, the year (0 when negative), the day when
// the month has that many days, else 0; hour, minute and second 0.
void set_template_date(CALENDAR_DATE& date, int32_t day, int32_t month, int32_t year);
