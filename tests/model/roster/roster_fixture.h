#pragma once
// A small organisation in a current game for the roster tests: a top league (id 1) with clubs
// 1 and 3, a Triple-A league (id 2) whose club 2 is club 1's affiliate, players 1..N lent to
// the game, and the text-file cache caught so a test can read every line a move wrote.
#include <gtest/gtest.h>

#include <deque>
#include <string>
#include <utility>
#include <vector>

#include "current_game_fixture.h"
#include "txt_file_cache.h"

namespace roster_test {

struct ORGANISATION : ::testing::Test {
    zb_test::CURRENT_GAME game{CALENDAR_DATE(2, 4, 2015)};
    TXT_FILE_CACHE cache;
    TXT_FILE_CACHE* saved_cache = nullptr;
    TEAM top{"Harbour", "HAR", "Gulls"};
    TEAM aaa{"Riverton", "RIV", "Otters"};
    TEAM rival{"Lakeside", "LAK", "Herons"};
    LEAGUE* major = nullptr;
    LEAGUE* minor = nullptr;
    std::deque<PLAYER> players;

    void SetUp() override {
        saved_cache = txt_file_cache;
        txt_file_cache = &cache;
        major = &game.add_league(1);
        minor = &game.add_league(2);
        minor->parent_league_id = 1;
        major->league_state = minor->league_state = LEAGUE_STATE_REGULAR_SEASON;
        major->start_date = minor->start_date = CALENDAR_DATE(1, 3, 2015);
        for (TEAM* team : {&top, &aaa, &rival}) {
            team->team_id = team == &top ? 1 : team == &aaa ? 2 : 3;
            team->league_id = team == &aaa ? 2 : 1;
            team->level = team == &aaa ? 2 : 1;
            game.lend_team(*team);
        }
        for (auto [league, ids] :
             {std::pair{major, std::vector<int32_t>{1, 3}}, std::pair{minor, std::vector<int32_t>{2}}}) {
            league->sub_leagues.resize(1);
            league->sub_leagues[0].divisions.resize(1);
            league->sub_leagues[0].divisions[0].team_ids = ids;
        }
        aaa.parent_team_id = 1;
        top.affiliate_ids[0] = 2;
    }
    void TearDown() override { txt_file_cache = saved_cache; }

    // A new player with the next id, position code (pitchers: 1 with a role), on no list.
    PLAYER& make_player(int32_t position, int32_t role = 0, const char* last = "Smith") {
        PLAYER& player = players.emplace_back();
        player.id = int32_t(players.size());
        player.position = uint8_t(position);
        player.role = uint8_t(role);
        player.set_first_name("Joe");
        player.set_last_name(last);
        player.contract.is_major = 0;
        game.lend_player(player);
        return player;
    }
    // The player signed to a club's roster (and its active roster when asked), ids set.
    PLAYER& on_team(TEAM& team, int32_t position, bool active, int32_t role = 0) {
        PLAYER& player = make_player(position, role);
        for (int32_t* list : {team.roster, active ? team.active_roster : nullptr})
            if (list)
                for (int32_t slot = 0; slot < TEAM_ID_SLOTS; ++slot)
                    if (list[slot] == 0) {
                        list[slot] = player.id;
                        break;
                    }
        player.team_id = team.team_id;
        player.league_id = team.league_id;
        player.organization_id = team.parent_team_id ? team.parent_team_id : team.team_id;
        return player;
    }
    // Every cached line of a kind, as the file would hold it.
    std::string lines_of(int32_t kind) const {
        std::string out;
        for (int32_t i = 0; i < cache.get_length(); ++i)
            if (cache.get(i)->kind == kind) out += cache.get(i)->line.c_str();
        return out;
    }
};

inline std::string link_of(const PLAYER& player) {
    return player.get_html_link();
}

} // namespace roster_test
