#pragma once
// The steps that make a new staff person, shared with the redrawing of an existing coach's
// ratings. DATABASE::create_fictional_coach and create_successor_owner run them in order.
#include <cstdint>

class COACH;
class PLAYER;

// A personality code: Normal one time in three, else any of the five.
int32_t random_staff_personality();
// One managing tendency moved a step at random and held mostly within -3..3.
void jitter_strategy_value(int32_t& value);
// The management style his 23 tendencies suggest.
int32_t management_style_from_strategy(const COACH& coach);

void generate_owner_traits(COACH& coach);
void personality_from_player(COACH& coach, const PLAYER& player);
void generate_personality_ratings(COACH& coach);
// Hitting, pitching and training focus; a former player's from his career totals.
void generate_focus(COACH& coach, const PLAYER* player);
void generate_management_style(COACH& coach);
// The five preferences, and with a management style the 23 tendencies.
void generate_strategy_tendencies(COACH& coach);
