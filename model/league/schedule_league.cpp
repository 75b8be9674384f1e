#include "schedule_league.h"

#include <algorithm>

#include "database.h"
#include "scheduled_game.h"
#include "team.h"
#include "world.h"

namespace {

void append_number(std::string& code, const char* tag, int64_t number, bool separators) {
    code += tag;
    code += std::to_string(number);
    if (separators) code += '_';
}

} // namespace

std::string SCHEDULE_LEAGUE::get_schedule_type_code(int32_t sub_league, bool separators,
                                                    bool per_division) const {
    std::string code = rules_schedule_inter_league ? "ILY_" : "ILN_";
    code += rules_schedule_balanced ? "BGY_" : "BGN_";
    code += "G" + std::to_string(uint16_t(rules_schedule_games_per_team)) + "_";
    const int32_t count = int32_t(sub_leagues.size());
    if (rules_schedule_balanced && (count < 2 || sub_league != -1)) {
        const int32_t index = sub_league == -1 || sub_league >= count ? 0 : sub_league;
        if (index >= 0 && index < count) append_number(code, "T", count_teams(index), separators);
    } else {
        for (int32_t i = 0; i < count; ++i) {
            if (sub_league != -1 && sub_league != i) continue;
            append_number(code, "SL", i + 1, separators);
            const std::vector<SCHEDULE_DIVISION>& divisions = sub_leagues[size_t(i)].divisions;
            if (!per_division) append_number(code, "D", int64_t(divisions.size()), separators);
            for (size_t d = 0; d < divisions.size(); ++d) {
                if (per_division) append_number(code, "D", int64_t(d + 1), separators);
                append_number(code, "T", int64_t(divisions[d].team_ids.size()), separators);
            }
        }
    }
    if (!code.empty() && code.back() == '_') code.pop_back();
    return code;
}

int32_t SCHEDULE_LEAGUE::count_teams(int32_t sub_league) const {
    int32_t total = 0;
    for (size_t i = 0; i < sub_leagues.size(); ++i) {
        if (sub_league >= 0 && size_t(sub_league) != i) continue;
        for (const SCHEDULE_DIVISION& division : sub_leagues[i].divisions)
            total += int32_t(division.team_ids.size());
    }
    return total;
}

void SCHEDULE_LEAGUE::delete_regular_season_games(WORLD& world, int32_t team_sub_league) const {
    world.delete_league_games(league_id, 1);
    for (int32_t i = 0; i < world.schedule.length; ++i) {
        SCHEDULED_GAME* game = world.schedule.get_as<SCHEDULED_GAME>(i);
        if (!game || game->deleted || game->league_id != league_id) continue;
        if (game->game_type != GT_REGULAR && game->game_type != GT_ALLSTAR) continue;
        if (team_sub_league >= 0) {
            const TEAM* home = current_database ? current_database->get_team(game->home_team) : nullptr;
            const TEAM* away = current_database ? current_database->get_team(game->away_team) : nullptr;
            if (!home || !away) continue;
            if (home->sub_league_id != team_sub_league && away->sub_league_id != team_sub_league) continue;
        }
        game->clear_result();
        game->deleted = 1;
    }
    world.delete_rescheduled_notes(league_id);
}

void SCHEDULE_LEAGUE::reset_season_start_date() {
    start_date = preferred_start_date;
    if (!rules_schedule_force_start_day || !start_date.is_valid()) return;
    if (rules_schedule_preferred_start_day < 1 || rules_schedule_preferred_start_day > 7) return;
    while (start_date.day_of_week() != rules_schedule_preferred_start_day)
        start_date.add_days(1);
}

std::string get_schedule_file_base_name(const char* file_name) {
    std::string name = file_name ? file_name : "";
    std::transform(name.begin(), name.end(), name.begin(),
                   [](char c) { return char(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c); });
    size_t at = name.find("_c_");
    if (at == std::string::npos) at = name.find(".lsdl");
    return at == std::string::npos ? std::string() : name.substr(0, at);
}
