// Choosing a league's schedule file: the options in the order in which candidate files are
// built and looked for, the trace lines on the way, and what the league remembers for the next
// season.
#include <string>

#include "enum_text.h"
#include "folder.h"
#include "schedule_file.h"
#include "schedule_league.h"
#include "trace_log.h"
#include "world.h"

namespace {

constexpr const char* schedule_label = "Schedule";
constexpr const char* extension = ".lsdl";

struct DEFAULT_SEARCH {
    WORLD& world;
    SCHEDULE_LEAGUE& league;
    const FOLDER& folder;
    std::string new_file_1;
    std::string new_file_2;
    bool loaded = false;

    void log(const std::string& text) const {
        trace_log(("League = " + std::string(league.name.c_str()) + text).c_str(), schedule_label);
    }
    std::string year_part() const { return " - " + std::to_string(league.start_date.year); }
    std::string find(const std::string& prefix, const std::string& previous) const {
        QELM_STRING out;
        find_schedule_file(out, folder, prefix.c_str(), extension, previous.c_str());
        return out.c_str();
    }
    bool load(const std::string& file, int32_t sub_league) {
        SCHEDULE_IMPORTER importer(world, &league, sub_league, folder, file.c_str());
        return importer.import();
    }
    bool two_schedules() const {
        return league.sub_leagues.size() > 1 && !league.rules_schedule_inter_league;
    }
    // The first file named by one of the four forms of the type code.
    std::string find_by_code(int32_t sub_league, const std::string& previous) const {
        for (bool per_division : {false, true})
            for (bool separators : {false, true}) {
                std::string file =
                    find(league.get_schedule_type_code(sub_league, separators, per_division), previous);
                if (!file.empty()) return file;
            }
        return {};
    }
    // Options 1, 2 and 4 name the sub-league in their lines; 3 and the majors option do not.
    bool load_whole(const std::string& file, bool with_sub_league) {
        const bool ok = load(file, -1);
        if (with_sub_league)
            log((ok ? " - loaded schedule from " : " - tried to load schedule from ") + file +
                (ok ? "" : ", but failed") + ", sub league = -1");
        else
            log((ok ? " - loaded schedule from " : " - tried to load schedule from ") + file +
                (ok ? "" : ", but failed"));
        if (ok) {
            new_file_1 = file;
            new_file_2.clear();
            loaded = true;
        }
        return ok;
    }
    void log_two(bool with_year) const {
        log((with_year ? year_part() : std::string()) + " - use_two_schedules set to " +
            (two_schedules() ? "TRUE" : "FALSE"));
    }

    void alternative_search() {
        if (league.schedule_file_1.is_empty() || !league.schedule_file_2.is_empty()) return;
        const std::string previous = league.schedule_file_1.c_str();
        const std::string base = get_schedule_file_base_name(previous.c_str());
        std::string file = find(base, previous);
        if (!file.empty() && file.find("major_league") != std::string::npos) file = find(base, file);
        const std::string tail = ". Previously used file = " + previous;
        if (file.empty() || file == previous) {
            log(" - called by alter_schedule(), found no alternative schedule file" + tail);
        } else {
            log(" - called by alter_schedule(), found alternative schedule file " + file + tail);
            if (load(file, -1)) {
                new_file_1 = file;
                new_file_2.clear();
                loaded = true;
                log(" - called by alter_schedule(), loaded schedule from " + file + tail);
                return;
            }
            log(" - called by alter_schedule(), tried to load schedule from " + file + ", but failed" + tail);
        }
        if (!league.historical_league) return;
        file = "major_league_ml_c_" + std::to_string(league.season_year) +
               (league.historical_lineups ? "_ap" : "") + extension;
        log(" - called by alter_schedule(), found season year matching schedule file " + file + tail);
        if (load(file, -1)) {
            new_file_1 = file;
            new_file_2.clear();
            loaded = true;
            log(" - called by alter_schedule(), loaded schedule from " + file + tail);
        } else {
            log(" - called by alter_schedule(), tried to load schedule from " + file + ", but failed" + tail);
        }
    }

