// The standings of a league, recomputed from the clubs' won-lost records on every call and
// written back into the clubs: division order, games behind, magic numbers, the wild-card race,
// the playoff marks and the lookups of a club by place, record, wild card and seed.
#include <algorithm>
#include <cmath>
#include <functional>

#include "association.h"
#include "database.h"
#include "league.h"
#include "scheduled_game.h"
#include "standings_keys.h"
#include "standings_order.h"
#include "team.h"
#include "world.h"

namespace {

constexpr int16_t no_magic_number = 1000;

double percentage(int32_t wins, int32_t games) {
    return games > 0 ? double(wins) / games : 0.0;
}

// Games behind of `team` against the reference club.
double games_behind(const TEAM_STANDING& team, const TEAM_STANDING& reference) {
    return (reference.w - team.w) + (team.g - reference.g) * 0.5;
}

int16_t magic_number(const LEAGUE& league, const TEAM& team, const TEAM& first_to_stay_ahead_of) {
    return int16_t(league.rules_schedule_games_per_team - first_to_stay_ahead_of.record.l - team.record.w +
                   1);
}

// A club that has not played in the offseason takes no place in the standings.
void leave_out_unplayed(const LEAGUE& league, TEAM& team) {
    team.record.pct = 0;
    team.record.magic_number = no_magic_number;
    team.record.gb = league.rules_schedule_games_per_team;
}

TEAM_LIST division_teams(const LEAGUE& league, int32_t sub_league, int32_t division) {
    PTRARRAY list;
    league.get_division_teams(list, sub_league, division);
    return team_list_of(list);
}

// A club's record for the lookups: its own, or its season counted from the played games.
TEAM_SPLIT_RECORD record_of(const TEAM& team, bool use_stored_records) {
    TEAM_SPLIT_RECORD record;
    if (use_stored_records) {
        record.games = team.record.g;
        record.wins = team.record.w;
        record.losses = team.record.l;
        record.pct = team.record.pct;
    } else {
        team.compute_season_record(record);
    }
    return record;
}

// Equal wins: the club that lost the season series drops below (never with stored records,
// which stand for a season not played).
void settle_equal_wins(TEAM_LIST& teams, bool use_stored_records) {
    adjacent_swap_pass(teams, [&](const TEAM& a, const TEAM& b) {
        return a.record.w == b.record.w && !use_stored_records && lost_season_series(a, b);
    });
}

// The association's playoff entries of this league name its qualifiers.
void mark_association_qualifiers(const LEAGUE& league, const ASSOCIATION& association,
                                 bool use_stored_records) {
    // Matchups that name seeds: every entry's seed of the whole association is in the field.
    if (association.round_matchup_mode[0] != 0) {
        for (const ASSOCIATION_PLAYOFF_ENTRY& entry : association.playoff_entries)
            if (!entry.slot_flag)
                if (TEAM* team = association.get_seeded_team(entry.team_slot)) team->playoff_mark = 1;
        return;
    }
    for (const ASSOCIATION_PLAYOFF_ENTRY& entry : association.playoff_entries) {
        if (entry.slot_flag || entry.league_id != league.league_id) continue;
        bool wild_card = false;
        if (TEAM* team = association_entry_team(league, association.qualifying_mode, entry,
                                                use_stored_records, wild_card))
            team->playoff_mark = wild_card ? 2 : 1;
    }
}

} // namespace

void LEAGUE::sort_division_standings(bool quick) {
    for (size_t s = 0; s < sub_leagues.size(); ++s) {
        for (size_t d = 0; d < sub_leagues[s].divisions.size(); ++d) {
            TEAM_LIST listed;
            for (TEAM* team : division_teams(*this, int32_t(s), int32_t(d))) {
                team->standings_mark = 0;
                if (team->record.g == 0 && league_state == LEAGUE_STATE_OFFSEASON) {
                    leave_out_unplayed(*this, *team);
                    continue;
                }
                team->record.pct = percentage(team->record.w, team->record.g);
                listed.push_back(team);
            }
            if (listed.size() < 2) continue;
            sort_teams(listed, compare_standings_wins_minus_losses, 0);
            const TEAM& reference = *listed.front();
            for (TEAM* team : listed)
                team->record.gb = team == &reference ? 0.0 : games_behind(team->record, reference.record);
            sort_by_percentage(listed);
            const TEAM& second = *listed[1];
            for (size_t i = 0; i < listed.size(); ++i) {
                TEAM& team = *listed[i];
                if (team.record.gb == 0 && (!quick || i == 0)) {
                    team.standings_mark = 1;
                    team.record.magic_number = magic_number(*this, team, second);
                } else {
                    team.record.magic_number = no_magic_number;
                }
                team.record.pos = int16_t(i + 1);
            }
        }
    }
}

