#pragma once
// GAME_SERIES: complete games between a set of clubs, played through sim_a_game as a season's
// days would play them but without the day advance: rounds in which every club plays once (with
// an odd count one rests), each pairing's home club alternating, and every player's daily step
// between rounds. It checks that every game's books balance and keeps what the measuring tools
// print of the games.
#include <cstdint>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "game_driver.h"

class DATABASE;
class LEAGUE;
class TEAM;

struct GAME_SERIES_OPTIONS {
    int64_t games = 2000;
    // Every pitcher's limit out of reach, so that the starters' fatigue never moves the rates.
    bool untiring = false;
    // One row per game when given.
    FILE* csv = nullptr;
    // Rounds after which the clubs' leagues start a new season, so that no season line outgrows
    // its stored counters however many games are played.
    int32_t rounds_per_season = 162;
    // Called once each game has started, before its first pitch; after each of its steps; and
    // once it is over, after its books were checked.
    std::function<void(GAME&)> on_start, on_step, on_over;
};

struct GAME_SERIES_COUNTS {
    int64_t games_played = 0, games_unplayed = 0, rounds = 0;
    // The first club's league's season when play began; the games' seasons run from it to the
    // league's season now.
    int32_t first_season_year = 0;
    int64_t unbalanced_games = 0;
    // The faults of the first unbalanced games, one line a game.
    std::vector<std::string> faults;
    int64_t reports = 0;
};

class GAME_SERIES : private GAME_WATCHER {
public:
    // The clubs must belong to the database's world (current); the games join its schedule.
    GAME_SERIES(DATABASE& database, std::vector<TEAM*> clubs, const GAME_SERIES_OPTIONS& options);
    // Plays the games, round by round; a game that does not start is counted and skipped.
    void play();
    const GAME_SERIES_COUNTS& counts() const { return counts_; }

private:
    DATABASE& database_;
    std::vector<TEAM*> clubs_;
    GAME_SERIES_OPTIONS options_;
    GAME_SERIES_COUNTS counts_;
    std::vector<int32_t> meetings_; // games so far of each pairing, by pair index
    // The books of the game being played: outs, putouts and errors of the league's totals when
    // the half inning began, and the fielding side's putouts and errors so far.
    int32_t last_inning_ = 0, last_half_ = 0, half_start_outs_ = 0;
    int64_t last_outs_ = 0, last_putouts_ = 0, last_errors_ = 0;
    int64_t putouts_[2] = {}, outs_[2] = {}, errors_[2] = {};
    std::string fault_;

    void play_round(int64_t& left);
    void start_new_season();
    void play_game(TEAM& home, TEAM& away);
    void started(GAME& game) override;
    void stepped(GAME& game) override;
    void over(GAME& game) override;
    // Adds what the last step did to the side that was fielding, and closes a finished half inning.
    void take_step(GAME& game, bool game_over);
    void check_books(GAME& game);
    void note_fault(const std::string& text);
    void write_csv_row(const GAME& game) const;
};

// The clubs with active players of the world's league that has the most of them (the first on
// a tie); `league` is that league, null when the world has none.
std::vector<TEAM*> largest_league_clubs(DATABASE& database, LEAGUE*& league);

// Every player's step of a new day between rounds: for now the daily fatigue step.
void run_players_daily_step(DATABASE& database);
