#include "schedule_file.h"

#include <algorithm>
#include <climits>
#include <cstdlib>
#include <cstring>

#include "database.h"
#include "schedule_league.h"
#include "scheduled_game.h"
#include "team.h"
#include "text_file.h"
#include "trace_log.h"
#include "world.h"

namespace {

constexpr const char* import_label = "Import_schedule";

bool same_name(const char* a, const char* b) {
    return strcasecmp(a, b) == 0;
}

// atol into a 16-bit field: a value out of range wraps as the stored field does.
int16_t number16(const char* text) {
    const long value = std::strtol(text, nullptr, 10);
    return int16_t(int32_t(std::clamp<long>(value, INT32_MIN, INT32_MAX)));
}

std::string lower(std::string text) {
    for (char& c : text)
        c = latin1_to_lower(c);
    return text;
}

CALENDAR_DATE day_number_date(const CALENDAR_DATE& start, int32_t day) {
    CALENDAR_DATE date = start;
    date.hour = date.minute = date.second = 0;
    date.add_days(day - 1);
    return date;
}

} // namespace

void SCHEDULE_PARSER::start_tag(const char* name, const char** attributes) {
    if (same_name(name, "SCHEDULE")) {
        for (const char** a = attributes; a && a[0]; a += 2) {
            const char* key = a[0];
            const char* value = a[1] ? a[1] : "";
            if (same_name(key, "type")) {
                values.type.assign(value);
            } else if (same_name(key, "inter_league")) {
                values.inter_league = same_name(value, "1");
            } else if (same_name(key, "balanced_games")) {
                values.balanced_games = same_name(value, "1");
            } else if (same_name(key, "games_per_team")) {
                values.games_per_team = number16(value);
            } else if (same_name(key, "start_day_of_week") || same_name(key, "start_on_weekday")) {
                const int16_t weekday = number16(value);
                values.start_day_of_week = weekday >= 1 && weekday <= 7 ? weekday : 0;
            } else if (same_name(key, "allstar_game_day")) {
                values.allstar_game_day = number16(value);
            } else if (same_name(key, "start_day")) {
                values.start_day = number16(value);
            } else if (same_name(key, "start_month")) {
                values.start_month = number16(value);
            }
        }
        return;
    }
    if (!same_name(name, "GAME")) return;
    SCHEDULE_GAME_ENTRY entry;
    for (const char** a = attributes; a && a[0]; a += 2) {
        const char* key = a[0];
        const int16_t value = number16(a[1] ? a[1] : "");
        if (same_name(key, "day"))
            entry.day = value;
        else if (same_name(key, "time"))
            entry.time = value;
        else if (same_name(key, "home"))
            entry.home = value;
        else if (same_name(key, "away"))
            entry.away = value;
        else if (same_name(key, "type"))
            entry.type = value;
    }
    values.greatest_team = std::max({values.greatest_team, entry.home, entry.away});
    values.greatest_day = std::max(values.greatest_day, entry.day);
    values.games.push_back(entry);
}

std::string find_file_ignoring_case(const FOLDER& folder, const char* name) {
    if (!name || !*name) return {};
    if (folder.file_exists(name)) return name;
    std::string found;
    if (FOLDER_SEARCH* search = folder.find_first(name, false, FOLDER_FILTER_EQUALS_NOCASE, true)) {
        FOLDER_ENTRY entry{};
        while (folder_find_next(search, &entry))
            if (!entry.is_folder) {
                found = entry.name;
                break;
            }
        folder_find_close(search);
    }
    return found;
}

std::vector<int32_t> schedule_file_team_order(const SCHEDULE_LEAGUE& league, int32_t sub_league) {
    struct SLOT {
        int32_t sub_league;
        int32_t division;
        std::string name;
        int32_t team_id;
    };
    std::vector<SLOT> slots;
    for (size_t s = 0; s < league.sub_leagues.size(); ++s) {
        if (sub_league >= 0 && size_t(sub_league) != s) continue;
        const std::vector<SCHEDULE_DIVISION>& divisions = league.sub_leagues[s].divisions;
        for (size_t d = 0; d < divisions.size(); ++d)
            for (int32_t id : divisions[d].team_ids) {
                const TEAM* team = current_database ? current_database->get_team(id) : nullptr;
                std::string name = team && !team->name.is_empty() ? team->name.c_str() : " ";
                slots.push_back({int32_t(s), int32_t(d), lower(name), id});
            }
    }
    // The id decides between equal names, so that every platform numbers the teams alike.
    std::sort(slots.begin(), slots.end(), [](const SLOT& a, const SLOT& b) {
        if (a.sub_league != b.sub_league) return a.sub_league < b.sub_league;
        if (a.division != b.division) return a.division < b.division;
        if (int c = std::strcmp(a.name.c_str(), b.name.c_str()); c != 0) return c < 0;
        return a.team_id < b.team_id;
    });
    std::vector<int32_t> ids;
    for (const SLOT& slot : slots)
        ids.push_back(slot.team_id);
    return ids;
}

