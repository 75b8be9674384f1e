#pragma once
// DEVELOP_PERSON is the context of one person's development pass: his team, organisation and
// leagues resolved once, the coaching his team gives him, and the ages and classes of his growth
// and decline drawn from his personality, that coaching and his lasting random numbers. It is
// built on the caller's stack for one pass and never stored.
#include <cstdint>

class LEAGUE;
class PERSON;
class PLAYER;
class TEAM;

class DEVELOP_PERSON {
public:
    PERSON* coach = nullptr;  // the person when he is not a player
    PLAYER* player = nullptr; // the person when he is a player
    int32_t season_value = 0;
    int32_t growth_end_age = 0; // he grows while his age is at most this
    int32_t decline_age = 0;    // his ratings decline from this age
    int32_t growth_class = 0;   // 1..15, higher grows faster
    int32_t decline_class = 0;  // 1..10, higher declines faster
    int32_t coaching_score = 0;
    int32_t trainer_rating = 0;
    int32_t fielding_teaching = 0;
    int32_t running_teaching = 0;
    uint8_t in_season = 0;
    uint8_t restricted = 0; // develops only in some passes
    int32_t pitching_focus = 3;
    int32_t hitting_focus = 3;
    uint8_t pitcher_usage = 0;
    uint8_t batter_usage = 0;
    TEAM* parent_team = nullptr;
    TEAM* team = nullptr;
    LEAGUE* league = nullptr;
    LEAGUE* top_league = nullptr;

    // Resolves team and leagues; a player's set-up runs at once. Neither person pointer is set
    // when his team's league does not exist.
    explicit DEVELOP_PERSON(PERSON& person);
    void set_up();

    // The four derivations of the set-up, from the player and the coaching score.
    int32_t compute_growth_end_age() const;
    int32_t compute_growth_class() const;
    int32_t compute_decline_age() const;
    int32_t compute_decline_class() const;
};
