// The league's record of a finished season: the history entry with its structure, playoffs and
// totals, the season's award winners filled in later, the dated history notes, and the reset of
// every history list.
#include <memory>

#include "database.h"
#include "league.h"
#include "player.h"
#include "player_records.h"
#include "standings_order.h"
#include "team.h"
#include "world.h"

namespace {

enum AWARD_ID : uint8_t {
    AWARD_PITCHER = 4,
    AWARD_HITTER = 5,
    AWARD_ROOKIE = 6,
    AWARD_FIELDER = 7,
    AWARD_ALL_STAR = 9,
    AWARD_CUSTOM = 10,
    AWARD_HITTER_BY_POSITION = 11,
    AWARD_RELIEVER = 13,
};

// The award's winner into the entry's member of its sub-league; all-stars fill the next free
// slot. Sub-leagues past the second and positions past a member's range are not recorded.
void record_award(LEAGUE_HISTORY& entry, const PLAYER_AWARD& award, int32_t player_id) {
    const size_t s = award.sub_league_id;
    if (s > 1) return;
    switch (award.award_id) {
    case AWARD_PITCHER:
        entry.best_pitcher_id[s] = player_id;
        break;
    case AWARD_HITTER:
        entry.best_hitter_id[s] = player_id;
        break;
    case AWARD_ROOKIE:
        entry.best_rookie_id[s] = player_id;
        break;
    case AWARD_FIELDER:
        if (award.position < 10) entry.best_fielder_id[s][award.position] = player_id;
        break;
    case AWARD_ALL_STAR:
        for (int32_t& slot : entry.all_star_ids[s])
            if (slot == 0) {
                slot = player_id;
                break;
            }
        break;
    case AWARD_CUSTOM:
        entry.custom_award_id[s] = player_id;
        break;
    case AWARD_HITTER_BY_POSITION:
        if (award.position < 11) entry.best_hitter_by_position_id[s][award.position] = player_id;
        break;
    case AWARD_RELIEVER:
        entry.best_reliever_id[s] = player_id;
        break;
    default:
        break;
    }
}

} // namespace

void LEAGUE::archive_season() {
    auto entry = std::make_unique<LEAGUE_HISTORY>(league_id);
    entry->year = season_year;
    entry->playoff_series = playoff_series;
    entry->play_off_mode = play_off_mode;
    entry->round = round;
    entry->max_round = max_round;
    entry->num_wild_cards = num_wild_cards;
    entry->split_season = split_season;
    entry->allstar_winner_homefield = allstar_winner_homefield;
    entry->allstar_winner = allstar_winner;
    entry->winner = winner;
    for (int32_t r = 0; r < HISTORY_PLAYOFF_ROUNDS && r < LEAGUE_PLAYOFF_ROUNDS; ++r) {
        entry->best_of[r] = best_of[r];
        entry->round_names[r] = round_names[r];
    }
    PTRARRAY all;
    get_teams(all, true);
    for (const TEAM* team : team_list_of(all)) {
        // The entry keeps two sub-leagues: clubs of a third are not counted.
        const int32_t s = team->sub_league_id;
        if (s < 0 || s > 1) continue;
        entry->batting_totals[s].add(team->stats.batting);
        entry->pitching_totals[s].add(team->stats.pitching);
        entry->fielding_totals[s].add(team->stats.fielding);
    }
    for (int32_t position = 0; position < 10; ++position)
        entry->fielding_by_position[position].add(season_fielding_totals[position]);
    entry->hof_votes = std::move(hof_votes);
    hof_votes.clear();
    history.push_back(std::move(entry));
}

void LEAGUE::record_season_awards() {
    LEAGUE_HISTORY* entry = find_by_key(season_year);
    if (!entry || !current_database) return;
    for (const PLAYER* player : records_of<PLAYER>(current_database->players)) {
        if (!player) continue;
        for (int32_t i = 0; i < player->awards.get_length(); ++i) {
            const auto* award = player->awards.get_as<PLAYER_AWARD>(i);
            if (award && award->league_id == league_id && award->season == season_year && award->winner == 1)
                record_award(*entry, *award, player->id);
        }
    }
}

void LEAGUE::clear_history_lists() {
    history.clear();
    accomplishments.clear();
    history_notes.clear();
    clear_transactions();
}

void LEAGUE::add_history_note(const char* text, uint8_t kind, uint8_t flag) {
    LEAGUE_HISTORY_NOTE note;
    if (const WORLD* world = game_world()) note.date = world->current_date;
    note.text.assign(text ? text : "");
    note.kind = kind;
    note.flag = flag;
    history_notes.push_back(note);
}