SCHEDULE_IMPORTER::SCHEDULE_IMPORTER(WORLD& world_value, SCHEDULE_LEAGUE* league_value,
                                     int32_t sub_league_value, const FOLDER& folder_value, const char* name)
    : world(world_value), league(league_value), sub_league(sub_league_value), folder(folder_value),
      file_name(name ? name : "") {}

void SCHEDULE_IMPORTER::add_error(const std::string& text) {
    if (!error_text.empty()) error_text += ' ';
    error_text += text;
    trace_log(("Error: " + text).c_str(), import_label);
}

bool SCHEDULE_IMPORTER::check_game(const SCHEDULE_GAME_ENTRY& g, int32_t teams) {
    const int32_t entries = int32_t(slots.size());
    const std::string too_many = "Team ID must not be greater than " + std::to_string(teams);
    const char* problem = nullptr;
    std::string text;
    if (g.away > teams || g.home > teams)
        text = too_many;
    else if (g.type != GT_ALLSTAR && g.away < 1)
        problem = "Team ID must not be less than 1";
    else if (g.away > entries)
        problem = "Team ID must not be greater than the number of teams";
    else if (g.type != GT_ALLSTAR && g.home < 1)
        problem = "Team ID must not be less than 1";
    else if (g.home > entries)
        problem = "Team ID must not be greater than the number of teams";
    else if (g.time < 0)
        problem = "Time must be greater than or equal to 0";
    else if (g.time > 2359)
        problem = "Time must not be greater than 2359";
    else if (g.type < 0)
        problem = "Game type must not be less than 0";
    else if (g.type > 4)
        problem = "Game type must not be greater than 4";
    else if (g.day < 1)
        problem = "Game day must not be less than 1";
    if (problem) text = problem;
    if (text.empty()) return true;
    add_error("Error importing schedule file '" + file_name + "' - " + text);
    return false;
}

bool SCHEDULE_IMPORTER::check_file() {
    if (values.allstar_game_day > values.games_per_team - 10)
        values.allstar_game_day = int16_t(values.games_per_team / 2 + 2);
    if (values.games.empty()) {
        add_error("Error while parsing the file.");
        return false;
    }
    if (!league) {
        add_error("Invalid league ID.");
        return false;
    }
    if (values.games_per_team != league->rules_schedule_games_per_team) {
        add_error("The number of 'Games Per Team' is " + std::to_string(values.games_per_team) +
                  ". This does not match the number in your league settings, which is " +
                  std::to_string(league->rules_schedule_games_per_team) + ".");
        return false;
    }
    if (values.balanced_games != league->rules_schedule_balanced) {
        if (!league->historical_league) {
            add_error(
                "The loaded schedule has a different setting for 'Balanced Games' as the current league.");
            return false;
        }
        league->rules_schedule_balanced = values.balanced_games;
    }
    if (values.inter_league != league->rules_schedule_inter_league) {
        add_error("The loaded schedule has a different setting for 'Interleague' as the current league.");
        return false;
    }
    bool structure_matches = false;
    for (bool per_division : {false, true})
        for (bool separators : {false, true}) {
            const std::string code = league->get_schedule_type_code(sub_league, separators, per_division);
            for (const std::string& form : {code, code + "_C_"})
                if (strcasecmp(values.type.c_str(), form.c_str()) == 0) structure_matches = true;
        }
    if (!structure_matches) {
        add_error("The loaded schedule has a different structure as the current league.");
        return false;
    }
    if (values.start_day > 0 && values.start_month < 1) {
        add_error("The parameter start_month in the loaded schedule is invalid!");
        return false;
    }
    if (values.start_day < 1 && values.start_month > 0) {
        add_error("The parameter start_day in the loaded schedule is invalid!");
        return false;
    }
    if (values.start_day > 0 && values.start_month > 0 &&
        values.start_day > days_in_month(values.start_month, league->start_date.year)) {
        add_error("The parameter start_day in the loaded schedule is invalid for the given month!");
        return false;
    }
    const int32_t teams = league->count_teams(sub_league);
    slots.clear();
    for (int32_t id : schedule_file_team_order(*league, sub_league))
        slots.push_back({0, 0, id});
    if (values.greatest_team > int32_t(slots.size())) {
        add_error(
            "The greatest team ID in the schedule file is greater than the number of teams in your league or "
            "sub league.");
        return false;
    }
    for (const SCHEDULE_GAME_ENTRY& entry : values.games)
        if (!check_game(entry, teams)) return false;
    return true;
}

