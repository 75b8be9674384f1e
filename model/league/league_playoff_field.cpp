// The playoff field and its rounds: the field chosen, seeded and paired into first-round
// series (or byes), each finished round paired into the next, and the champion crowned.
#include <cmath>
#include <string>

#include "association.h"
#include "database.h"
#include "league.h"
#include "league_event.h"
#include "league_playoff_eligibility.h"
#include "player.h"
#include "random.h"
#include "standin_storylines.h"
#include "standings_order.h"
#include "team.h"
#include "team_mood.h"
#include "world.h"

namespace {

enum MOOD_EVENT : int32_t {
    MOOD_LEFT_OUT = 7,
    MOOD_IN_FIELD = 8,
    MOOD_LATER_ROUND = 9,
    MOOD_BEATEN = 10,
    MOOD_CHAMPION = 11
};

int64_t division_winner_seed(const TEAM& team) {
    return std::llround(team.record.pct * 1000) + 1000;
}

uint8_t series_length(const LEAGUE& league) {
    return league.round >= 0 && league.round < LEAGUE_PLAYOFF_ROUNDS ? uint8_t(league.best_of[league.round])
                                                                     : 0;
}

// The first bracket slot of a round's pairing row.
const BRACKET_SLOT* bracket_slot(const LEAGUE& league, int32_t row, int32_t round, int32_t side) {
    const size_t index = size_t(row) * 20 + size_t(round) * 2 + size_t(side);
    return index < league.custom_bracket.size() ? &league.custom_bracket[index] : nullptr;
}

} // namespace

void LEAGUE::clear_playoff_series() {
    playoff_series.clear();
    winner = 0;
    next_round_pending = 0;
}

