// What an association does for its member leagues: its rules and draft dates pushed into them,
// and, after their seasons, its own championship: the field from the entries, the series and
// their games, the rounds paired until one club is left, the champion and the final recorded.
#include <string>

#include "association.h"
#include "database.h"
#include "league_event.h"
#include "player.h"
#include "playoff_format.h"
#include "scheduled_game.h"
#include "standin_draft_days.h"
#include "standings_order.h"
#include "team.h"
#include "team_mood.h"
#include "world.h"

namespace {

enum MOOD_EVENT : int32_t { MOOD_IN_FIELD = 8, MOOD_BEATEN = 10, MOOD_CHAMPION = 11 };

TEAM* find_team(int32_t team_id) {
    return current_database && team_id > 0 ? current_database->get_team(team_id) : nullptr;
}

// The event of the type and league found first from the end of the list, deleted ones too.
LEAGUE_EVENT* latest_event(const WORLD& world, int32_t type, int32_t league_id) {
    return world.find_last_event(type, league_id, false);
}

void rename(LEAGUE_EVENT* event, const std::string& name) {
    if (event) event->name.assign(name.c_str());
}

} // namespace

TEAM* association_entry_team(const LEAGUE& league, int32_t qualifying_mode,
                             const ASSOCIATION_PLAYOFF_ENTRY& entry, bool use_stored_records,
                             bool& wild_card) {
    wild_card = false;
    if (qualifying_mode == 0 || (qualifying_mode == 1 && entry.source_c == 1)) {
        TEAM* champion = find_team(league.winner);
        return champion ? champion : league.get_best_record_team(1, use_stored_records);
    }
    if (qualifying_mode == 1) {
        if (league.playoff_series.empty()) return league.get_best_record_team(2, use_stored_records);
        const PLAYOFF_SERIES& last = league.playoff_series.back();
        return find_team(last.result1 < last.result0 ? last.team_id1 : last.team_id0);
    }
    if (entry.source_d != 0) {
        wild_card = true;
        return league.get_wild_card_team(entry.source_a, entry.source_d, use_stored_records);
    }
    return league.get_division_place_team(entry.source_a, entry.source_b, entry.source_c, use_stored_records);
}

