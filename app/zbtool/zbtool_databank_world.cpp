// zbtool databank-world: builds a check world from the Baseball Databank files: one league with
// the American (0) and National (1) leagues as sub-leagues, their clubs with their seasons, and
// the pitchers' real season lines with everybody's postseason lines, so that leader lists can be
// checked against real seasons. It is a fixture for tests and benchmarks, not an import: nothing
// the game plays with (ratings, contracts, rosters) is made.
#include <algorithm>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "database.h"
#include "game_place.h"
#include "league.h"
#include "names_database.h"
#include "player.h"
#include "team.h"
#include "team_history.h"
#include "text_file.h"
#include "world.h"
#include "zbtool.h"

namespace {

int run_databank_world(int argc, char** argv);

const bool registered = zbtool_register(
    {"databank-world",
     "OUT.lg --years Y0-Y1 [--databank DIR] [--history]: build a check world of the American and National "
     "leagues "
     "of those seasons from the databank's Teams, People, Pitching and postseason files, with --history one "
     "history record per season (structure, sub-league totals, the World Series from SeriesPost) (default "
     "folder ../shared/data/baseballdatabank)",
     run_databank_world});

// One CSV file read whole: its header and rows, each row's fields by column index. Quoted
// fields may hold commas and doubled quotes.
struct TABLE {
    std::string name;
    std::vector<std::string> header;
    std::vector<std::vector<std::string>> rows;
    std::vector<int32_t> lines; // the file line of each row
};

struct FAULT {
    std::string text;
    bool set(const std::string& file, int32_t line, const std::string& reason) {
        text = file + " line " + std::to_string(line) + ": " + reason;
        return false;
    }
};

bool split_csv_line(const std::string& line, std::vector<std::string>& fields) {
    fields.clear();
    std::string field;
    bool quoted = false;
    for (size_t i = 0; i < line.size(); ++i) {
        const char c = line[i];
        if (quoted) {
            if (c == '"' && i + 1 < line.size() && line[i + 1] == '"') {
                field += '"';
                ++i;
            } else if (c == '"') {
                quoted = false;
            } else {
                field += c;
            }
        } else if (c == '"') {
            quoted = true;
        } else if (c == ',') {
            fields.push_back(field);
            field.clear();
        } else if (c != '\r') {
            field += c;
        }
    }
    fields.push_back(field);
    return !quoted;
}

bool read_table(const std::string& folder, const char* name, TABLE& table, FAULT& fault) {
    table.name = name;
    FILE* file = std::fopen((folder + "/" + name).c_str(), "rb");
    if (!file) return fault.set(name, 0, "the file cannot be read");
    std::string content;
    char block[65536];
    size_t got = 0;
    while ((got = std::fread(block, 1, sizeof block, file)) > 0)
        content.append(block, got);
    std::fclose(file);
    size_t start = 0;
    int32_t line_number = 0;
    std::vector<std::string> fields;
    while (start < content.size()) {
        size_t end = content.find('\n', start);
        if (end == std::string::npos) end = content.size();
        const std::string line = content.substr(start, end - start);
        start = end + 1;
        ++line_number;
        if (line.empty() || line == "\r") continue;
        if (!split_csv_line(line, fields)) return fault.set(name, line_number, "a quoted field does not end");
        if (table.header.empty()) {
            table.header = fields;
            continue;
        }
        if (fields.size() != table.header.size())
            return fault.set(name, line_number,
                             "expected " + std::to_string(table.header.size()) + " fields, found " +
                                 std::to_string(fields.size()));
        table.rows.push_back(fields);
        table.lines.push_back(line_number);
    }
    if (table.header.empty()) return fault.set(name, 1, "the file has no header");
    return true;
}

// The columns a reader needs, found by name in the header.
struct COLUMNS {
    std::map<std::string, size_t> at;
    bool find(const TABLE& table, std::initializer_list<const char*> names, FAULT& fault) {
        for (const char* name : names) {
            size_t i = 0;
            while (i < table.header.size() && table.header[i] != name)
                ++i;
            if (i == table.header.size()) return fault.set(table.name, 1, std::string("no column ") + name);
            at[name] = i;
        }
        return true;
    }
};

// A row's whole-number field; an empty field is 0.
bool number(const TABLE& table, size_t row, const COLUMNS& columns, const char* name, int32_t& value,
            FAULT& fault) {
    const std::string& text = table.rows[row][columns.at.at(name)];
    value = 0;
    if (text.empty()) return true;
    char* end = nullptr;
    const long parsed = std::strtol(text.c_str(), &end, 10);
    if (*end != '\0' || parsed < 0 || parsed > 10000000)
        return fault.set(table.name, table.lines[row],
                         std::string(name) + " is not a count: \"" + text + "\"");
    value = int32_t(parsed);
    return true;
}

const std::string& text(const TABLE& table, size_t row, const COLUMNS& columns, const char* name) {
    return table.rows[row][columns.at.at(name)];
}

int32_t sub_league_of(const std::string& league) {
    return league == "AL" ? 0 : (league == "NL" ? 1 : -1);
}

int32_t position_code(const std::string& position) {
    static const char* codes[] = {"P", "C", "1B", "2B", "3B", "SS", "LF", "CF", "RF", "DH"};
    for (int32_t i = 0; i < 10; ++i)
        if (position == codes[i]) return i + 1;
    return 0;
}

// What the files give, before any game exists: a fault in them leaves no game behind.
struct CLUB {
    std::string team_key;
    std::string name;
    int32_t team_id = 0;
    int32_t sub_league = 0;
    std::map<int32_t, std::unique_ptr<TEAM_HISTORY>> seasons;
    std::string division;                            // of the last season
    std::map<int32_t, std::string> season_divisions; // by season
};

struct PERSON_ROW {
    std::string key;
    std::string first, last;
    int32_t birth_year = 0, birth_month = 0, birth_day = 0;
    int32_t bats = 0, throws = 0;
    std::unique_ptr<PLAYER> player;
    int32_t first_year = 0, last_year = 0, last_team = 0;
    std::map<int32_t, int32_t> fielding_games; // games by position
    bool pitches = false;
};

// A season's World Series from SeriesPost.csv.
struct WORLD_SERIES {
    std::string winner, loser;
    int32_t wins = 0, losses = 0, ties = 0;
};

struct DATABANK {
    int32_t first_year = 0, last_year = 0;
    std::map<int32_t, WORLD_SERIES> world_series;
    std::map<std::string, CLUB> clubs;
    std::vector<CLUB*> club_order;
    std::map<std::string, PERSON_ROW> people;

