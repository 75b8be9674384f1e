#include "game_series.h"

#include <algorithm>

#include "database.h"
#include "engine_reports.h"
#include "engine_tallies.h"
#include "game.h"
#include "league.h"
#include "player.h"
#include "scheduled_game.h"
#include "team.h"
#include "world.h"

namespace {

constexpr int16_t OUT_OF_REACH = 30000;
// Unbalanced games whose faults are kept word for word; the rest are only counted.
constexpr size_t KEPT_FAULTS = 20;

int64_t league_outs(const LEAGUE* league) {
    return league ? 3LL * league->season_pitching_totals.ip + league->season_pitching_totals.ipf : 0;
}

// The putouts, with the foul third strikes of bunts among them: those outs credit no putout.
int64_t league_putouts(const LEAGUE* league) {
    int64_t sum = engine_tallies.foul_bunt_strikeouts;
    for (int32_t position = 1; league && position <= 9; ++position)
        sum += league->season_fielding_totals[position].po;
    return sum;
}

int64_t league_errors(const LEAGUE* league) {
    int64_t sum = 0;
    for (int32_t position = 1; league && position <= 9; ++position)
        sum += league->season_fielding_totals[position].e;
    return sum;
}

const char* half_name(int32_t half) {
    return half == 0 ? "top" : "bottom";
}

} // namespace

void run_players_daily_step(DATABASE& database) {
    for (PLAYER* player : records_of<PLAYER>(database.players))
        player->daily_update();
}

GAME_SERIES::GAME_SERIES(DATABASE& database, std::vector<TEAM*> clubs, const GAME_SERIES_OPTIONS& options)
    : database_(database), clubs_(std::move(clubs)), options_(options),
      meetings_(clubs_.size() * clubs_.size(), 0) {}

void GAME_SERIES::play() {
    const int64_t reports_before = engine_fault_count();
    if (options_.csv)
        std::fprintf(options_.csv, "game,away,home,away_runs,home_runs,away_hits,home_hits,away_errors,"
                                   "home_errors,innings,minutes\n");
    int64_t left = options_.games;
    if (!clubs_.empty())
        if (const LEAGUE* league = database_.get_league(clubs_[0]->league_id))
            counts_.first_season_year = league->season_year;
    while (left > 0 && clubs_.size() >= 2) {
        if (counts_.rounds > 0) run_players_daily_step(database_);
        if (counts_.rounds > 0 && options_.rounds_per_season > 0 &&
            counts_.rounds % options_.rounds_per_season == 0)
            start_new_season();
        play_round(left);
        counts_.rounds++;
    }
    counts_.reports = engine_fault_count() - reports_before;
}

void GAME_SERIES::start_new_season() {
    std::vector<LEAGUE*> leagues;
    for (const TEAM* club : clubs_)
        if (LEAGUE* league = database_.get_league(club->league_id);
            league && std::find(leagues.begin(), leagues.end(), league) == leagues.end())
            leagues.push_back(league);
    for (LEAGUE* league : leagues)
        league->season_year++;
}

void GAME_SERIES::play_round(int64_t& left) {
    // The circle method: the first club stays, the others turn one place a round, so that every
    // pairing comes round; with an odd count the empty place rests a club.
    const size_t n = clubs_.size() + clubs_.size() % 2;
    std::vector<int32_t> order(n);
    order[0] = 0;
    for (size_t i = 1; i < n; ++i)
        order[i] = int32_t(1 + (i - 1 + size_t(counts_.rounds)) % (n - 1));
    for (size_t i = 0; i < n / 2 && left > 0; ++i) {
        const size_t a = size_t(std::min(order[i], order[n - 1 - i]));
        const size_t b = size_t(std::max(order[i], order[n - 1 - i]));
        if (b >= clubs_.size()) continue; // the resting club
        int32_t& met = meetings_[a * clubs_.size() + b];
        TEAM* home = clubs_[met % 2 == 0 ? a : b];
        TEAM* away = clubs_[met % 2 == 0 ? b : a];
        ++met;
        play_game(*home, *away);
        --left;
    }
}

void GAME_SERIES::play_game(TEAM& home, TEAM& away) {
    auto* scheduled = new SCHEDULED_GAME;
    scheduled->league_id = home.league_id;
    scheduled->home_team = home.team_id;
    scheduled->away_team = away.team_id;
    scheduled->game_type = GT_REGULAR;
    scheduled->set_date(database_.world->current_date);
    scheduled->time = 1905;
    database_.world->add_scheduled_game(scheduled);
    if (!scheduled->game_id) { // the schedule could not take it (and freed it)
        counts_.games_unplayed++;
        return;
    }
    fault_.clear();
    sim_a_game(*scheduled, this);
    if (!scheduled->played) {
        counts_.games_unplayed++;
        return;
    }
    counts_.games_played++;
    if (!fault_.empty()) {
        counts_.unbalanced_games++;
        if (counts_.faults.size() < KEPT_FAULTS)
            counts_.faults.push_back("game " + std::to_string(scheduled->game_id) + ": " + fault_);
    }
}

