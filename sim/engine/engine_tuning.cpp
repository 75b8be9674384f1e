// The tuning values' file and the win-probability table's file, and the table's look-up.
#include "engine_tuning.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "config_file.h"
#include "csv_reader.h"
#include "folder.h"
#include "ptrarray.h"
#include "qelm_string.h"
#include "text_file.h"

ENGINE engine_tuning;

const ENGINE_TUNING_KEY engine_tuning_keys[ENGINE_TUNING_COUNT] = {
    {"GAME_GROUNDBALL_FLYBALL_FACTOR", 100},
    {"GAME_DEFENSE_INFLUENCE", 100},
    {"GAME_FIELDING_ERROR_FREQUENCY", 100},
    {"GAME_THROWING_ERROR_FREQUENCY", 100},
    {"GAME_DOUBLE_PLAY_FREQUENCY", 100},
    {"GAME_LINE_DOUBLE_PLAY_FREQUENCY", 100},
    {"GAME_TRIPLE_PLAY_FREQUENCY", 100},
    {"GAME_STEALING_SUCCESS", 100},
    {"GAME_BUNTING_SUCCESS", 100},
    {"GAME_BUNT_FOR_HIT_SUCCESS", 100},
    {"GAME_HIT_RUN_SUCCESS", 100},
    {"GAME_TAGUP_FIRST_FREQUENCY", 100},
    {"GAME_TAGUP_FIRST_SUCCESS", 100},
    {"GAME_TAGUP_SECOND_FREQUENCY", 100},
    {"GAME_TAGUP_SECOND_SUCCESS", 100},
    {"GAME_TAGUP_THIRD_FREQUENCY", 100},
    {"GAME_TAGUP_THIRD_SUCCESS", 100},
    {"GAME_EXTRA_BASE_FROM_SECOND_FREQUENCY", 100},
    {"GAME_EXTRA_BASE_FROM_SECOND_SUCCESS", 100},
    {"GAME_EXTRA_BASE_FROM_THIRD_FREQUENCY", 100},
    {"GAME_EXTRA_BASE_FROM_THIRD_SUCCESS", 100},
    {"GAME_WILD_PITCH_FREQUENCY", 100},
    {"GAME_PASSED_BALL_FREQUENCY", 100},
    {"GAME_BALK_FREQUENCY", 100},
    {"GAME_PICKOFF_FREQUENCY", 100},
    {"GAME_PICKOFF_SUCCESS", 100},
    {"HISTORICAL_SP_STAMINA_CALCULATION_IPGS_WEIGHT", 100},
    {"HISTORICAL_SP_STAMINA_CALCULATION_CGP_WEIGHT", 50},
};

