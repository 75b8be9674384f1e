#pragma once
// ASSOCIATION groups leagues of one world that share rules, draft dates and drafts and meet in
// playoffs of their own after their seasons. The world owns its associations in a list where an
// association's id is its 1-based position; a league names its association by `association_id`.
// Here: the record, its stored form inside "world.dat", membership and the playoff lookups.
#include <cstdint>
#include <vector>

#include "calendar_date.h"
#include "data_device.h"
#include "league.h"
#include "playoff_series.h"
#include "qelm_string.h"

class FIELD_WALK;
class ID_TRANSLATION;
class PTRARRAY;
class TEAM;

// One qualifying place of the association playoffs: a league bracket slot with the member league
// it refers to. Entries 2k and 2k+1 meet in the first round.
struct ASSOCIATION_PLAYOFF_ENTRY {
    int32_t league_id = 0;
    uint16_t team_slot = 0; // a seed when the matchups name seeds
    uint8_t source_a = 0;   // sub-league index
    uint8_t source_b = 0;   // division index
    uint8_t source_c = 0;   // place, 1-based
    uint8_t source_d = 0;   // wild-card number, 0 for a division place
    uint8_t slot_flag = 0;  // set: skipped, a bye
};

class ASSOCIATION : public DATA_DEVICE_CLIENT {
public:
    QELM_STRING name;
    QELM_STRING abbr; // prefixes the names of the association's draft events

    // ---- The rules the association gives its member leagues ----
    uint8_t playoffs_disabled = 1; // the association playoffs are off
    uint8_t import_draft_rounds = 0;
    int16_t reserve_roster_size = 0;
    uint8_t refuse_assignment_disabled = 0;
    uint8_t rules_rule_5 = 0; // "Enable Shared Rule 5 Draft"
    uint8_t rules_minor_league_options = 0;
    uint8_t rules_amateur_draft = 0; // "Enable Shared Amateur & Inaugural Draft"
    uint8_t rules_fa_compensation = 0;
    int16_t rules_active_roster_limit = 0;
    int16_t rules_secondary_roster_limit = 0;
    int16_t rules_expanded_roster_limit = 0;
    int16_t rules_min_service_days = 0;
    int16_t rules_waiver_period_length = 0;
    int16_t rules_dfa_period_length = 0;
    int16_t rules_fa_minimum_years = 0;
    int16_t rules_salary_arbitration_minimum_years = 0;
    int16_t rules_minor_league_fa_minimum_years = 0;
    int16_t rules_amateur_draft_rounds = 0;
    uint8_t foreigner_limit_by_team_nation = 0;
    int16_t rules_foreigner_pitcher_limit = 0;
    int16_t rules_foreigner_hitter_limit = 0;
    uint16_t rules_foreigner_limit = 0;
    uint8_t draft_pool_reveal_days = 0;
    uint8_t disabled_list_days = 0;

    // ---- The association playoffs ----
    int16_t play_off_mode = 0;
    int16_t round = 0;     // the current round
    int16_t max_round = 0; // the number of rounds
    int16_t num_wild_cards = 0;
    int16_t best_of[LEAGUE_PLAYOFF_ROUNDS] = {};
    int16_t home_away_format[LEAGUE_PLAYOFF_ROUNDS] = {};
    int16_t round_matchup_mode[LEAGUE_PLAYOFF_ROUNDS] = {};
    QELM_STRING round_names[LEAGUE_PLAYOFF_ROUNDS];
    uint8_t split_season = 0;
    uint8_t allstar_winner_homefield = 0;
    int32_t allstar_winner = 0; // 0 or 1
    int32_t winner = 0;         // the champion's team id; 0 while none
    uint8_t custom_playoffs = 0;
    uint8_t qualification_table[2][LEAGUE_QUALIFICATION_ROWS][LEAGUE_QUALIFICATION_CELLS] = {};
    // 0 each member's champion, 1 each member's two finalists, 2 places chosen one by one.
    int32_t qualifying_mode = 0;
    int32_t reseed_each_round = 0;
    uint8_t wild_cards_seeded_lowest = 0;
    uint8_t playoffs_running = 0;
    CALENDAR_DATE amateur_draft_date;
    CALENDAR_DATE rule_5_draft_date;
    // One per finished association playoffs: the final series, its `winner` holding the year.
    std::vector<PLAYOFF_SERIES> champions;
    // In joining order; the first member leads the association's season steps.
    std::vector<int32_t> member_league_ids;
    std::vector<PLAYOFF_SERIES> playoff_series; // the current association playoffs
    std::vector<ASSOCIATION_PLAYOFF_ENTRY> playoff_entries;
    int32_t association_id = 0; // 1-based position in the world's list
    // A deleted association keeps its place so that the ids of later ones stay their positions.
    uint8_t deleted = 0;

