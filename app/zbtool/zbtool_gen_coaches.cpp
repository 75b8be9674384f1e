// zbtool gen-coaches: makes many new staff persons of one position (0: any) for a league of
// the installation's geography and prints their positions, styles, personalities, mean staff
// ratings, the spread of their managing tendencies and the owners' traits.
#include <algorithm>
#include <cstdio>
#include <memory>

#include "coach.h"
#include "database.h"
#include "folder.h"
#include "geography.h"
#include "league.h"
#include "names_database.h"
#include "nation.h"
#include "random.h"
#include "world.h"
#include "zbtool.h"

namespace {

const char* const usage_text =
    "--occupation 0..9 --count N --seed S [--junior]: new staff persons of that position (0 any) "
    "with their shares, mean ratings, tendencies and owner traits";

struct TALLY {
    int64_t count = 0, owners = 0, owners_in_range = 0;
    int64_t position[10] = {}, style[6] = {}, personality[5] = {};
    double ratings[20] = {};
    int64_t tendencies = 0, tendencies_within_3 = 0;
    int32_t lowest = 0, highest = 0;
    double owner_traits[4] = {};
};

const char* const rating_names[20] = {
    "scout_major",    "scout_minor",    "scout_international", "scout_amateur",   "teach_hitting",
    "teach_pitching", "teach_fielding", "teach_running",       "handle_veterans", "handle_rookies",
    "handle_players", "heal_legs",      "heal_arms",           "heal_back",       "heal_other",
    "heal_rest",      "prevent_legs",   "prevent_arms",        "prevent_back",    "prevent_other"};

void count_coach(TALLY& t, const COACH& c) {
    ++t.count;
    ++t.position[std::min<int32_t>(c.position, 9)];
    ++t.style[std::clamp<int32_t>(c.management_style, 0, 5)];
    ++t.personality[std::clamp<int32_t>(c.personality, 0, 4)];
    const int16_t values[20] = {c.scout_major,     c.scout_minor,    c.scout_international, c.scout_amateur,
                                c.teach_hitting,   c.teach_pitching, c.teach_fielding,      c.teach_running,
                                c.handle_veterans, c.handle_rookies, c.handle_players,      c.heal_legs,
                                c.heal_arms,       c.heal_back,      c.heal_other,          c.heal_rest,
                                c.prevent_legs,    c.prevent_arms,   c.prevent_back,        c.prevent_other};
    for (int32_t i = 0; i < 20; ++i)
        t.ratings[i] += values[i];
    const int32_t tendencies[23] = {
        c.stealing,    c.running,     c.pinchrun,     c.pinchhit_pos,     c.pinchhit_pitch, c.hook_start,
        c.hook_relief, c.closer,      c.lr_matchup,   c.bunt_hit,         c.bunt,           c.hit_run,
        c.run_hit,     c.squeeze,     c.pitch_around, c.intentional_walk, c.hold_runner,    c.guard_lines,
        c.infield_in,  c.outfield_in, c.corners_in,   c.shift_if,         c.shift_of};
    for (int32_t value : tendencies) {
        ++t.tendencies;
        if (value >= -3 && value <= 3) ++t.tendencies_within_3;
        t.lowest = std::min(t.lowest, value);
        t.highest = std::max(t.highest, value);
    }
    if (c.position == 9) {
        ++t.owners;
        const bool in_range = c.owner_fiscal >= 1 && c.owner_fiscal <= 10 && c.owner_patience >= 1 &&
                              c.owner_patience <= 10 && c.owner_priority >= 1 && c.owner_priority <= 5 &&
                              c.owner_involvement >= 1 && c.owner_involvement <= 4;
        if (in_range) ++t.owners_in_range;
        t.owner_traits[0] += c.owner_fiscal;
        t.owner_traits[1] += c.owner_patience;
        t.owner_traits[2] += c.owner_priority;
        t.owner_traits[3] += c.owner_involvement;
    }
}

void print_share(const char* label, int64_t count, int64_t of) {
    std::printf("  %-18s %8lld  %7.3f%%\n", label, static_cast<long long>(count),
                of ? 100.0 * double(count) / double(of) : 0);
}

void print_report(const TALLY& t) {
    static const char* const positions[10] = {"-",
                                              "Manager",
                                              "Bench Coach",
                                              "General Manager",
                                              "Pitching Coach",
                                              "Hitting Coach",
                                              "Scouting Director",
                                              "Scout",
                                              "Team Trainer",
                                              "Owner"};
    static const char* const styles[6] = {"-",         "Conventional", "Sabermetric",
                                          "Smallball", "Unorthodox",   "Tactician"};
    static const char* const personalities[5] = {"Personable", "Easygoing", "Normal", "Temperamental",
                                                 "Controlling"};
    std::printf("staff: %lld\npositions:\n", static_cast<long long>(t.count));
    for (int32_t p = 1; p <= 9; ++p)
        print_share(positions[p], t.position[p], t.count);
    std::printf("management styles:\n");
    for (int32_t s = 0; s <= 5; ++s)
        print_share(styles[s], t.style[s], t.count);
    std::printf("personalities:\n");
    for (int32_t p = 0; p <= 4; ++p)
        print_share(personalities[p], t.personality[p], t.count);
    std::printf("mean staff ratings:\n");
    for (int32_t i = 0; i < 20; ++i)
        std::printf("  %-20s %6.1f\n", rating_names[i], t.count ? t.ratings[i] / double(t.count) : 0);
    std::printf("tendencies: from %d to %d, %.2f%% within -3..3\n", t.lowest, t.highest,
                t.tendencies ? 100.0 * double(t.tendencies_within_3) / double(t.tendencies) : 0);
    if (t.owners) {
        const double n = double(t.owners);
        std::printf(
            "owners: %lld, %lld with every trait in range; mean fiscal %.2f patience %.2f priority %.2f "
            "involvement %.2f\n",
            static_cast<long long>(t.owners), static_cast<long long>(t.owners_in_range),
            t.owner_traits[0] / n, t.owner_traits[1] / n, t.owner_traits[2] / n, t.owner_traits[3] / n);
    }
}

int run_gen_coaches(int argc, char** argv);

// Registered by hand: the command's name has a hyphen.
const bool gen_coaches_registered = zbtool_register({"gen-coaches", usage_text, run_gen_coaches});

int run_gen_coaches(int argc, char** argv) {
    ZBTOOL_ARGUMENTS a;
    if (!zbtool_parse(argc, argv,
                      {{"--occupation", true}, {"--count", true}, {"--seed", true}, {"--junior", false}}, 0,
                      0, a))
        return 2;
    long long occupation = 0, count = 0, seed = 0;
    for (const char* required : {"--occupation", "--count", "--seed"})
        if (!a.has(required)) {
            std::fprintf(stderr, "gen-coaches: %s is required\n", required);
            return 2;
        }
    if (!zbtool_number_option(a, "gen-coaches", "--occupation", 0, 9, occupation) ||
        !zbtool_number_option(a, "gen-coaches", "--count", 1, 10000000, count) ||
        !zbtool_number_option(a, "gen-coaches", "--seed", 0, 4294967295LL, seed))
        return 2;
    ZBTOOL_GAME_SESSION session("gen-coaches", false);
    DATABASE database("gen-coaches");
    DATABASE* previous = current_database;
    int result = zbtool_installation_world(database, "gen-coaches") ? 0 : 1;
    GEOGRAPHY* geography = database.world->geography;
    if (result == 0) {
        auto* league = new LEAGUE;
        league->league_id = 1;
        league->nation_id = geography->get_usa_nation_id();
        database.world->leagues.add(league);
        league->set_default_player_origins(true, false);
        qelm_srand(uint32_t(seed));
        TALLY tally;
        for (long long i = 0; i < count; ++i) {
            std::unique_ptr<COACH> coach(database.create_fictional_coach(int32_t(occupation), league, false,
                                                                         a.has("--junior"), nullptr));
            if (!coach) {
                result = 1;
                break;
            }
            count_coach(tally, *coach);
        }
        if (result == 0) print_report(tally);
    }
    current_database = previous;
    return result;
}

} // namespace
