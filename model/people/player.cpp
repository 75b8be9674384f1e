#include "player.h"

#include <cstdlib>
#include <new>

#include "database.h"
#include "database_records.h"
#include "league.h"
#include "player_records.h"
#include "record_pool.h"
#include "scheduled_game.h"
#include "scouting_report.h"
#include "team.h"
#include "world.h"

PLAYER::PLAYER() {
    historical_id = "";
    historical_team_id = "";
}

PLAYER::~PLAYER() {
    free_records();
    clear_scouting_reports();
    clear_scouting_history();
    clear_strategies();
}

namespace {

// The parts of a player made on first use: the part, made now when it was not yet; or the
// part as it stands, a default one of its kind before it is made.
template <typename PART>
PART& made(std::unique_ptr<PART>& part) {
    if (!part) part = std::make_unique<PART>();
    return *part;
}

template <typename PART>
const PART& made_or_default(const std::unique_ptr<PART>& part) {
    static const PART blank;
    return part ? *part : blank;
}

} // namespace

PLAYER::WORK_RECORDS& PLAYER::work_records() {
    return made(work);
}
const PLAYER::WORK_RECORDS& PLAYER::work_records_or_empty() const {
    return made_or_default(work);
}
VALUE_BLOCK& PLAYER::staff_values() {
    return made(staff);
}
const VALUE_BLOCK& PLAYER::staff_values() const {
    return made_or_default(staff);
}
PLAYER_CONTRACT& PLAYER::change_contract_extension() {
    return made(extension);
}
const PLAYER_CONTRACT& PLAYER::contract_extension() const {
    return made_or_default(extension);
}

void PLAYER::free_records() {
    career_batting.delete_all<BASIC_BATTING_STATS>();
    real_career_batting.delete_all<BASIC_BATTING_STATS>();
    real_adjusted_career_batting.delete_all<BASIC_BATTING_STATS>();
    game_batting.delete_all<BASIC_BATTING_STATS>();
    individual_career_batting.delete_all<INDIVIDUAL_BATTING_STATS>();
    at_bat_batting.delete_all<SHORT_BATTING_STATS>();
    career_pitching.delete_all<BASIC_PITCHING_STATS>();
    real_career_pitching.delete_all<BASIC_PITCHING_STATS>();
    real_adjusted_career_pitching.delete_all<BASIC_PITCHING_STATS>();
    game_pitching.delete_all<BASIC_PITCHING_STATS>();
    career_fielding.delete_all<BASIC_FIELDING_STATS>();
    real_career_fielding.delete_all<BASIC_FIELDING_STATS>();
    real_adjusted_career_fielding.delete_all<BASIC_FIELDING_STATS>();
    awards.delete_all<PLAYER_AWARD>();
    streaks.delete_all<PLAYER_STREAK>();
    events.delete_all<PLAYER_EVENT>();
    leaders.delete_all<PLAYER_LEAGUE_LEADER>();
    contract_offers.free_all(); // the database owns the offers
    for (int32_t i = 0; i < pitch_entries.get_length(); ++i)
        std::free(pitch_entries.get(i));
    pitch_entries.free_all();
    clear_real_fielding_ratings();
    clear_salary_history();
    clear_game_achievements();
}

void PLAYER::clear_scouting_reports() {
    scouting_reports.delete_all<SCOUTING_REPORT>();
}

void PLAYER::clear_scouting_history() {
    scouting_history.delete_all<COMPRESSED_SCOUTING_REPORT>();
}

void PLAYER::clear_real_fielding_ratings() {
    real_fielding_ratings.delete_all<REAL_FIELDING_RATINGS>();
}

void PLAYER::clear_salary_history() {
    salary_history.delete_all<PLAYER_SALARY_HISTORY>();
}

void PLAYER::clear_game_achievements() {
    game_achievements.delete_all<PLAYER_GAME_ACHIEVEMENT>();
}

void PLAYER::clear_strategies() {
    strategies.delete_all<PLAYER_STRATEGY>();
}