// The all-star game on the Tuesday after the middle of the season: the middle date moved on
// to the next Monday, the game the day after.
void SCHEDULE_IMPORTER::place_allstar_game_by_rule(const char* log_text) {
    CALENDAR_DATE middle = league->start_date;
    middle.add_days(values.greatest_day / 2 - 1);
    while (middle.day_of_week() != 2)
        middle.add_days(1);
    league->allstar_date = middle;
    league->allstar_date.add_days(1);
    trace_log((std::string(log_text) + league->allstar_date.format(2)).c_str(), import_label);
}

void SCHEDULE_IMPORTER::store_games() {
    const int32_t d = values.allstar_game_day;
    bool pending = true;
    bool no_day_given = d <= 0;
    const bool adjust = league->rules_schedule_auto_adjust_dates;
    if (d == 0 && league->allstar_game && !adjust) {
        place_allstar_game_by_rule("sdl_allstar_game_day == 0 && league->allstar_game && "
                                   "!league->rules.schedule_auto_adjust_dates -> ALG date = ");
        pending = false;
    } else if (adjust && d == 0) {
        league->allstar_game = 0;
        league->allstar_date.clear();
        trace_log("league->rules.schedule_auto_adjust_dates && sdl_allstar_game_day == 0 -> No ALG!",
                  import_label);
    } else if (adjust && d > 0) {
        if (league->allstar_game) {
            league->allstar_date = day_number_date(league->start_date, d);
            pending = false;
        }
        trace_log(
            (std::string(
                 "league->rules.schedule_auto_adjust_dates && sdl_allstar_game_day > 0 -> ALG date = ") +
             league->allstar_date.format(2))
                .c_str(),
            import_label);
    }
    for (const SCHEDULE_GAME_ENTRY& entry : values.games) {
        const CALENDAR_DATE date = day_number_date(league->start_date, entry.day);
        if (entry.type == GT_ALLSTAR) {
            league->allstar_game = 1;
            league->allstar_date = date;
            pending = false;
            no_day_given = false;
            trace_log((std::string("Schedule file provided a GAME item for the all star game, date = ") +
                       date.format(2))
                          .c_str(),
                      import_label);
            continue;
        }
        auto* game = new SCHEDULED_GAME;
        game->game_type = entry.type;
        game->league_id = league->league_id;
        game->home_team = slots[size_t(entry.home - 1)].team_id;
        game->away_team = slots[size_t(entry.away - 1)].team_id;
        game->set_date(date);
        game->time = uint16_t(entry.time);
        world.add_scheduled_game(game);
    }
    if (!league->allstar_game) return;
    if (pending) place_allstar_game_by_rule("No all star game date provided. Set all star game date to ");
    if (!no_day_given) return;
    // Room for the all-star break: the league's open regular-season games from the day before
    // the game on move three days later.
    CALENDAR_DATE from = league->allstar_date;
    from.add_days(-1);
    for (int32_t i = 0; i < world.schedule.length; ++i) {
        SCHEDULED_GAME* game = world.schedule.get_as<SCHEDULED_GAME>(i);
        if (!game || game->deleted || game->league_id != league->league_id || game->game_type != GT_REGULAR ||
            game->played)
            continue;
        CALENDAR_DATE date = game->get_date();
        if (date.compare_day(from) < 0) continue;
        date.add_days(3);
        game->set_date(date);
    }
    trace_log((std::string("Added 3 days all star break starting on ") + from.format(2)).c_str(),
              import_label);
}

bool SCHEDULE_IMPORTER::import() {
    values = SCHEDULE_FILE_VALUES();
    slots.clear();
    const std::string found = find_file_ignoring_case(folder, file_name.c_str());
    if (!found.empty()) {
        SCHEDULE_PARSER parser(values);
        parser.parse_file(folder, found.c_str());
    }
    if (!check_file()) return false;

    league->delete_regular_season_games(world, sub_league);
    if (league->rules_schedule_auto_adjust_dates) {
        if (values.start_day_of_week > 0) {
            league->rules_schedule_force_start_day = 1;
            league->rules_schedule_preferred_start_day = values.start_day_of_week;
        }
        if (values.start_day > 0 && values.start_month > 0) {
            CALENDAR_DATE date;
            date.set_date(values.start_day, values.start_month, league->start_date.year);
            if (date.is_valid()) league->preferred_start_date = date;
        }
    }
    CALENDAR_DATE tomorrow = world.current_date;
    tomorrow.hour = tomorrow.minute = tomorrow.second = 0;
    tomorrow.add_days(1);
    if (league->preferred_start_date.compare_day(tomorrow) < 0) league->preferred_start_date = tomorrow;
    league->reset_season_start_date();
    store_games();
    league->schedule_outdated = 0;
    return true;
}

