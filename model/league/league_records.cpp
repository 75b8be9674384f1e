#include "league_records.h"

#include "field_walk.h"

namespace {

// Every record of this file reads and writes through its one walk.
template <typename RECORD>
bool read_walk(RECORD& record, DATA_DEVICE& device) {
    FIELD_WALK walk(device, true);
    return record.walk_fields(walk);
}

template <typename RECORD>
bool write_walk(RECORD& record, DATA_DEVICE& device) {
    FIELD_WALK walk(device, false);
    return record.walk_fields(walk);
}

} // namespace

bool LEAGUE_VALUE::walk_fields(FIELD_WALK& walk) {
    return walk.u8(position) && walk.i32(value);
}

bool LEAGUE_VALUE::get_from_data_device(DATA_DEVICE& device) {
    return read_walk(*this, device);
}

bool LEAGUE_VALUE::put_to_data_device(DATA_DEVICE& device) {
    return write_walk(*this, device);
}

bool LEAGUE_ACCOMPLISHMENT::walk_fields(FIELD_WALK& walk) {
    if (!walk.each_int(player_id, team_id) || !walk.client(date) || !walk.u8(kind) || !walk.u16(year))
        return false;
    for (uint16_t& value : values)
        if (!walk.u16(value)) return false;
    return true;
}

bool LEAGUE_ACCOMPLISHMENT::get_from_data_device(DATA_DEVICE& device) {
    return read_walk(*this, device);
}

bool LEAGUE_ACCOMPLISHMENT::put_to_data_device(DATA_DEVICE& device) {
    return write_walk(*this, device);
}

const char* LEAGUE_HISTORICAL_TRANSACTION::kind_text(int32_t kind) {
    static const char* const texts[] = {"Free Agent Signing",
                                        "Granted Free Agency",
                                        "Obtained",
                                        "Returned",
                                        "Trade",
                                        "Trade Returned",
                                        "Expansion Draft Pick",
                                        "Released",
                                        "Retired",
                                        "Waiver Pick",
                                        "Returned Waiver Pick",
                                        "Rule 5 Draft Pick",
                                        "Returned Rule 5 Pick"};
    if (kind < 0 || kind >= int32_t(sizeof texts / sizeof texts[0])) return "Unknown";
    return texts[kind];
}

const char* LEAGUE_HISTORICAL_TRANSACTION::status_text(int32_t status) {
    static const char* const texts[] = {"",
                                        "Executed OK",
                                        "Player not found",
                                        "Error destination team",
                                        "Error original team",
                                        "Error with execution",
                                        "Player already retired"};
    if (status < 0 || status >= int32_t(sizeof texts / sizeof texts[0])) return "";
    return texts[status];
}

bool LEAGUE_HISTORICAL_TRANSACTION::walk_fields(FIELD_WALK& walk) {
    return walk.client(player_key) && walk.client(from_team) && walk.client(to_team) && walk.u8(kind) &&
           walk.client(date) && walk.u8(status);
}

bool LEAGUE_HISTORICAL_TRANSACTION::get_from_data_device(DATA_DEVICE& device) {
    return read_walk(*this, device);
}

bool LEAGUE_HISTORICAL_TRANSACTION::put_to_data_device(DATA_DEVICE& device) {
    return write_walk(*this, device);
}

bool LEAGUE_HISTORICAL_LINEUP::walk_fields(FIELD_WALK& walk) {
    if (!walk.client(date) || !walk.u8(lineup_flag) || !walk.u8(game_number) || !walk.client(pitcher_1) ||
        !walk.client(team_1) || !walk.client(pitcher_2) || !walk.client(team_2))
        return false;
    for (int32_t i = 0; i < batters; ++i)
        if (!walk.u8(lineup_2_positions[i]) || !walk.client(lineup_2_players[i]) ||
            !walk.u8(lineup_1_positions[i]) || !walk.client(lineup_1_players[i]))
            return false;
    return true;
}

bool LEAGUE_HISTORICAL_LINEUP::get_from_data_device(DATA_DEVICE& device) {
    return read_walk(*this, device);
}

bool LEAGUE_HISTORICAL_LINEUP::put_to_data_device(DATA_DEVICE& device) {
    return write_walk(*this, device);
}

bool LEAGUE_HISTORY_NOTE::walk_fields(FIELD_WALK& walk) {
    return walk.client(text) && walk.client(date) && walk.u8(kind) && walk.u8(flag);
}

bool HOF_VOTE::walk_fields(FIELD_WALK& walk) {
    return walk.i32(player_id) && walk.f64(vote_share);
}

bool ALLSTAR_VOTE::walk_fields(FIELD_WALK& walk) {
    return walk.i32(player_id) && walk.i32(votes);
}
