// One-game tie-breakers at the end of a regular season: ties at the last qualifying place of a
// division and at the last wild-card places are played off on the day the season is found
// finished, at 19:05, at the club that lost the season series.
#include "database.h"
#include "league.h"
#include "scheduled_game.h"
#include "standings_order.h"
#include "team.h"
#include "world.h"

namespace {

// Consecutive qualifying places of the division after the first, from place 2 on.
int32_t places_after_first(const LEAGUE& league, int32_t sub_league, int32_t division) {
    if (!league.custom_playoffs || sub_league >= 2 || division >= LEAGUE_QUALIFICATION_ROWS) return 0;
    int32_t places = 0;
    while (places < 48 && league.qualification_table[sub_league][division][places + 1] != 0)
        ++places;
    return places;
}

// The wins of a club's first `games` regular-season games: what it had before any tie-breaker.
TEAM_SPLIT_RECORD season_proper(const TEAM& team) {
    TEAM_SPLIT_RECORD record;
    team.compute_split_record(record, GT_REGULAR, 25, 0, nullptr);
    return record;
}

TEAM* at(const TEAM_LIST& teams, size_t index) {
    return index < teams.size() ? teams[index] : nullptr;
}

} // namespace

void LEAGUE::add_tie_breaker_game(int32_t away_team, int32_t home_team, const CALENDAR_DATE& date) {
    WORLD* world = game_world();
    if (!world) return;
    auto* game = new SCHEDULED_GAME;
    game->league_id = league_id;
    game->home_team = home_team;
    game->away_team = away_team;
    game->game_type = GT_REGULAR;
    game->set_date(date);
    game->time = 1905;
    game->postseason_game = 1;
    world->add_scheduled_game(game);
}

bool LEAGUE::schedule_tie_breakers() {
    const WORLD* world = game_world();
    if (!world) return false;
    const CALENDAR_DATE today = world->current_date;
    bool added = false;
    auto play = [&](TEAM& away, TEAM& home) {
        add_tie_breaker_game(away.team_id, home.team_id, today);
        added = true;
    };
    for (size_t s = 0; s < sub_leagues.size(); ++s) {
        const int32_t divisions = int32_t(sub_leagues[s].divisions.size());
        for (int32_t d = 0; d < divisions; ++d) {
            PTRARRAY list;
            get_division_teams(list, int32_t(s), d);
            TEAM_LIST teams = team_list_of(list);
            for (TEAM* team : teams)
                team->standings_mark = 0;
            sort_by_percentage(teams);
            if (split_season) continue;
            const size_t j = size_t(places_after_first(*this, int32_t(s), d));
            if (!at(teams, j + 1)) continue;
            // The club that won the season series is listed first: it plays away.
            if (teams[j]->record.l == teams[j + 1]->record.l && lost_season_series(*teams[j], *teams[j + 1]))
                std::swap(teams[j], teams[j + 1]);
            if (TEAM* h = at(teams, j + 2);
                h && h->record.l == teams[j]->record.l && lost_season_series(*teams[j], *h))
                std::swap(teams[j], teams[j + 2]);
            TEAM *f = teams[j], *g = teams[j + 1], *h = at(teams, j + 2), *m = at(teams, j + 3);
            if (f->record.l != g->record.l) continue;
            const int16_t tied = f->record.l;
            if (h && m && h->record.l == tied && m->record.l == tied) {
                for (TEAM* team : {f, g, h, m})
                    team->standings_mark = 1;
                play(*f, *g);
                play(*h, *m);
            } else if (h && h->record.l == tied) {
                f->standings_mark = g->standings_mark = 1;
                play(*f, *g);
            } else {
                // Two clubs: a game only when the loser of it would not take a wild card anyway.
                const double second_pct = double(g->record.w) / (g->record.w + g->record.l + 1);
                if (get_wild_card_cutoff(int32_t(s)) > second_pct || num_wild_cards >= 2) {
                    f->standings_mark = g->standings_mark = 1;
                    play(*f, *g);
                }
            }
        }
        if (playoffs_disabled || num_wild_cards <= 0) continue;
        TEAM_LIST contenders;
        for (int32_t d = 0; d < divisions; ++d) {
            PTRARRAY list;
            get_division_teams(list, int32_t(s), d);
            TEAM_LIST teams = team_list_of(list);
            sort_by_losses(teams);
            for (size_t i = 0; i < teams.size(); ++i) {
                const bool leader_tied = i == 0 && teams.size() > 1 &&
                                         teams[1]->record.l == teams[0]->record.l &&
                                         teams[1]->record.w == teams[0]->record.w;
                if (i > 0 || leader_tied) contenders.push_back(teams[i]);
            }
        }
        sort_by_losses(contenders);
        int32_t settled = 0;
        // A club that has more wins than its season proper gave it has won a tie-breaker.
        for (size_t i = 0; i < contenders.size();) {
            if (contenders[i]->record.w > season_proper(*contenders[i]).wins) {
                contenders.erase(contenders.begin() + std::ptrdiff_t(i));
                ++settled;
            } else {
                ++i;
            }
        }
        for (size_t i = 0; num_wild_cards - settled > 1 && i + 1 < contenders.size() &&
                           int32_t(i) < num_wild_cards - settled;) {
            if (season_proper(*contenders[i]).losses < season_proper(*contenders[i + 1]).losses) {
                contenders.erase(contenders.begin() + std::ptrdiff_t(i));
                ++settled;
            } else {
                ++i;
            }
        }
        if (settled >= num_wild_cards) continue;
        const size_t open = size_t(num_wild_cards - settled);
        if (contenders.size() >= open) {
            const int16_t last_wins = contenders[open - 1]->record.w;
            for (size_t i = open; i < contenders.size();) {
                if (contenders[i]->record.w < last_wins)
                    contenders.erase(contenders.begin() + std::ptrdiff_t(i));
                else
                    ++i;
            }
        }
        if (contenders.size() <= open) continue;
        sort_by_wins(contenders);
        std::erase_if(contenders, [](const TEAM* team) { return team->standings_mark == 1; });
        adjacent_swap_pass(contenders, [](const TEAM& a, const TEAM& b) {
            return a.record.w == b.record.w && lost_season_series(a, b);
        });
        if (contenders.size() == 2) {
            play(*contenders[1], *contenders[0]);
        } else if (contenders.size() == 3) {
            play(*contenders[2], *contenders[1]);
        } else if (contenders.size() >= 4) {
            play(*contenders[2], *contenders[1]);
            play(*contenders[3], *contenders[0]);
        }
    }
    return added;
}