namespace {

// The written file lists the keys in an order of its own (the play groups before the
// running groups); users know the file in this order, so it is kept.
constexpr ENGINE_TUNING engine_cfg_write_order[ENGINE_TUNING_COUNT] = {
    GAME_GROUNDBALL_FLYBALL_FACTOR,
    GAME_DEFENSE_INFLUENCE,
    GAME_FIELDING_ERROR_FREQUENCY,
    GAME_THROWING_ERROR_FREQUENCY,
    GAME_DOUBLE_PLAY_FREQUENCY,
    GAME_TRIPLE_PLAY_FREQUENCY,
    GAME_LINE_DOUBLE_PLAY_FREQUENCY,
    GAME_TAGUP_FIRST_FREQUENCY,
    GAME_TAGUP_FIRST_SUCCESS,
    GAME_TAGUP_SECOND_FREQUENCY,
    GAME_TAGUP_SECOND_SUCCESS,
    GAME_TAGUP_THIRD_FREQUENCY,
    GAME_TAGUP_THIRD_SUCCESS,
    GAME_EXTRA_BASE_FROM_SECOND_FREQUENCY,
    GAME_EXTRA_BASE_FROM_SECOND_SUCCESS,
    GAME_EXTRA_BASE_FROM_THIRD_FREQUENCY,
    GAME_EXTRA_BASE_FROM_THIRD_SUCCESS,
    GAME_STEALING_SUCCESS,
    GAME_BUNTING_SUCCESS,
    GAME_BUNT_FOR_HIT_SUCCESS,
    GAME_HIT_RUN_SUCCESS,
    GAME_WILD_PITCH_FREQUENCY,
    GAME_PASSED_BALL_FREQUENCY,
    GAME_BALK_FREQUENCY,
    GAME_PICKOFF_FREQUENCY,
    GAME_PICKOFF_SUCCESS,
    HISTORICAL_SP_STAMINA_CALCULATION_IPGS_WEIGHT,
    HISTORICAL_SP_STAMINA_CALCULATION_CGP_WEIGHT,
};

// Longest line the table reader keeps, its terminator included.
constexpr size_t WPA_LINE_SIZE = 4096;
// Columns of a row: half, inning, outs, three runners, then the leads.
constexpr int32_t WPA_FIRST_CHANCE_COLUMN = 6;

// A whole number as C's atoi reads it, held within the 16-bit range rather than wrapping, so that
// a stray digit run cannot turn into a valid inning or out count.
int16_t column_short(const QELM_STRING& column) {
    long value = std::strtol(column.c_str(), nullptr, 10);
    return int16_t(std::clamp<long>(value, INT16_MIN, INT16_MAX));
}

// A chance as atof reads it; text that reads as no finite number counts as 0.
double column_chance(const QELM_STRING& column) {
    double value = std::strtod(column.c_str(), nullptr);
    return std::isfinite(value) ? value : 0.0;
}

// Hands each line of `text` (CR, LF or CR LF ends) to `take`, cut to the reader's line size.
template <typename TAKE>
void for_each_line(const char* text, size_t size, TAKE take) {
    std::string line;
    size_t at = 0;
    while (at < size) {
        size_t end = at;
        while (end < size && text[end] != '\r' && text[end] != '\n')
            ++end;
        line.assign(text + at, std::min(end - at, WPA_LINE_SIZE - 1));
        take(line);
        at = end;
        if (at < size && text[at] == '\r') ++at;
        if (at < size && text[at] == '\n') ++at;
    }
}

} // namespace

WPA_ROW parse_wpa_row(const char* line) {
    std::string copy = line ? line : "";
    PTRARRAY columns(20, 10);
    split_csv_line(columns, copy.data());
    WPA_ROW row;
    row.home_batting = std::strcmp(get_string_field(columns, 0).c_str(), "Away") == 0 ? 0 : 1;
    row.inning = column_short(get_string_field(columns, 1));
    row.outs = column_short(get_string_field(columns, 2));
    row.runner_on_first = column_short(get_string_field(columns, 3)) == 1;
    row.runner_on_second = column_short(get_string_field(columns, 4)) == 1;
    row.runner_on_third = column_short(get_string_field(columns, 5)) == 1;
    for (int32_t i = 0; i < WPA_LEAD_COLUMNS; ++i)
        row.win_probability[i] = column_chance(get_string_field(columns, WPA_FIRST_CHANCE_COLUMN + i));
    clear_string_array(columns);
    return row;
}

std::vector<WPA_ROW> parse_wpa_table(const char* text, size_t size) {
    std::vector<WPA_ROW> rows;
    for_each_line(text, size, [&](const std::string& line) {
        if (!line.empty() && line[0] == '/') return;
        rows.push_back(parse_wpa_row(line.c_str()));
    });
    return rows;
}

namespace {

// A stored chance as the look-up answers it: never certain before the game is over.
double answer_of(const WPA_ROW& row, int32_t lead) {
    const double chance = row.win_probability[std::clamp(lead, -WPA_MAX_LEAD, WPA_MAX_LEAD) + WPA_MAX_LEAD];
    if (chance == 1.0) return 0.99;
    if (chance == 0.0) return 0.01;
    return chance;
}

// The index slot of a situation; -1 outside the range the table covers.
int32_t situation_slot(bool home_batting, int32_t inning, int32_t outs, bool first, bool second, bool third) {
    if (inning < 1 || inning > WPA_LAST_INNING || outs < 0 || outs > 2) return -1;
    return ((int32_t(home_batting) * WPA_LAST_INNING + inning - 1) * 3 + outs) * 8 + int32_t(first) +
           2 * int32_t(second) + 4 * int32_t(third);
}

} // namespace