bool LEAGUE::setup_playoff_field() {
    WORLD* world = game_world();
    if (!world) return false;
    if (playoffs_disabled) {
        if (round != season_year) clear_playoff_series();
        round = int16_t(season_year);
        return false;
    }
    if (schedule_tie_breakers()) return false;
    round = 0;
    clear_playoff_series();
    trading_deadline = 0;
    PTRARRAY all;
    get_teams(all, true);
    const TEAM_LIST teams = team_list_of(all);
    for (TEAM* team : teams) {
        team->seed_value = 0;
        team->is_wild_card = 0;
    }
    // A pairing with a missing side is a bye: a finished series won by the present club.
    auto add_bye = [&](TEAM* first, TEAM* second) {
        PLAYOFF_SERIES bye;
        bye.round = uint8_t(round);
        bye.best_of = series_length(*this);
        bye.finished = 1;
        for (TEAM* team : {first, second}) {
            if (!team) continue;
            bye.team_id0 = bye.winner = team->team_id;
            bye.result0 = uint8_t(bye.best_of / 2 + 1);
            apply_roster_mood_event(*team, MOOD_IN_FIELD);
            team->seed_value = 1;
        }
        playoff_series.push_back(bye);
    };
    auto add = [&](TEAM& first, TEAM& second) {
        schedule_playoff_series(*world, first.team_id, second.team_id, nullptr);
    };

    if (custom_playoffs) {
        const int32_t places = count_playoff_places();
        if (places == 0) return false;
        sort_division_standings(false);
        int32_t slots = 1;
        while (slots < places)
            slots *= 2;
        for (int32_t row = 0; row < slots / 2; ++row) {
            TEAM* pair[2] = {};
            for (int32_t side = 0; side < 2; ++side) {
                const BRACKET_SLOT* slot = bracket_slot(*this, row, 0, side);
                if (!slot) continue;
                if (round_matchup_mode[0] != 0) {
                    pair[side] = get_seeded_team(slot->source_a, slot->team_slot);
                } else if (slot->slot_flag) {
                    continue;
                } else if (slot->source_d != 0) {
                    pair[side] = get_wild_card_team(slot->source_a, slot->source_d, false);
                    if (pair[side]) pair[side]->is_wild_card = 1;
                } else {
                    pair[side] =
                        get_division_place_team(slot->source_a, slot->source_b, slot->source_c, false);
                }
            }
            if (pair[0] && pair[1]) {
                add(*pair[0], *pair[1]);
                for (TEAM* team : pair) {
                    apply_roster_mood_event(*team, MOOD_IN_FIELD);
                    team->seed_value = 1;
                }
            } else {
                add_bye(pair[0], pair[1]);
            }
        }
        for (TEAM* team : teams)
            if (team->seed_value == 0) apply_roster_mood_event(*team, MOOD_LEFT_OUT);
    } else {
        TEAM_LIST qualifiers[2];
        for (size_t s = 0; s < sub_leagues.size() && s < 2; ++s) {
            TEAM_LIST& field = qualifiers[s];
            TEAM_LIST pool;
            for (size_t d = 0; d < sub_leagues[s].divisions.size(); ++d) {
                PTRARRAY list;
                get_division_teams(list, int32_t(s), int32_t(d));
                TEAM_LIST division = team_list_of(list);
                for (TEAM* team : division)
                    team->sort_value = team->record.w + 1000.0 * double(d);
                sort_by_percentage(division);
                if (division.empty()) continue;
                if (split_season) {
                    TEAM* first = get_split_season_half_winner(*world, int32_t(s), int32_t(d), 1);
                    if (first) first->seed_value = division_winner_seed(*first);
                    TEAM* second = get_split_season_half_winner(*world, int32_t(s), int32_t(d), 2);
                    if (second && second == first) {
                        second = nullptr;
                        for (TEAM* team : division)
                            if (team != first) {
                                second = team;
                                break;
                            }
                    } else if (second && first) {
                        second->seed_value = division_winner_seed(*first);
                    }
                    if (first) field.push_back(first);
                    if (second && second != first) field.push_back(second);
                } else {
                    division[0]->seed_value = division_winner_seed(*division[0]);
                    field.push_back(division[0]);
                }
                pool.insert(pool.end(), division.begin() + 1, division.end());
            }
            if (num_wild_cards > 0) {
                sort_by_percentage(pool);
                for (size_t i = 0; i < pool.size() && int32_t(i) < num_wild_cards; ++i) {
                    pool[i]->seed_value = std::llround(pool[i]->record.pct * 1000);
                    pool[i]->is_wild_card = 1;
                    field.push_back(pool[i]);
                }
            }
            sort_by_seed(field);
        }
        for (TEAM* team : teams)
            team->standings_mark = 0;
        for (const TEAM_LIST& field : qualifiers)
            for (TEAM* team : field) {
                apply_roster_mood_event(*team, MOOD_IN_FIELD);
                team->standings_mark = 1;
            }
        for (TEAM* team : teams)
            if (team->standings_mark == 0) apply_roster_mood_event(*team, MOOD_LEFT_OUT);

        if (qualifiers[0].size() == 1 && qualifiers[1].size() == 1) {
            TEAM& east = *qualifiers[0][0];
            TEAM& west = *qualifiers[1][0];
            max_round = 1;
            if (east.record.pct > west.record.pct)
                add(west, east);
            else if (west.record.pct > east.record.pct)
                add(east, west);
            else if (random_percent() < 50)
                add(west, east);
            else
                add(east, west);
        } else {
            for (size_t s = 0; s < 2; ++s) {
                TEAM_LIST field = qualifiers[s];
                const size_t n = field.size();
                if (num_wild_cards == 1 && n == 4) {
                    sort_by_percentage(field);
                    for (TEAM* team : field)
                        team->sort_value = find_team_division(team->team_id, int32_t(s));
                    int32_t pairs[2][2] = {{0, 3}, {1, 2}};
                    if (field[0]->sort_value == field[3]->sort_value ||
                        field[1]->sort_value == field[2]->sort_value) {
                        pairs[0][1] = 2;
                        pairs[1][1] = 3;
                    }
                    for (const auto& pair : pairs) {
                        // The better seed is given second: it has the home field. Equal seeds:
                        // the one lower in percentage order (the second listed).
                        TEAM& upper = *field[size_t(pair[0])];
                        TEAM& lower = *field[size_t(pair[1])];
                        if (upper.seed_value > lower.seed_value)
                            add(lower, upper);
                        else
                            add(upper, lower);
                    }
                    continue;
                }
                for (size_t k = 0; k < n / 2; ++k)
                    add(*field[n - 1 - k], *field[k]);
                // An odd field: the middle qualifier has a bye, so it reaches the next round.
                if (n % 2 == 1) add_bye(field[n / 2], nullptr);
            }
        }
    }
    if (postseason_roster_rules) {
        for (TEAM* team : teams) {
            if (!team->human_team || !is_team_in_playoff_series(team->team_id)) continue;
            // An empty playoff roster after the refill: the league's players are made eligible
            // and the roster refilled once more.
            team->fill_playoff_roster_from_active();
            if (team->count_playoff_roster() == 0) {
                league_set_up_playoff_rosters(*this);
                team->fill_playoff_roster_from_active();
            }
        }
    }
    next_round_date = world->current_date;
    next_round_pending = 1;
    return true;
}

