#include "sort_comparator_table.h"

#include "league.h"
#include "league_sort_keys.h"
#include "person_text_keys.h"
#include "scheduled_game.h"
#include "short_list_keys.h"
#include "sort_comparators.h"
#include "standings_keys.h"
#include "table_cell_keys.h"
#include "team_season_row.h"
#include "team_slot.h"

namespace {

const SORT_COMPARATOR_ROW rows[] = {
    {"person names", compare_person_names, SORT_RECORD_PERSON},
    {"person first names", compare_person_first_names, SORT_RECORD_PERSON},
    {"person nicknames", compare_person_nicknames, SORT_RECORD_PERSON},
    {"person ids", compare_person_ids, SORT_RECORD_PERSON},
    {"coach names", compare_coach_names, SORT_RECORD_PERSON},
    {"person team names", compare_person_team_names, SORT_RECORD_PERSON},
    {"person team abbreviations", compare_person_team_abbrs, SORT_RECORD_PERSON},
    {"person league names", compare_person_league_names, SORT_RECORD_PERSON},
    {"person league abbreviations", compare_person_league_abbrs, SORT_RECORD_PERSON},
    {"person league levels", compare_person_league_levels, SORT_RECORD_PERSON},
    {"person nation names", compare_person_nation_names, SORT_RECORD_PERSON},
    {"person nicknames in byte order", compare_person_nicknames_exact, SORT_RECORD_PERSON},
    {"person last names in byte order", compare_person_last_names_exact, SORT_RECORD_PERSON},
    {"person first names in byte order", compare_person_first_names_exact, SORT_RECORD_PERSON},
    {"team names", compare_team_names, SORT_RECORD_TEAM},
    {"team ids", compare_team_ids, SORT_RECORD_TEAM},
    {"standings games", compare_standings_games, SORT_RECORD_TEAM},
    {"standings wins", compare_standings_wins, SORT_RECORD_TEAM},
    {"standings losses", compare_standings_losses, SORT_RECORD_TEAM},
    {"standings percentage", compare_standings_pct, SORT_RECORD_TEAM},
    {"standings wins minus losses", compare_standings_wins_minus_losses, SORT_RECORD_TEAM},
    {"standings games behind", compare_standings_games_behind, SORT_RECORD_TEAM},
    {"team sort points", compare_team_sort_points, SORT_RECORD_TEAM},
    {"team working value", compare_team_working_value, SORT_RECORD_TEAM},
    {"team level", compare_team_level, SORT_RECORD_TEAM},
    {"team level for jobs", compare_team_level_for_jobs, SORT_RECORD_TEAM},
    {"batting season records", compare_batting_season_records, SORT_RECORD_BATTING_LINE},
    {"pitching season records", compare_pitching_season_records, SORT_RECORD_PITCHING_LINE},
    {"fielding season records", compare_fielding_season_records, SORT_RECORD_FIELDING_LINE},
    {"team slots by name", compare_team_slots_by_name, SORT_RECORD_TEAM_SLOT},
    {"team slots by id", compare_team_slots_by_id, SORT_RECORD_TEAM_SLOT},
    {"games by date", compare_games_by_date, SORT_RECORD_SCHEDULED_GAME},
    {"games by date and league", compare_games_by_date_and_league, SORT_RECORD_SCHEDULED_GAME},
    {"origin shares", compare_origin_shares, SORT_RECORD_ORIGIN_SHARE},
    {"league order", compare_league_order, SORT_RECORD_LEAGUE},
    {"playoff seeding rows", compare_playoff_seeding_rows, SORT_RECORD_SEEDING_ROW},
    {"team season rows", compare_team_season_rows, SORT_RECORD_TEAM_SEASON},
    {"table cells: numbers", table_cell_key(1), SORT_RECORD_TABLE_CELL},
    {"table cells: texts", table_cell_key(2), SORT_RECORD_TABLE_CELL},
    {"table cells: dates", table_cell_key(3), SORT_RECORD_TABLE_CELL},
    {"table cells: money", table_cell_key(4), SORT_RECORD_TABLE_CELL},
    {"table cells: heights", table_cell_key(5), SORT_RECORD_TABLE_CELL},
    {"table cells: positions", table_cell_key(6), SORT_RECORD_TABLE_CELL},
    {"messages", compare_messages, SORT_RECORD_MESSAGE},
    {"park names", compare_park_names, SORT_RECORD_PARK},
    {"city names", compare_city_names, SORT_RECORD_CITY},
    {"human managers by last name", compare_manager_last_names, SORT_RECORD_PERSON},
};

} // namespace

std::span<const SORT_COMPARATOR_ROW> sort_comparator_table() {
    return rows;
}