double lookup_win_probability(const std::vector<WPA_ROW>& rows, const WPA_SITUATION& situation) {
    const int32_t inning = std::min(situation.inning, WPA_LAST_INNING);
    for (const WPA_ROW& row : rows) {
        if ((row.home_batting != 0) != situation.home_batting || row.outs != situation.outs ||
            row.inning != inning || (row.runner_on_first != 0) != situation.runner_on_first ||
            (row.runner_on_second != 0) != situation.runner_on_second ||
            (row.runner_on_third != 0) != situation.runner_on_third)
            continue;
        return answer_of(row, situation.lead);
    }
    return 0.01;
}

void ENGINE::set_wpa_rows(std::vector<WPA_ROW> new_rows) {
    rows = std::move(new_rows);
    rows.shrink_to_fit();
    first_row.fill(-1);
    for (size_t i = 0; i < rows.size() && i <= size_t(INT16_MAX); ++i) {
        const WPA_ROW& row = rows[i];
        const int32_t slot =
            situation_slot(row.home_batting != 0, row.inning, row.outs, row.runner_on_first != 0,
                           row.runner_on_second != 0, row.runner_on_third != 0);
        if (slot >= 0 && first_row[size_t(slot)] < 0) first_row[size_t(slot)] = int16_t(i);
    }
}

double ENGINE::win_probability(const WPA_SITUATION& situation) const {
    const int32_t slot =
        situation_slot(situation.home_batting, std::min(situation.inning, WPA_LAST_INNING), situation.outs,
                       situation.runner_on_first, situation.runner_on_second, situation.runner_on_third);
    // A situation outside the table's range can only meet rows as odd as itself: the plain search.
    if (slot < 0 || rows.size() > size_t(INT16_MAX)) return lookup_win_probability(rows, situation);
    const int16_t at = first_row[size_t(slot)];
    return at < 0 ? 0.01 : answer_of(rows[size_t(at)], situation.lead);
}

void ENGINE::set_defaults() {
    for (int32_t i = 0; i < ENGINE_TUNING_COUNT; ++i)
        values[i] = engine_tuning_keys[i].default_value;
}

void ENGINE::read_settings(config_file& settings) {
    for (int32_t i = 0; i < ENGINE_TUNING_COUNT; ++i) {
        values[i] = engine_tuning_keys[i].default_value;
        settings.read_int(engine_tuning_keys[i].key, values[i]);
    }
}

namespace {

// The rows of a whole open file, which is closed.
std::vector<WPA_ROW> read_rows_and_close(FILE* file) {
    std::string text;
    char buffer[65536];
    size_t count = 0;
    while ((count = std::fread(buffer, 1, sizeof buffer, file)) > 0)
        text.append(buffer, count);
    std::fclose(file);
    return parse_wpa_table(text.data(), text.size());
}

} // namespace

bool ENGINE::load_wpa_table_from(const std::string& full_path) {
    FILE* file = std::fopen(full_path.c_str(), "rb");
    if (!file) return false;
    set_wpa_rows(read_rows_and_close(file));
    return true;
}

void ENGINE::load_wpa_table() {
    // A table the user placed in his own data folder wins over the one the game ships.
    for (const char* macro : {"$MYCUSTDATA", "$APP"}) {
        FOLDER folder;
        if (!folder.set(macro) || !folder.enter("misc")) continue;
        if (FILE* file = folder.fopen("wpa_table.txt", "rb")) {
            set_wpa_rows(read_rows_and_close(file));
            return;
        }
    }
}

void ENGINE::reset() {
    std::fill(std::begin(values), std::end(values), 0);
    set_wpa_rows({});
}

std::string default_engine_cfg_text() {
    std::string text =
        "#\tGame Engine configuration file\n"
        "#\tEditing is simple: When you want an event to occur more often, raise the number of the "
        "event.\n"
        "#\tDefault is 100.\n"
        "#\tExample: If you want the double-play frequency to be increased by 20%, enter 120 instead "
        "of 100 under GAME_DOUBLE_PLAY_FREQUENCY\n"
        "\n";
    for (ENGINE_TUNING which : engine_cfg_write_order) {
        text += engine_tuning_keys[which].key;
        text += "\n\t" + std::to_string(engine_tuning_keys[which].default_value) + "\n";
    }
    return text;
}

bool write_default_engine_cfg(const std::string& full_path) {
    TEXT_FILE file;
    if (!file.open_path(full_path.c_str(), TEXT_FILE_WRITE)) return false;
    const bool written = file.write_text(default_engine_cfg_text().c_str());
    return file.close() && written;
}
