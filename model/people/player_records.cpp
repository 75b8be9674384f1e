#include "player_records.h"

bool REAL_FIELDING_RATINGS::get_from_data_device(DATA_DEVICE& device) {
    if (!device.read_ushort(year) || !device.read_byte(position) || !device.read_ushort(code)) return false;
    for (double& rating : ratings)
        if (!device.read_double(rating)) return false;
    return true;
}

bool REAL_FIELDING_RATINGS::put_to_data_device(DATA_DEVICE& device) {
    if (!device.write_ushort(year) || !device.write_byte(position) || !device.write_ushort(code))
        return false;
    for (double rating : ratings)
        if (!device.write_double(rating)) return false;
    return true;
}

bool PLAYER_SALARY_HISTORY::get_from_data_device(DATA_DEVICE& device) {
    return device.read_int(team_id) && device.read_int(salary) && device.read_int(year);
}

bool PLAYER_SALARY_HISTORY::put_to_data_device(DATA_DEVICE& device) {
    return device.write_int(team_id) && device.write_int(salary) && device.write_int(year);
}

const char* PLAYER_GAME_ACHIEVEMENT::prefix(int32_t kind) {
    static const char* const prefixes[] = {
        "Grand Slam: ", "Walk-off hit: ", "Lead-off Home Run: ", "10+ K's: ", "3-Hitter or better: ",
        "No-Hitter: ",  "PERFECT GAME: ", "3+ Home Runs: ",      "5+ Hits: ", "6+ RBI: ",
        "4+ Runs: ",    "4+ SB: "};
    return (kind >= 0 && kind < 12) ? prefixes[kind] : "";
}

bool PLAYER_GAME_ACHIEVEMENT::get_from_data_device(DATA_DEVICE& device) {
    return device.read_int(kind) && device.read_int(league_id) && text.get_from_data_device(device);
}

bool PLAYER_GAME_ACHIEVEMENT::put_to_data_device(DATA_DEVICE& device) {
    return device.write_int(kind) && device.write_int(league_id) && text.put_to_data_device(device);
}

bool PLAYER_AWARD::get_from_data_device(DATA_DEVICE& device) {
    if (!device.read_int(league_id) || !device.read_int(team_id) || !device.read_short(season) ||
        !device.read_byte(sub_league_id) || !device.read_byte(award_id) || !device.read_short(year) ||
        !device.read_byte(day) || !device.read_byte(month) || !device.read_byte(position))
        return false;
    if (award_data_version > 2) return device.read_byte(winner);
    winner = 1;
    return true;
}

bool PLAYER_AWARD::put_to_data_device(DATA_DEVICE& device) {
    return device.write_int(league_id) && device.write_int(team_id) && device.write_short(season) &&
           device.write_byte(sub_league_id) && device.write_byte(award_id) && device.write_short(year) &&
           device.write_byte(day) && device.write_byte(month) && device.write_byte(position) &&
           device.write_byte(winner);
}

bool PLAYER_EVENT::get_from_data_device(DATA_DEVICE& device) {
    return date.get_from_data_device(device) && device.read_short(value) && device.read_byte(kind);
}

bool PLAYER_EVENT::put_to_data_device(DATA_DEVICE& device) {
    return date.put_to_data_device(device) && device.write_short(value) && device.write_byte(kind);
}

bool PLAYER_STREAK::get_from_data_device(DATA_DEVICE& device) {
    return device.read_int(league_id) && device.read_byte(streak_id) && device.read_byte(value) &&
           device.read_byte(has_ended) && started.get_from_data_device(device) &&
           ended.get_from_data_device(device);
}

bool PLAYER_STREAK::put_to_data_device(DATA_DEVICE& device) {
    return device.write_int(league_id) && device.write_byte(streak_id) && device.write_byte(value) &&
           device.write_byte(has_ended) && started.put_to_data_device(device) &&
           ended.put_to_data_device(device);
}

bool PLAYER_LEAGUE_LEADER::get_from_data_device(DATA_DEVICE& device) {
    return device.read_int(player_id) && device.read_byte(sub_league_id) && device.read_byte(category) &&
           device.read_short(year) && device.read_byte(place) && device.read_double(amount);
}

bool PLAYER_LEAGUE_LEADER::put_to_data_device(DATA_DEVICE& device) {
    return device.write_int(player_id) && device.write_byte(sub_league_id) && device.write_byte(category) &&
           device.write_short(year) && device.write_byte(place) && device.write_double(amount);
}
