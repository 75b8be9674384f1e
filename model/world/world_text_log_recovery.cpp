// Crash recovery of the text logs. The logs grow every simulated day while the game is saved
// only now and then; after a crash they hold days the reloaded game has not played. A marker
// file keeps the last simulated date, and a load whose marker lies beyond the loaded date cuts
// every league, team and player log back to that date.
#include <cstdio>
#include <cstring>
#include <string>

#include "data_file.h"
#include "database.h"
#include "folder.h"
#include "league.h"
#include "player.h"
#include "progress_dialog.h"
#include "team.h"
#include "trace_log.h"
#include "world.h"

namespace {

constexpr const char* marker_name = "last_date_simulated.dat";
constexpr const char* league_logs[] = {"league_%d_transactions.txt", "league_%d_all_transactions.txt",
                                       "league_%d_news.txt", "league_%d_injuries.txt"};
constexpr const char* team_logs[] = {"team_%d_transactions.txt", "team_%d_all_transactions.txt",
                                     "team_%d_news.txt", "team_%d_injuries.txt"};
constexpr const char* player_log = "player_%d_history.txt";

const FOLDER* settings_folder(const WORLD& world) {
    return world.owner ? world.owner->get_folder(DB_FOLDER_SETTINGS) : nullptr;
}

// The date of a dated line ("YYYYMMDD" and a tab), as a calendar date would take it: a month
// outside 1..12 or a day past the month's end becomes 0, so such a line never counts as later.
bool line_date(const std::string& line, CALENDAR_DATE& date) {
    if (line.size() < 9 || line[8] != '\t') return false;
    for (int i = 0; i < 8; ++i)
        if (line[size_t(i)] < '0' || line[size_t(i)] > '9') return false;
    const int year = std::stoi(line.substr(0, 4)), month = std::stoi(line.substr(4, 2)),
              day = std::stoi(line.substr(6, 2));
    date = CALENDAR_DATE();
    date.year = decltype(date.year)(year);
    date.month = month >= 1 && month <= 12 ? decltype(date.month)(month) : 0;
    date.day = date.month && day <= days_in_month(month, year) ? decltype(date.day)(day) : 0;
    return date.day > 0 && date.month > 0 && date.year > 0;
}

// Reads the next line with its end ("\n", "\r\n" or "\r") into `line`, whatever its length;
// `text` is the line without the end. False at the end of the file.
bool next_line(FILE* file, std::string& line, std::string& text) {
    line.clear();
    int c;
    while ((c = std::fgetc(file)) != EOF) {
        line.push_back(char(c));
        if (c == '\n') break;
        if (c == '\r') {
            const int next = std::fgetc(file);
            if (next == '\n')
                line.push_back('\n');
            else if (next != EOF)
                std::ungetc(next, file);
            break;
        }
    }
    if (line.empty()) return false;
    size_t end = line.size();
    while (end && (line[end - 1] == '\n' || line[end - 1] == '\r'))
        --end;
    text.assign(line, 0, end);
    return true;
}

void trim_logs(const CALENDAR_DATE& date, const FOLDER* folder, int32_t id, const char* const* patterns,
               size_t count) {
    if (!folder) return;
    char name[64];
    for (size_t i = 0; i < count; ++i) {
        std::snprintf(name, sizeof name, patterns[i], id);
        WORLD::delete_inconsistent_data(date, *folder, name);
    }
}

} // namespace

void WORLD::write_last_date_simulated() {
    const FOLDER* folder = settings_folder(*this);
    if (!folder) return;
    DATA_FILE* file = open_data_file_savely(*folder, marker_name, DATA_FILE_WRITE, false);
    if (!file) return;
    CALENDAR_DATE date = current_date;
    date.put_to_data_device(*file);
    close_data_file(&file);
}