    // Best of 5 in round 1 and of 7 after it, every round "Round <n>", home-away format 3.
    ASSOCIATION();

    // The stored form; the reader follows the world's and the leagues' data versions.
    bool get_from_data_device(DATA_DEVICE& device) override;
    bool put_to_data_device(DATA_DEVICE& device) override;
    bool walk_fields(FIELD_WALK& walk);
    // Four ints, two empty texts, a count and the three trailing bytes of the oldest form.
    static constexpr int64_t smallest_stored_size = 4 + 4 + 4 + 4 + 2;

    // ---- Members, through the loaded world ----
    // Empties the list (without freeing) and adds the member leagues in member order; ids that
    // name no league are skipped.
    void get_member_leagues(PTRARRAY& list) const;
    LEAGUE* get_first_league() const;
    bool is_member(int32_t league_id) const;
    // When the id names a league: lists it (again, if it is listed already) and gives the league
    // the association's id. (The league's four drafts take the id too once the league record
    // holds its drafts; until then there is nothing of them to mark or re-order.)
    void add_member_league(int32_t league_id);
    // Drops every listing of the id and detaches the league when it names one; in every case the
    // association playoffs are cleared and switched off, since their field named the league.
    void remove_member_league(int32_t league_id);
    // Empties the list and adds the teams of every member league in member order.
    void get_teams(PTRARRAY& list) const;
    int32_t count_teams() const;

    // ---- Playoffs ----
    void clear_playoff_series();
    void reset_playoffs(); // the series, and no champion
    // Drops the entries; when a member league has its own playoffs off, also the qualification
    // table.
    void clear_playoff_entries();
    bool is_team_in_playoff_series(int32_t team_id) const;
    PLAYOFF_SERIES* find_series_between(int32_t team_a, int32_t team_b);
    // The team's series of the current round; null when it has none.
    PLAYOFF_SERIES* find_current_series_of_team(int32_t team_id);
    // The round's name; rounds from 100 on are the association rounds a league asks about beyond
    // its own (100 is round 0). Empty past the last round.
    QELM_STRING get_round_name(int32_t round_number) const;

    // ---- The association's rules and its own championship (association_playoffs.cpp) ----
    // Pushes the rules and draft dates into every member league and renames or moves their
    // pending draft, roster-expansion and Rule 5 events.
    void apply_to_member_leagues();
    // The field from the member leagues' qualifiers and the first round's series or byes;
    // false when the playoffs are off, there are no entries or an entry names nothing.
    bool setup_playoff_field();
    // The club holding a 1-based association seed; null for none.
    TEAM* get_seeded_team(int32_t seed) const;
    // A series of the current round (b has the home field) with all its games from tomorrow.
    void add_playoff_series(int32_t team_a, int32_t team_b);
    void add_playoff_game(int32_t away_team, int32_t home_team, const CALENDAR_DATE& date) const;
    // Finishes the series once a side has its wins and drops its games left; false before.
    bool decide_playoff_series(PLAYOFF_SERIES& series) const;
    // False while a series of the round is unfinished; else pairs the next round (an odd club
    // gets a bye) or crowns the champion, records the final and starts every member's offseason.
    bool record_champion_history();
    // A finished series won by the club without playing (null: an empty one); the champion's
    // crowning with its players' history lines.
    void add_bye(TEAM* team);
    void crown_champion(TEAM& team);

    // Rewrites member leagues, entries' leagues and the teams and winners of the series (and the
    // champion) through the translation of a template or import; ids without a pair stay. The
    // champions' records keep theirs: their winner is a year.
    void remap_ids(const ID_TRANSLATION& translation);
};

// The club a playoff entry names in its league by the qualifying mode: the champion (the
// `winner`, else the best record), the runner-up (the loser of the last series, else the second
// best record), a wild card (`wild_card` set) or a division place; null when none resolves.
TEAM* association_entry_team(const LEAGUE& league, int32_t qualifying_mode,
                             const ASSOCIATION_PLAYOFF_ENTRY& entry, bool use_stored_records,
                             bool& wild_card);

// The free callback of the world's association list.
void free_association_record(void* item);

class DRAFT;
// The first-year player draft of the association's first member league when its members draft
// together ("Enable Shared Amateur & Inaugural Draft"); null otherwise or when there is none.
DRAFT* association_pooled_first_year_draft(int32_t association_id);
