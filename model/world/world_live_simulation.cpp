// The live simulation: today's games played side by side against one game clock that the frame
// loop moves on by the real time passed times the speed. A club plays one game at a time, so a
// game whose club is still busy (or watched by the user) waits until that game is over.
#include <algorithm>
#include <cmath>

#include "data_device.h"
#include "database.h"
#include "day_game_engine.h"
#include "human_manager.h"
#include "league.h"
#include "processing_status.h"
#include "scheduled_game.h"
#include "team.h"
#include "world.h"

namespace {

constexpr uint32_t step_interval_ms = 1000;

uint32_t now_tick() {
    return day_game_engine.tick_count ? day_game_engine.tick_count() : 0;
}

bool shares_team(const SCHEDULED_GAME& a, const SCHEDULED_GAME& b) {
    return a.home_team == b.home_team || a.home_team == b.away_team || a.away_team == b.home_team ||
           a.away_team == b.away_team;
}

// A club's parent club is in its playoffs: the affiliate's players may be called up any day.
bool parent_in_playoffs(const WORLD& world, int32_t team_id) {
    const DATABASE* database = world.owner;
    const TEAM* team = database ? database->get_team(team_id) : nullptr;
    const TEAM* parent = team && team->parent_team_id ? database->get_team(team->parent_team_id) : nullptr;
    const LEAGUE* league = parent ? world.get_league_by_id(parent->league_id) : nullptr;
    return league && league->league_state == LEAGUE_STATE_PLAYOFFS;
}

// Today's games the engine may play live, sorted by date, start time and league.
void todays_games(const WORLD& world, PTRARRAY& list, int32_t direction) {
    world.get_games_on_date(list, 0, world.current_date);
    list.sort(compare_games_by_date_and_league, direction);
}

bool eligible(const WORLD& world, const SCHEDULED_GAME& game) {
    return !game.deleted && !game.played && game.game_type != GT_ALLSTAR && &game != world.watched_game &&
           !world.is_live_game_blocked(game) && !world.is_game_live_or_watched(game);
}

bool add_live_game(WORLD& world, SCHEDULED_GAME& game) {
    if (!day_game_engine.create_live_game) return false;
    LIVE_GAME live;
    live.game = day_game_engine.create_live_game(game, live.park_id, live.uses_dh);
    if (!live.game) return false;
    live.scheduled = &game;
    live.start_second = live_start_second(game.get_start_time_in_zone(0));
    world.live.games.push_back(live);
    return true;
}

int32_t game_seconds(const LIVE_GAME& game) {
    return day_game_engine.live_game_seconds ? day_game_engine.live_game_seconds(game.game) : 0;
}

bool game_over(const LIVE_GAME& game) {
    return !day_game_engine.live_game_over || day_game_engine.live_game_over(game.game);
}

// Plays the game up to the clock (or to its end with `to_end`).
void catch_up(const LIVE_GAME& game, int32_t clock, bool to_end) {
    if (!day_game_engine.step_live_game) return;
    while (!game_over(game) && (to_end || game_seconds(game) + game.start_second < clock))
        day_game_engine.step_live_game(game.game);
}

void finish(const LIVE_GAME& game) {
    if (day_game_engine.finish_live_game) day_game_engine.finish_live_game(game.game);
}

// Finishes and drops the games that are over; true when any was.
bool drop_finished_games(WORLD& world) {
    auto& games = world.live.games;
    const size_t before = games.size();
    for (size_t i = 0; i < games.size();) {
        if (!game_over(games[i])) {
            ++i;
            continue;
        }
        finish(games[i]);
        games.erase(games.begin() + long(i));
    }
    return games.size() != before;
}

} // namespace

int32_t live_start_second(int32_t hhmm) {
    return ((hhmm / 100) * 60 + hhmm % 100) * 60;
}

bool LIVE_SCORING_UPDATE::put_to_data_device(DATA_DEVICE& device) {
    return text.put_to_data_device(device) && device.write_ushort(runs[0]) && device.write_ushort(runs[1]) &&
           device.write_ushort(batting_side) && device.write_int(team_ids[0]) &&
           device.write_int(team_ids[1]) && device.write_ushort(innings) && device.write_byte(flag) &&
           device.write_int(league_id);
}

bool LIVE_SCORING_UPDATE::get_from_data_device(DATA_DEVICE& device) {
    return text.get_from_data_device(device) && device.read_ushort(runs[0]) && device.read_ushort(runs[1]) &&
           device.read_ushort(batting_side) && device.read_int(team_ids[0]) && device.read_int(team_ids[1]) &&
           device.read_ushort(innings) && device.read_byte(flag) && device.read_int(league_id);
}

