#pragma once
// The roster a computer-run club would ideally field, place by place: slot targets from the
// league's roster composition and the ordered fill passes over a sorted candidate list, used
// by the signing passes and the release of surplus players.
#include <cstdint>
#include <functional>
#include <vector>

class LEAGUE;
class PLAYER;
class TEAM;

// The keys candidates are sorted by, highest first, equal values by the higher player id.
enum ROSTER_SORT_KEY : int32_t {
    ROSTER_SORT_NONE = 0,
    ROSTER_SORT_OVERALL,              // team-view overall value
    ROSTER_SORT_TALENT,               // team-view talent value
    ROSTER_SORT_PITCHING,             // team-view pitching value
    ROSTER_SORT_PITCHING_TALENT,      // team-view pitching talent
    ROSTER_SORT_PITCHING_VS_LEFT,     // team-view pitching value against left-handed batters
    ROSTER_SORT_OFFENCE,              // team-view offensive value
    ROSTER_SORT_OWN_OFFENSIVE_TALENT, // the player's own offensive talent
};
void sort_roster_candidates(std::vector<PLAYER*>& candidates, ROSTER_SORT_KEY key);

// Places 2..10 the fielders and the designated hitter, 11 starters, 12 relievers, 13 the
// infield bench, 14 the outfield bench.
constexpr int32_t ROSTER_SLOT_COUNT = 15;
constexpr int32_t SLOT_DH = 10;
constexpr int32_t SLOT_STARTERS = 11;
constexpr int32_t SLOT_RELIEVERS = 12;
constexpr int32_t SLOT_INFIELD_BENCH = 13;
constexpr int32_t SLOT_OUTFIELD_BENCH = 14;

struct ROSTER_SLOTS {
    int32_t target[ROSTER_SLOT_COUNT] = {};
    int32_t filled[ROSTER_SLOT_COUNT] = {};
    int32_t infield_bench_limit = 0;
    int32_t roster_size = 25;
};
// The targets for the team under the league's roster composition.
ROSTER_SLOTS roster_slot_targets(const TEAM& team, const LEAGUE& league);

// How one caller runs the passes: the sort before each group of passes (none skips pass 1),
// the variants, which candidates hold a place in pass 1, and the size to fill to.
struct ROSTER_FILL_PLAN {
    ROSTER_SORT_KEY holder_sort = ROSTER_SORT_NONE;
    ROSTER_SORT_KEY pitcher_sort = ROSTER_SORT_PITCHING;
    ROSTER_SORT_KEY fielder_sort = ROSTER_SORT_OVERALL;
    ROSTER_SORT_KEY dh_sort = ROSTER_SORT_OFFENCE;
    ROSTER_SORT_KEY bench_sort = ROSTER_SORT_OVERALL;
    bool lefty = false;          // a left-hander is sought for the last reliever place
    bool short_injuries = false; // holders count only when nearly healed or the league has a limit
    bool role = false;           // a starter by pitching role is starter material in pass 1
    // A fielder taken for a place he rates 26 or more at is listed at that place from then on
    // (the club's computer decides its players' positions).
    bool list_at_place = false;
    std::function<bool(const PLAYER&)> is_holder;
    int32_t fill_size = 25;
};

// Runs the passes over the candidates (re-sorted in place) and gives the players taken, in
// selection order; `slots` comes back with its filled counts.
std::vector<PLAYER*> fill_roster_slots(TEAM& team, const LEAGUE& league, std::vector<PLAYER*>& candidates,
                                       const ROSTER_FILL_PLAN& plan, ROSTER_SLOTS& slots);

// The number of the listed players who fill each place (the signing passes ask it first).
void count_position_coverage(const TEAM& team, const LEAGUE& league, const std::vector<PLAYER*>& players,
                             bool healthy_only, int32_t counts[ROSTER_SLOT_COUNT]);

// The weight the computer's roster management gives a player's contract and service when it
// picks its active roster.
double get_roster_weight(const PLAYER& player, const LEAGUE& league);
