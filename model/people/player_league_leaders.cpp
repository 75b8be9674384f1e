// A player's places on the season leader boards (his `leaders` list): the first field of an
// entry holds the league's id.
#include "database_records.h"
#include "league.h"
#include "player.h"
#include "player_records.h"

bool PLAYER::add_league_leader(int32_t league_id, int32_t sub_league, int32_t category, int32_t place,
                               double amount, int32_t year) {
    // A rebuild of a past season runs again over the same seasons: one entry per board and year.
    if (year > 0)
        for (int32_t i = 0; i < leaders.get_length(); ++i) {
            const auto* held = leaders.get_as<PLAYER_LEAGUE_LEADER>(i);
            if (held && held->player_id == league_id && held->sub_league_id == sub_league &&
                held->category == category && held->year == year)
                return false;
        }
    if (year <= 0) {
        const LEAGUE* league = database_find_league(league_id);
        year = league ? league->season_year : 0;
    }
    auto* entry = new PLAYER_LEAGUE_LEADER();
    entry->player_id = league_id;
    entry->sub_league_id = uint8_t(sub_league);
    entry->category = uint8_t(category);
    entry->place = uint8_t(place);
    entry->amount = amount;
    entry->year = int16_t(year);
    leaders.add(entry);
    return true;
}
