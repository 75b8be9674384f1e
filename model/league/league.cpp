#include "league.h"

#include <algorithm>
#include <cstring>
#include <string>

#include "id_translation.h"
#include "player_cursor.h"
#include "random.h"
#include "scheduled_game.h"
#include "world.h"

LEAGUE::LEAGUE() : custom_bracket(size_t(LEAGUE_BRACKET_SLOTS)) {
    for (int32_t i = 0; i < LEAGUE_PLAYOFF_ROUNDS; ++i) {
        best_of[i] = i == 0 ? 5 : 7;
        home_away_format[i] = 3;
        round_names[i].assign(("Round " + std::to_string(i + 1)).c_str());
    }
    draft_date = CALENDAR_DATE(5, 6, season_year);
    international_fa_reveal_date = CALENDAR_DATE(1, 7, season_year);
    rule_5_draft_date = CALENDAR_DATE(1, 12, season_year);
    roster_expand_date = CALENDAR_DATE(1, 9, season_year);
    mvp_award_name.assign("Most Valuable Player Award");
    pitcher_award_name.assign("Pitcher of the Year Award");
    rookie_award_name.assign("Rookie of the Year Award");
    defense_award_name.assign("Great Glove Award");
    reliever_award_name.assign("Reliever of the Year Award");
    offense_award_name.assign("Platinum Stick Award");
    inaugural_draft->kind = DRAFT_INAUGURAL;
    // An inaugural draft snakes; the free agent draft takes the setting from it when read.
    inaugural_draft->snake_order = 1;
    free_agent_draft->kind = DRAFT_FREE_AGENT;
    free_agent_draft->snake_order = inaugural_draft->snake_order;
    set_default_financials();
    // 1 to 10,000,000 from the 15-bit generator, so that one seed replays the same choices.
    for (int32_t& value : daily_random_values)
        value = std::min(10000000, 1 + int32_t(double(qelm_rand()) / QELM_RAND_MAX * 10000000.0));
}

void free_league_record(void* item) {
    delete static_cast<LEAGUE*>(item);
}

const LEAGUE& default_league() {
    static const LEAGUE league;
    return league;
}

void LEAGUE::enable_league_evolution() {
    evolution_enabled = 1;
    for (int32_t kind = 0; kind < LEAGUE_EVOLUTION_KINDS; ++kind)
        evolution_options[kind].enabled = kind == LEAGUE_EVOLUTION_SCHEDULE_LENGTH ? 0 : 1;
}

int32_t LEAGUE::pennant_winner(int32_t year, int32_t sub_league_id) const {
    for (const LEAGUE_PENNANT& p : pennants)
        if (p.year == year && p.sub_league_id == sub_league_id) return p.team_id;
    return 0;
}

LEAGUE_HISTORY* LEAGUE::find_by_key(int32_t year) {
    for (auto& entry : history)
        if (entry && entry->year == year) return entry.get();
    return nullptr;
}

const LEAGUE_HISTORY* LEAGUE::find_by_key(int32_t year) const {
    for (const auto& entry : history)
        if (entry && entry->year == year) return entry.get();
    return nullptr;
}

bool LEAGUE::is_team_in_playoff_series(int32_t team_id) const {
    for (const PLAYOFF_SERIES& series : playoff_series)
        if (series.involves(team_id)) return true;
    return false;
}

PLAYOFF_SERIES* LEAGUE::find_series_between(int32_t team_a, int32_t team_b) {
    for (PLAYOFF_SERIES& series : playoff_series)
        if (series.is_between(team_a, team_b)) return &series;
    return nullptr;
}

bool LEAGUE::decide_playoff_series(WORLD& world, PLAYOFF_SERIES& series) const {
    if (!series.decide()) return false;
    // A side of 0 is an open slot: every game of the other team goes.
    auto plays = [](const SCHEDULED_GAME& game, int32_t team_id) {
        return team_id == 0 || game.home_team == team_id || game.away_team == team_id;
    };
    for (int32_t i = 0; i < world.schedule.length; ++i) {
        auto* game = world.schedule.get_as<SCHEDULED_GAME>(i);
        if (!game || game->deleted || game->league_id != league_id || game->game_type != GT_PLAYOFF ||
            game->played)
            continue;
        if (plays(*game, series.team_id0) && plays(*game, series.team_id1)) game->deleted = 1;
    }
    return true;
}

void LEAGUE::reset_playoff_setup() {
    std::memset(qualification_table, 0, sizeof qualification_table);
    custom_playoffs = 0;
    // A bracket row keeps its pairings but loses the first matchup of its first two rounds, which
    // name the qualifiers the old structure made.
    constexpr int32_t rounds_per_row = 10, slots_per_round = 2;
    if (custom_bracket.size() == size_t(LEAGUE_BRACKET_SLOTS))
        for (int32_t row = 0; row < LEAGUE_BRACKET_SLOTS / (rounds_per_row * slots_per_round); ++row)
            for (int32_t round = 0; round < 2; ++round)
                custom_bracket[size_t((row * rounds_per_row + round) * slots_per_round)] = BRACKET_SLOT();
    set_default_playoff_format();
}