    CLUB* club(const std::string& key) {
        auto found = clubs.find(key);
        return found == clubs.end() ? nullptr : &found->second;
    }
    const CLUB* club_at(const std::string& key) const {
        auto found = clubs.find(key);
        return found == clubs.end() ? nullptr : &found->second;
    }
    PERSON_ROW* person(const std::string& key) {
        auto found = people.find(key);
        return found == people.end() ? nullptr : &found->second;
    }
    // A line of a season in range, of a club of the two leagues, of a person of People.csv.
    void credit(PERSON_ROW& person, int32_t year, const CLUB& club) {
        if (!person.player) person.player = std::make_unique<PLAYER>();
        if (person.first_year == 0 || year < person.first_year) person.first_year = year;
        if (year >= person.last_year) {
            person.last_year = year;
            person.last_team = club.team_id;
        }
    }
};

bool read_teams(const std::string& folder, DATABANK& bank, FAULT& fault) {
    TABLE table;
    COLUMNS c;
    if (!read_table(folder, "Teams.csv", table, fault) ||
        !c.find(table,
                {"yearID", "lgID", "teamID", "divID", "G",   "W",   "L",   "R",  "AB", "H",    "2B",
                 "3B",     "HR",   "BB",     "SO",    "SB",  "CS",  "HBP", "SF", "RA", "ER",   "CG",
                 "SHO",    "SV",   "IPouts", "HA",    "HRA", "BBA", "SOA", "E",  "DP", "name", "attendance"},
                fault))
        return false;
    for (size_t row = 0; row < table.rows.size(); ++row) {
        int32_t year = 0;
        if (!number(table, row, c, "yearID", year, fault)) return false;
        const int32_t sub_league = sub_league_of(text(table, row, c, "lgID"));
        if (year < bank.first_year || year > bank.last_year || sub_league < 0) continue;
        const std::string& key = text(table, row, c, "teamID");
        CLUB& club = bank.clubs[key];
        if (club.team_id == 0) {
            club.team_key = key;
            bank.club_order.push_back(&club);
            club.team_id = int32_t(bank.club_order.size());
        }
        club.name = text(table, row, c, "name");
        club.sub_league = sub_league;
        club.division = text(table, row, c, "divID");
        club.season_divisions[year] = club.division;
        auto entry = std::make_unique<TEAM_HISTORY>(club.team_id);
        entry->year = year;
        entry->league_id = 1;
        entry->sub_league_id = sub_league;
        int32_t v[32] = {};
        const char* fields[] = {"G",      "W",  "L",   "R",   "AB",  "H",  "2B", "3B",        "HR",  "BB",
                                "SO",     "SB", "CS",  "HBP", "SF",  "RA", "ER", "CG",        "SHO", "SV",
                                "IPouts", "HA", "HRA", "BBA", "SOA", "E",  "DP", "attendance"};
        for (size_t i = 0; i < std::size(fields); ++i)
            if (!number(table, row, c, fields[i], v[i], fault)) return false;
        entry->standing.g = int16_t(v[0]);
        entry->standing.w = int16_t(v[1]);
        entry->standing.l = int16_t(v[2]);
        BATTING_STATS& b = entry->batting;
        b.year = int16_t(year);
        b.team_id = club.team_id;
        b.league_id = 1;
        b.level_id = 1;
        b.split_id = 1;
        b.g = v[0];
        b.r = v[3];
        b.ab = v[4];
        b.h = v[5];
        b.d = v[6];
        b.t = v[7];
        b.hr = v[8];
        b.bb = v[9];
        b.k = v[10];
        b.sb = v[11];
        b.cs = v[12];
        b.hp = v[13];
        b.sf = v[14];
        b.pa = b.ab + b.bb + b.hp + b.sf;
        b.compute_derived_stats();
        PITCHING_STATS& p = entry->pitching;
        p.year = int16_t(year);
        p.team_id = club.team_id;
        p.league_id = 1;
        p.level_id = 1;
        p.split_id = 1;
        p.g = v[0];
        p.w = v[1];
        p.l = v[2];
        p.r = v[15];
        p.er = v[16];
        p.cg = v[17];
        p.sho = v[18];
        p.s = v[19];
        p.ip = v[20] / 3;
        p.ipf = v[20] % 3;
        p.ha = v[21];
        p.hra = v[22];
        p.bb = v[23];
        p.k = v[24];
        p.compute_derived_stats();
        entry->fielding.e = v[25];
        entry->fielding.dp = v[26];
        entry->finances.attendance = v[27];
        club.seasons[year] = std::move(entry);
    }
    return true;
}

bool read_people(const std::string& folder, DATABANK& bank, FAULT& fault) {
    TABLE table;
    COLUMNS c;
    if (!read_table(folder, "People.csv", table, fault) ||
        !c.find(
            table,
            {"playerID", "birthYear", "birthMonth", "birthDay", "nameFirst", "nameLast", "bats", "throws"},
            fault))
        return false;
    for (size_t row = 0; row < table.rows.size(); ++row) {
        PERSON_ROW person;
        person.key = text(table, row, c, "playerID");
        if (!number(table, row, c, "birthYear", person.birth_year, fault) ||
            !number(table, row, c, "birthMonth", person.birth_month, fault) ||
            !number(table, row, c, "birthDay", person.birth_day, fault))
            return false;
        person.first = text(table, row, c, "nameFirst");
        person.last = text(table, row, c, "nameLast");
        const std::string& bats = text(table, row, c, "bats");
        const std::string& throws = text(table, row, c, "throws");
        person.bats = bats == "R" ? 1 : (bats == "L" ? 2 : (bats == "B" ? 3 : 0));
        person.throws = throws == "R" ? 1 : (throws == "L" ? 2 : 0);
        const std::string key = person.key;
        bank.people[key] = std::move(person);
    }
    return true;
}

// The season, club and person of a line; false (the line is skipped) outside the seasons, the
// two leagues or the known clubs and people.
struct LINE_KEYS {
    int32_t year = 0;
    CLUB* club = nullptr;
    PERSON_ROW* person = nullptr;
};

bool line_keys(const TABLE& table, size_t row, const COLUMNS& c, DATABANK& bank, LINE_KEYS& keys, bool& use,
               FAULT& fault) {
    use = false;
    if (!number(table, row, c, "yearID", keys.year, fault)) return false;
    if (keys.year < bank.first_year || keys.year > bank.last_year) return true;
    if (sub_league_of(text(table, row, c, "lgID")) < 0) return true;
    keys.club = bank.club(text(table, row, c, "teamID"));
    keys.person = bank.person(text(table, row, c, "playerID"));
    if (!keys.club) return true;
    if (!keys.person)
        return fault.set(table.name, table.lines[row], "no person " + text(table, row, c, "playerID"));
    use = true;
    return true;
}

// Pitching.csv (split 1, stint 0-based) and PitchingPost.csv (split 21).
bool read_pitching(const std::string& folder, const char* file, int32_t split, DATABANK& bank, FAULT& fault) {
    TABLE table;
    COLUMNS c;
    if (!read_table(folder, file, table, fault) ||
        !c.find(table, {"playerID", "yearID", "teamID", "lgID", "W",  "L",  "G",  "GS", "CG",
                        "SHO",      "SV",     "IPouts", "H",    "ER", "HR", "BB", "SO", "IBB",
                        "WP",       "HBP",    "BK",     "BFP",  "GF", "R",  "SH", "SF", "GIDP"},
                fault))
        return false;
    const bool stints = split == 1;
    if (stints && !c.find(table, {"stint"}, fault)) return false;
    for (size_t row = 0; row < table.rows.size(); ++row) {
        LINE_KEYS keys;
        bool use = false;
        if (!line_keys(table, row, c, bank, keys, use, fault)) return false;
        if (!use) continue;
        const char* fields[] = {"W",  "L",   "G",  "GS", "CG", "SHO", "SV",  "IPouts",
                                "H",  "ER",  "HR", "BB", "SO", "IBB", "WP",  "HBP",
                                "BK", "BFP", "GF", "R",  "SH", "SF",  "GIDP"};
        int32_t v[23] = {};
        for (size_t i = 0; i < std::size(fields); ++i)
            if (!number(table, row, c, fields[i], v[i], fault)) return false;
        int32_t stint = 1;
        if (stints && !number(table, row, c, "stint", stint, fault)) return false;
        auto* line = new BASIC_PITCHING_STATS();
        line->year = int16_t(keys.year);
        line->team_id = keys.club->team_id;
        line->league_id = 1;
        line->level_id = 1;
        line->split_id = uint8_t(split);
        line->stint = uint8_t(stints && stint > 0 ? stint - 1 : 0);
        line->w = uint8_t(v[0]);
        line->l = uint8_t(v[1]);
        line->g = uint8_t(v[2]);
        line->gs = uint8_t(v[3]);
        line->cg = uint8_t(v[4]);
        line->sho = uint8_t(v[5]);
        line->s = uint8_t(v[6]);
        line->ip = uint16_t(v[7] / 3);
        line->ipf = uint8_t(v[7] % 3);
        line->ha = uint16_t(v[8]);
        line->er = uint16_t(v[9]);
        line->hra = uint8_t(v[10]);
        line->bb = uint16_t(v[11]);
        line->k = uint16_t(v[12]);
        line->iw = uint8_t(v[13]);
        line->wp = uint8_t(v[14]);
        line->hp = uint8_t(v[15]);
        line->bk = uint8_t(v[16]);
        line->bf = uint16_t(v[17]);
        line->gf = uint8_t(v[18]);
        line->r = uint16_t(v[19]);
        line->sh = uint8_t(v[20]);
        line->sf = uint8_t(v[21]);
        line->dp = uint8_t(v[22]);
        // The files give no doubles or triples allowed: the total bases count the hits as
        // singles and the home runs.
        line->tb = uint16_t(v[8] + 3 * v[10]);
        const int32_t at_bats = v[17] - v[11] - v[15] - v[20] - v[21];
        line->ab = uint16_t(at_bats > 0 ? at_bats : 0);
        bank.credit(*keys.person, keys.year, *keys.club);
        keys.person->pitches = true;
        keys.person->player->career_pitching.add(line);
    }
    return true;
}

bool read_batting_post(const std::string& folder, DATABANK& bank, FAULT& fault) {
    TABLE table;
    COLUMNS c;
    if (!read_table(folder, "BattingPost.csv", table, fault) ||
        !c.find(table, {"playerID", "yearID", "teamID", "lgID", "G",  "AB",  "R",   "H",  "2B", "3B",  "HR",
                        "RBI",      "SB",     "CS",     "BB",   "SO", "IBB", "HBP", "SH", "SF", "GIDP"},
                fault))
        return false;
    for (size_t row = 0; row < table.rows.size(); ++row) {
        LINE_KEYS keys;
        bool use = false;
        if (!line_keys(table, row, c, bank, keys, use, fault)) return false;
        if (!use) continue;
        const char* fields[] = {"G",  "AB", "R",  "H",   "2B",  "3B", "HR", "RBI", "SB",
                                "CS", "BB", "SO", "IBB", "HBP", "SH", "SF", "GIDP"};
        int32_t v[17] = {};
        for (size_t i = 0; i < std::size(fields); ++i)
            if (!number(table, row, c, fields[i], v[i], fault)) return false;
        auto* line = new BASIC_BATTING_STATS();
        line->year = int16_t(keys.year);
        line->team_id = keys.club->team_id;
        line->league_id = 1;
        line->level_id = 1;
        line->split_id = 21;
        line->g = uint16_t(v[0]);
        line->ab = uint16_t(v[1]);
        line->r = uint16_t(v[2]);
        line->h = uint16_t(v[3]);
        line->d = uint8_t(v[4]);
        line->t = uint8_t(v[5]);
        line->hr = uint8_t(v[6]);
        line->rbi = uint16_t(v[7]);
        line->sb = uint16_t(v[8]);
        line->cs = uint8_t(v[9]);
        line->bb = uint16_t(v[10]);
        line->k = uint16_t(v[11]);
        line->ibb = uint8_t(v[12]);
        line->hp = uint8_t(v[13]);
        line->sh = uint8_t(v[14]);
        line->sf = uint8_t(v[15]);
        line->gdp = uint8_t(v[16]);
        line->pa = uint16_t(v[1] + v[10] + v[13] + v[14] + v[15]);
        bank.credit(*keys.person, keys.year, *keys.club);
        keys.person->player->career_batting.add(line);
    }
    return true;
}

bool read_fielding_post(const std::string& folder, DATABANK& bank, FAULT& fault) {
    TABLE table;
    COLUMNS c;
    if (!read_table(folder, "FieldingPost.csv", table, fault) ||
        !c.find(table,
                {"playerID", "yearID", "teamID", "lgID", "POS", "G", "GS", "InnOuts", "PO", "A", "E", "DP",
                 "TP", "PB", "SB", "CS"},
                fault))
        return false;
    for (size_t row = 0; row < table.rows.size(); ++row) {
        LINE_KEYS keys;
        bool use = false;
        if (!line_keys(table, row, c, bank, keys, use, fault)) return false;
        if (!use) continue;
        const char* fields[] = {"G", "GS", "InnOuts", "PO", "A", "E", "DP", "TP", "PB", "SB", "CS"};
        int32_t v[11] = {};
        for (size_t i = 0; i < std::size(fields); ++i)
            if (!number(table, row, c, fields[i], v[i], fault)) return false;
        const int32_t position = position_code(text(table, row, c, "POS"));
        if (position == 0)
            return fault.set(table.name, table.lines[row],
                             "unknown position \"" + text(table, row, c, "POS") + "\"");
        auto* line = new BASIC_FIELDING_STATS();
        line->year = int16_t(keys.year);
        line->team_id = keys.club->team_id;
        line->league_id = 1;
        line->level_id = 1;
        line->split_id = 21;
        line->position = int16_t(position);
        line->g = uint16_t(v[0]);
        line->gs = uint16_t(v[1]);
        line->ip = uint16_t(v[2] / 3);
        line->ipf = uint16_t(v[2] % 3);
        line->po = uint16_t(v[3]);
        line->a = uint16_t(v[4]);
        line->e = uint16_t(v[5]);
        line->dp = uint16_t(v[6]);
        line->tp = uint16_t(v[7]);
        line->pb = uint16_t(v[8]);
        line->sba = uint16_t(v[9] + v[10]);
        line->rto = uint16_t(v[10]);
        line->tc = uint16_t(v[3] + v[4] + v[5]);
        bank.credit(*keys.person, keys.year, *keys.club);
        keys.person->fielding_games[position] += v[0];
        keys.person->player->career_fielding.add(line);
    }
    return true;
}

bool read_series(const std::string& folder, DATABANK& bank, FAULT& fault) {
    TABLE table;
    COLUMNS c;
    if (!read_table(folder, "SeriesPost.csv", table, fault) ||
        !c.find(table, {"yearID", "round", "teamIDwinner", "teamIDloser", "wins", "losses", "ties"}, fault))
        return false;
    for (size_t row = 0; row < table.rows.size(); ++row) {
        int32_t year = 0;
        if (!number(table, row, c, "yearID", year, fault)) return false;
        if (year < bank.first_year || year > bank.last_year || text(table, row, c, "round") != "WS") continue;
        WORLD_SERIES& series = bank.world_series[year];
        series.winner = text(table, row, c, "teamIDwinner");
        series.loser = text(table, row, c, "teamIDloser");
        if (!number(table, row, c, "wins", series.wins, fault) ||
            !number(table, row, c, "losses", series.losses, fault) ||
            !number(table, row, c, "ties", series.ties, fault))
            return false;
    }
    return true;
}

// One history record per season: the clubs by sub-league and division as they were, the
// sub-leagues' totals summed from the clubs' lines, and the World Series as the one, final round.
void add_histories(LEAGUE& league, const DATABANK& bank) {
    for (int32_t year = bank.first_year; year <= bank.last_year; ++year) {
        auto history = std::make_unique<LEAGUE_HISTORY>();
        history->league_id = league.league_id;
        history->year = year;
        history->sub_leagues.resize(2);
        for (int32_t s = 0; s < 2; ++s) {
            history->sub_leagues[size_t(s)].sub_league_id = s;
            history->sub_leagues[size_t(s)].name = league.sub_leagues[size_t(s)].name;
            history->sub_leagues[size_t(s)].abbr = league.sub_leagues[size_t(s)].abbr;
        }
        bool any = false;
        for (const CLUB* club : bank.club_order) {
            const auto season = club->seasons.find(year);
            if (season == club->seasons.end()) continue;
            any = true;
            const TEAM_HISTORY& line = *season->second;
            const int32_t s = line.sub_league_id;
            history->batting_totals[s].add(line.batting);
            history->pitching_totals[s].add(line.pitching);
            history->fielding_totals[s].add(line.fielding);
            const std::string& name = club->season_divisions.at(year);
            std::vector<DIVISION>& divisions = history->sub_leagues[size_t(s)].divisions;
            DIVISION* division = nullptr;
            for (DIVISION& d : divisions)
                if (d.name.c_str() == name) division = &d;
            if (!division) {
                division = &divisions.emplace_back();
                division->division_number = int32_t(divisions.size());
                division->name.assign(name.c_str());
            }
            division->team_ids.push_back(club->team_id);
        }
        if (!any) continue;
        const auto found = bank.world_series.find(year);
        const CLUB* winner = found == bank.world_series.end() ? nullptr : bank.club_at(found->second.winner);
        const CLUB* loser = found == bank.world_series.end() ? nullptr : bank.club_at(found->second.loser);
        if (winner && loser) {
            const WORLD_SERIES& ws = found->second;
            history->max_round = 1;
            history->best_of[0] = int16_t(ws.wins * 2 - 1);
            history->round_names[0].assign("World Series");
            PLAYOFF_SERIES& series = history->playoff_series.emplace_back();
            series.team_id0 = winner->team_id;
            series.team_id1 = loser->team_id;
            series.winner = winner->team_id;
            series.best_of = uint8_t(ws.wins * 2 - 1);
            series.finished = 1;
            series.played = uint8_t(ws.wins + ws.losses + ws.ties);
            series.result0 = uint8_t(ws.wins);
            series.result1 = uint8_t(ws.losses);
            history->winner = winner->team_id;
        }
        league.history.push_back(std::move(history));
    }
}

// The league of the check world: its clubs of the last season by sub-league and division.
LEAGUE* make_league(DATABANK& bank) {
    auto* league = new LEAGUE;
    league->league_id = 1;
    league->name.assign("Databank League");
    league->abbr.assign("DBL");
    league->season_year = bank.last_year;
    league->league_state = LEAGUE_STATE_REGULAR_SEASON;
    league->rules_schedule_games_per_team = 162;
    league->sub_leagues.resize(2);
    league->sub_leagues[0].name.assign("American League");
    league->sub_leagues[0].abbr.assign("AL");
    league->sub_leagues[1].name.assign("National League");
    league->sub_leagues[1].abbr.assign("NL");
    league->sub_leagues[1].sub_league_id = 1;
    for (CLUB* club : bank.club_order) {
        if (!club->seasons.count(bank.last_year)) continue;
        std::vector<DIVISION>& divisions = league->sub_leagues[size_t(club->sub_league)].divisions;
        DIVISION* division = nullptr;
        for (DIVISION& d : divisions)
            if (d.name.c_str() == club->division) division = &d;
        if (!division) {
            divisions.emplace_back();
            division = &divisions.back();
            division->division_number = int32_t(divisions.size());
            division->name.assign(club->division.c_str());
        }
        division->team_ids.push_back(club->team_id);
    }
    return league;
}

void add_clubs(DATABASE& database, DATABANK& bank) {
    for (CLUB* club : bank.club_order) {
        const std::string name = utf8_to_text(club->name.data(), club->name.size());
        auto* team = new TEAM(name.c_str(), club->team_key.c_str(), "");
        team->team_id = club->team_id;
        team->league_id = 1;
        team->level = 1;
        team->sub_league_id = club->sub_league;
        auto last = club->seasons.rbegin();
        if (last->first == bank.last_year) {
            team->record = last->second->standing;
            team->stats.batting = last->second->batting;
            team->stats.pitching = last->second->pitching;
        }
        for (auto& [year, entry] : club->seasons)
            team->history.push_back(std::move(entry));
        database.teams.add(team);
    }
}

// Players join the game as an import adds them, season by season: by their first season of
// the range, then by their databank id.
void add_people(DATABASE& database, DATABANK& bank) {
    std::vector<PERSON_ROW*> order;
    for (auto& [key, person] : bank.people)
        if (person.player) order.push_back(&person);
    std::stable_sort(order.begin(), order.end(),
                     [](const PERSON_ROW* a, const PERSON_ROW* b) { return a->first_year < b->first_year; });
    for (PERSON_ROW* row : order) {
        PERSON_ROW& person = *row;
        const std::string& key = person.key;
        PLAYER* player = person.player.release();
        player->historical_id.assign(key.c_str());
        const std::string first = utf8_to_text(person.first.data(), person.first.size());
        const std::string last = utf8_to_text(person.last.data(), person.last.size());
        player->set_first_name(first.c_str());
        player->set_last_name(last.c_str());
        if (person.birth_year > 0)
            player->date_of_birth =
                CALENDAR_DATE(person.birth_day > 0 ? person.birth_day : 1,
                              person.birth_month > 0 ? person.birth_month : 1, person.birth_year);
        player->age = uint8_t(player->get_age_at(database.world->current_date));
        player->bats = uint8_t(person.bats);
        player->throws = uint8_t(person.throws);
        int32_t position = 10, most = -1;
        for (auto [at, games] : person.fielding_games)
            if (games > most && at != 1) {
                most = games;
                position = at;
            }
        if (person.pitches || (person.fielding_games.count(1) && most <= 0)) {
            position = 1;
            player->role = 11;
        }
        player->position = uint8_t(position);
        const bool active = person.last_year == bank.last_year;
        player->retired = active ? 0 : 1;
        player->team_id = player->organization_id = active ? person.last_team : 0;
        player->league_id = active ? 1 : 0;
        player->last_team_id = person.last_team;
        player->last_league_id = 1;
        database.add_player(player);
    }
}

bool parse_years(const char* text, int32_t& first, int32_t& last) {
    int a = 0, b = 0;
    char tail = 0;
    if (!text || std::sscanf(text, "%d-%d%c", &a, &b, &tail) != 2) return false;
    if (a < 1871 || b > 9999 || a > b) return false;
    first = a;
    last = b;
    return true;
}

int refuse(const char* reason) {
    std::fprintf(stderr, "zbtool databank-world: %s\n", reason);
    return 2;
}

int run_databank_world(int argc, char** argv) {
    ZBTOOL_ARGUMENTS arguments;
    if (!zbtool_parse(argc, argv, {{"--years", true}, {"--databank", true}, {"--history", false}}, 1, 1,
                      arguments))
        return 2;
    // History records make past seasons' derived figures league-relative by sub-league, which
    // the leader checks' brute force does not follow: they come only when asked for.
    const bool with_history = arguments.has("--history");
    DATABANK bank;
    if (!parse_years(arguments.value("--years"), bank.first_year, bank.last_year))
        return refuse("--years needs two seasons Y0-Y1, the first not after the second");
    const std::string folder =
        arguments.has("--databank") ? arguments.value("--databank") : "../shared/data/baseballdatabank";
    FAULT fault;
    if (!read_teams(folder, bank, fault) || !read_people(folder, bank, fault) ||
        !read_pitching(folder, "Pitching.csv", 1, bank, fault) ||
        !read_pitching(folder, "PitchingPost.csv", 21, bank, fault) ||
        !read_batting_post(folder, bank, fault) || !read_fielding_post(folder, bank, fault) ||
        (with_history && !read_series(folder, bank, fault))) {
        std::fprintf(stderr, "zbtool databank-world: %s\n", fault.text.c_str());
        return 2;
    }
    if (bank.club_order.empty()) return refuse("no club of the American or National League in those seasons");

    std::string parent, name;
    if (!split_game_path(arguments.words[0], parent, name))
        return refuse("the game folder's name must end in \".lg\"");
    if (game_folder_holds_game(parent, name)) return refuse("the folder holds a game already");
    install_game_tool_hooks();
    ZBTOOL_GAME_SESSION session("databank-world");
    SAVED_GAMES_PLACE saved_games;
    if (!saved_games.point_at(parent, false)) return refuse("the game's parent folder does not exist");
    DATABASE database(name.c_str());
    QELM_STRING error;
    if (!prepare_game_folder(database, error) || !database.construct_database())
        return refuse("the game cannot be made");
    database.world->current_date = CALENDAR_DATE(1, 10, bank.last_year);
    LEAGUE* league = make_league(bank);
    if (with_history) add_histories(*league, bank);
    add_clubs(database, bank);
    database.world->leagues.add(league);
    add_people(database, bank);
    int32_t players = 0;
    for (int32_t i = 0; i < database.players.get_length(); ++i)
        if (database.players.get(i)) ++players;
    database.world->new_game = 1;
    database.loaded = 1;
    if (!database.save_database(1)) {
        database.loaded = 0;
        return refuse("the game did not save");
    }
    std::printf("made %s: seasons %d-%d, %d clubs, %d players\n", arguments.words[0], int(bank.first_year),
                int(bank.last_year), int(bank.club_order.size()), int(players));
    return 0;
}

} // namespace