void WORLD::check_date_simulated(CALENDAR_DATE database_date) {
    const FOLDER* folder = settings_folder(*this);
    if (!folder || !folder->file_exists(marker_name)) return;
    DATA_FILE* file = open_data_file_savely(*folder, marker_name, DATA_FILE_READ, false);
    if (!file) return;
    CALENDAR_DATE marker;
    if (!marker.get_from_data_device(*file)) marker = CALENDAR_DATE();
    close_data_file(&file);
    if (marker.day <= 0 || marker.month <= 0 || marker.year <= 0) return;
    if (!marker.is_after(database_date)) return;

    set_progress_dialog_message("Cleaning up text files...");
    char marker_text[16], database_text[16];
    std::snprintf(marker_text, sizeof marker_text, "%02d/%02d/%04d", marker.month, marker.day, marker.year);
    std::snprintf(database_text, sizeof database_text, "%02d/%02d/%04d", database_date.month,
                  database_date.day, database_date.year);
    std::string text =
        "Looks like the game or the OS crashed w/o saving the database! Last simulated date = ";
    text += marker_text;
    text += ", last game date in database = ";
    text += database_text;
    trace_log(text.c_str(), "WORLD::check_date_simulated");

    for (const LEAGUE* league : records_of<LEAGUE>(leagues))
        if (!league->inactive)
            trim_logs(database_date, owner->get_folder(DB_FOLDER_LEAGUE_TEXT_NEWS), league->league_id,
                      league_logs, std::size(league_logs));
    for (const TEAM* team : records_of<TEAM>(owner->teams))
        trim_logs(database_date, owner->get_folder(DB_FOLDER_TEAM_TEXT_NEWS), team->team_id, team_logs,
                  std::size(team_logs));
    for (const PLAYER* player : records_of<PLAYER>(owner->players))
        trim_logs(database_date, owner->get_folder(DB_FOLDER_PLAYER_TEXT_NEWS), player->id, &player_log, 1);
    write_last_date_simulated();
}

// Lines are taken whole however long they are, and the kept ones are copied byte for byte. The
// new content goes to a temporary file that is renamed over the log, so a stop in the middle
// leaves the old log or the new one, never half of it.
void WORLD::delete_inconsistent_data(CALENDAR_DATE database_date, const FOLDER& folder, const char* name) {
    FILE* file = folder.fopen(name, "rb");
    if (!file) return;
    std::string line, text;
    long kept_bytes = -1;
    int64_t deleted = 0;
    long offset = 0;
    CALENDAR_DATE date;
    while (next_line(file, line, text)) {
        if (kept_bytes < 0 && line_date(text, date) && date.is_after(database_date)) kept_bytes = offset;
        if (kept_bytes >= 0) ++deleted;
        offset += long(line.size());
    }
    if (kept_bytes < 0) {
        std::fclose(file);
        return;
    }
    const std::string temporary = std::string(name) + ".tmp";
    FILE* out = folder.fopen(temporary.c_str(), "wb");
    if (!out) {
        std::fclose(file);
        return;
    }
    std::rewind(file);
    char buffer[4096];
    bool ok = true;
    for (long left = kept_bytes; left > 0 && ok;) {
        const size_t want = size_t(left < long(sizeof buffer) ? left : long(sizeof buffer));
        const size_t got = std::fread(buffer, 1, want, file);
        ok = got == want && std::fwrite(buffer, 1, got, out) == got;
        left -= long(got);
    }
    std::fclose(file);
    ok = std::fflush(out) == 0 && ok;
    ok = std::fclose(out) == 0 && ok;
    std::string target = folder.file_path(name);
    if (ok && std::rename(folder.file_path(temporary.c_str()), target.c_str()) == 0) {
        const std::string message = "Deleted " + std::to_string(deleted) + " lines from " + name +
                                    " because the game date of that line has been greater than the database "
                                    "game date.";
        trace_log(message.c_str(), "WORLD::delete_inconsistent_data");
        return;
    }
    folder.delete_file(temporary.c_str());
}