void ASSOCIATION::apply_to_member_leagues() {
    WORLD* world = game_world();
    if (!world) return;
    PTRARRAY members;
    get_member_leagues(members);
    for (LEAGUE* league : records_of<LEAGUE>(members)) {
        league->rules_active_roster_limit = rules_active_roster_limit;
        league->rules_expanded_roster_limit = rules_expanded_roster_limit;
        league->foreigner_limit_by_team_nation = foreigner_limit_by_team_nation;
        league->rules_foreigner_limit = int16_t(rules_foreigner_limit);
        league->rules_foreigner_hitter_limit = rules_foreigner_hitter_limit;
        league->rules_foreigner_pitcher_limit = rules_foreigner_pitcher_limit;
        if (!league->has_active_child_league(*world)) league->reserve_roster_size = reserve_roster_size;
        league->refuse_assignment_disabled = refuse_assignment_disabled;
        league->rules_fa_compensation = rules_fa_compensation;
        league->rules_minor_league_options = rules_minor_league_options;
        league->rules_secondary_roster_limit = rules_secondary_roster_limit;
        league->rules_waiver_period_length = rules_waiver_period_length;
        league->rules_dfa_period_length = rules_dfa_period_length;
        league->rules_fa_minimum_years = rules_fa_minimum_years;
        league->rules_minor_league_fa_minimum_years = rules_minor_league_fa_minimum_years;
        league->rules_salary_arbitration_minimum_years = rules_salary_arbitration_minimum_years;
        league->draft_date = amateur_draft_date;
        league->rules_amateur_draft_rounds = rules_amateur_draft_rounds;
        league->import_draft_rounds = import_draft_rounds;
        league->draft_pool_reveal_days = draft_pool_reveal_days;

        const int32_t id = league->league_id;
        if (league->rules_expanded_roster_limit > 0 &&
            !world->has_event_ahead(EVENT_ROSTER_EXPANSION, id, 0)) {
            const int32_t days = league->get_regular_season_end_date(*world).days_since(league->start_date);
            league->roster_expand_date = league->start_date;
            league->roster_expand_date.add_days(days - days / 5);
            const std::string name = std::string(league->abbr.c_str()) + " Roster Expansion";
            world->add_league_event(league->roster_expand_date, EVENT_ROSTER_EXPANSION, id, name.c_str());
        } else if (league->rules_expanded_roster_limit == 0) {
            league->postseason_roster_rules = 0;
        }

        const std::string prefix = std::string(abbr.c_str()) + " ";
        const bool shared = rules_amateur_draft != 0;
        const bool draft_ahead = world->has_event_ahead(EVENT_AMATEUR_DRAFT, id, 0);
        auto ahead_or_today = [&](int32_t type) {
            return world->has_event_ahead(type, id, 0) || world->is_event_today(type, id, true);
        };
        if (shared) {
            league->rules_amateur_draft = 1;
            league->amateur_draft->association_id = association_id;
            if (draft_ahead) {
                if (LEAGUE_EVENT* draft = latest_event(*world, EVENT_AMATEUR_DRAFT, id)) {
                    draft->start_date = league->draft_date;
                    rename(draft, prefix + "First-Year Player Draft");
                }
                if (LEAGUE_EVENT* pool = latest_event(*world, EVENT_DRAFT_POOL_ANNOUNCEMENT, id)) {
                    rename(pool, prefix + "First-Year Player Draft Pool Is Published");
                    CALENDAR_DATE date = league->draft_date;
                    date.subtract_days(league->draft_pool_reveal_days);
                    // A pool due in the past is built at once; still empty, it is published tomorrow.
                    if (date.compare_day(world->current_date) < 0 &&
                        draft_build_pool(*league->amateur_draft) == 0) {
                        date = world->current_date;
                        date.add_days(1);
                    }
                    pool->start_date = date;
                }
            }
            if (ahead_or_today(EVENT_INAUGURAL_DRAFT))
                rename(latest_event(*world, EVENT_INAUGURAL_DRAFT, id), prefix + "Inaugural Draft");
            if (ahead_or_today(EVENT_FREE_AGENT_DRAFT))
                rename(latest_event(*world, EVENT_FREE_AGENT_DRAFT, id), prefix + "Free Agent Draft");
        } else {
            league->amateur_draft->association_id = 0;
            league->inaugural_draft->association_id = 0;
            league->free_agent_draft->association_id = 0;
            draft_fill_team_order(*league->inaugural_draft);
            draft_fill_team_order(*league->free_agent_draft);
            draft_order_by_standings(*league->amateur_draft);
            if (draft_ahead) {
                rename(latest_event(*world, EVENT_AMATEUR_DRAFT, id), "First-Year Player Draft");
                rename(latest_event(*world, EVENT_DRAFT_POOL_ANNOUNCEMENT, id),
                       "First-Year Player Draft Pool Is Published");
            }
            if (ahead_or_today(EVENT_INAUGURAL_DRAFT))
                rename(latest_event(*world, EVENT_INAUGURAL_DRAFT, id), "Inaugural Draft");
            if (ahead_or_today(EVENT_FREE_AGENT_DRAFT))
                rename(latest_event(*world, EVENT_FREE_AGENT_DRAFT, id), "Free Agent Draft");
        }

        league->rule_5_draft_date = rule_5_draft_date;
        if (rules_rule_5) {
            league->rules_rule_5 = 1;
            league->rule5_draft->association_id = association_id;
        } else {
            league->rule5_draft->association_id = 0;
            rule5_order_by_record(*league->rule5_draft);
        }
        // A Rule 5 draft pending anywhere in the world moves the member's latest one.
        if (world->has_event_ahead(EVENT_RULE_5_DRAFT, 0, 0))
            if (LEAGUE_EVENT* rule5 = latest_event(*world, EVENT_RULE_5_DRAFT, id)) {
                rule5->start_date = rule_5_draft_date;
                rename(rule5, rules_rule_5 ? prefix + "Rule-5 Draft" : std::string("Rule-5 Draft"));
            }
    }
}

TEAM* ASSOCIATION::get_seeded_team(int32_t seed) const {
    const WORLD* world = game_world();
    if (!world) return nullptr;
    TEAM_LIST candidates;
    for (const ASSOCIATION_PLAYOFF_ENTRY& entry : playoff_entries) {
        if (entry.slot_flag) continue;
        const LEAGUE* league = world->get_league_by_id(entry.league_id);
        if (!league) return nullptr;
        bool wild_card = false;
        TEAM* team = association_entry_team(*league, qualifying_mode, entry, false, wild_card);
        if (!team) continue;
        if (qualifying_mode >= 2) {
            team->view_pct = wild_card ? team->record.pct : team->record.pct * 1000;
            if (wild_card) team->is_wild_card = 1;
        }
        candidates.push_back(team);
    }
    if (qualifying_mode == 2 && wild_cards_seeded_lowest)
        sort_by_view(candidates);
    else
        sort_by_percentage(candidates);
    return team_at(candidates, seed);
}

