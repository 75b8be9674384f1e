// The record book's two ways of changing: the rebuild from the players' statistics at every
// regular-season opening, and the check after each game that enters a new total and says
// whether the change is news.
#include <cmath>

#include "career_record_book.h"
#include "database_records.h"
#include "league.h"
#include "player.h"
#include "player_records.h"
#include "player_sort_keys.h"
#include "ptrarray.h"
#include "world.h"

namespace {

// The leader-list code each pair of lists ranks (season list i, career list i + 11).
constexpr int32_t list_codes[11] = {505, 510, 511, 512, 517, 516, 515, 513, 603, 625, 607};

constexpr int32_t season_places = 10, career_places = 25;

int32_t places_of(int32_t row) {
    return row < CAREER_RECORD_BOOK::season_lists ? season_places : career_places;
}

// A climb is news once the league has a past: one finished season for the season lists, five
// for the careers.
bool climb_is_news(const LEAGUE* league, int32_t row) {
    const size_t seasons = league ? league->history.size() : 0;
    return (seasons >= 1 && row < CAREER_RECORD_BOOK::season_lists) || seasons >= 5;
}

// The date a rebuilt entry carries: today a year back; a day the month of that year lacks
// (29 February) becomes 0.
CALENDAR_DATE rebuilt_entry_date(const LEAGUE& league) {
    CALENDAR_DATE date = world_current_date();
    date.year = int16_t(std::max(0, league.season_year - 1));
    if (date.day < 1 || date.day > days_in_month(date.month, date.year)) date.day = 0;
    return date;
}

} // namespace

int32_t CAREER_RECORD_BOOK::list_code(int32_t row) {
    return row >= 0 && row < list_count ? list_codes[row % season_lists] : 0;
}

void CAREER_RECORD_BOOK::rebuild() {
    LEAGUE* league = database_find_league(league_id);
    if (!league || league->parent_league_id != 0) return;
    LEAGUE& owner = *league;
    clear();
    const CALENDAR_DATE date = rebuilt_entry_date(owner);
    const auto add = [&](int32_t row, int32_t player_id, double value) {
        auto entry = std::make_unique<CAREER_RECORD_ENTRY>();
        entry->player_id = player_id;
        entry->value = int16_t(int32_t(value));
        entry->date = date;
        lists[row].push_back(std::move(entry));
    };
    PTRARRAY rows;
    for (int32_t row = 0; row < season_lists; ++row) {
        owner.build_single_season_leader_list(&rows, list_codes[row], 0, 1);
        for (int32_t i = 0; i < rows.get_length() && i < season_places; ++i) {
            const auto* season = rows.get_as<PLAYER_LEAGUE_LEADER>(i);
            add(row, season->player_id, season->amount);
        }
    }
    rows.delete_all<PLAYER_LEAGUE_LEADER>();
    rows.free_callback = nullptr;
    PTRARRAY players;
    for (int32_t row = season_lists; row < list_count; ++row) {
        const int32_t code = list_codes[row - season_lists];
        owner.build_career_leader_list(&players, code, 0, false, 1);
        for (int32_t i = 0; i < players.get_length() && i < career_places; ++i) {
            const auto* player = players.get_as<PLAYER>(i);
            add(row, player->id, player_stat_value(*player, code));
        }
    }
    players.clear();
}

bool CAREER_RECORD_BOOK::check_record(const PLAYER& player, int32_t row, int32_t value, int32_t& place,
                                      bool& tie, int32_t& next_holder_id, bool& new_record) {
    place = 0;
    tie = false;
    new_record = false;
    next_holder_id = 0;
    if (row < 0 || row >= list_count) return false;
    auto& entries = lists[row];
    const int32_t n = places_of(row);
    const int16_t stored = int16_t(value);
    if (int32_t(entries.size()) >= n && stored < entries.back()->value) return false;

    const LEAGUE* league = database_find_league(league_id);
    const int32_t season = league ? league->season_year : world_current_date().year;
    CAREER_RECORD_ENTRY* entry = nullptr;
    int32_t old_place = 0;
    bool old_tie = false;
    for (size_t i = 0; i < entries.size(); ++i) {
        CAREER_RECORD_ENTRY& candidate = *entries[i];
        if (candidate.player_id != player.id) continue;
        // A season list keeps one entry per season: an older season's stays as it is.
        if (row < season_lists && candidate.date.year < season) continue;
        entry = &candidate;
        old_place = int32_t(i) + 1;
        old_tie = i + 1 < entries.size() && entries[i + 1]->value == candidate.value;
        break;
    }
    if (!entry) {
        entries.push_back(std::make_unique<CAREER_RECORD_ENTRY>());
        entry = entries.back().get();
        entry->player_id = player.id;
    }
    entry->team_id = player.team_id;
    entry->value = stored;
    entry->date = world_current_date();
    sort_list(entries);

    for (size_t i = 0; i < entries.size(); ++i) {
        if (entries[i].get() != entry) continue;
        place = int32_t(i) + 1;
        if (i + 1 < entries.size()) {
            next_holder_id = entries[i + 1]->player_id;
            tie = entries[i + 1]->value == entry->value;
        }
        break;
    }
    if (int32_t(entries.size()) > n) entries.erase(entries.begin() + n);
    if (place > n) return false;

    if (place == 1 && old_tie && entries.size() > 1) {
        const CAREER_RECORD_ENTRY& second = *entries[1];
        if (second.date.year != entry->date.year && second.player_id != player.id)
            new_record = climb_is_news(league, row);
    }
    if (value < 5) return false;
    if (old_place > place || old_tie) return climb_is_news(league, row);
    return false;
}