bool WORLD::is_live_game_blocked(const SCHEDULED_GAME& game) const {
    for (const LIVE_GAME& live_game : live.games) {
        if (shares_team(game, *live_game.scheduled)) return true;
        if (watched_game && shares_team(*watched_game, *live_game.scheduled)) return true;
    }
    if (watched_game && shares_team(game, *watched_game)) return true;
    return parent_in_playoffs(*this, game.home_team) || parent_in_playoffs(*this, game.away_team);
}

bool WORLD::is_game_live_or_watched(const SCHEDULED_GAME& game) const {
    if (&game == watched_game) return true;
    return std::any_of(live.games.begin(), live.games.end(),
                       [&](const LIVE_GAME& live_game) { return live_game.scheduled == &game; });
}

bool WORLD::start_live_simulation(SCHEDULED_GAME* watched) {
    if (live.speed == 0) live.speed = 1;
    clear_scoring_updates();
    watched_game = watched;
    if (!live.games.empty()) return false;
    PTRARRAY games;
    todays_games(*this, games, 1);
    for (SCHEDULED_GAME* game : records_of<SCHEDULED_GAME>(games))
        if (eligible(*this, *game)) add_live_game(*this, *game);
    if (live.games.empty()) return false;

    const LIVE_GAME* reference = &live.games.front();
    if (!settings.broadcast_active)
        for (const LIVE_GAME& game : live.games)
            if (game.scheduled->league_id == current_league_id) {
                reference = &game;
                break;
            }
    live.clock = reference->start_second;
    live.clock_jumped = 1;
    live.last_step_tick = now_tick();
    live.last_refresh_tick = live.last_broadcast_tick = 0;
    live.running = 1;
    if (settings.broadcast_active) {
        broadcast_rts(false);
        live.last_broadcast_tick = now_tick();
    }
    return true;
}

void WORLD::add_due_live_games() {
    PTRARRAY games;
    todays_games(*this, games, -1);
    for (SCHEDULED_GAME* game : records_of<SCHEDULED_GAME>(games)) {
        if (!eligible(*this, *game) || !add_live_game(*this, *game)) continue;
        LIVE_GAME& added = live.games.back();
        if (added.start_second < live.clock) added.start_second = live.clock;
    }
}

void WORLD::monitor_live_simulation() {
    if (live.speed == 0 || !live.running) return;
    const uint32_t now = now_tick();
    const uint32_t elapsed = now - live.last_step_tick;
    if (elapsed <= step_interval_ms) return;
    live.clock += int32_t(std::lround(elapsed / 1000.0)) * live.speed;
    live.last_step_tick = now;

    bool league_started = false;
    int32_t pending_start = -1;
    for (const LIVE_GAME& game : live.games) {
        if (game.scheduled->league_id == current_league_id) {
            if (game.start_second <= live.clock)
                league_started = true;
            else if (pending_start < 0 || game.start_second < pending_start)
                pending_start = game.start_second;
        }
        catch_up(game, live.clock, false);
    }
    if (drop_finished_games(*this)) add_due_live_games();
    if (!league_started && pending_start >= 0 && !live.clock_jumped) {
        live.clock_jumped = 1;
        live.clock = pending_start;
    }
    if (!live.games.empty()) {
        if (settings.broadcast_active &&
            now - live.last_broadcast_tick > uint32_t(settings.broadcast_interval) * 1000u) {
            broadcast_rts(false);
            live.last_broadcast_tick = now;
        }
        return;
    }
    if (current_date.compare_day(live.end_date) < 0) {
        if (advance_world(1)) {
            start_live_simulation(nullptr);
            return;
        }
        live.running = 0;
        broadcast_rts(true);
        return;
    }
    live.running = 0;
    broadcast_rts(false);
    broadcast_rts(true);
}

bool WORLD::set_live_clock(int32_t seconds) {
    live.clock = seconds;
    for (const LIVE_GAME& game : live.games)
        if (game.scheduled != watched_game) catch_up(game, live.clock, false);
    if (drop_finished_games(*this)) add_due_live_games();
    live.last_step_tick = live.last_refresh_tick = live.last_broadcast_tick = now_tick();
    return true;
}

