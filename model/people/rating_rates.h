#pragma once
// Ratings and season rates: a player's batting and pitching rating sets, the season-sized rate
// records (expected counts per 550 at-bats) exchanged with the game engine, the importers and
// the projections, and the exact conversions between them in both directions.
#include <cstdint>

struct BATTING_RATINGS {
    uint8_t contact = 0;    // 1..250, 100 = about a .265 hitter
    uint8_t gap = 0;        // 1..250
    uint8_t eye = 0;        // 1..250
    uint8_t strikeouts = 0; // 1..250, high = few strikeouts
    uint8_t hp = 0;         // expected hit-by-pitch count per 550 at-bats
    uint8_t babip = 0;      // 1..250; 0 = not set yet
    int16_t power = 0;      // 1..350
};

struct PITCHING_RATINGS {
    uint8_t stuff = 0;    // 1..250
    uint8_t control = 0;  // 1..250
    uint8_t movement = 0; // 1..255
    uint8_t balk = 0;     // expected counts per 550 at-bats
    uint8_t hp = 0;
    uint8_t wild_pitch = 0;
};

struct BATTING_RATES {
    double avg = 0, obp = 0, slg = 0, babip = 0;
    double hits = 0, doubles = 0, triples = 0, home_runs = 0, walks = 0, strikeouts = 0, hit_by_pitch = 0;
    double at_bats = 0, plate_appearances = 0;

    // (hits - home runs) / (at-bats - strikeouts - home runs), 0 for a zero divisor; an at-bat
    // base of 0 is taken as 550 and stored.
    void compute_babip();
};

struct PITCHING_RATES {
    double at_bats = 0, batters_faced = 0, hits = 0, innings = 0, era = 0, avg = 0;
    double spare_1 = 0, spare_2 = 0; // carried for the engine; no conversion sets or reads them
    double home_runs = 0, walks = 0, strikeouts = 0, hit_by_pitch = 0, balks = 0, wild_pitches = 0, babip = 0;
};

// The player's own fields that the conversions read.
struct RATE_CONVERSION_PLAYER {
    int32_t ground_fly = 54;  // true ground/fly rating; 54 neutral, higher = more ground balls
    uint8_t throws = 1;       // 2 = left
    uint8_t position = 0;     // 1 = pitcher
    int32_t height = 183;     // centimetres
    int32_t speed = 100;      // true running speed
    double triples_ratio = 0; // share of gap hits that are triples, when above 0
    uint8_t fastball = 0;     // true pitch ratings
    uint8_t knuckleball = 0;
    int32_t historical_season = 0; // 0 for players not made from historical data
    int32_t random_seed_1 = 0, random_seed_2 = 0, random_seed_3 = 0;

    bool is_knuckleballer() const { return knuckleball != 0 && fastball == 0; }
    bool is_old_knuckleballer() const {
        return is_knuckleballer() && historical_season != 0 && historical_season <= 2014;
    }
};

constexpr int32_t RATE_AT_BATS = 550;

// Ratings to rates for at_bats at-bats; fills babip of the ratings when it is 0.
void batting_rates_from_ratings(const RATE_CONVERSION_PLAYER& player, BATTING_RATES& out, BATTING_RATINGS& in,
                                int32_t at_bats, bool fixed_triples_share);
// Rates to ratings; an at-bat base of 0 becomes 550 and the BABIP is stored back into the rates.
void ratings_from_batting_rates(BATTING_RATES& in, BATTING_RATINGS& out);
void pitching_rates_from_ratings(const RATE_CONVERSION_PLAYER& player, PITCHING_RATES& out,
                                 const PITCHING_RATINGS& in, int32_t at_bats, bool league_neutral,
                                 bool movement_includes_ground_fly, double base_babip);

// Makes a pitch repertoire in `pitches` whose stuff approaches the target and returns its stuff.
using PITCH_REPERTOIRE_GENERATOR = int32_t (*)(const RATE_CONVERSION_PLAYER& player, uint8_t pitches[12],
                                               double target_stuff);
// Without a generator the stuff is the target rounded, clamped 1..255, and the pitches stay.
void pitching_ratings_from_rates(const RATE_CONVERSION_PLAYER& player, const PITCHING_RATES& in,
                                 PITCHING_RATINGS& out, uint8_t pitches[12],
                                 PITCH_REPERTOIRE_GENERATOR generator = nullptr);

// log5 of a batter, a pitcher and a league rate, times 100000, rounded.
int32_t log5_rate(double batter, double pitcher, double league);
// A ground/fly tendency from a ratio of two rates (random when b is below 10).
int32_t tendency_from_ratio(const RATE_CONVERSION_PLAYER& player, double a, double b);
// A velocity grade 2..20 from a rate.
int32_t grade_from_stat(const RATE_CONVERSION_PLAYER& player, double rate);

// The single conversion steps, shared with the rating tools.
double batting_avg_from_contact(int32_t contact);
double batting_home_runs_from_power(int32_t power);
double batting_walks_from_eye(int32_t eye);
double batting_strikeouts_from_rating(int32_t strikeouts);
double batting_babip_from_rating(int32_t babip);
int32_t babip_rating_from_rate(double babip);
