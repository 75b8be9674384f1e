#include "record_dump.h"

#include <cstdarg>
#include <cstdio>
#include <cstring>

#include "batting_stats.h"
#include "data_file.h"
#include "data_versions.h"
#include "pitching_stats.h"
#include "player.h"
#include "record_file.h"
#include "stats_versions.h"
#include "team.h"

namespace {

void print(std::string& out, const char* format, ...) __attribute__((format(printf, 2, 3)));
void print(std::string& out, const char* format, ...) {
    char line[1024];
    va_list args;
    va_start(args, format);
    std::vsnprintf(line, sizeof line, format, args);
    va_end(args);
    out += line;
}

void print_header(const DAT_FILE_HEADER_FIELDS& h, std::string& out) {
    char magic[5];
    for (int i = 0; i < 4; ++i)
        magic[i] = h.magic[i] >= 0x20 && h.magic[i] < 0x7F ? h.magic[i] : '?';
    magic[4] = 0;
    print(out, "magic: %s\n", magic);
    print(out, "program version: %d.%d build %d\n", int(h.major_version), int(h.minor_version), int(h.build));
    print(out, "fixed numbers: %d %d\n", int(h.fixed_60), int(h.fixed_1));
    print(out, "file name: %s\n", h.file_name);
    print(out, "game date: %04d-%02d-%02d\n", int(h.game_year), int(h.game_month), int(h.game_day));
    print(out, "written at: %04d-%02d-%02d %02d:%02d:%02d\n", int(h.write_year), int(h.write_month),
          int(h.write_day), int(h.write_hour), int(h.write_minute), int(h.write_second));
    print(out, "data version: %d\nrecord count: %d\n", int(h.data_version), int(h.record_count));
    print(out, "format: %d '%c%c'\n", int(h.format_byte),
          h.format_letters[0] >= 0x20 ? h.format_letters[0] : '?',
          h.format_letters[1] >= 0x20 ? h.format_letters[1] : '?');
    bool reserved_clear = true;
    for (uint8_t byte : h.reserved)
        reserved_clear = reserved_clear && byte == 0;
    print(out, "reserved bytes: %s\n", reserved_clear ? "all zero" : "not zero");
    print(out, "end marker: %d%s\n", int(h.end_marker),
          h.end_marker == DAT_FILE_END_MARKER ? "" : " (not 1234)");
}

void print_player(const PLAYER& p, std::string& out) {
    print(out, "player %d: name ids %d/%d, age %d, position %d, role %d, team %d, league %d%s\n", int(p.id),
          int(p.first_name_id), int(p.last_name_id), int(p.age), int(p.position), int(p.role), int(p.team_id),
          int(p.league_id), p.retired ? ", retired" : "");
    print(out, "  contract: %d seasons from %d, first salary %d, team %d\n", int(p.contract.years),
          int(p.contract.season_year), int(p.contract.salary[0]), int(p.contract.contract_team_id));
    for (int32_t i = 0; i < p.career_batting.get_length(); ++i) {
        const auto* line = p.career_batting.get_as<BASIC_BATTING_STATS>(i);
        print(out,
              "  batting %d league %d team %d split %d: g %d pa %d ab %d h %d d %d t %d hr %d bb %d k %d\n",
              int(line->year), int(line->league_id), int(line->team_id), int(line->split_id), int(line->g),
              int(line->pa), int(line->ab), int(line->h), int(line->d), int(line->t), int(line->hr),
              int(line->bb), int(line->k));
    }
    for (int32_t i = 0; i < p.career_pitching.get_length(); ++i) {
        const auto* line = p.career_pitching.get_as<BASIC_PITCHING_STATS>(i);
        print(out,
              "  pitching %d league %d team %d split %d: g %d gs %d w %d l %d s %d ip %d.%d ha %d hra %d bb "
              "%d k %d er %d\n",
              int(line->year), int(line->league_id), int(line->team_id), int(line->split_id), int(line->g),
              int(line->gs), int(line->w), int(line->l), int(line->s), int(line->ip), int(line->ipf),
              int(line->ha), int(line->hra), int(line->bb), int(line->k), int(line->er));
    }
}

void print_team(const TEAM& t, std::string& out) {
    print(out, "team %d: %s %s (%s), league %d, sub-league %d, level %d, parent %d%s\n", int(t.team_id),
          t.name.c_str(), t.nickname.c_str(), t.abbr.c_str(), int(t.league_id), int(t.sub_league_id),
          int(t.level), int(t.parent_team_id), t.deleted ? ", deleted" : "");
    print(out, "  record: %d-%d, %zu history seasons\n", int(t.record.w), int(t.record.l), t.history.size());
}

} // namespace

int dump_record_file(const char* path, std::string& out) {
    DATA_FILE* file = path ? DATA_FILE::open(path, DATA_FILE_READ, DATA_FILE_ORDER_HEADER, false) : nullptr;
    if (!file) {
        print(out, "cannot open %s\n", path ? path : "(none)");
        return 2;
    }
    const int32_t length = file->length();
    DAT_FILE_HEADER_FIELDS h;
    const bool whole = read_dat_file_header_fields(*file, h);
    print(out, "file: %s\nbytes after the order byte: %d\n", path, int(length));
    if (!whole) {
        print(out, "header: cut short or unreadable (%d of %d bytes)\n", int(length),
              int(DAT_FILE_HEADER_SIZE));
        close_data_file(&file);
        return 1;
    }
    print_header(h, out);
    int result = h.end_marker == DAT_FILE_END_MARKER ? 0 : 1;

    const bool players =
        std::strcmp(h.file_name, "players.dat") == 0 || std::strcmp(h.file_name, "retired.dat") == 0;
    const bool teams = std::strcmp(h.file_name, "teams.dat") == 0;
    if (result == 0 && (players || teams)) {
        const RECORD_FILE_KIND* kind = find_record_file_kind(h.file_name);
        const int32_t kept_version = *kind->version;
        stats_data_versions.set_current();
        if (h.data_version < 1 || h.data_version > kind->current) {
            print(out, "records: data version %d is not one this program reads\n", int(h.data_version));
            result = 1;
        } else {
            *kind->version = h.data_version;
            for (int32_t i = 0; i < h.record_count; ++i) {
                // A count larger than the bytes left fails at the first record that is not there.
                if (file->remaining() <= 0) {
                    print(out, "records: %d of %d present\n", int(i), int(h.record_count));
                    result = 1;
                    break;
                }
                bool ok = false;
                if (players) {
                    PLAYER player;
                    ok = player.get_from_data_device(*file);
                    if (ok) print_player(player, out);
                } else {
                    TEAM team;
                    ok = team.get_from_data_device(*file);
                    if (ok) print_team(team, out);
                }
                if (!ok) {
                    print(out, "record %d: does not read\n", int(i + 1));
                    result = 1;
                    break;
                }
            }
            if (result == 0 && file->remaining() > 0)
                print(out, "bytes after the last record: %lld\n", static_cast<long long>(file->remaining()));
            *kind->version = kept_version;
        }
    }
    close_data_file(&file);
    return result;
}
