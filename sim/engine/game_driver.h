#pragma once
// Playing a scheduled game to its end in one call, as the day advance does.
#include <cstdint>

class GAME;
struct GAME_OPTIONS;
class SCHEDULED_GAME;
struct GAME_OPTIONS;

// What a tool that measures games sees of each game it has played: the game once started,
// after every step, and once over, before it is finished and its players' game states cleared.
class GAME_WATCHER {
public:
    virtual ~GAME_WATCHER() = default;
    virtual void started(GAME&) {}
    virtual void stepped(GAME&) {}
    virtual void over(GAME&) {}
};

// Plays the game: it is played, rained out (still unplayed), or marked deleted when a team is
// missing; a game whose set-up fails stays unplayed. A watcher, when given, sees it played.
void sim_a_game(SCHEDULED_GAME& game, GAME_WATCHER* watcher = nullptr);
// Steps the game until it is over or suspended; true when it is over.
bool play_to_end(GAME& game);
// Steps the game to its end whatever the weather asks, and finishes it.
void play_out(GAME& game);
// The options of a game the computer plays on both sides, from its schedule entry.
void fill_game_options(const SCHEDULED_GAME& game, GAME_OPTIONS& options);
// The park named "Spring Ballpark" that spring-training games use; 0 when there is none.
int32_t spring_ballpark_id();
// The options the day's games are played with: the home park (the spring park in spring
// training), the league's designated-hitter rule, the computer managing both sides.
void fill_game_options(const SCHEDULED_GAME& game, GAME_OPTIONS& options);