void PLAYER::set_keyed_value(int32_t salary_team_id, int32_t year, int32_t amount) {
    for (int32_t i = 0; i < salary_history.get_length(); ++i) {
        auto* entry = salary_history.get_as<PLAYER_SALARY_HISTORY>(i);
        if (entry->team_id == salary_team_id && entry->year == year) {
            entry->salary = amount;
            return;
        }
    }
    auto* entry = new PLAYER_SALARY_HISTORY();
    entry->team_id = salary_team_id;
    entry->year = year;
    entry->salary = amount;
    if (!salary_history.add(entry)) delete entry;
}

void PLAYER::record_salary_for_year(int32_t extra) {
    if (team_id == 0) return;
    int32_t amount = 0;
    if (contract.is_major)
        amount = contract.salary[contract.current_year < 10 ? contract.current_year : 9] + extra;
    else if (extra > 0)
        amount = extra;
    else
        return;
    set_keyed_value(team_id, contract.season_year + contract.current_year, amount);
}

void PLAYER::add_game_achievement(int32_t kind, const char* text) {
    auto* achievement = new PLAYER_GAME_ACHIEVEMENT();
    achievement->kind = kind;
    achievement->league_id = league_id;
    achievement->text = PLAYER_GAME_ACHIEVEMENT::prefix(kind);
    achievement->text.append(text ? text : "");
    achievement->text.append(" (League: ");
    if (const LEAGUE* league = database_find_league(league_id)) achievement->text.append(league->abbr);
    achievement->text.append(")");
    if (!game_achievements.add(achievement)) delete achievement;
}

namespace {

template <typename LINE, typename LIST, typename MATCH>
void delete_matching(LIST& list, MATCH matches) {
    for (int32_t i = list.get_length() - 1; i >= 0; --i) {
        LINE* line = list.template get_as<LINE>(i);
        if (matches(*line)) {
            delete line;
            list.remove_at(i);
        }
    }
}

// The game's scheduled game with that id; null without a game or such a game.
const SCHEDULED_GAME* scheduled_game(int32_t game_id) {
    const DATABASE* game = game_database();
    return game ? game->get_scheduled_game(game_id) : nullptr;
}

bool is_simulation_game(int32_t game_id) {
    const SCHEDULED_GAME* game = game_id != 0 ? scheduled_game(game_id) : nullptr;
    return game && game->game_type == GT_EXHIBITION;
}

// The league's current year, or 0 (every year) when the id names no league.
int32_t league_year(int32_t league_id) {
    const LEAGUE* league = database_find_league(league_id);
    return league ? league->season_year : 0;
}

} // namespace

void PLAYER::delete_simulation_game_lines() {
    delete_matching<BASIC_BATTING_STATS>(game_batting,
                                         [](auto& line) { return is_simulation_game(line.game_id); });
    delete_matching<BASIC_PITCHING_STATS>(game_pitching,
                                          [](auto& line) { return is_simulation_game(line.game_id); });
}

void PLAYER::delete_records_of_kind(int32_t records_league_id) {
    const int32_t L = records_league_id;
    auto matches = [L](auto& line) { return L == 0 || line.league_id == L; };
    delete_matching<BASIC_BATTING_STATS>(game_batting, matches);
    delete_matching<BASIC_PITCHING_STATS>(game_pitching, matches);
    // Plate-appearance rows carry no league: they go with all of his game lines only.
    if (L == 0) at_bat_batting.delete_all<SHORT_BATTING_STATS>();
}

void PLAYER::drop_entries_of_unknown_leagues() {
    auto unknown = [](auto& entry) { return entry.league_id != 0 && !database_find_league(entry.league_id); };
    delete_matching<PLAYER_STREAK>(streaks, unknown);
    delete_matching<PLAYER_GAME_ACHIEVEMENT>(game_achievements, unknown);
}

