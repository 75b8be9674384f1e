#include "standin_team_world.h"

#include <unordered_set>

#include "field_walk.h"
#include "id_translation.h"
#include "ptrarray.h"
#include "team.h"

int32_t TEAM_WORLD_LEAGUE::find_team_division(int32_t team_id, int32_t sub_league_id) const {
    for (const TEAM_WORLD_DIVISION& d : divisions)
        if (d.team_id == team_id && d.sub_league_id == sub_league_id) return d.division_id;
    return 0;
}

int32_t TEAM_WORLD_LEAGUE::pennant_winner(int32_t year, int32_t sub_league_id) const {
    for (const TEAM_WORLD_PENNANT& p : pennants)
        if (p.year == year && p.sub_league_id == sub_league_id) return p.team_id;
    return 0;
}

TEAM* TEAM_WORLD::find_team(int32_t team_id) const {
    if (team_id <= 0) return nullptr;
    for (TEAM* team : teams)
        if (team && team->team_id == team_id) return team;
    return nullptr;
}

TEAM_WORLD_LEAGUE* TEAM_WORLD::find_league(int32_t league_id) {
    if (league_id <= 0) return nullptr;
    for (TEAM_WORLD_LEAGUE& league : leagues)
        if (league.league_id == league_id) return &league;
    return nullptr;
}

SCOUTING_REPORT* TEAM_WORLD::find_scouting_report(int32_t player_id, int32_t scout_id) const {
    for (const auto& report : scouting_reports)
        if (report && report->player_id == player_id && report->scout_id == scout_id) return report.get();
    return nullptr;
}

TEAM_WORLD& team_world() {
    static TEAM_WORLD world;
    return world;
}

void standin_reset_team_world() {
    team_world() = TEAM_WORLD();
}

namespace {

template <typename RECORD>
void show(std::vector<RECORD*>& shown, const PTRARRAY& list) {
    shown.clear();
    shown.reserve(size_t(list.get_length()));
    for (int32_t i = 0; i < list.get_length(); ++i)
        if (auto* record = static_cast<RECORD*>(list.get(i))) shown.push_back(record);
}

template <typename RECORD>
void forget(std::vector<RECORD*>& shown, const std::unordered_set<const void*>& records) {
    std::erase_if(shown, [&](const RECORD* record) { return records.count(record) != 0; });
}

} // namespace

void standin_team_world_show_teams(const PTRARRAY& teams) {
    show(team_world().teams, teams);
}

void standin_team_world_show_players(const PTRARRAY& players) {
    show(team_world().players, players);
}

void standin_team_world_forget(const PTRARRAY& records) {
    if (records.get_length() == 0) return;
    std::unordered_set<const void*> set;
    for (int32_t i = 0; i < records.get_length(); ++i)
        set.insert(records.get(i));
    forget(team_world().teams, set);
    forget(team_world().players, set);
}

void standin_team_world_place_player(PLAYER* player, const PLAYER* old) {
    std::vector<PLAYER*>& shown = team_world().players;
    if (old)
        for (PLAYER*& slot : shown)
            if (slot == old) {
                slot = player;
                return;
            }
    shown.push_back(player);
}

bool TEAM_WORLD_LEAGUE::is_team_in_playoff_series(int32_t team_id) const {
    for (const auto& pairing : playoff_series)
        if (pairing.first == team_id || pairing.second == team_id) return true;
    return false;
}

void TEAM_WORLD_LEAGUE::translate_ids(const ID_TRANSLATION& translation) {
    parent_league_id = translation.translate_id(parent_league_id, ID_KIND_LEAGUE);
    second_parent = int16_t(translation.translate_id(second_parent, ID_KIND_LEAGUE));
    nation_id = translation.translate_id(nation_id, ID_KIND_NATION);
    region_id = translation.translate_id(region_id, ID_KIND_REGION);
    for (TEAM_WORLD_SUB_LEAGUE& sub : sub_leagues)
        for (TEAM_WORLD_STRUCTURE_DIVISION& division : sub.divisions)
            for (int32_t& id : division.team_slots)
                id = translation.translate_id(id, ID_KIND_TEAM);
    for (int32_t& id : team_ids)
        id = translation.translate_id(id, ID_KIND_TEAM);
    for (int32_t& id : allstar_team_ids)
        id = translation.translate_id(id, ID_KIND_TEAM);
    for (TEAM_WORLD_PENNANT& pennant : pennants)
        pennant.team_id = translation.translate_id(pennant.team_id, ID_KIND_TEAM);
    for (TEAM_WORLD_DIVISION& division : divisions)
        division.team_id = translation.translate_id(division.team_id, ID_KIND_TEAM);
    for (auto& pairing : playoff_series) {
        pairing.first = translation.translate_id(pairing.first, ID_KIND_TEAM);
        pairing.second = translation.translate_id(pairing.second, ID_KIND_TEAM);
    }
}

LEAGUE_SERVICES& league_services() {
    static LEAGUE_SERVICES services;
    return services;
}

void standin_reset_league_services() {
    league_services() = LEAGUE_SERVICES();
}

namespace {

// The most teams a stored league may name; more is damage.
constexpr int32_t most_league_teams = 10000;

bool transfer_league(TEAM_WORLD_LEAGUE& l, FIELD_WALK s) {
    if (!s.i32(l.league_id) || !s.i32(l.second_id) || !s.client(l.name) || !s.client(l.abbreviation) ||
        !s.client(l.logo_file_name) || !s.i32(l.level) || !s.u8(l.inactive) || !s.i32(l.parent_league_id) ||
        !s.i32(l.nation_id) || !s.i32(l.region_id) || !s.i32(l.current_season) || !s.i32(l.historical_year))
        return false;
    for (CALENDAR_DATE* date :
         {&l.start_date, &l.preferred_start_date, &l.draft_date, &l.rule_5_draft_date,
          &l.roster_expansion_date, &l.trade_deadline_date, &l.all_star_date, &l.amateur_reveal_date})
        if (!s.client(*date)) return false;
    if (!s.int_list(l.team_ids)) return false;
    return !s.reading || int32_t(l.team_ids.size()) <= most_league_teams || s.fail();
}

} // namespace

bool put_template_league(TEAM_WORLD_LEAGUE& league, DATA_DEVICE& device) {
    return transfer_league(league, FIELD_WALK(device, false));
}

bool get_template_league(TEAM_WORLD_LEAGUE& league, DATA_DEVICE& device) {
    return transfer_league(league, FIELD_WALK(device, true));
}
