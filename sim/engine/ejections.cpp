// Ejections: a batter who argues a called third strike and the bench-clearing brawl after a hit
// batsman. The ejection and any suspension are recorded at once (the day advance serves the
// suspension); the player leaves the game through the in-game moves, which replace him when
// they come.
#include "calendar_date.h"
#include "database.h"
#include "engine_tallies.h"
#include "game.h"
#include "league.h"
#include "player.h"
#include "random.h"
#include "scheduled_game.h"
#include "team.h"
#include "world.h"

namespace {

const WORLD_SETTINGS* settings_of_world() {
    return current_database && current_database->world ? &current_database->world->settings : nullptr;
}

std::string inning_ordinal(int32_t inning) {
    return std::to_string(inning) + ordinal_suffix(inning);
}

} // namespace

int32_t GAME::ejection_threshold() const {
    const WORLD_SETTINGS* settings = settings_of_world();
    return (settings ? settings->suspension_frequency : 0) * 40 + 100;
}

bool GAME::suspensions_enabled() const {
    const WORLD_SETTINGS* settings = settings_of_world();
    return settings && settings->suspensions;
}

void GAME::eject_player(PLAYER& player, int32_t games, const char* ticker_text) {
    ejected_players.push_back(&player);
    engine_tallies.ejections++;
    if (games > 0) {
        player.is_suspended = 1;
        player.suspended_games = uint16_t(games);
        player.suspension_count++;
        engine_tallies.suspensions++;
    }
    const int32_t side = player.team_id == (teams[half] ? teams[half]->team_id : -1) ? half : fielding_side;
    post_ticker_note(side, std::string(player.get_full_name_buffer()) + ticker_text);
}

bool GAME::brawl_begins(bool hit_one_before) {
    const int32_t threshold = ejection_threshold() + (pitching_strategy == 9 ? 200 : 0);
    const int32_t* recent = recent_outcomes[half];
    bool brawl = false;
    if (recent[9] == PA_HOME_RUN && random_1_to_n(400) < threshold)
        brawl = true;
    else if (recent[9] == PA_HIT_BY_PITCH && recent[8] == PA_HIT_BY_PITCH && random_1_to_n(400) < threshold)
        brawl = true;
    else if (pitching_strategy == 9 && hit_one_before && random_coin_flip())
        brawl = true;
    return brawl && find_substitute(half, batter->game_position) && find_substitute(fielding_side, 1);
}

void GAME::play_brawl() {
    int32_t games = 0;
    if (suspensions_enabled() && scheduled_game->game_type == GT_REGULAR) {
        if (random_coin_flip())
            games = 1 + random_1_to_n(3);
        else if (random_1_to_n(10) != 1)
            games = 4 + random_1_to_n(6);
        else
            games = 7 + random_1_to_n(8);
    }
    int32_t pitcher_games = games;
    // A starter thrown out of his own start would simply pitch again next time round.
    if (games > 0 && pitchers_used(fielding_side) == 1 && league && pitcher_games <= league->rotation_size)
        pitcher_games = league->rotation_size + 1;
    eject_player(*pitcher, pitcher_games, " gets ejected following a brawl.");
    eject_player(*batter, games, " gets ejected following a brawl.");
    game_notes += " " + std::string(batter->get_full_name_buffer()) + " and " +
                  pitcher->get_full_name_buffer() + " were ejected in the " + inning_ordinal(get_inning()) +
                  " inning for igniting a bench-clearing brawl.";
}