bool LEAGUE::advance_playoff_round() {
    WORLD* world = game_world();
    if (!world) return false;
    const bool no_games_left = world->no_playoff_games_left(league_id);
    bool forced = false;
    for (const PLAYOFF_SERIES& series : playoff_series)
        if (series.round == uint8_t(round) && !series.finished) {
            if (!no_games_left) return false;
            forced = true;
        }
    // The round's winners in bracket order; a finished series without one holds a place (null).
    TEAM_LIST winners = finished_round_winners(playoff_series, round, MOOD_BEATEN);
    if (winners.size() >= 2 && !forced) {
        ++round;
        const bool final = winners.size() == 2;
        auto add = [&](TEAM& first, TEAM& second) {
            schedule_playoff_series(*world, first.team_id, second.team_id, nullptr);
        };
        // The better club is given second: the higher percentage, or fewer games behind.
        auto by_percentage = [&](TEAM& a, TEAM& b) {
            if (given_second_by_percentage(a, b))
                add(b, a);
            else
                add(a, b);
        };
        // A division winner meeting a wild card is given second.
        auto by_wild_card = [&](TEAM& a, TEAM& b) {
            if (a.is_wild_card == b.is_wild_card) return false;
            if (a.is_wild_card)
                add(a, b);
            else
                add(b, a);
            return true;
        };
        if (custom_playoffs) {
            if (reseed_mode == 1 && round_matchup_mode[0] == 1) winners = reseed_winners(winners);
            for (size_t i = 0; i + 1 < winners.size(); i += 2) {
                TEAM* a = winners[i];
                TEAM* b = winners[i + 1];
                if (!a || !b) {
                    PLAYOFF_SERIES bye;
                    bye.round = uint8_t(round);
                    bye.best_of = series_length(*this);
                    bye.finished = 1;
                    if (TEAM* team = a ? a : b) {
                        bye.team_id0 = bye.winner = team->team_id;
                        bye.result0 = uint8_t(bye.best_of / 2 + 1);
                        apply_roster_mood_event(*team, MOOD_IN_FIELD);
                        team->seed_value = 1;
                    }
                    playoff_series.push_back(bye);
                } else if (final && allstar_winner_homefield) {
                    if (allstar_winner == b->sub_league_id)
                        add(*a, *b);
                    else
                        add(*b, *a);
                } else if (final || round_matchup_mode[0] == 1) {
                    if (!(final && round_matchup_mode[0] != 1 && by_wild_card(*a, *b))) by_percentage(*a, *b);
                } else if (b->is_wild_card && !a->is_wild_card) {
                    add(*b, *a);
                } else {
                    add(*a, *b);
                }
            }
        } else {
            for (size_t i = 0; i + 1 < winners.size(); i += 2) {
                TEAM* a = winners[i];
                TEAM* b = winners[i + 1];
                if (!a || !b) continue;
                apply_roster_mood_event(*a, MOOD_LATER_ROUND);
                apply_roster_mood_event(*b, MOOD_LATER_ROUND);
                if (final && allstar_winner_homefield) {
                    if (allstar_winner != 0)
                        add(*a, *b);
                    else
                        add(*b, *a);
                } else if (!by_wild_card(*a, *b)) {
                    by_percentage(*a, *b);
                }
            }
        }
        next_round_date = world->current_date;
        next_round_pending = 1;
        return true;
    }
    TEAM* champion = nullptr;
    for (TEAM* team : winners)
        if (team) {
            champion = team;
            break;
        }
    if (winner == 0 && champion) {
        const std::string title = std::string(name.c_str()) + " " + get_playoff_round_name(round).c_str();
        crown_champion(*champion, title.c_str());
        if (current_database) trigger_storyline_event(*current_database, 42, this, champion, 0);
    }
    finish_playoffs_for_association(*world);
    return true;
}

