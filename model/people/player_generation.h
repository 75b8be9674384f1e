#pragma once
// The steps that give a new fictional player his age, hands, ratings, body, personality and
// past, and the context one player's generation carries from step to step. The database's
// create_fictional_player runs them in a fixed order; the order of random draws inside each
// step is part of it, so that a seed gives the same players.
#include <cstdint>

#include "league_creation.h"
#include "rating_rates.h"

class LEAGUE;
class PLAYER;

// Kinds of player a caller asks for.
enum PLAYER_KIND : int32_t {
    PLAYER_KIND_DEFAULT = 0,
    PLAYER_KIND_AMATEUR = 1,
    PLAYER_KIND_INTERNATIONAL_AMATEUR = 2,
    PLAYER_KIND_INTERNATIONAL_FA = 3,
    PLAYER_KIND_INDEPENDENT = 4,
};

// Pitcher roles of the position byte's companion.
constexpr uint8_t ROLE_STARTER = 11, ROLE_RELIEVER = 12, ROLE_CLOSER = 13;

// The six equivalency multipliers, in the league's order.
enum EQUIVALENCY : int32_t { EQ_AVG = 0, EQ_HR, EQ_EB, EQ_BB, EQ_K, EQ_HP, EQUIVALENCY_COUNT };

struct PLAYER_GENERATION {
    const LEAGUE* league = nullptr;
    const LEAGUE* reference = nullptr; // the league whose settings the player is measured against
    int32_t kind = PLAYER_KIND_DEFAULT;
    int32_t age_class = 0;
    int32_t stage = 0;
    int32_t quality = 0;
    bool quality_given = false;
    bool feeder = false; // the league feeds another's draft pool
    double modifiers[CREATION_MODIFIER_COUNT] = {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1};
    double current_eq[EQUIVALENCY_COUNT] = {1, 1, 1, 1, 1, 1};
    double talent_eq[EQUIVALENCY_COUNT] = {1, 1, 1, 1, 1, 1};
    BATTING_RATINGS batting_caps{255, 255, 255, 255, 255, 255, 255};
    PITCHING_RATINGS pitching_caps{255, 255, 255, 255, 255, 255};
    bool top_prospect = false;
    bool two_way = false;
    int32_t two_way_batting_position = 0;
    bool versatile_fielder = false;
    int32_t min_age = 0, max_age = 0;
    int32_t drawn_position = 0;        // before a two-way player's position is settled
    int32_t reference_avg_stuff = 100; // the reference league's average stuff
    // The batting line drawn for his batting side (per 550 at-bats), before the league's
    // equivalencies; kept for the generator's statistics.
    BATTING_RATES drawn_line;

    // The position his batting side is generated for.
    int32_t batting_position(const PLAYER& player) const;
    bool is_pitcher(const PLAYER& player) const;
};

// A player's sixteen personal random numbers R1..R16 (k = 1..16): R1 and R2 are his personality
// values, R3 to R5 his three random seeds, R6 his pitch seed, R7 to R16 his array of ten.
int32_t& personal_random(PLAYER& player, int32_t k);

// The league's equivalencies in EQUIVALENCY order.
void copy_equivalencies(const LEAGUE& league, double out[EQUIVALENCY_COUNT]);

// ---- Age, hands, two-way ----
// Birth date and age by kind, age class and the league's limits. The bound loops stop after a
// limited number of years when the bounds cannot be met (a date with an unset field).
void generate_birth_date(PLAYER& player, PLAYER_GENERATION& g);
void make_two_way(PLAYER& player, PLAYER_GENERATION& g);
void generate_bats_and_throws(PLAYER& player, const PLAYER_GENERATION& g);

// ---- Ratings ----
int32_t generate_fielding_ratings(PLAYER& player, PLAYER_GENERATION& g);
void generate_fielding_experience(PLAYER& player, PLAYER_GENERATION& g);
void generate_running_ratings(PLAYER& player, const PLAYER_GENERATION& g, bool speedster);
void generate_batting_ratings(PLAYER& player, PLAYER_GENERATION& g);
void generate_bunting_and_hitter_type(PLAYER& player, const PLAYER_GENERATION& g);
void generate_pitching_ratings(PLAYER& player, const PLAYER_GENERATION& g, bool amateur);
void generate_height_and_weight(PLAYER& player, const PLAYER_GENERATION& g);
void generate_stamina_and_hold(PLAYER& player, const PLAYER_GENERATION& g, bool generate);
void generate_batting_split_blocks(PLAYER& player, bool split, bool talent_check);
void generate_rating_block(PLAYER& player, bool split, bool talent_check);
// The share of a rating a raw player of exact age x keeps, 0.15..0.95, with a little noise.
double raw_rating_factor(double x, double base, double slope);
void scale_raw_player_ratings(PLAYER& player, const PLAYER_GENERATION& g);
void weaken_marked_pitch(PLAYER& player);
void generate_injury_proneness(PLAYER& player, bool bias);

// The languages of a person of the nation: the group his first name comes from and his own
// language; both 0 without a nation or without language shares.
class NATION;
void draw_person_languages(const NATION* nation, int32_t& first_name_group, int32_t& language);

// ---- Character and past ----
void generate_personality(PLAYER& player, int32_t quality);
void generate_service_time(PLAYER& player, const LEAGUE& league);

// ---- Shared pieces of the rating steps ----
void scale_batting_ratings(BATTING_RATINGS& ratings, const double modifiers[CREATION_MODIFIER_COUNT]);
void scale_rate_line(BATTING_RATES& line, const double eq[EQUIVALENCY_COUNT]);
void cap_batting_ratings(BATTING_RATINGS& ratings, const double eq[EQUIVALENCY_COUNT],
                         const BATTING_RATINGS& caps);
// The player's true pitches rebuilt around a stuff value (his repertoire kept); a two-way
// position player counts as a pitcher meanwhile.
void rebuild_pitches_to_stuff(PLAYER& player, const PLAYER_GENERATION* g, uint8_t pitches[12], double stuff);
// Overall stuff from the pitches, talent stuff from the talent pitches, split stuff from both.
void recompute_stuff_from_pitches(PLAYER& player);
