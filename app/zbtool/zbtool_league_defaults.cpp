// zbtool league-defaults: the defaults a template gives one league of a level, nation and era,
// printed so that a change to the tables shows as a change of figures. The nations come from the
// installation's geography, so the standard origin tables show which names it resolves.
#include <cstdio>
#include <cstdlib>
#include <string>

#include "database.h"
#include "folder.h"
#include "geography.h"
#include "league.h"
#include "nation.h"
#include "world.h"
#include "zbtool.h"

namespace {

const char* const usage_text =
    "--level L [--nation NAME] [--quality Q] [--parent-hr X] [--rotation S] [--roster R] "
    "[--relievers-tendency U] [--stamina-tendency P] [--historical-year Y]: a league's level "
    "defaults (roster targets, totals, financials, equivalencies, origin tables)";

bool number_option(const ZBTOOL_ARGUMENTS& a, const char* name, long long low, long long high,
                   long long& value) {
    return zbtool_number_option(a, "league-defaults", name, low, high, value);
}

NATION* find_nation_by_name(GEOGRAPHY& geography, const char* name) {
    for (int32_t i = 0; i < geography.count_nations(); ++i)
        if (NATION* nation = geography.get_nation_at(i); nation && nation->name.equals(name)) return nation;
    return nullptr;
}

const char* nation_name(GEOGRAPHY& geography, int32_t nation_id) {
    const NATION* nation = nation_id ? geography.find_nation(nation_id) : nullptr;
    return nation ? nation->name.c_str() : "(not in the world)";
}

double rate(double part, double whole) {
    return whole > 0 ? part / whole : 0;
}

// ".261" for a rate below one, as averages are shown.
std::string average_text(double value) {
    char text[16];
    std::snprintf(text, sizeof text, "%.3f", value);
    return text[0] == '0' ? std::string(text + 1) : std::string(text);
}

void print_league(const LEAGUE& league, GEOGRAPHY& geography) {
    std::printf("roster targets: relievers_non_dh %u relievers_dh %u position_players_non_dh %u "
                "position_players_dh %u\n",
                league.relievers_non_dh, league.relievers_dh, league.position_players_non_dh,
                league.position_players_dh);
    const double ab = league.league_totals_ab, h = league.league_totals_h, pa = league.league_totals_pa;
    std::printf("totals: ab %d h %d d %d t %d hr %d bb %d hp %d k %d pa %d babip %s\n",
                league.league_totals_ab, league.league_totals_h, league.league_totals_d,
                league.league_totals_t, league.league_totals_hr, league.league_totals_bb,
                league.league_totals_hp, league.league_totals_k, league.league_totals_pa,
                average_text(league.league_totals_babip).c_str());
    const double bases =
        h + league.league_totals_d + 2.0 * league.league_totals_t + 3.0 * league.league_totals_hr;
    std::printf(
        "rates: AVG %s OBP %s SLG %s K%% %.1f BB%% %.1f HR%% %.1f BABIP %s\n",
        average_text(rate(h, ab)).c_str(),
        average_text(rate(h + league.league_totals_bb + league.league_totals_hp, pa)).c_str(),
        average_text(rate(bases, ab)).c_str(), 100 * rate(league.league_totals_k, pa),
        100 * rate(league.league_totals_bb, pa), 100 * rate(league.league_totals_hr, pa),
        average_text(rate(h - league.league_totals_hr, ab - league.league_totals_k - league.league_totals_hr))
            .c_str());
    std::printf("financials: games %d attendance %u minimum salary %d coach salary %u scouting %u "
                "development %u ticket %.1f national media %u (fixed %u) local media %u merchandising %u "
                "cash maximum %u revenue sharing %u owner budget %u slot bonus %d international cap %d "
                "reputation %d all-star roster %d contract years %d\n",
                league.rules_schedule_games_per_team, league.rules_average_attendance,
                league.rules_minimum_salary, league.rules_average_coach_salary,
                league.scouting_budget_baseline, league.player_development_budget_baseline,
                league.rules_average_ticket_price, league.rules_average_national_media_contract,
                league.rules_national_media_contract_fixed, league.local_media_contract_baseline,
                league.merchandising_revenue_baseline, league.rules_cash_maximum,
                league.rules_revenue_sharing, league.rules_owner_decides_budget, league.slot_bonus_baseline,
                league.international_fa_signing_cap, league.league_reputation, league.allstar_roster_size,
                league.contract_years_max);
    std::printf("salaries:");
    for (int32_t salary : league.rules_player_salary)
        std::printf(" %d", salary);
    std::printf("\nequivalencies: avg %.3f hr %.3f eb %.3f bb %.3f k %.3f hp %.3f\n",
                league.ml_equivalencies_avg, league.ml_equivalencies_hr, league.ml_equivalencies_eb,
                league.ml_equivalencies_bb, league.ml_equivalencies_k, league.ml_equivalencies_hp);
    const struct {
        const char* name;
        const std::vector<ORIGIN_SHARE>& table;
        double random_percent;
    } tables[] = {{"default", league.origin_default, league.origin_table_total_default},
                  {"draft", league.origin_draft, league.origin_table_total_draft},
                  {"established", league.origin_established, league.origin_table_total_established},
                  {"international", league.origin_international, league.origin_table_total_international}};
    for (const auto& t : tables) {
        std::printf("origin %s: %.1f%% from random origin\n", t.name, t.random_percent);
        for (const ORIGIN_SHARE& entry : t.table)
            std::printf("  %s %.3f\n", nation_name(geography, entry.nation_id), entry.share);
    }
}

int run_league_defaults(int argc, char** argv);

// Registered by hand: the command's name has a hyphen.
const bool league_defaults_registered = zbtool_register({"league-defaults", usage_text, run_league_defaults});

int run_league_defaults(int argc, char** argv) {
    ZBTOOL_ARGUMENTS a;
    if (!zbtool_parse(argc, argv,
                      {{"--level", true},
                       {"--nation", true},
                       {"--quality", true},
                       {"--parent-hr", true},
                       {"--rotation", true},
                       {"--roster", true},
                       {"--relievers-tendency", true},
                       {"--stamina-tendency", true},
                       {"--historical-year", true}},
                      0, 0, a))
        return 2;
    long long level = 0, quality = -1, rotation = 5, roster = 25, relievers = 3, stamina = -1, year = 2015;
    if (!a.has("--level")) {
        std::fprintf(stderr, "league-defaults: --level is required\n");
        return 2;
    }
    if (!number_option(a, "--level", 1, 11, level) || !number_option(a, "--quality", 0, 5, quality) ||
        !number_option(a, "--rotation", 1, 6, rotation) || !number_option(a, "--roster", 0, 99, roster) ||
        !number_option(a, "--relievers-tendency", -2, 3, relievers) ||
        !number_option(a, "--stamina-tendency", -2, 3, stamina) ||
        !number_option(a, "--historical-year", 0, 32767, year))
        return 2;
    double parent_hr = 0;
    if (const char* text = a.value("--parent-hr")) {
        char* end = nullptr;
        parent_hr = std::strtod(text, &end);
        if (end == text || *end || !(parent_hr >= 0 && parent_hr <= 10)) {
            std::fprintf(stderr, "league-defaults: --parent-hr must be a number from 0 to 10\n");
            return 2;
        }
    }

    DATABASE database("league-defaults");
    DATABASE* previous = current_database;
    current_database = &database;
    database.world = new WORLD(&database);
    auto* geography = new GEOGRAPHY;
    database.world->geography = geography;
    FOLDER folder;
    int result = 0;
    if (!folder.set("$MYAPPDATA") || !folder.enter("database") ||
        !geography->import_from_xml_file(folder, "world_default.xml")) {
        std::fprintf(stderr, "league-defaults: the installation's geography does not load\n");
        result = 1;
    }
    NATION* nation = nullptr;
    if (result == 0 && a.has("--nation") &&
        !(nation = find_nation_by_name(*geography, a.value("--nation")))) {
        std::fprintf(stderr, "league-defaults: no nation \"%s\" in the geography\n", a.value("--nation"));
        result = 1;
    }
    if (result == 0) {
        if (!nation && quality >= 0) {
            // A quality without a nation names a nation of that quality made for the run.
            nation = new NATION;
            nation->id = 100000;
            nation->name.assign("Quality Test");
            geography->add_nation(nation);
        }
        if (nation && quality >= 0) nation->baseball_quality = int32_t(quality);
        auto* league = new LEAGUE;
        league->league_id = 1;
        league->league_level = int32_t(level);
        league->nation_id = nation ? nation->id : 0;
        league->rotation_size = int16_t(rotation);
        league->rules_active_roster_limit = int16_t(roster);
        league->use_of_relievers = int16_t(relievers);
        league->pitcher_stamina_tendency = int16_t(stamina);
        league->historical_year = int32_t(year);
        database.world->leagues.add(league);
        if (a.has("--parent-hr")) {
            auto* parent = new LEAGUE;
            parent->league_id = 2;
            parent->ml_equivalencies_hr = parent_hr;
            database.world->leagues.add(parent);
            league->parent_league_id = 2;
        }
        league->set_default_financials();
        league->set_default_roster_composition();
        league->set_default_league_totals();
        league->set_level_modifiers(database);
        // The fictional-league generator gives the standard tables to leagues of the USA.
        league->set_default_player_origins(nation && nation->id == geography->get_usa_nation_id(), false);
        print_league(*league, *geography);
    }
    current_database = previous;
    return result;
}

} // namespace