void ASSOCIATION::add_playoff_game(int32_t away_team, int32_t home_team, const CALENDAR_DATE& date) const {
    WORLD* world = game_world();
    if (!world) return;
    auto* game = new SCHEDULED_GAME;
    const TEAM* home = find_team(home_team);
    game->league_id = home ? home->league_id : 0;
    game->home_team = home_team;
    game->away_team = away_team;
    game->set_date(date);
    game->time = 1905;
    game->game_type = GT_PLAYOFF;
    game->postseason_game = 1;
    world->add_scheduled_game(game);
}

void ASSOCIATION::add_playoff_series(int32_t team_a, int32_t team_b) {
    const WORLD* world = game_world();
    if (!world || round < 0 || round >= LEAGUE_PLAYOFF_ROUNDS) return;
    PLAYOFF_SERIES series;
    series.team_id0 = team_a;
    series.team_id1 = team_b;
    series.round = uint8_t(round);
    series.best_of = uint8_t(best_of[round]);
    playoff_series.push_back(series);
    if (!custom_playoffs && default_playoff_format_code(series.best_of) >= 0)
        home_away_format[round] = int16_t(default_playoff_format_code(series.best_of));
    const PLAYOFF_FORMAT* format = find_playoff_format(series.best_of, home_away_format[round]);
    if (!format) return;
    CALENDAR_DATE date = world->current_date;
    date.add_days(1);
    for (int32_t game = 0; game < series.best_of; ++game) {
        const bool at_b = format->parks[game] == 'B';
        add_playoff_game(at_b ? team_a : team_b, at_b ? team_b : team_a, date);
        if (game + 1 < series.best_of) date.add_days(format->gaps[game] - '0');
    }
}

bool ASSOCIATION::decide_playoff_series(PLAYOFF_SERIES& series) const {
    const int32_t needed = series.best_of / 2 + 1;
    int32_t winning_team = 0;
    if (series.result0 >= needed)
        winning_team = series.team_id0;
    else if (series.result1 >= needed)
        winning_team = series.team_id1;
    if (winning_team == 0) return false;
    series.finished = 1;
    series.winner = winning_team;
    if (WORLD* world = game_world())
        for (SCHEDULED_GAME* game : records_of<SCHEDULED_GAME>(world->schedule))
            if (game && !game->deleted && !game->played && game->game_type == GT_PLAYOFF &&
                series.is_between(game->home_team, game->away_team))
                game->deleted = 1;
    return true;
}

bool ASSOCIATION::setup_playoff_field() {
    if (playoffs_disabled) return false;
    const WORLD* world = game_world();
    if (!world) return false;
    round = 0;
    reset_playoffs();
    PTRARRAY all;
    get_teams(all);
    for (TEAM* team : records_of<TEAM>(all)) {
        team->seed_value = 0;
        team->is_wild_card = 0;
    }
    if (playoff_entries.empty()) return false;
    for (size_t k = 0; k + 1 < playoff_entries.size(); k += 2) {
        TEAM* pair[2] = {};
        for (size_t side = 0; side < 2; ++side) {
            const ASSOCIATION_PLAYOFF_ENTRY& entry = playoff_entries[k + side];
            if (entry.slot_flag) continue;
            if (round_matchup_mode[0] != 0) {
                pair[side] = get_seeded_team(entry.team_slot);
                continue;
            }
            const LEAGUE* league = world->get_league_by_id(entry.league_id);
            bool wild_card = false;
            pair[side] =
                league ? association_entry_team(*league, qualifying_mode, entry, false, wild_card) : nullptr;
            if (!pair[side]) return false;
            if (wild_card) pair[side]->is_wild_card = 1;
        }
        if (pair[0] && pair[1]) {
            add_playoff_series(pair[1]->team_id, pair[0]->team_id);
            for (TEAM* team : pair) {
                apply_roster_mood_event(*team, MOOD_IN_FIELD);
                team->seed_value = 1;
            }
        } else {
            add_bye(pair[0] ? pair[0] : pair[1]);
        }
    }
    for (TEAM* team : records_of<TEAM>(all)) {
        const LEAGUE* league = world->get_league_by_id(team->league_id);
        if (league && league->postseason_roster_rules && team->human_team &&
            is_team_in_playoff_series(team->team_id))
            team->fill_playoff_roster_from_active();
    }
    playoffs_running = 1;
    return true;
}