void LEAGUE::compute_games_behind() {
    sort_division_standings(true);
    if (num_wild_cards <= 0) return;
    for (size_t s = 0; s < sub_leagues.size(); ++s) {
        int32_t places = num_wild_cards;
        TEAM_LIST leaders, race;
        const int32_t divisions = int32_t(sub_leagues[s].divisions.size());
        for (int32_t d = 0; d < divisions; ++d) {
            TEAM_LIST teams = division_teams(*this, int32_t(s), d);
            sort_by_percentage(teams);
            for (size_t i = 0; i < teams.size(); ++i) {
                TEAM& team = *teams[i];
                if (i == 0) {
                    leaders.push_back(&team);
                    team.standings_mark = 1;
                    continue;
                }
                team.standings_mark = 0;
                if (i == 1 && team.record.gb > 0) teams[0]->record.pos = 0;
                if (league_state == LEAGUE_STATE_OFFSEASON && team.record.g == 0) {
                    leave_out_unplayed(*this, team);
                    continue;
                }
                race.push_back(&team);
            }
        }
        sort_by_percentage(race);
        if (int32_t(race.size()) >= places && places > 0) {
            // A division lead shared at the top sends its first club into the race, and a second
            // wild-card place opens when the other one is at or above the cut line.
            const int32_t cut_line = race[size_t(places) - 1]->record.w - race[size_t(places) - 1]->record.l;
            int32_t removed = 0;
            for (int32_t d = 0; d < divisions; ++d) {
                TEAM_LIST teams = division_teams(*this, int32_t(s), d);
                if (teams.size() < 2) continue;
                sort_by_games_behind(teams);
                if (teams[0]->record.gb != teams[1]->record.gb) continue;
                if (teams[1]->record.w - teams[1]->record.l >= cut_line) ++places;
                teams[0]->standings_mark = 0;
                race.push_back(teams[0]);
                const size_t leader_index = size_t(d - removed);
                if (leader_index < leaders.size())
                    leaders.erase(leaders.begin() + std::ptrdiff_t(leader_index));
                ++removed;
            }
            sort_by_percentage(race);
        }
        // Without a club at the last wild-card place the race has no reference: it keeps the
        // games behind the division standings gave.
        if (race.size() < 2 || int32_t(race.size()) < places) continue;
        const TEAM& reference = *race[size_t(places) - 1];
        const TEAM* first_out = int32_t(race.size()) > places ? race[size_t(places)] : nullptr;
        for (size_t i = 0; i < race.size(); ++i) {
            TEAM& team = *race[i];
            if (int32_t(i) < places) team.standings_mark = 2;
            team.record.gb = &team == &reference ? 0.0 : games_behind(team.record, reference.record);
            team.record.magic_number =
                team.record.gb <= 0 && first_out ? magic_number(*this, team, *first_out) : no_magic_number;
            team.record.pos = int16_t(i + 1);
        }
        if (first_out)
            for (TEAM* leader : leaders)
                leader->record.magic_number = magic_number(*this, *leader, *first_out);
    }
}

