// What a team's past seasons answer: names, league placing, droughts, titles, pennants and
// rank, and the figures of one chosen season.
#include <algorithm>
#include <vector>

#include "database_records.h"
#include "league.h"
#include "team.h"
#include "text_ring.h"

namespace {

using RECENT_TEXTS = QELM_STRING_RING<3>;

} // namespace

TEAM_HISTORY::TEAM_HISTORY(int32_t for_team_id) {
    if (for_team_id == 0) return;
    team_id = for_team_id;
    set_league_from_team();
}

void TEAM_HISTORY::set_league_from_team() {
    const TEAM* team = database_find_team(team_id);
    if (!team) return; // a caller's fault; the entry keeps what it has
    league_id = team->league_id;
    sub_league_id = team->sub_league_id;
    const LEAGUE* league = database_find_league(league_id);
    division_id = league ? league->find_team_division(team_id, sub_league_id) : 0;
}

const QELM_STRING& TEAM::get_name_in_year(int32_t year, bool with_nickname) {
    static RECENT_TEXTS ring;
    for (const auto& entry : history) {
        if (!entry || entry->year != year || entry->name.is_empty()) continue;
        QELM_STRING& out = ring.take();
        out = entry->name;
        if (with_nickname && !entry->nickname.is_empty()) {
            out.append(" ");
            out.append(entry->nickname);
        }
        return out;
    }
    QELM_STRING& out = ring.take();
    out = get_name(with_nickname);
    return out;
}

const QELM_STRING& TEAM::get_abbr_in_year(int32_t year) {
    static RECENT_TEXTS ring;
    QELM_STRING& out = ring.take();
    for (const auto& entry : history)
        if (entry && entry->year == year && !entry->abbr.is_empty()) {
            out = entry->abbr;
            return out;
        }
    out.assign(abbr.is_empty() ? " " : abbr.c_str());
    return out;
}

int32_t TEAM::get_league_in_year(int32_t year) const {
    for (const auto& entry : history)
        if (entry && entry->year == year) return entry->league_id;
    return league_id;
}

int32_t TEAM::get_sub_league_in_year(int32_t year) const {
    for (const auto& entry : history)
        if (entry && entry->year == year) return entry->sub_league_id;
    return sub_league_id;
}

int32_t TEAM::get_first_season(int32_t for_league_id) const {
    if (!history.empty() && history.front() &&
        (for_league_id == 0 || history.front()->league_id == for_league_id))
        return history.front()->year;
    const LEAGUE* league = database_find_league(for_league_id ? for_league_id : league_id);
    if (!league) return 0;
    return league->history_years.empty() ? league->season_year : league->history_years.front();
}

int32_t TEAM::get_last_season(int32_t for_league_id, bool current_only) const {
    if (!current_only && !history.empty() && history.back() &&
        (for_league_id == 0 || history.back()->league_id == for_league_id))
        return history.back()->year;
    const LEAGUE* league = database_find_league(for_league_id ? for_league_id : league_id);
    return league ? league->season_year : 0;
}

bool TEAM::played_in_league(int32_t for_league_id) const {
    if (for_league_id == league_id && !deleted) return true;
    for (const auto& entry : history)
        if (entry && entry->league_id == for_league_id) return true;
    return false;
}

void TEAM::get_former_names(QELM_STRING& out) const {
    out.assign("");
    QELM_STRING current = name + " ";
    current.append(nickname);
    QELM_STRING reference = current;
    QELM_STRING current_full = full_name();
    for (const auto& entry : history) {
        if (!entry || entry->league_id != league_id) continue;
        QELM_STRING entry_name = entry->name + " ";
        entry_name.append(entry->nickname);
        if (entry_name == reference || entry_name == current_full) continue;
        reference = entry_name;
        if (!out.is_empty()) out.append(", ");
        out.append(entry_name);
    }
}

int32_t TEAM::seasons_since_playoffs(bool titles) const {
    int32_t count = 0;
    for (auto it = history.rbegin(); it != history.rend(); ++it) {
        if (!*it) break;
        if (titles ? (*it)->won_playoffs : (*it)->made_playoffs) break;
        ++count;
    }
    return count;
}

int32_t TEAM::count_titles() const {
    int32_t count = 0;
    for (const auto& entry : history)
        if (entry && entry->won_playoffs) ++count;
    return count;
}

int32_t TEAM::count_pennants() const {
    const LEAGUE* league = database_find_league(league_id);
    if (!league) return 0;
    int32_t first = league->history_years.empty() ? league->season_year : league->history_years.front();
    int32_t count = 0;
    for (int32_t year = first; year <= league->season_year; ++year)
        if (league->pennant_winner(year, get_sub_league_in_year(year)) == team_id) ++count;
    return count;
}

int32_t TEAM::get_league_rank(bool by_runs_allowed) const {
    const LEAGUE* league = database_find_league(league_id);
    if (!league) return 0;
    std::vector<TEAM*> teams;
    for (int32_t id : structure_team_ids(league->sub_leagues)) {
        TEAM* team = database_find_team(id);
        if (!team) continue;
        if (team->history.empty() || !team->history.back()) return 0;
        const TEAM_HISTORY& newest = *team->history.back();
        team->sort_key = by_runs_allowed ? newest.pitching.r : newest.batting.r;
        teams.push_back(team);
    }
    std::sort(teams.begin(), teams.end(), [by_runs_allowed](const TEAM* a, const TEAM* b) {
        return by_runs_allowed ? a->sort_key < b->sort_key : a->sort_key > b->sort_key;
    });
    for (size_t i = 0; i < teams.size(); ++i)
        if (teams[i] == this) return static_cast<int32_t>(i + 1);
    return 0;
}

void TEAM::load_year_stats(int32_t year) {
    year_batting.clear();
    year_pitching.clear();
    year_fielding.clear();
    year_record = TEAM_STANDING();
    const LEAGUE* league = database_find_league(league_id);
    if (league && league->season_year == year) {
        year_batting.add(stats.batting);
        year_pitching.add(stats.pitching);
        year_fielding.add(stats.fielding);
        year_record = record;
        return;
    }
    for (const auto& entry : history) {
        if (!entry || entry->year != year) continue;
        year_batting.add(entry->batting);
        year_fielding.add(entry->fielding);
        year_pitching.add(entry->pitching);
        year_record = entry->standing;
    }
}

int32_t TEAM::sum_league_seasons(int32_t for_league_id) {
    year_record = TEAM_STANDING();
    for (const auto& entry : history) {
        if (!entry || entry->league_id != for_league_id) continue;
        year_record.w += entry->standing.w;
        year_record.l += entry->standing.l;
        if (entry->made_playoffs) ++year_record.streak;
        if (entry->won_playoffs) ++year_record.magic_number;
    }
    if (!deleted && for_league_id == league_id) {
        const LEAGUE* league = database_find_league(league_id);
        bool archived =
            league && !history.empty() && history.back() && history.back()->year == league->season_year;
        if (!archived) {
            year_record.w += record.w;
            year_record.l += record.l;
        }
    }
    int32_t decided = year_record.w + year_record.l;
    if (decided > 0) year_record.pct = static_cast<double>(year_record.w) / decided;
    return decided;
}

void TEAM::clear_season_stats() {
    stats.batting.clear();
    stats.pitching.clear();
    stats.bullpen_pitching.clear();
    stats.starting_pitching.clear();
    stats.fielding.clear();
    record = TEAM_STANDING();
}

TEAM_HISTORY* TEAM::get_history_entry(int32_t year) const {
    for (const auto& entry : history)
        if (entry && entry->year == year) return entry.get();
    return nullptr;
}
