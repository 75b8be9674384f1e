// The historical import folder a league names, checked when the league is read: the folder may
// have moved since the game was saved.
#include <cstdio>
#include <string>

#include "database.h"
#include "folder.h"
#include "league.h"
#include "processing_status.h"
#include "trace_log.h"
#include "world.h"

namespace {

// The processing status that asks the user to fix the historical database path.
constexpr int32_t historical_files_missing_status = 21;

bool open_stats_folder(const char* macro, FOLDER& folder) {
    return folder.set(macro) && folder.enter("stats");
}

// True when the file opens; otherwise the status is raised.
bool require_file(const FOLDER& folder, const char* name) {
    if (FILE* file = folder.fopen(name, "rb")) {
        std::fclose(file);
        return true;
    }
    const std::string text = std::string("Unable to open the historical database file ") + name + " in '" +
                             folder.file_path() +
                             "'! Please check your database path in Game Options/League Setup/Historical!";
    set_processing_status(true, historical_files_missing_status, text.c_str());
    return false;
}

} // namespace

void check_historical_import_folder(LEAGUE& league) {
    if (!league.historical_league || !league.rules_historical_import_rookies) return;
    if (current_database && current_database->world && current_database->world->online_league_mode) return;
    FOLDER folder;
    if (!goto_absolute_path(league.historical_import_path.c_str(), folder)) {
        if (!open_stats_folder("$MYCUSTDATA", folder) && !open_stats_folder("$MYAPPDATA", folder)) return;
        const std::string old_path = league.historical_import_path.c_str();
        league.historical_import_path.assign(folder.file_path());
        if (trace_mode) {
            const std::string line = "Could not open the historical_import_path '" + old_path +
                                     "'. The path was automatically reset to the default /stats folder '" +
                                     folder.file_path() + "'";
            trace_log(line.c_str(), "LEAGUE::get_from_data_device");
        }
    }
    // The second file is looked for only when the first is there.
    if (require_file(folder, "Master.csv")) require_file(folder, "historical_database.odb");
}