PLAYER_STRATEGY* PLAYER::get_strategy(int32_t strategy_team_id) {
    int32_t key = strategy_team_id ? strategy_team_id : team_id;
    const TEAM* team = database_find_team(key);
    if (team && team->parent_team_id != 0) key = team->parent_team_id;
    if (free_agent) key = 0;
    for (int32_t i = strategies.get_length() - 1; i >= 0; --i) {
        auto* strategy = strategies.get_as<PLAYER_STRATEGY>(i);
        if (strategy->organization_id == key) return strategy;
    }
    auto* strategy = new PLAYER_STRATEGY();
    strategy->organization_id = key;
    strategies.add(strategy);
    return strategy;
}

void PLAYER::delete_team_strategy() {
    int32_t key = team_id ? team_id : last_team_id;
    delete_matching<PLAYER_STRATEGY>(strategies,
                                     [key](auto& strategy) { return strategy.organization_id == key; });
}

void PLAYER::clean_up_season_records(int32_t season_league_id) {
    const int32_t L = season_league_id;
    auto matches = [L](int32_t line_league) { return L == 0 || line_league == L; };
    delete_matching<BASIC_BATTING_STATS>(game_batting, [&](auto& line) { return matches(line.league_id); });
    delete_matching<SHORT_BATTING_STATS>(at_bat_batting, [&](auto& line) {
        const SCHEDULED_GAME* game = scheduled_game(line.game_id);
        return !(game && L != 0 && game->league_id != L);
    });
    delete_matching<BASIC_PITCHING_STATS>(game_pitching, [&](auto& line) { return matches(line.league_id); });
    if (L == 0) {
        game_batting.free_all();
        at_bat_batting.free_all();
        game_pitching.free_all();
        individual_career_batting.delete_all<INDIVIDUAL_BATTING_STATS>();
    }
    const int32_t year = league_year(L);
    auto this_season = [year](int32_t line_year) { return year == 0 || line_year == year; };
    // Without a world every record is kept.
    const WORLD* game_world_record = game_world();
    const int32_t keep_splits = game_world_record ? game_world_record->keep_career_splits : 2;
    const int32_t keep_postseason = game_world_record ? game_world_record->keep_career_postseason : 2;
    const int32_t keep_fielding = game_world_record ? game_world_record->keep_career_fielding : 2;
    auto prune_split = [&](int32_t setting, auto split_matches) {
        if (setting == 2) return;
        auto drop = [&](auto& line) {
            return matches(line.league_id) && this_season(line.year) && split_matches(line.split_id) &&
                   !(line.level_id == 1 && setting == 1);
        };
        delete_matching<BASIC_BATTING_STATS>(career_batting, drop);
        delete_matching<BASIC_PITCHING_STATS>(career_pitching, drop);
    };
    prune_split(keep_splits, [](uint8_t split) { return split == 2 || split == 3; });
    prune_split(keep_postseason, [](uint8_t split) { return split == 21; });
    if (keep_fielding != 2) {
        const int32_t setting = keep_fielding;
        delete_matching<BASIC_FIELDING_STATS>(career_fielding, [&](auto& line) {
            return matches(line.league_id) && this_season(line.year) &&
                   !((line.level_id == 1 || line.level_id == 8) && setting == 1);
        });
    }
}

void PLAYER::delete_league_records(int32_t records_league_id) {
    const int32_t L = records_league_id;
    if (game_world()) clean_up_season_records(L);
    auto matches = [L](auto& record) { return L == 0 || record.league_id == L; };
    delete_matching<BASIC_BATTING_STATS>(career_batting, matches);
    delete_matching<BASIC_PITCHING_STATS>(career_pitching, matches);
    delete_matching<BASIC_FIELDING_STATS>(career_fielding, matches);
    delete_matching<PLAYER_AWARD>(awards, matches);
    delete_matching<PLAYER_STREAK>(streaks, matches);
    leaders.delete_all<PLAYER_LEAGUE_LEADER>();
    if (L == 0) {
        clear_game_achievements();
        clear_salary_history();
        clear_scouting_history();
    }
}

