#include "stats_test_support.h"

#include <sstream>

#include "csv_reader.h"
#include "test_support.h"

namespace stats_test {

namespace {

// Columns of Teams.csv.
enum : int32_t {
    COL_LEAGUE = 1,
    COL_TEAM = 2,
    COL_G = 6,
    COL_W = 8,
    COL_L = 9,
    COL_R = 14,
    COL_AB = 15,
    COL_H = 16,
    COL_2B = 17,
    COL_3B = 18,
    COL_HR = 19,
    COL_BB = 20,
    COL_SO = 21,
    COL_SB = 22,
    COL_CS = 23,
    COL_HBP = 24,
    COL_SF = 25,
    COL_RA = 26,
    COL_ER = 27,
    COL_ERA = 28,
    COL_CG = 29,
    COL_SHO = 30,
    COL_SV = 31,
    COL_IPOUTS = 32,
    COL_HA = 33,
    COL_HRA = 34,
    COL_BBA = 35,
    COL_SOA = 36,
};

std::string field_text(const std::string& line, int32_t n) {
    QELM_STRING target;
    get_delimited_field(n, line.c_str(), target, ",");
    return target.c_str();
}

} // namespace

std::vector<TEAM_SEASON> load_2019_teams() {
    std::vector<TEAM_SEASON> teams;
    std::istringstream lines(
        zb_test::read_file_bytes(zb_test::source_path("tests/fixtures/stats/teams_2019.csv")));
    std::string line;
    std::getline(lines, line); // header
    while (std::getline(lines, line)) {
        if (line.empty()) continue;
        const char* l = line.c_str();
        auto n = [l](int32_t column) { return get_csv_long_field(column, l); };
        TEAM_SEASON season;
        season.league = field_text(line, COL_LEAGUE);
        season.team = field_text(line, COL_TEAM);
        season.published_era = get_csv_double_field(COL_ERA, l);

        BATTING_STATS& b = season.batting;
        b.year = 2019;
        b.g = n(COL_G);
        b.r = n(COL_R);
        b.ab = n(COL_AB);
        b.h = n(COL_H);
        b.d = n(COL_2B);
        b.t = n(COL_3B);
        b.hr = n(COL_HR);
        b.bb = n(COL_BB);
        b.k = n(COL_SO);
        b.sb = n(COL_SB);
        b.cs = n(COL_CS);
        b.hp = n(COL_HBP);
        b.sf = n(COL_SF);
        b.pa = b.ab + b.bb + b.hp + b.sf; // the file has no sacrifice hits or interference
        b.compute_derived_stats();

        PITCHING_STATS& p = season.pitching;
        p.year = 2019;
        p.g = p.gs = n(COL_G);
        p.w = n(COL_W);
        p.l = n(COL_L);
        p.r = n(COL_RA);
        p.er = n(COL_ER);
        p.cg = n(COL_CG);
        p.sho = n(COL_SHO);
        p.s = n(COL_SV);
        p.ip = n(COL_IPOUTS) / 3;
        p.ipf = n(COL_IPOUTS) % 3;
        p.ha = n(COL_HA);
        p.hra = n(COL_HRA);
        p.bb = n(COL_BBA);
        p.k = n(COL_SOA);
        p.compute_derived_stats();
        teams.push_back(std::move(season));
    }
    return teams;
}

} // namespace stats_test