void GAME_SERIES::started(GAME& game) {
    for (int32_t side = 0; side < 2; ++side) {
        putouts_[side] = outs_[side] = errors_[side] = 0;
        if (!options_.untiring || !game.teams[side]) continue;
        for (PLAYER* player : game.teams[side]->game.game_roster)
            if (player->has_game_state()) player->game_state().pitch_limit = OUT_OF_REACH;
    }
    if (options_.on_start) options_.on_start(game);
    last_inning_ = game.get_inning();
    last_half_ = game.half;
    last_outs_ = league_outs(game.league);
    last_putouts_ = league_putouts(game.league);
    last_errors_ = league_errors(game.league);
    half_start_outs_ = int32_t(last_outs_);
}

void GAME_SERIES::stepped(GAME& game) {
    take_step(game, false);
    if (options_.on_step) options_.on_step(game);
}

void GAME_SERIES::over(GAME& game) {
    take_step(game, true);
    check_books(game);
    if (options_.csv) write_csv_row(game);
    if (options_.on_over) options_.on_over(game);
}

void GAME_SERIES::note_fault(const std::string& text) {
    fault_ += (fault_.empty() ? "" : "; ") + text;
}

void GAME_SERIES::take_step(GAME& game, bool game_over) {
    // What the step did belongs to the side that fielded in the half inning it began in.
    const int32_t fielding = 1 - last_half_;
    const int64_t outs = league_outs(game.league), putouts = league_putouts(game.league),
                  errors = league_errors(game.league);
    outs_[fielding] += outs - last_outs_;
    putouts_[fielding] += putouts - last_putouts_;
    errors_[fielding] += errors - last_errors_;
    last_outs_ = outs, last_putouts_ = putouts, last_errors_ = errors;
    const int32_t inning = game.get_inning();
    const int64_t made = outs - half_start_outs_;
    if (inning != last_inning_ || game.half != last_half_) {
        if (made != 3)
            note_fault(std::string(half_name(last_half_)) + " of inning " + std::to_string(last_inning_) +
                       " ended with " + std::to_string(made) + " outs");
        half_start_outs_ = int32_t(outs);
        last_inning_ = inning, last_half_ = game.half;
        return;
    }
    if (!game_over || made == 3) return;
    // The last half inning may end short only when the home side has just won it, or when the
    // umpires called the game in a long rain delay.
    const bool walk_off = game.half == 1 && game.runs(1) > game.runs(0);
    if ((!walk_off && !game.called_game) || made > 3)
        note_fault("the last half inning ended with " + std::to_string(made) + " outs");
}

void GAME_SERIES::check_books(GAME& game) {
    const SCHEDULED_GAME& s = *game.scheduled_game;
    for (int32_t side = 0; side < 2; ++side) {
        const std::string who = side == 0 ? "visitors" : "home side";
        int32_t line_score = 0;
        for (uint8_t r : s.inning_runs[side])
            line_score += r;
        if (line_score != s.runs[side])
            note_fault(who + ": line score " + std::to_string(line_score) + ", runs " +
                       std::to_string(s.runs[side]));
        int32_t runs = 0, hits = 0;
        if (game.teams[side])
            for (PLAYER* player : game.teams[side]->game.game_roster) {
                if (!player->has_game_state() || !player->game_state().game_batting_line) continue;
                const BASIC_BATTING_STATS& b = *player->game_state().game_batting_line;
                runs += b.r, hits += b.h;
                if (b.pa != b.ab + b.bb + b.hp + b.sf + b.sh + b.ci)
                    note_fault("batter " + std::to_string(player->id) + ": PA " + std::to_string(b.pa) +
                               " is not AB + BB + HBP + SF + SH + CI");
            }
        if (runs != s.runs[side])
            note_fault(who + ": batters scored " + std::to_string(runs) + ", runs " +
                       std::to_string(s.runs[side]));
        if (hits != s.hits[side])
            note_fault(who + ": batters' hits " + std::to_string(hits) + ", the game's " +
                       std::to_string(s.hits[side]));
        // The side fields while the other bats.
        const int32_t fielding = 1 - side;
        const std::string fielders = fielding == 0 ? "visitors" : "home side";
        if (putouts_[fielding] != outs_[fielding])
            note_fault(fielders + ": putouts " + std::to_string(putouts_[fielding]) + ", outs made " +
                       std::to_string(outs_[fielding]));
        if (errors_[fielding] != s.errors[fielding])
            note_fault(fielders + ": errors credited " + std::to_string(errors_[fielding]) + ", the game's " +
                       std::to_string(s.errors[fielding]));
    }
}

void GAME_SERIES::write_csv_row(const GAME& game) const {
    const SCHEDULED_GAME& s = *game.scheduled_game;
    std::fprintf(options_.csv, "%d,%d,%d,%d,%d,%d,%d,%d,%d,%d,%d\n", s.game_id, s.away_team, s.home_team,
                 s.runs[0], s.runs[1], s.hits[0], s.hits[1], s.errors[0], s.errors[1], s.innings,
                 game.game_minutes());
}

std::vector<TEAM*> largest_league_clubs(DATABASE& database, LEAGUE*& league) {
    std::vector<TEAM*> best;
    league = nullptr;
    for (LEAGUE* candidate : records_of<LEAGUE>(database.world->leagues)) {
        std::vector<TEAM*> clubs;
        for (TEAM* team : records_of<TEAM>(database.teams))
            if (!team->deleted && team->league_id == candidate->league_id && team->count_active() > 0)
                clubs.push_back(team);
        if (clubs.size() > best.size()) best = clubs, league = candidate;
    }
    return best;
}