void ASSOCIATION::add_bye(TEAM* team) {
    PLAYOFF_SERIES bye;
    bye.round = uint8_t(round);
    bye.best_of = round >= 0 && round < LEAGUE_PLAYOFF_ROUNDS ? uint8_t(best_of[round]) : 0;
    bye.finished = 1;
    if (team) {
        bye.team_id0 = bye.winner = team->team_id;
        bye.result0 = uint8_t(bye.best_of / 2 + 1);
        apply_roster_mood_event(*team, MOOD_IN_FIELD);
        team->seed_value = 1;
    }
    playoff_series.push_back(bye);
}

bool ASSOCIATION::record_champion_history() {
    for (const PLAYOFF_SERIES& series : playoff_series)
        if (series.round == uint8_t(round) && !series.finished) return false;
    TEAM_LIST winners = finished_round_winners(playoff_series, round, MOOD_BEATEN);
    if (winners.size() == 1) {
        if (winner != 0 || !winners[0]) return true;
        crown_champion(*winners[0]);
        return true;
    }
    ++round;
    if (reseed_each_round == 1 && round_matchup_mode[0] == 1) {
        TEAM_LIST ordered;
        for (TEAM* team : winners) {
            if (!team) continue;
            team->view_pct =
                wild_cards_seeded_lowest && !team->is_wild_card ? team->record.pct * 1000 : team->record.pct;
            ordered.push_back(team);
        }
        sort_by_view(ordered);
        winners.clear();
        const size_t n = ordered.size();
        for (size_t k = 0; k < n / 2; ++k) {
            winners.push_back(ordered[n - 1 - k]);
            winners.push_back(ordered[k]);
        }
        // An odd field: the middle club has a bye rather than dropping out.
        if (n % 2 == 1) {
            winners.push_back(ordered[n / 2]);
            winners.push_back(nullptr);
        }
    } else if (winners.size() % 2 == 1) {
        winners.push_back(nullptr);
    }
    const bool final = winners.size() == 2;
    auto by_percentage = [&](TEAM& a, TEAM& b) {
        if (given_second_by_percentage(a, b))
            add_playoff_series(b.team_id, a.team_id);
        else
            add_playoff_series(a.team_id, b.team_id);
    };
    for (size_t i = 0; i + 1 < winners.size(); i += 2) {
        TEAM* a = winners[i];
        TEAM* b = winners[i + 1];
        if (!a || !b) {
            if (a || b) add_bye(a ? a : b);
            continue;
        }
        if (round_matchup_mode[0] == 1) {
            by_percentage(*a, *b);
        } else if (final) {
            if (a->is_wild_card != b->is_wild_card)
                add_playoff_series(a->is_wild_card ? a->team_id : b->team_id,
                                   a->is_wild_card ? b->team_id : a->team_id);
            else
                by_percentage(*a, *b);
        } else if (b->is_wild_card && !a->is_wild_card) {
            add_playoff_series(b->team_id, a->team_id);
        } else {
            add_playoff_series(a->team_id, b->team_id);
        }
    }
    return true;
}

void ASSOCIATION::crown_champion(TEAM& team) {
    const WORLD* world = game_world();
    winner = team.team_id;
    PTRARRAY roster;
    team.build_roster_list(roster);
    apply_roster_mood_event(team, MOOD_CHAMPION);
    const int32_t year = world ? world->current_date.year : 0;
    const std::string line = "Won the " + std::to_string(year) + " " + name.c_str() + " " +
                             get_round_name(round).c_str() + " with the " + team.get_html_link(true).c_str() +
                             "!";
    for (PLAYER* player : records_of<PLAYER>(roster))
        if (player && !player->no_history) player->add_history_entry(1, line.c_str());
    if (!playoff_series.empty()) {
        PLAYOFF_SERIES final = playoff_series.back();
        final.winner = year;
        champions.push_back(final);
    }
    PTRARRAY members;
    get_member_leagues(members);
    for (LEAGUE* league : records_of<LEAGUE>(members))
        league->create_offseason_events();
    playoffs_running = 0;
}
