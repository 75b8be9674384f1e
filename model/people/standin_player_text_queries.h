#pragma once
// Stand-in for the player judgements the news texts ask of the season-end, Hall of Fame and
// value code (free agency ahead, worth at his level, ballot years and score, pay). Each gives the
// plain answer below until that code answers it.
#include <cstdint>
#include <string>

class LEAGUE;
class PLAYER;

// No one is known to become a free agent after this season.
bool player_becomes_free_agent_after_season(const PLAYER& player);
// His stored overall value.
int32_t player_value_at_league_level(const PLAYER& player);
// No one is on a Hall of Fame ballot: 0 years, no score, no share, never the last year.
int32_t player_count_hof_ballot_years(const PLAYER& player);
bool player_is_in_last_hof_ballot_year(const PLAYER& player);
int32_t player_hof_score(const PLAYER& player, const LEAGUE& league);
double player_hof_vote_percentage(const PLAYER& player);
// No one is overpaid.
bool player_is_overpaid(const PLAYER& player);
// His pitches by name, best first, joined by commas and "and"; only the best when asked; empty
// for a player without pitches.
std::string player_repertoire_text(const PLAYER& player, bool best_only);
