#pragma once
// Two clubs of one league in a current game, each with players of its organisation, for the
// trade tests. The league keeps no finances unless a test turns them on.
#include <memory>
#include <vector>

#include "current_game_fixture.h"
#include "trade.h"

namespace trade_test {

struct TWO_CLUBS {
    zb_test::CURRENT_GAME game{CALENDAR_DATE(2, 7, 2015)};
    LEAGUE& league = game.add_league(1);
    TEAM clubs[2];
    std::vector<std::unique_ptr<PLAYER>> players;

    TWO_CLUBS() {
        league.rules_financials = 0;
        league.rules_amateur_draft_rounds = 5;
        league.season_year = 2015;
        for (int32_t i = 0; i < 2; ++i) {
            clubs[i].team_id = i + 1;
            clubs[i].league_id = 1;
            clubs[i].name.assign(i == 0 ? "Ashford" : "Brinley");
            game.lend_team(clubs[i]);
        }
    }
    // A new player of club 1 or 2 (ids from 1 up).
    PLAYER& add_player(int32_t club) {
        auto player = std::make_unique<PLAYER>();
        player->id = int32_t(players.size()) + 1;
        player->team_id = player->organization_id = club;
        player->league_id = 1;
        player->position = 2;
        game.lend_player(*player);
        players.push_back(std::move(player));
        return *players.back();
    }
    // Club 1's player for club 2's player.
    TRADE one_for_one() {
        TRADE trade;
        trade.team_ids[0] = 1;
        trade.team_ids[1] = 2;
        trade.player_ids[0][0] = add_player(1).id;
        trade.player_ids[1][0] = add_player(2).id;
        return trade;
    }
};

} // namespace trade_test
