#pragma once
// What the morale, popularity and free-agency rules of a player look up in the loaded game: the
// world's switches and date, and the records by id. Each answers safely without a game.
#include <cstdint>

class COACH;
class PERSON;
class LEAGUE;
class TEAM;
class WORLD;

namespace mood_context {

WORLD* world();
// "Show & use player personality ratings", "Show & use player morale system", "Use Complete
// Coaching System"; off without a world.
bool personality_on();
bool morale_on();
bool coaching_on();
TEAM* team(int32_t team_id);
LEAGUE* league(int32_t league_id);
// The league, or its parent when it has one.
LEAGUE* parent_resolved(int32_t league_id);
// The team's league, parent-resolved.
LEAGUE* team_league(const TEAM& team);
COACH* coach(int32_t coach_id);
LEAGUE* main_league();
// The world's year; 0 without a world.
int32_t world_year();
// The world's start year; 0 without a world.
int32_t start_year();

// The five bytes of character without names of their own (1..5), 1..200: adaptability and the
// third, fifth, sixth and seventh further bytes, in storage order.
int32_t hidden_trait(const PERSON& person, int32_t which);

} // namespace mood_context