void LEAGUE::mark_playoff_teams(bool clinched_only, bool use_stored_records) {
    PTRARRAY all;
    get_teams(all, true);
    for (TEAM* team : team_list_of(all)) {
        team->clinch_prefix.assign("");
        team->playoff_mark = 0;
        team->set_games_out(0);
    }
    const WORLD* world = game_world();
    const ASSOCIATION* association =
        world && association_id > 0 && association_id <= world->associations.get_length()
            ? world->associations.get_as<ASSOCIATION>(association_id - 1)
            : nullptr;
    if (association && playoffs_disabled && !association->playoffs_disabled) {
        mark_association_qualifiers(*this, *association, use_stored_records);
    } else if (split_season) {
        if (!clinched_only && world) {
            for (size_t s = 0; s < sub_leagues.size(); ++s) {
                for (size_t d = 0; d < sub_leagues[s].divisions.size(); ++d) {
                    TEAM_LIST teams = division_teams(*this, int32_t(s), int32_t(d));
                    for (TEAM* team : teams)
                        team->sort_value = team->record.w + 1000.0 * double(d);
                    TEAM* first = get_split_season_half_winner(*world, int32_t(s), int32_t(d), 1);
                    TEAM* second = get_split_season_half_winner(*world, int32_t(s), int32_t(d), 2);
                    if (first && second == first) {
                        sort_by_percentage(teams);
                        for (TEAM* team : teams)
                            if (team != first) {
                                second = team;
                                break;
                            }
                    }
                    if (first) first->playoff_mark = 1;
                    if (second) second->playoff_mark = 1;
                }
            }
        }
    } else if (set_clinch_marks(clinched_only) && !clinched_only && round_matchup_mode[0] == 0) {
        // A table the clinch marks cannot read: the first round's pairings name the field.
        const int32_t places = count_playoff_places();
        int32_t slots = 1;
        while (slots < places)
            slots *= 2;
        const int32_t pairings = slots / 2; // (places + byes) / 2
        for (int32_t row = 0; row < pairings && size_t(row) * 20 + 1 < custom_bracket.size(); ++row) {
            for (int32_t side = 0; side < 2; ++side) {
                const BRACKET_SLOT& slot = custom_bracket[size_t(row) * 20 + size_t(side)];
                if (slot.slot_flag) continue;
                if (slot.source_d != 0) {
                    if (TEAM* team = get_wild_card_team(slot.source_a, slot.source_d, use_stored_records))
                        team->playoff_mark = 2;
                } else if (TEAM* team = get_division_place_team(slot.source_a, slot.source_b, slot.source_c,
                                                                use_stored_records)) {
                    team->playoff_mark = 1;
                }
            }
        }
    }
    sort_division_standings(true);
}

namespace {

// One view per division: the reference by percentage, the rest behind it, all raised so that
// the smallest value is 0.
void finish_view(TEAM_LIST& teams, const std::vector<TEAM_SPLIT_RECORD>& records,
                 double TEAM::*games_behind) {
    if (teams.size() < 2) return;
    const size_t reference = 0;
    double smallest = 0;
    for (size_t i = 0; i < teams.size(); ++i) {
        const TEAM_SPLIT_RECORD& r = records[reference];
        const TEAM_SPLIT_RECORD& t = records[i];
        teams[i]->*games_behind = i == reference ? 0.0 : (t.games - r.games) * 0.5 + (r.wins - t.wins);
        smallest = std::min(smallest, teams[i]->*games_behind);
    }
    if (smallest < 0)
        for (TEAM* team : teams)
            team->*games_behind += -smallest;
}

// The views' games behind go to view_gb, the predicted view's to predicted_gb, so that the
// prediction stands beside the other views.
void compute_view_standings(const LEAGUE& league,
                            const std::function<TEAM_SPLIT_RECORD(const TEAM&)>& record_of_team,
                            double TEAM::*games_behind = &TEAM::view_gb) {
    for (size_t s = 0; s < league.sub_leagues.size(); ++s) {
        for (size_t d = 0; d < league.sub_leagues[s].divisions.size(); ++d) {
            TEAM_LIST teams = division_teams(league, int32_t(s), int32_t(d));
            for (TEAM* team : teams)
                team->view_pct = record_of_team(*team).pct;
            sort_by_view(teams);
            std::vector<TEAM_SPLIT_RECORD> records;
            for (TEAM* team : teams)
                records.push_back(record_of_team(*team));
            finish_view(teams, records, games_behind);
        }
    }
}

} // namespace

void LEAGUE::compute_spring_standings() {
    compute_view_standings(*this, [](const TEAM& team) {
        TEAM_SPLIT_RECORD record;
        team.compute_split_record(record, GT_SPRING, 0, 0, nullptr);
        return record;
    });
}

void LEAGUE::compute_standings_as_of(const CALENDAR_DATE* date) {
    const WORLD* world = game_world();
    compute_view_standings(*this, [&](const TEAM& team) {
        TEAM_SPLIT_RECORD record;
        if (!world) return record;
        for (int32_t i = 0; i < world->schedule.get_length(); ++i) {
            const auto* game = world->schedule.get_as<SCHEDULED_GAME>(i);
            if (!game || !game->played || game->deleted || game->league_id != league_id ||
                game->game_type != GT_REGULAR)
                continue;
            const bool home = game->home_team == team.team_id;
            if (!home && game->away_team != team.team_id) continue;
            if (date && CALENDAR_DATE(game->day, game->month, game->year).is_after(*date)) continue;
            (game->runs[home ? 1 : 0] > game->runs[home ? 0 : 1] ? record.wins : record.losses) += 1;
        }
        record.games = int16_t(record.wins + record.losses);
        record.pct = percentage(record.wins, record.games);
        return record;
    });
}

