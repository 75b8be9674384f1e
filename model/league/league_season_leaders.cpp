// The season's leader boards: every sub-league's ten best in each of 60 categories become the
// players' leader entries; with announcements the triple crowns become accomplishments, and
// the crowns and titles reach the mails and the human managers' achievements.
#include <map>

#include "database.h"
#include "database_records.h"
#include "human_manager.h"
#include "league.h"
#include "player.h"
#include "player_sort_keys.h"
#include "ptrarray.h"
#include "standin_season_leader_mail.h"
#include "team.h"

namespace {

// The leader-list code of each category index a leader entry stores.
constexpr int32_t category_codes[LEAGUE::season_leader_categories] = {
    502, 503, 504, 505, 506, 508, 510, 511, 512, 513, 515, 516, 517, 519, 520, 521, 522, 526, 528, 529,
    530, 531, 532, 533, 534, 535, 543, 601, 602, 603, 604, 605, 607, 611, 612, 613, 619, 624, 625, 630,
    634, 641, 642, 643, 644, 645, 646, 647, 648, 674, 649, 650, 655, 656, 657, 658, 659, 666, 541, 673};

// Less is better for the ERA family and FIP- (index 49); 643 is not one of them.
bool lower_is_better(int32_t index) {
    return (index >= 40 && index <= 47 && index != 43) || index == 49;
}

bool batting_crown_code(int32_t code) {
    return code == 512 || code == 515 || code == 528;
}

bool pitching_crown_code(int32_t code) {
    return code == 603 || code == 625 || code == 634;
}

struct CROWN_COUNTS {
    int32_t batting = 0, pitching = 0;
};

// One sub-league's findings for the announcements.
struct SUB_LEAGUE_CROWNS {
    std::vector<PLAYER*> batting, pitching;
    PLAYER* home_runs = nullptr;
    PLAYER* average = nullptr;
    PLAYER* wins = nullptr;
    PLAYER* era = nullptr;
};

TEAM* honoured_team(const PLAYER& player) {
    TEAM* team = player.team_id > 0 ? database_find_team(player.team_id) : nullptr;
    if (!team && player.last_team_id > 0) team = database_find_team(player.last_team_id);
    return team;
}

// Only a top-level league's club with a human manager receives the achievement.
void give_achievement(const PLAYER& player, int32_t achievement) {
    TEAM* team = honoured_team(player);
    DATABASE* database = game_database();
    if (!team || !database || team->human_id == 0) return;
    const LEAGUE* league = database_find_league(team->league_id);
    if (!league || league->parent_league_id != 0) return;
    if (HUMAN_MANAGER* manager = database->get_human_manager(team->human_id))
        manager->add_achievement(achievement, player.get_link_tag());
}

bool four_hundred_season(const LEAGUE& league, const PLAYER& player) {
    return player_stat_value(player, 528) >= 0.400 && league.season_batting_totals.avg < 0.300;
}

} // namespace

int32_t LEAGUE::season_leader_code(int32_t index) {
    return index >= 0 && index < season_leader_categories ? category_codes[index] : 0;
}

void LEAGUE::compute_season_leaders(int32_t year, bool announce) {
    DATABASE* database = game_database();
    if (!database) return;
    // The crown counters run over the whole pass: first places in both sub-leagues add up.
    std::map<int32_t, CROWN_COUNTS> crowns;
    std::vector<SUB_LEAGUE_CROWNS> found(sub_leagues.size());
    PTRARRAY list;
    for (int32_t s = 0; s < int32_t(sub_leagues.size()); ++s) {
        SUB_LEAGUE_CROWNS& here = found[size_t(s)];
        for (int32_t j = 0; j < season_leader_categories; ++j) {
            const int32_t code = category_codes[j];
            build_leader_list(&list, code, s, 0, 0, year, false, 1);
            double previous = lower_is_better(j) ? 10000 : 0;
            int32_t place = 1;
            for (int32_t k = 0; k < list.get_length(); ++k) {
                PLAYER* player = list.get_as<PLAYER>(k);
                const double value = player_stat_value(*player, code);
                if (value == 0 && !lower_is_better(j)) continue;
                if (value != previous) {
                    place = k + 1;
                    previous = value;
                }
                if (place == 1) {
                    CROWN_COUNTS& counts = crowns[player->id];
                    if (batting_crown_code(code) && ++counts.batting == 3 && announce)
                        here.batting.push_back(player);
                    if (pitching_crown_code(code) && ++counts.pitching == 3 && announce)
                        here.pitching.push_back(player);
                }
                if (place > 10) break;
                player->add_league_leader(league_id, s, j, place, value, year);
                if (!announce) continue;
                if (code == 528 && four_hundred_season(*this, *player))
                    if (TEAM* team = honoured_team(*player))
                        send_four_hundred_season_mail(*this, *player, *team, s);
                if (place == 1 && k == 0) {
                    if (code == 512) here.home_runs = player;
                    if (code == 528) here.average = player;
                    if (code == 603) here.wins = player;
                    if (code == 634) here.era = player;
                }
            }
        }
    }
    list.clear();
    if (!announce) return;

    for (int32_t s = 0; s < int32_t(found.size()); ++s) {
        const SUB_LEAGUE_CROWNS& here = found[size_t(s)];
        for (const bool pitching : {true, false})
            for (PLAYER* player : pitching ? here.pitching : here.batting) {
                add_accomplishment(9, player->id, player->get_last_team_in_league(league_id, -1), season_year,
                                   pitching ? 1 : 0, 0, 0, 0, 0);
                if (TEAM* team = honoured_team(*player))
                    send_triple_crown_mail(*this, *player, *team, s, pitching);
                give_achievement(*player, pitching ? 41 : 40);
            }
        if (here.average) {
            TEAM* team = honoured_team(*here.average);
            if (team && !four_hundred_season(*this, *here.average))
                send_batting_title_mail(*this, *here.average, *team, s);
            give_achievement(*here.average, 42);
        }
        if (here.home_runs) give_achievement(*here.home_runs, 43);
        if (here.wins) give_achievement(*here.wins, 44);
        if (here.era) give_achievement(*here.era, 45);
    }
}
