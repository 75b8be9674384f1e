// zbtool gen-players: makes many new fictional players for one league of a level built on the
// installation's geography and prints how they came out beside the tables they are drawn from,
// so that a change to the generation shows as a change of figures and a fault as a share far
// from its table.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "database.h"
#include "folder.h"
#include "geography.h"
#include "league.h"
#include "names_database.h"
#include "nation.h"
#include "player.h"
#include "player_generation.h"
#include "random.h"
#include "record_dump.h"
#include "text_file.h"
#include "world.h"
#include "zbtool.h"
#include "zbtool_statistics.h"

namespace {

const char* const usage_text =
    "--level L [--nation NAME] [--kind 0..4] [--age-class 0..6] [--stage 0..3] [--quality 0..7] "
    "[--position 0..13] [--placeholder] --count N --seed S [--csv FILE]: new fictional players of a "
    "league of that level, with their shares beside the generation's tables";

struct OPTIONS {
    long long level = 1, kind = 0, age_class = 0, stage = 3, quality = 0, position = 0, count = 0, seed = 0;
    bool placeholder = false;
    const char* nation = nullptr;
    const char* csv = nullptr;
};

bool number_option(const ZBTOOL_ARGUMENTS& a, const char* name, long long low, long long high,
                   long long& value) {
    if (!a.has(name)) return true;
    if (zbtool_number(a.value(name), low, high, value)) return true;
    std::fprintf(stderr, "gen-players: %s must be a whole number from %lld to %lld\n", name, low, high);
    return false;
}

NATION* find_nation_by_name(GEOGRAPHY& geography, const char* name) {
    for (int32_t i = 0; i < geography.count_nations(); ++i)
        if (NATION* nation = geography.get_nation_at(i); nation && nation->name.equals(name)) return nation;
    return nullptr;
}

// What the run counts.
struct TALLY {
    int64_t players = 0, pitchers = 0, position_players = 0, from_second_base = 0, first_or_catcher = 0;
    int64_t position[11] = {}, drawn_position[11] = {}, role[14] = {};
    int64_t quality_pitchers[8] = {}, quality_second_on[8] = {}, quality_corner[8] = {};
    int64_t top_prospects = 0, two_way = 0, juniors = 0, college = 0;
    int64_t bats[4] = {}, throws[3] = {};
    double height[7] = {}, weight[7] = {}, age[7] = {};
    int64_t by_age_class[7] = {};
    std::map<int32_t, int64_t> nations;
    // Per quality type: the drawn line and the true ratings of position players.
    double line[8][4] = {}, ratings[8][6] = {};
    int64_t quality_batters[8] = {};
    double batter_rates[4] = {}, pitcher_rates[4] = {};
};

int32_t age_class_of(int32_t age) {
    return age <= 17 ? 1 : age <= 21 ? 2 : age <= 25 ? 3 : age <= 29 ? 4 : age <= 33 ? 5 : 6;
}

bool ends_with_junior(const char* text) {
    const std::string name = text ? text : "";
    return name.size() >= 4 && name.compare(name.size() - 4, 4, " Jr.") == 0;
}

void count_player(TALLY& t, PLAYER& p, const PLAYER_GENERATION& g) {
    ++t.players;
    ++t.position[std::min<int32_t>(p.position, 10)];
    ++t.drawn_position[std::clamp<int32_t>(g.drawn_position, 0, 10)];
    if (p.position == 1) {
        ++t.pitchers;
        ++t.role[std::min<int32_t>(p.role, 13)];
        ++t.quality_pitchers[g.quality];
    } else {
        ++t.position_players;
        if (p.position >= 4) {
            ++t.from_second_base;
            ++t.quality_second_on[g.quality];
        } else {
            ++t.first_or_catcher;
            ++t.quality_corner[g.quality];
        }
        ++t.quality_batters[g.quality];
        t.line[g.quality][0] += g.drawn_line.at_bats > 0 ? g.drawn_line.hits / g.drawn_line.at_bats : 0;
        t.line[g.quality][1] += g.drawn_line.home_runs;
        t.line[g.quality][2] += g.drawn_line.walks;
        t.line[g.quality][3] += g.drawn_line.strikeouts;
        const BATTING_RATINGS& b = p.true_batting_ratings_overall;
        const double values[6] = {double(b.contact), double(b.gap),        double(b.power),
                                  double(b.eye),     double(b.strikeouts), double(b.babip)};
        for (int32_t k = 0; k < 6; ++k)
            t.ratings[g.quality][k] += values[k];
        BATTING_RATES rates;
        BATTING_RATINGS copy = b;
        batting_rates_from_ratings(p.get_rate_conversion_view(), rates, copy, RATE_AT_BATS, false);
        t.batter_rates[0] += rates.at_bats > 0 ? rates.hits / rates.at_bats : 0;
        t.batter_rates[1] += rates.home_runs;
        t.batter_rates[2] += rates.walks;
        t.batter_rates[3] += rates.strikeouts;
    }
    if (p.position == 1) {
        PITCHING_RATES rates;
        pitching_rates_from_ratings(p.get_rate_conversion_view(), rates, p.true_pitching_ratings_overall,
                                    RATE_AT_BATS, false, false, 0.298);
        t.pitcher_rates[0] += rates.avg;
        t.pitcher_rates[1] += rates.home_runs;
        t.pitcher_rates[2] += rates.walks;
        t.pitcher_rates[3] += rates.strikeouts;
    }
    if (g.top_prospect) ++t.top_prospects;
    if (g.two_way) ++t.two_way;
    if (ends_with_junior(p.get_last_name())) ++t.juniors;
    if (p.college) ++t.college;
    ++t.bats[std::min<int32_t>(p.bats, 3)];
    ++t.throws[std::min<int32_t>(p.throws, 2)];
    const int32_t c = age_class_of(p.age);
    ++t.by_age_class[c];
    t.height[c] += p.height;
    t.weight[c] += p.weight;
    t.age[c] += p.age;
    ++t.nations[p.nation_id];
}

// "share 9.52% table 9.55% z -0.3": the observed share, the table's and their distance in
// standard errors of the table's share.
void print_share(const char* label, int64_t count, int64_t of, double table) {
    const double share = of > 0 ? double(count) / double(of) : 0;
    std::printf("  %-14s %8lld  %7.3f%%", label, static_cast<long long>(count), 100 * share);
    if (table >= 0 && of > 0) {
        const double se = std::sqrt(table * (1 - table) / double(of));
        std::printf("  table %7.3f%%  z %6.2f", 100 * table, se > 0 ? (share - table) / se : 0.0);
    }
    std::printf("\n");
}

void write_csv_header(FILE* file) {
    std::fprintf(file, "id,first,last,position,role,quality,age,bats,throws,height,weight,nation_id,college");
    for (const char* block : {"overall", "vsr", "vsl", "talent"})
        std::fprintf(file,
                     ",bat_%s_contact,bat_%s_gap,bat_%s_power,bat_%s_eye,bat_%s_k,bat_%s_babip,bat_%s_hp",
                     block, block, block, block, block, block, block);
    for (const char* block : {"overall", "vsr", "vsl", "talent"})
        std::fprintf(file, ",pit_%s_stuff,pit_%s_control,pit_%s_movement,pit_%s_balk,pit_%s_hp,pit_%s_wp",
                     block, block, block, block, block, block);
    for (int32_t i = 0; i < PITCH_COUNT; ++i)
        std::fprintf(file, ",pitch_%d,pitch_talent_%d", i + 1, i + 1);
    std::fprintf(file, ",velocity,stamina,ground_fly,hold,bunt,bunt_for_hit,hitter_type");
    std::fprintf(file, ",if_range,if_arm,turn_dp,of_range,of_arm,c_arm,c_ability,if_error,of_error");
    for (int32_t i = 1; i <= 9; ++i)
        std::fprintf(file, ",experience_%d", i);
    std::fprintf(
        file,
        ",speed,stealing,baserunning,prone_overall,prone_leg,prone_back,prone_arm,experience,"
        "mlb_service_days,pro_service_years,options_used,greed,loyalty,work_ethic,intelligence,leader\n");
}

void write_csv_row(FILE* file, int64_t id, PLAYER& p, int32_t quality) {
    // Names leave as UTF-8 CSV fields: the stored form is Latin-1 with escapes for other letters.
    const std::string first = csv_field(text_to_utf8(p.get_first_name()));
    const std::string last = csv_field(text_to_utf8(p.get_last_name()));
    std::fprintf(file, "%lld,%s,%s,%d,%d,%d,%d,%d,%d,%d,%d,%d,%d", static_cast<long long>(id), first.c_str(),
                 last.c_str(), p.position, p.role, quality, p.age, p.bats, p.throws, p.height, p.weight,
                 p.nation_id, p.college);
    for (const BATTING_RATINGS* b : {&p.true_batting_ratings_overall, &p.true_batting_ratings_vsr,
                                     &p.true_batting_ratings_vsl, &p.true_batting_ratings_talent})
        std::fprintf(file, ",%d,%d,%d,%d,%d,%d,%d", b->contact, b->gap, b->power, b->eye, b->strikeouts,
                     b->babip, b->hp);
    for (const PITCHING_RATINGS* r : {&p.true_pitching_ratings_overall, &p.true_pitching_ratings_vsr,
                                      &p.true_pitching_ratings_vsl, &p.true_pitching_ratings_talent})
        std::fprintf(file, ",%d,%d,%d,%d,%d,%d", r->stuff, r->control, r->movement, r->balk, r->hp,
                     r->wild_pitch);
    for (int32_t i = 0; i < PITCH_COUNT; ++i)
        std::fprintf(file, ",%d,%d", p.true_pitching_ratings_pitches[i],
                     p.true_pitching_ratings_pitches_talent[i]);
    const PITCHING_MISC_RATINGS& m = p.true_pitching_ratings_misc;
    const BATTING_MISC_RATINGS& bm = p.true_batting_ratings_misc;
    std::fprintf(file, ",%d,%d,%d,%d,%d,%d,%d", m.velocity, m.stamina, m.ground_fly, m.hold, bm.bunt,
                 bm.bunt_for_hit, bm.hitter_type);
    const FIELDING_RATINGS& f = p.true_fielding_ratings;
    std::fprintf(file, ",%d,%d,%d,%d,%d,%d,%d,%d,%d", f.infield_range, f.infield_arm, f.turn_doubleplay,
                 f.outfield_range, f.outfield_arm, f.catcher_arm, f.catcher_ability, f.infield_error,
                 f.outfield_error);
    for (int32_t i = 1; i <= 9; ++i)
        std::fprintf(file, ",%d", p.fielding_experience[i]);
    std::fprintf(file, ",%d,%d,%d,%d,%d,%d,%d,%d,%d,%d,%d,%d,%d,%d,%d,%d\n", p.running_ratings.speed,
                 p.running_ratings.stealing, p.running_ratings.baserunning, p.prone_overall, p.prone_leg,
                 p.prone_back, p.prone_arm, p.experience, p.mlb_service_days, p.pro_service_years,
                 p.options_used, p.personality_greed, p.personality_loyalty, p.personality_work_ethic,
                 p.personality_intelligence, p.personality_leader);
}

// The table shares of the drawn quality types (default kind), in percent of the group.
struct QUALITY_TABLE {
    int32_t quality;
    double second_on, corner, pitcher;
};
constexpr QUALITY_TABLE quality_table[] = {
    {6, 0.5, 0.5, 1.0},    {5, 1.0, 1.0, 2.0},    {4, 6.0, 6.0, 12.0},   {7, 3.5, 0, 0},
    {1, 19.0, 22.5, 20.0}, {2, 20.0, 20.0, 15.0}, {0, 50.0, 50.0, 50.0}, {3, 0, 0, 0},
};

void print_nations(const TALLY& t, WORLD& world, const LEAGUE& league, int32_t kind) {
    std::vector<std::pair<int64_t, int32_t>> sorted;
    for (const auto& [nation, count] : t.nations)
        sorted.push_back({count, nation});
    std::sort(sorted.begin(), sorted.end(), [](const auto& a, const auto& b) {
        return a.first != b.first ? a.first > b.first : a.second < b.second;
    });
    const std::map<int32_t, double> expected = expected_origin_shares(world, league, kind);
    std::printf("birth nations (the ten largest):\n");
    for (size_t i = 0; i < sorted.size() && i < 10; ++i) {
        const auto found = expected.find(sorted[i].second);
        const QELM_STRING& name = world.get_nation_name(sorted[i].second);
        print_share(name.is_empty() ? "(none)" : name.c_str(), sorted[i].first, t.players,
                    found == expected.end() ? 0.0 : found->second);
    }
    const CHI_SQUARE chi = chi_square_against(t.nations, expected, t.players);
    std::printf("birth nations against the origin tables: chi-square %.2f, %d degrees of freedom, p %.4g\n",
                chi.statistic, chi.degrees, chi.p);
}

void print_report(const TALLY& t, const OPTIONS& o, WORLD& world, const LEAGUE& league) {
    std::printf(
        "players: %lld (level %lld, kind %lld, age class %lld, stage %lld, quality %lld, seed %lld)\n",
        static_cast<long long>(t.players), o.level, o.kind, o.age_class, o.stage, o.quality, o.seed);
    const bool drawn_position = o.position == 0;
    const bool amateur_table = o.kind == PLAYER_KIND_AMATEUR || o.kind == PLAYER_KIND_INTERNATIONAL_AMATEUR;
    static constexpr int32_t professional[10] = {0, 0, 105, 165, 257, 325, 400, 467, 533, 600};
    static constexpr int32_t amateur[10] = {0, 0, 125, 165, 207, 235, 400, 430, 570, 600};
    static const char* const position_names[11] = {"-",  "P",  "C",  "1B", "2B", "3B",
                                                   "SS", "LF", "CF", "RF", "DH"};
    std::printf("positions as drawn (two-way players settle on one side later; %lld now pitch):\n",
                static_cast<long long>(t.position[1]));
    for (int32_t p = 1; p <= 10; ++p) {
        double table = -1;
        if (drawn_position) {
            const int32_t* bounds = amateur_table ? amateur : professional;
            table = p == 1   ? 500.0 / 1100
                    : p <= 9 ? double(bounds[p] - bounds[p - 1] - (p == 2 ? 0 : 0)) / 1100
                             : 0;
        }
        print_share(position_names[p], t.drawn_position[p], t.players, table);
    }
    std::printf("pitcher roles:\n");
    const bool professional_roles = !amateur_table && (o.position == 0 || o.position == 1);
    print_share("starter", t.role[ROLE_STARTER], t.pitchers, professional_roles ? 54.0 / 120 : -1);
    print_share("reliever", t.role[ROLE_RELIEVER], t.pitchers, professional_roles ? 59.0 / 120 : -1);
    print_share("closer", t.role[ROLE_CLOSER], t.pitchers, professional_roles ? 7.0 / 120 : -1);
    const bool drawn_quality = o.quality == 0 && o.kind == PLAYER_KIND_DEFAULT && o.level != 7;
    std::printf("quality types (position players at second base and beyond / catchers and first basemen / "
                "pitchers):\n");
    for (const QUALITY_TABLE& row : quality_table) {
        char label[32];
        std::snprintf(label, sizeof label, "type %d 2B+", row.quality);
        print_share(label, t.quality_second_on[row.quality], t.from_second_base,
                    drawn_quality ? row.second_on / 100 : -1);
        std::snprintf(label, sizeof label, "type %d C/1B", row.quality);
        print_share(label, t.quality_corner[row.quality], t.first_or_catcher,
                    drawn_quality ? row.corner / 100 : -1);
        std::snprintf(label, sizeof label, "type %d P", row.quality);
        print_share(label, t.quality_pitchers[row.quality], t.pitchers,
                    drawn_quality ? row.pitcher / 100 : -1);
    }
    std::printf("top prospects %lld, two-way %lld, \" Jr.\" %lld, college %lld\n",
                static_cast<long long>(t.top_prospects), static_cast<long long>(t.two_way),
                static_cast<long long>(t.juniors), static_cast<long long>(t.college));
    std::printf("bats: right %lld left %lld switch %lld; throws: right %lld left %lld\n",
                static_cast<long long>(t.bats[1]), static_cast<long long>(t.bats[2]),
                static_cast<long long>(t.bats[3]), static_cast<long long>(t.throws[1]),
                static_cast<long long>(t.throws[2]));
    std::printf("by age class: players, mean height (cm), weight (lb), age\n");
    static const char* const classes[7] = {"", "16-17", "18-21", "22-25", "26-29", "30-33", "34+"};
    for (int32_t c = 1; c <= 6; ++c) {
        const double n = double(t.by_age_class[c]);
        if (n == 0) continue;
        std::printf("  %-6s %8lld  %6.1f  %6.1f  %5.1f\n", classes[c],
                    static_cast<long long>(t.by_age_class[c]), t.height[c] / n, t.weight[c] / n,
                    t.age[c] / n);
    }
    if (o.nation == nullptr && !o.placeholder) print_nations(t, world, league, int32_t(o.kind));
    std::printf("position players by quality type: drawn line (AVG, HR, BB, K per 550 at-bats) and mean true "
                "ratings (contact, gap, power, eye, avoid K, BABIP)\n");
    for (int32_t q = 0; q <= 7; ++q) {
        const double n = double(t.quality_batters[q]);
        if (n == 0) continue;
        std::printf("  type %d %7lld  %.3f %5.1f %5.1f %5.1f   %5.1f %5.1f %5.1f %5.1f %5.1f %5.1f\n", q,
                    static_cast<long long>(t.quality_batters[q]), t.line[q][0] / n, t.line[q][1] / n,
                    t.line[q][2] / n, t.line[q][3] / n, t.ratings[q][0] / n, t.ratings[q][1] / n,
                    t.ratings[q][2] / n, t.ratings[q][3] / n, t.ratings[q][4] / n, t.ratings[q][5] / n);
    }
    const double ab = league.league_totals_ab > 0 ? league.league_totals_ab : 1;
    std::printf("league baseline per 550 at-bats: AVG %.3f HR %.1f BB %.1f K %.1f\n",
                league.league_totals_h / ab, 550 * league.league_totals_hr / ab,
                550 * league.league_totals_bb / ab, 550 * league.league_totals_k / ab);
    if (t.position_players > 0) {
        const double n = double(t.position_players);
        std::printf("position players' rates: AVG %.3f HR %.1f BB %.1f K %.1f\n", t.batter_rates[0] / n,
                    t.batter_rates[1] / n, t.batter_rates[2] / n, t.batter_rates[3] / n);
    }
    if (t.pitchers > 0) {
        const double n = double(t.pitchers);
        std::printf("pitchers' rates allowed: AVG %.3f HR %.1f BB %.1f K %.1f\n", t.pitcher_rates[0] / n,
                    t.pitcher_rates[1] / n, t.pitcher_rates[2] / n, t.pitcher_rates[3] / n);
    }
}

int run_gen_players(int argc, char** argv);

// Registered by hand: the command's name has a hyphen.
const bool gen_players_registered = zbtool_register({"gen-players", usage_text, run_gen_players});

int run_gen_players(int argc, char** argv) {
    ZBTOOL_ARGUMENTS a;
    if (!zbtool_parse(argc, argv,
                      {{"--level", true},
                       {"--nation", true},
                       {"--kind", true},
                       {"--age-class", true},
                       {"--stage", true},
                       {"--quality", true},
                       {"--position", true},
                       {"--placeholder", false},
                       {"--count", true},
                       {"--seed", true},
                       {"--csv", true}},
                      0, 0, a))
        return 2;
    OPTIONS o;
    for (const char* required : {"--level", "--count", "--seed"})
        if (!a.has(required)) {
            std::fprintf(stderr, "gen-players: %s is required\n", required);
            return 2;
        }
    if (!number_option(a, "--level", 1, 11, o.level) || !number_option(a, "--kind", 0, 4, o.kind) ||
        !number_option(a, "--age-class", 0, 6, o.age_class) || !number_option(a, "--stage", 0, 3, o.stage) ||
        !number_option(a, "--quality", 0, 7, o.quality) ||
        !number_option(a, "--position", 0, 13, o.position) ||
        !number_option(a, "--count", 1, 10000000, o.count) ||
        !number_option(a, "--seed", 0, 4294967295LL, o.seed))
        return 2;
    o.placeholder = a.has("--placeholder");
    o.nation = a.value("--nation");
    o.csv = a.value("--csv");

    ZBTOOL_GAME_SESSION session("gen-players", false);
    DATABASE database("gen-players");
    DATABASE* previous = current_database;
    int result = zbtool_installation_world(database, "gen-players") ? 0 : 1;
    GEOGRAPHY* geography = database.world->geography;
    const char* nation_name = o.nation ? o.nation : "The United States";
    NATION* nation = result == 0 ? find_nation_by_name(*geography, nation_name) : nullptr;
    if (result == 0 && !nation) {
        std::fprintf(stderr, "gen-players: no nation \"%s\" in the geography\n", nation_name);
        result = 1;
    }
    FILE* csv = nullptr;
    if (result == 0 && o.csv && !(csv = std::fopen(o.csv, "w"))) {
        std::fprintf(stderr, "gen-players: cannot write %s\n", o.csv);
        result = 1;
    }
    if (result == 0) {
        auto* league = new LEAGUE;
        league->league_id = 1;
        league->league_level = int32_t(o.level);
        league->nation_id = nation->id;
        database.world->leagues.add(league);
        league->set_default_financials();
        league->set_default_roster_composition();
        league->set_default_league_totals();
        league->set_level_modifiers(database);
        league->set_default_player_origins(nation->id == geography->get_usa_nation_id(), false);
        qelm_srand(uint32_t(o.seed));
        if (csv) write_csv_header(csv);
        TALLY tally;
        for (long long i = 0; i < o.count; ++i) {
            PLAYER_GENERATION g;
            std::unique_ptr<PLAYER> player(database.create_fictional_player(
                league, int32_t(o.position), int32_t(o.kind), int32_t(o.age_class), int32_t(o.stage),
                int32_t(o.quality), o.placeholder, false, o.nation ? nation->id : 0, &g));
            if (!player) {
                std::fprintf(stderr, "gen-players: no player could be made\n");
                result = 1;
                break;
            }
            count_player(tally, *player, g);
            if (csv) write_csv_row(csv, i + 1, *player, g.quality);
        }
        if (result == 0) print_report(tally, o, *database.world, *league);
    }
    if (csv) std::fclose(csv);
    current_database = previous;
    return result;
}

} // namespace