TEAM_LIST LEAGUE::reseed_winners(const TEAM_LIST& winners) const {
    TEAM_LIST ordered;
    for (TEAM* team : winners) {
        if (!team) continue;
        const double strength =
            wild_cards_seeded_lowest && !team->is_wild_card ? team->record.pct * 1000 : team->record.pct;
        team->view_pct = team->sub_league_id * 10000.0 + strength;
        ordered.push_back(team);
    }
    sort_by_view(ordered);
    const size_t n = ordered.size();
    TEAM_LIST pairs;
    if (n > 2 && sub_leagues.size() > 1) {
        // Each sub-league's half is paired within itself: best against worst.
        for (size_t k = 0; k < n / 4; ++k) {
            pairs.push_back(ordered[n / 2 - 1 - k]);
            pairs.push_back(ordered[k]);
        }
        for (size_t k = 0; k < n / 4; ++k) {
            pairs.push_back(ordered[n - 1 - k]);
            pairs.push_back(ordered[n / 2 + k]);
        }
    } else {
        for (size_t k = 0; k < n / 2; ++k) {
            pairs.push_back(ordered[n - 1 - k]);
            pairs.push_back(ordered[k]);
        }
    }
    return pairs;
}

void LEAGUE::crown_champion(TEAM& team, const char* title) {
    winner = team.team_id;
    PTRARRAY roster;
    team.build_roster_list(roster);
    apply_roster_mood_event(team, MOOD_CHAMPION);
    const bool major_title = parent_league_id == 0 && (league_level == 1 || league_level == 8);
    const std::string line = "Wins the " + std::to_string(season_year) + " " + title + " with the " +
                             team.get_html_link(true).c_str() + "!";
    for (int32_t i = 0; i < roster.get_length(); ++i) {
        PLAYER* player = roster.get_as<PLAYER>(i);
        if (!player) continue;
        if (major_title)
            player->add_award(league_id, uint8_t(team.sub_league_id), 14, 0, 1);
        else
            player->add_history_entry(1, line.c_str());
    }
}

void LEAGUE::finish_playoffs_for_association(WORLD& world) {
    if (association_id == 0) {
        create_offseason_events();
        return;
    }
    ASSOCIATION* association = association_id > 0 && association_id <= world.associations.get_length()
                                   ? world.associations.get_as<ASSOCIATION>(association_id - 1)
                                   : nullptr;
    if (!association || association->deleted) return;
    if (association->playoffs_disabled) {
        create_offseason_events();
        return;
    }
    if (association->get_first_league() != this) return;
    PTRARRAY members;
    association->get_member_leagues(members);
    if (association->playoffs_running) {
        if (association->winner == 0) association->record_champion_history();
        if (association->winner != 0) {
            for (int32_t i = 0; i < members.get_length(); ++i)
                members.get_as<LEAGUE>(i)->create_offseason_events();
            association->playoffs_running = 0;
        }
        return;
    }
    if (world.is_event_today(EVENT_OFFSEASON_STARTS, league_id, false) ||
        world.has_event_ahead(EVENT_OFFSEASON_STARTS, league_id, 0))
        return;
    for (int32_t i = 0; i < members.get_length(); ++i) {
        const LEAGUE& member = *members.get_as<LEAGUE>(i);
        if (member.league_state < LEAGUE_STATE_REGULAR_SEASON ||
            !world.regular_season_finished(member.league_id) ||
            !(member.playoffs_disabled || member.winner != 0))
            return;
    }
    if (!association->setup_playoff_field())
        for (int32_t i = 0; i < members.get_length(); ++i)
            members.get_as<LEAGUE>(i)->create_offseason_events();
}