void PLAYER::delete_all_statistics() {
    clean_up_season_records(0);
    real_career_batting.delete_all<BASIC_BATTING_STATS>();
    real_career_pitching.delete_all<BASIC_PITCHING_STATS>();
    real_career_fielding.delete_all<BASIC_FIELDING_STATS>();
}

void PLAYER::set_triples_ratio_from_rates(const BATTING_RATES& rates) {
    double gap_hits = rates.doubles + rates.triples;
    if (gap_hits == 0) {
        triples_ratio = 0.1;
        return;
    }
    double ratio = rates.triples / gap_hits;
    triples_ratio = ratio == 0 ? 0.025 : (ratio > 0.75 ? 0.75 : ratio);
}

int32_t PLAYER::get_award_year(int32_t award_id, int32_t award_league_id) const {
    for (int32_t i = awards.get_length() - 1; i >= 0; --i) {
        const PLAYER_AWARD* award = awards.get_as<PLAYER_AWARD>(i);
        if (award->award_id == award_id && award->league_id == award_league_id && award->winner == 1)
            return award->year;
    }
    return 0;
}

bool PLAYER::is_rule5_draft_eligible() const {
    if (is_on_secondary || is_on_dl60 || (designated_for_assignment && mlb_service_years > 3)) return false;
    return pro_service_years + 1 >= years_protected_from_rule_5;
}

int32_t PLAYER::count_awards(int32_t award_league_id, int32_t award_id, int32_t up_to_year) const {
    int32_t count = 0;
    for (int32_t i = 0; i < awards.get_length(); ++i) {
        const PLAYER_AWARD* award = awards.get_as<PLAYER_AWARD>(i);
        if (award->league_id == award_league_id && award->award_id == award_id && award->winner <= 1 &&
            (up_to_year == 0 || award->year <= up_to_year))
            ++count;
    }
    return count;
}

namespace {

template <typename STATS>
void clear_keeping_text(STATS& stats) {
    QELM_STRING text = stats.text;
    stats.clear();
    stats.text = text;
}

} // namespace

void PLAYER::clear_working_batting_stats() {
    clear_keeping_text(work_batting());
}

void PLAYER::clear_working_pitching_stats() {
    clear_keeping_text(work_pitching());
}

bool PLAYER::has_won_award(int32_t award_id, int32_t award_league_id, int32_t year) const {
    for (int32_t i = 0; i < awards.get_length(); ++i) {
        const PLAYER_AWARD* award = awards.get_as<PLAYER_AWARD>(i);
        if (award && award->award_id == award_id && award->league_id == award_league_id &&
            award->winner == 1 && (year == 0 || award->year == year))
            return true;
    }
    return false;
}

namespace {

template <typename LINE>
void reassign(const PTRARRAY& list, int32_t new_league_id) {
    for (int32_t i = list.get_length() - 1; i >= 0; --i) {
        LINE* line = list.get_as<LINE>(i);
        if (!database_find_league(line->league_id)) line->league_id = new_league_id;
    }
}

} // namespace

void PLAYER::reassign_missing_leagues(int32_t new_league_id) {
    reassign<BASIC_PITCHING_STATS>(career_pitching, new_league_id);
    reassign<BASIC_BATTING_STATS>(career_batting, new_league_id);
    reassign<BASIC_FIELDING_STATS>(career_fielding, new_league_id);
}

namespace {

// Never destroyed: players freed by other static destructors still give their blocks back.
RECORD_POOL& player_pool() {
    static RECORD_POOL* pool = new RECORD_POOL(sizeof(PLAYER), alignof(PLAYER));
    return *pool;
}

} // namespace

void* PLAYER::operator new(size_t size) {
    // A larger derived record cannot fit a block.
    if (size != sizeof(PLAYER)) return ::operator new(size);
    void* block = player_pool().take();
    if (!block) throw std::bad_alloc();
    return block;
}

void PLAYER::operator delete(void* block, size_t size) {
    if (size != sizeof(PLAYER))
        ::operator delete(block);
    else
        player_pool().give_back(block);
}

int32_t PLAYER::pool_slabs() {
    return player_pool().slab_count();
}
