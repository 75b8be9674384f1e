#pragma once
// PA_HARNESS: plays plate appearances of the engine alone, without the ball in play being played
// out: two clubs of a league of one level meet in team-games of 38 plate appearances a side,
// each side's nine batters facing a starter for its first 25 and a fresh reliever for the rest;
// after each plate appearance the bases are cleared. It counts what came of them against what
// the outcome draws expected, so that the engine's rates can be measured on their own.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

class DATABASE;
class GAME;
class LEAGUE;
class PLAYER;
class TEAM;

// Whose rates the plate appearances use: the players' own ratings, the league's own rates
// given to everyone, or the ratings that the rate conversion turns into the league's rates.
enum PA_RATES_MODE : int32_t { PA_RATES_OWN = 0, PA_RATES_INJECTED = 1, PA_RATES_INVERTED = 2 };

struct PA_HARNESS_OPTIONS {
    int64_t plate_appearances = 200000;
    uint32_t seed = 1;
    int32_t rates = PA_RATES_OWN;
    int32_t level = 1;
    int32_t park_id = 0; // 0 a neutral park
    bool keep_trace = false;
    // Pitchers beyond the one starter and the one reliever the plate appearances need, for
    // clubs that play whole games on consecutive days.
    int32_t extra_starters = 0, extra_relievers = 0;
    // Reserves (a catcher, an infielder, an outfielder and a corner man, in that order, as many
    // as asked), so that a regular who rests is replaced by a fielder and not by whoever is left.
    int32_t bench = 0;
    // The range value every fielder (regulars and reserves) reads at his own position, his
    // ratings scaled in proportion to it; 0 leaves the generated ratings as they are.
    int32_t fielder_range_value = 0;
};

// One plate appearance as it happened, pitch by pitch.
struct PA_TRACE {
    int32_t batter_id = 0, pitcher_id = 0, outcome = 0, balls = 0, strikes = 0;
    // Per pitch: result, type and speed.
    std::vector<int32_t> pitches;
};

struct PA_COUNTS {
    int64_t plate_appearances = 0, pitches = 0;
    int64_t outcomes[12] = {}; // by outcome code; out in play counted under 3 whatever it became
    int64_t final_counts[4][3] = {};
    // Sums of each plate appearance's chance of a walk, hit by pitch, strikeout and home run,
    // and of that chance times its complement (for the z-scores).
    double expected[12] = {}, variance[12] = {};
    int64_t balls_in_play = 0, hits_in_play = 0;
    double hit_chance_sum = 0;
    int64_t faults = 0;
};

class PA_HARNESS {
public:
    // Makes a player for the position (1 pitcher, 2..10 the others); the harness stores him.
    using PLAYER_MAKER = std::function<PLAYER*(const LEAGUE& league, int32_t position)>;

    // The database must be current and have a world.
    PA_HARNESS(DATABASE& database, const PA_HARNESS_OPTIONS& options, PLAYER_MAKER maker);
    ~PA_HARNESS();
    PA_HARNESS(const PA_HARNESS&) = delete;
    PA_HARNESS& operator=(const PA_HARNESS&) = delete;

    // Plays the plate appearances; a CSV row per plate appearance goes to `csv` when given.
    void run(FILE* csv = nullptr);
    // Gives a started game the rates the options ask for (nothing for the players' own).
    void give_rates(GAME& game);

    const PA_COUNTS& counts() const { return counts_; }
    const std::vector<PA_TRACE>& trace() const { return trace_; }
    LEAGUE& league() { return *league_; }
    TEAM& team(int32_t side) { return *teams_[side]; }
    // The clubs' players: side 0 then side 1, batters first, then starter and reliever, then
    // the extra starters and relievers, then the reserves.
    const std::vector<PLAYER*>& players() const { return players_; }
    // Text naming the first player or league total whose season line is not the sum of the
    // plate appearances credited to it; empty when every line agrees.
    std::string check_season_lines() const;

private:
    DATABASE& database_;
    PA_HARNESS_OPTIONS options_;
    LEAGUE* league_ = nullptr;
    TEAM* teams_[2] = {};
    std::vector<PLAYER*> players_;
    PLAYER* relievers_[2] = {};
    PA_COUNTS counts_;
    std::vector<PA_TRACE> trace_;
    int32_t next_game_id_ = 1;
    std::vector<int32_t> game_years_; // the season of each team-game, by game id

    void build_clubs(const PLAYER_MAKER& maker);
    void play_team_game(int64_t& left, FILE* csv);
    void tally_plate_appearance(GAME& game, const PA_TRACE& pa, FILE* csv);
};

// Players the player generator makes for a league of the level (which joins the database's
// world for it to read), for the clubs of the measuring tools; a plain player of rating 100
// stands in where it makes none.
PA_HARNESS::PLAYER_MAKER generated_player_maker(DATABASE& database, int32_t level);

// Scales the player's fielding ratings by one factor, keeping their shape, so that his range
// value at `position` (the experience-scaled rating the defence step reads) comes as near to
// `target` as the byte ratings allow; the value reached.
int32_t scale_fielding_to_range_value(PLAYER& player, int32_t position, int32_t target);

// A plain player for harnesses and tests: every rating at `rating`, right-handed, of that
// position (1 a starting pitcher), unstored.
PLAYER* make_plain_player(int32_t position, int32_t rating);