void WORLD::finish_live_games() {
    for (const LIVE_GAME& game : live.games) {
        catch_up(game, live.clock, true);
        finish(game);
    }
    live.games.clear();
    live.running = 0;
    broadcast_rts(false);
    broadcast_rts(true);
    watched_game = nullptr;
}

LIVE_GAME* WORLD::get_human_live_game() {
    const HUMAN_MANAGER* manager = owner ? owner->current_human_manager : nullptr;
    if (!manager || !manager->team_id) return nullptr;
    for (LIVE_GAME& game : live.games)
        if (game.scheduled->home_team == manager->team_id || game.scheduled->away_team == manager->team_id)
            return &game;
    return nullptr;
}

SCHEDULED_GAME* WORLD::get_human_game_played_today() const {
    const HUMAN_MANAGER* manager = owner ? owner->current_human_manager : nullptr;
    const TEAM* team = manager && manager->team_id ? owner->get_team(manager->team_id) : nullptr;
    if (!team) return nullptr;
    PTRARRAY games;
    get_games_on_date(games, team->league_id, current_date);
    for (SCHEDULED_GAME* game : records_of<SCHEDULED_GAME>(games))
        if (game->played && (game->home_team == team->team_id || game->away_team == team->team_id))
            return game;
    return nullptr;
}

void WORLD::add_scoring_update(LIVE_SCORING_UPDATE* update) {
    if (update) live.scoring_updates.add(update);
}

int32_t WORLD::count_scoring_updates(int32_t league_id) const {
    int32_t count = 0;
    for (const LIVE_SCORING_UPDATE* update : records_of<LIVE_SCORING_UPDATE>(live.scoring_updates))
        count += update->league_id == league_id;
    return count;
}

void WORLD::clear_scoring_updates() {
    live.scoring_updates.clear();
    live.last_shown_update = -1;
}

// The live page and its uploads come with the online services; until then a broadcast has
// nothing to send.
bool WORLD::broadcast_rts(bool) {
    return true;
}

bool WORLD::put_live_simulation(DATA_DEVICE& device) {
    if (!device.write_byte(live.running) || !device.write_int(live.speed) ||
        !device.write_int(live.paused_speed) || !device.write_int(live.clock) ||
        !device.write_int(live.reserved) || !live.end_date.put_to_data_device(device))
        return false;
    if (!device.write_int(int32_t(live.games.size()))) return false;
    for (const LIVE_GAME& game : live.games) {
        game.scheduled->in_progress = 1;
        if (!device.write_int(game.scheduled->game_id) || !device.write_int(game.park_id) ||
            !device.write_byte(game.uses_dh) || !day_game_engine.put_live_game ||
            !day_game_engine.put_live_game(game.game, device))
            return false;
    }
    if (!device.write_int(live.scoring_updates.get_length())) return false;
    for (LIVE_SCORING_UPDATE* update : records_of<LIVE_SCORING_UPDATE>(live.scoring_updates))
        if (!update->put_to_data_device(device)) return false;
    return true;
}

bool WORLD::get_live_simulation(DATA_DEVICE& device) {
    if (!device.read_byte(live.running) || !device.read_int(live.speed) ||
        !device.read_int(live.paused_speed) || !device.read_int(live.clock) ||
        !device.read_int(live.reserved) || !live.end_date.get_from_data_device(device))
        return false;
    live.speed = 0; // a saved live simulation comes back paused
    int32_t count = 0;
    // Each stored game takes at least its three leading fields.
    if (!device.read_int(count) || count < 0 || count > device.remaining() / 9) return false;
    for (int32_t i = 0; i < count; ++i) {
        int32_t game_id = 0, park_id = 0;
        uint8_t uses_dh = 0;
        if (!device.read_int(game_id) || !device.read_int(park_id) || !device.read_byte(uses_dh))
            return false;
        auto* scheduled = schedule.get_as<SCHEDULED_GAME>(game_id - 1);
        if (!scheduled || !day_game_engine.get_live_game) return false;
        scheduled->in_progress = 1;
        void* game = day_game_engine.get_live_game(*scheduled, park_id, uses_dh, device);
        if (!game) return false;
        live.games.push_back(
            {game, scheduled, live_start_second(scheduled->get_start_time_in_zone(0)), park_id, uses_dh});
    }
    if (!device.read_int(count) || count < 0 || count > device.remaining() / 20) return false;
    for (int32_t i = 0; i < count; ++i) {
        auto* update = new LIVE_SCORING_UPDATE;
        if (!update->get_from_data_device(device)) {
            delete update;
            return false;
        }
        live.scoring_updates.add(update);
    }
    return true;
}