    void historical_options() {
        log(" - 1st option");
        log(" - use_two_schedules set to FALSE, since this is an historical league");
        std::string prefix = "major_league_ml_c_" + std::to_string(league.historical_year);
        if (league.historical_lineups) prefix += "_ap";
        std::string file = find(prefix, "");
        if (!file.empty()) {
            if (load_whole(file, true)) return;
        } else {
            log(" - found no schedule file with prefix = " + prefix);
        }
        log(" - 2nd option");
        log(" - use_two_schedules set to FALSE, since this is an historical league");
        new_file_1.clear();
        new_file_2.clear();
        file = find_by_code(-1, "");
        if (!file.empty())
            load_whole(file, true);
        else
            log(" - found no schedule file with prefix = " + league.get_schedule_type_code(-1, false, false));
    }

    void general_options() {
        const std::string level = get_league_level_string(league.league_level, false);
        log(year_part() + " - 3rd option with year");
        log_two(true);
        std::string name = std::string(league.name.c_str()) + "_" + level + "_c_" +
                           std::to_string(league.start_date.year) + extension;
        make_valid_file_name(name.data(), false);
        if (folder.file_exists(name.c_str())) {
            if (load_whole(name, false)) return;
        } else {
            log(" - found no schedule file with prefix = " + name);
        }
        log(" - 3rd option without year");
        log_two(false);
        std::string prefix = std::string(league.name.c_str()) + "_" + level + "_c_";
        make_valid_file_name(prefix.data(), false);
        std::string file = find(prefix, "");
        if (!file.empty()) {
            if (load_whole(file, false)) return;
        } else {
            log(" - found no schedule file with prefix = " + prefix);
        }
        if (league.league_level == 1) {
            log(year_part() + " - option league level = majors, with year");
            log_two(true);
            file = "major_league_ml_c_" + std::to_string(league.start_date.year) +
                   (league.historical_lineups ? "_ap" : "") + extension;
            if (!find_file_ignoring_case(folder, file.c_str()).empty()) {
                if (load_whole(file, false)) return;
            } else {
                log(" - found no schedule file with prefix = " + file);
            }
        }
        for (size_t attempt = 1; attempt <= league.sub_leagues.size() && !loaded; ++attempt)
            option_four(int32_t(attempt));
    }

    void option_four(int32_t attempt) {
        log(" - 4th option");
        bool two = false;
        if (attempt == 2) {
            log(" - attempt 2, use_two_schedules set to FALSE");
        } else {
            two = two_schedules();
            if (!two) log(" - use_two_schedules set to FALSE");
            log(" - attempt " + std::to_string(attempt) + ", use_two_schedules set to " +
                (two ? "TRUE" : "FALSE"));
        }
        new_file_1.clear();
        new_file_2.clear();
        std::string previous;
        int32_t count = 0;
        for (int32_t i = 0; i < (two ? 2 : 1); ++i) {
            const int32_t s = two ? i : -1;
            const std::string file = find_by_code(s, previous);
            if (!file.empty()) {
                if (load(file, s)) {
                    ++count;
                    (s == 1 ? new_file_2 : new_file_1) = file;
                    log(" - loaded schedule from " + file + ", sub league = " + std::to_string(s));
                } else {
                    log(" - tried to load schedule from " + file +
                        ", but failed, sub league = " + std::to_string(s));
                }
            } else {
                log(" - found no schedule file with prefix = " +
                    league.get_schedule_type_code(s, false, false));
            }
            if (two) previous = file;
        }
        loaded = count == (two ? 2 : 1);
    }
};

} // namespace

bool SCHEDULE_LEAGUE::load_default_schedule(WORLD& world, const FOLDER& schedule_folder,
                                            bool called_by_alter_schedule) {
    DEFAULT_SEARCH search{world, *this, schedule_folder, {}, {}, false};
    if (called_by_alter_schedule) {
        search.alternative_search();
    } else {
        if (historical_league) search.historical_options();
        if (!search.loaded) search.general_options();
    }
    if (!search.loaded) return false;
    if (!called_by_alter_schedule &&
        ((!search.new_file_1.empty() && search.new_file_1 == schedule_file_1.c_str()) ||
         (!search.new_file_2.empty() && search.new_file_2 == schedule_file_2.c_str()))) {
        alter_schedule(world, schedule_folder, false, true);
        search.log(
            " - loaded same schedule file as prevoious season, had to call alter_schedule to mix teams");
    }
    schedule_file_1.assign(search.new_file_1.c_str());
    schedule_file_2.assign(search.new_file_2.c_str());
    schedule_outdated = 0;
    return true;
}