bool export_schedule(const WORLD& world, const SCHEDULE_LEAGUE* league, const FOLDER* folder,
                     const char* file_name) {
    if (!league) {
        error_msgbox_printf("export_schedule - invalid league_id");
        return false;
    }
    if (!folder) {
        error_msgbox_printf("export_schedule - invalid path");
        return false;
    }
    if (!file_name || !*file_name) {
        error_msgbox_printf("export_schedule - invalid file name");
        return false;
    }
    // Numbered as the importer numbers them, so that the file reads back with the same teams.
    const std::vector<int32_t> teams = schedule_file_team_order(*league, -1);
    std::vector<const SCHEDULED_GAME*> games;
    for (int32_t i = 0; i < world.schedule.length; ++i) {
        const SCHEDULED_GAME* game = world.schedule.get_as<SCHEDULED_GAME>(i);
        if (game && !game->deleted && game->league_id == league->league_id) games.push_back(game);
    }
    std::sort(games.begin(), games.end(), [](const SCHEDULED_GAME* a, const SCHEDULED_GAME* b) {
        if (int c = a->get_date().compare_day(b->get_date()); c != 0) return c < 0;
        if (a->time != b->time) return a->time < b->time;
        return a->game_id < b->game_id;
    });
    std::string text = "<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?>\n\n";
    auto attribute = [&text](const char* name, const std::string& value) {
        text += std::string(" ") + name + "=\"" + value + "\"";
    };
    text += "<SCHEDULE";
    attribute("type", league->get_schedule_type_code(-1, false, false));
    attribute("inter_league", std::to_string(league->rules_schedule_inter_league));
    attribute("balanced_games", std::to_string(league->rules_schedule_balanced));
    attribute("games_per_team", std::to_string(uint16_t(league->rules_schedule_games_per_team)));
    if (league->rules_schedule_force_start_day)
        attribute("start_day_of_week", std::to_string(uint16_t(league->rules_schedule_preferred_start_day)));
    if (league->allstar_game && league->allstar_date.is_valid()) {
        const int32_t day = league->allstar_date.days_since(league->start_date) + 1;
        if (day >= 1) attribute("allstar_game_day", std::to_string(day));
    }
    text += ">\n\t<GAMES>\n";
    for (const SCHEDULED_GAME* game : games) {
        const CALENDAR_DATE date = game->get_date();
        const int32_t day = date.days_since(league->start_date) + 1;
        if (!date.is_valid() || day < 1) {
            // A day number counts from the season start; an earlier game has none.
            trace_log((std::string("game ") + std::to_string(game->game_id) + " dated " + date.format(2) +
                       " before the season start is not written")
                          .c_str(),
                      "export_schedule");
            continue;
        }
        int32_t away = 0;
        int32_t home = 0;
        if (game->game_type != GT_ALLSTAR) {
            auto at = [&teams](int32_t id) {
                auto it = std::find(teams.begin(), teams.end(), id);
                return it == teams.end() ? 0 : int32_t(it - teams.begin()) + 1;
            };
            away = at(game->away_team);
            home = at(game->home_team);
            if (away == 0 || home == 0) {
                error_msgbox_printf("export_schedule - could not find team id");
                continue;
            }
        }
        text += "\t\t<GAME";
        attribute("day", std::to_string(day));
        attribute("time", std::to_string(game->time));
        attribute("away", std::to_string(away));
        attribute("home", std::to_string(home));
        if (game->game_type != GT_REGULAR) attribute("type", std::to_string(uint16_t(game->game_type)));
        text += " />\n";
    }
    text += "\t</GAMES>\n</SCHEDULE>\n";
    TEXT_FILE* file = folder->open_text_file(file_name, 1);
    if (!file) {
        error_msgbox_printf("export_schedule - could not create text file");
        return false;
    }
    const bool written = file->write_text(text.c_str()) && file->close();
    delete file;
    if (!written) error_msgbox_printf("export_schedule - could not create text file");
    return written;
}
