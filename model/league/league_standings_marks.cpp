// The clinch marks of the standings: which clubs have clinched their division ("x-") or a
// playoff place ("z-"), which are eliminated ("e-"), and how many games each is out of a place.
#include <algorithm>
#include <cmath>
#include <vector>

#include "league.h"
#include "ptrarray.h"
#include "standings_keys.h"
#include "team.h"

namespace {

enum CLINCH_MARK : uint8_t { MARK_DIVISION = 1, MARK_PLAYOFF_PLACE = 2, MARK_ELIMINATED = 3 };

// Qualifiers of one sub-league: one count per division, then the wild cards.
using QUALIFIER_COUNTS = std::vector<int32_t>;

void set_mark(TEAM& team, uint8_t mark, const char* prefix) {
    team.playoff_mark = mark;
    if (mark != MARK_ELIMINATED) team.set_games_out(0);
    if (prefix) team.clinch_prefix.assign(prefix);
}

// Whether `chaser` can still reach `target`'s wins in a season of `games` games.
bool can_reach(const TEAM& chaser, const TEAM& target, int32_t games) {
    return games - chaser.record.l >= target.record.w;
}

// Half the difference of the two records in wins minus losses, toward zero.
int32_t games_out(const TEAM& team, const TEAM& reference) {
    return (team.record.l - team.record.w - reference.record.l + reference.record.w) / 2;
}

TEAM* at(const PTRARRAY& list, int32_t index) {
    return list.get_as<TEAM>(index);
}

} // namespace

bool LEAGUE::set_clinch_marks(bool in_progress) {
    const int32_t games = rules_schedule_games_per_team;
    std::vector<QUALIFIER_COUNTS> counts(sub_leagues.size());
    PTRARRAY clubs;
    for (size_t s = 0; s < sub_leagues.size(); ++s) {
        const int32_t divisions = int32_t(sub_leagues[s].divisions.size());
        counts[s].assign(size_t(divisions) + 1, 0);
        if (!custom_playoffs) {
            for (int32_t d = 0; d < divisions; ++d)
                counts[s][size_t(d)] = 1;
            counts[s][size_t(divisions)] = num_wild_cards;
            continue;
        }
        // The table has rows for the first two sub-leagues only: clubs of others stay unmarked.
        if (s >= 2) continue;
        for (int32_t slot = 0; slot <= divisions && slot < LEAGUE_QUALIFICATION_ROWS; ++slot) {
            int32_t places = LEAGUE_QUALIFICATION_CELLS;
            if (slot < divisions) {
                get_division_teams(clubs, int32_t(s), slot);
                places = std::min(clubs.get_length(), LEAGUE_QUALIFICATION_CELLS);
            }
            // The qualifying places must be one block: a gap after one of them breaks the table.
            bool gap = false;
            for (int32_t place = 0; place < places; ++place) {
                const bool qualifies = qualification_table[s][slot][place] != 0;
                if (qualifies && gap) return true;
                if (!qualifies && counts[s][size_t(slot)] > 0) gap = true;
                if (qualifies) ++counts[s][size_t(slot)];
            }
        }
    }
    sort_division_standings();

    for (size_t s = 0; s < sub_leagues.size(); ++s) {
        if (custom_playoffs && s >= 2) continue;
        const int32_t divisions = int32_t(sub_leagues[s].divisions.size());
        PTRARRAY out_of_division, open_leaders, division_eliminated;
        for (int32_t d = 0; d < divisions; ++d) {
            get_division_teams(clubs, int32_t(s), d);
            clubs.sort(compare_standings_games_behind, 1);
            const int32_t q = counts[s][size_t(d)];
            const int32_t n = clubs.get_length();
            TEAM* leader = at(clubs, 0);
            TEAM* second = at(clubs, 1);
            // The leader has the division when no club behind it can still catch it.
            auto clinches_division = [&](const TEAM& club) {
                return n == 1 || !second || !can_reach(*second, club, games) || !in_progress;
            };
            if (q < n) {
                const TEAM& first_out = *at(clubs, q);
                for (int32_t i = 0; i < q; ++i) {
                    TEAM& club = *at(clubs, i);
                    if (i == 0 && clinches_division(club)) set_mark(club, MARK_DIVISION, "x-");
                    if (club.playoff_mark != 0) continue;
                    if (can_reach(first_out, club, games) && in_progress) {
                        club.set_games_out(
                            (club.record.l - leader->record.l + leader->record.w - club.record.w) / 2);
                        open_leaders.add(&club);
                    } else {
                        set_mark(club, MARK_PLAYOFF_PLACE, "z-");
                    }
                }
                const TEAM* last_in = q > 0 ? at(clubs, q - 1) : nullptr;
                for (int32_t i = q; i < n; ++i) {
                    TEAM& club = *at(clubs, i);
                    out_of_division.add(&club);
                    if (!last_in || !can_reach(club, *last_in, games)) division_eliminated.add(&club);
                    if (last_in) club.set_games_out(games_out(club, *last_in));
                }
            } else {
                // Every club of the division qualifies. The first keeps its "x-" also in final
                // standings: the division is its in either case.
                for (int32_t i = 0; i < n; ++i) {
                    TEAM& club = *at(clubs, i);
                    const bool division_won = i == 0 && clinches_division(club);
                    if (division_won)
                        set_mark(club, MARK_DIVISION, "x-");
                    else if (club.playoff_mark == 0 || !in_progress)
                        set_mark(club, MARK_PLAYOFF_PLACE, "z-");
                }
            }
        }

        const int32_t wild_cards = counts[s][size_t(divisions)];
        if (wild_cards > 0) {
            out_of_division.sort(compare_standings_wins_minus_losses, 0);
            const TEAM* first_out = at(out_of_division, wild_cards);
            auto clinch_place = [&](TEAM& club) {
                if (!first_out || !can_reach(*first_out, club, games) || !in_progress)
                    set_mark(club, MARK_PLAYOFF_PLACE, "z-");
            };
            for (int32_t i = 0; i < wild_cards && i < out_of_division.get_length(); ++i)
                clinch_place(*at(out_of_division, i));
            for (TEAM* club : records_of<TEAM>(open_leaders))
                clinch_place(*club);
        }

        const TEAM* last_wild_card = wild_cards > 0 ? at(out_of_division, wild_cards - 1) : nullptr;
        for (TEAM* club : records_of<TEAM>(division_eliminated)) {
            if (club->playoff_mark != 0) continue;
            if (in_progress && last_wild_card && can_reach(*club, *last_wild_card, games)) {
                club->set_games_out(games_out(*club, *last_wild_card));
                continue;
            }
            if (last_wild_card) {
                const double behind = 0.5 * (club->record.l - club->record.w - last_wild_card->record.l +
                                             last_wild_card->record.w);
                club->set_games_out(int32_t(std::lround(behind)));
            }
            set_mark(*club, MARK_ELIMINATED, league_state <= LEAGUE_STATE_REGULAR_SEASON ? "e-" : nullptr);
        }
    }
    return false;
}
