#include "league.h"

#include "id_translation.h"
#include "player_cursor.h"

void free_league_record(void* item) {
    delete static_cast<LEAGUE*>(item);
}

const LEAGUE& default_league() {
    static const LEAGUE league;
    return league;
}

int32_t LEAGUE::find_team_division(int32_t team_id, int32_t sub_league_id) const {
    for (const LEAGUE_TEAM_DIVISION& d : divisions)
        if (d.team_id == team_id && d.sub_league_id == sub_league_id) return d.division_id;
    return 0;
}

int32_t LEAGUE::pennant_winner(int32_t year, int32_t sub_league_id) const {
    for (const LEAGUE_PENNANT& p : pennants)
        if (p.year == year && p.sub_league_id == sub_league_id) return p.team_id;
    return 0;
}

const LEAGUE_SEASON_LINE* LEAGUE::find_season_line(int32_t year) const {
    for (const LEAGUE_SEASON_LINE& line : season_lines)
        if (line.year == year) return &line;
    return nullptr;
}

bool LEAGUE::is_team_in_playoff_series(int32_t team_id) const {
    for (const auto& pairing : playoff_series)
        if (pairing.first == team_id || pairing.second == team_id) return true;
    return false;
}

void LEAGUE::translate_ids(const ID_TRANSLATION& translation) {
    parent_league_id = translation.translate_id(parent_league_id, ID_KIND_LEAGUE);
    second_parent = int16_t(translation.translate_id(second_parent, ID_KIND_LEAGUE));
    nation_id = translation.translate_id(nation_id, ID_KIND_NATION);
    region_id = translation.translate_id(region_id, ID_KIND_REGION);
    for (SUB_LEAGUE& sub : sub_leagues)
        for (DIVISION& division : sub.divisions)
            for (int32_t& id : division.team_ids)
                id = translation.translate_id(id, ID_KIND_TEAM);
    for (int32_t& id : team_ids)
        id = translation.translate_id(id, ID_KIND_TEAM);
    for (int32_t& id : allstar_team_ids)
        id = translation.translate_id(id, ID_KIND_TEAM);
    for (LEAGUE_PENNANT& pennant : pennants)
        pennant.team_id = translation.translate_id(pennant.team_id, ID_KIND_TEAM);
    for (LEAGUE_TEAM_DIVISION& division : divisions)
        division.team_id = translation.translate_id(division.team_id, ID_KIND_TEAM);
    for (auto& pairing : playoff_series) {
        pairing.first = translation.translate_id(pairing.first, ID_KIND_TEAM);
        pairing.second = translation.translate_id(pairing.second, ID_KIND_TEAM);
    }
}