void LEAGUE::compute_predicted_standings() {
    compute_view_standings(
        *this,
        [](const TEAM& team) {
            TEAM_SPLIT_RECORD record;
            record.games = team.predicted_g;
            record.wins = team.predicted_w;
            record.losses = team.predicted_l;
            record.pct = team.predicted_pct;
            return record;
        },
        &TEAM::predicted_gb);
}

TEAM* LEAGUE::get_division_place_team(int32_t sub_league, int32_t division, int32_t place,
                                      bool use_stored_records) const {
    TEAM_LIST teams = division_teams(*this, sub_league, division);
    sort_by_games_behind(teams);
    adjacent_swap_pass(teams, [&](const TEAM& a, const TEAM& b) {
        const TEAM_SPLIT_RECORD ra = record_of(a, use_stored_records), rb = record_of(b, use_stored_records);
        if (ra.pct < rb.pct) return true;
        return a.record.gb == b.record.gb && ra.wins == rb.wins && !use_stored_records &&
               lost_season_series(a, b);
    });
    return team_at(teams, place);
}

TEAM* LEAGUE::get_best_record_team(int32_t place, bool use_stored_records) const {
    PTRARRAY all;
    get_teams(all, true);
    TEAM_LIST teams = team_list_of(all);
    sort_by_wins(teams);
    settle_equal_wins(teams, use_stored_records);
    return team_at(teams, place);
}

TEAM* LEAGUE::get_wild_card_team(int32_t sub_league, int32_t number, bool use_stored_records) const {
    const SUB_LEAGUE* sub = get_list_item(sub_league);
    if (!sub) return nullptr;
    TEAM_LIST candidates;
    for (size_t d = 0; d < sub->divisions.size(); ++d) {
        TEAM_LIST teams = division_teams(*this, sub_league, int32_t(d));
        sort_by_percentage(teams);
        for (size_t j = 0; j < teams.size(); ++j) {
            const bool direct = sub_league < 2 && d < size_t(LEAGUE_QUALIFICATION_ROWS) &&
                                j < size_t(LEAGUE_QUALIFICATION_CELLS) &&
                                qualification_table[sub_league][d][j] != 0;
            if (!direct) candidates.push_back(teams[j]);
        }
    }
    sort_by_wins(candidates);
    settle_equal_wins(candidates, use_stored_records);
    return team_at(candidates, number);
}

TEAM* LEAGUE::get_seeded_team(int32_t sub_league, int32_t seed) const {
    const SUB_LEAGUE* sub = get_list_item(sub_league);
    if (!sub || seed == 255 || sub_league >= 2) return nullptr;
    TEAM_LIST seeded;
    const int32_t divisions = std::min(int32_t(sub->divisions.size()), LEAGUE_QUALIFICATION_ROWS - 1);
    for (int32_t row = 0; row <= divisions; ++row) {
        for (int32_t place = 1; place <= LEAGUE_QUALIFICATION_CELLS; ++place) {
            if (!qualification_table[sub_league][row][place - 1]) continue;
            const bool wild_card_row = row == divisions;
            TEAM* team = wild_card_row ? get_wild_card_team(sub_league, place, false)
                                       : get_division_place_team(sub_league, row, place, false);
            if (!team) continue;
            team->view_pct = wild_card_row ? team->record.pct : team->record.pct * 1000;
            seeded.push_back(team);
        }
    }
    if (wild_cards_seeded_lowest)
        sort_by_view(seeded);
    else
        sort_by_percentage(seeded);
    adjacent_swap_pass(seeded, [&](const TEAM& a, const TEAM& b) {
        const bool equal = wild_cards_seeded_lowest ? a.view_pct == b.view_pct : a.record.pct == b.record.pct;
        return equal && lost_season_series(a, b);
    });
    return team_at(seeded, seed);
}

int32_t LEAGUE::count_playoff_places() const {
    int32_t places = 0;
    for (const auto& sub : qualification_table)
        for (const auto& row : sub)
            for (uint8_t cell : row)
                places += cell != 0;
    return places;
}
