#include "standin_player_text_queries.h"

#include <algorithm>
#include <vector>

#include "enum_text.h"
#include "player.h"

bool player_becomes_free_agent_after_season(const PLAYER&) {
    return false;
}

int32_t player_value_at_league_level(const PLAYER& player) {
    return player.values.overall_value;
}

int32_t player_count_hof_ballot_years(const PLAYER&) {
    return 0;
}

bool player_is_in_last_hof_ballot_year(const PLAYER&) {
    return false;
}

int32_t player_hof_score(const PLAYER&, const LEAGUE&) {
    return 0;
}

double player_hof_vote_percentage(const PLAYER&) {
    return 0;
}

bool player_is_overpaid(const PLAYER&) {
    return false;
}

std::string player_repertoire_text(const PLAYER& player, bool best_only) {
    std::vector<int32_t> pitches;
    for (int32_t i = 0; i < PITCH_COUNT; ++i)
        if (player.true_pitching_ratings_pitches[i] > 0) pitches.push_back(i);
    // Best first; equal ratings keep the pitch order so the text does not depend on the sort.
    std::stable_sort(pitches.begin(), pitches.end(), [&](int32_t a, int32_t b) {
        return player.true_pitching_ratings_pitches[a] > player.true_pitching_ratings_pitches[b];
    });
    if (best_only && pitches.size() > 1) pitches.resize(1);
    std::string out;
    for (size_t i = 0; i < pitches.size(); ++i) {
        if (i > 0) out += i + 1 == pitches.size() ? " and " : ", ";
        out += get_pitch_name(pitches[i] + 1, false); // the names are coded from 1
    }
    return out;
}
