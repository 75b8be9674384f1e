// zbtool finances: prints each club's money as the finance code sees it (the record, the season
// estimate, projections to the season's end and seasons ahead, future payroll, the draft budget,
// the model ticket price step by step, attendance and season tickets, budgets, the season's
// grading and the news figures), checks a trade's money and runs days of season-ticket sales.
// The game folder is never written.
#include <climits>
#include <cstdio>
#include <cstring>
#include <string>

#include "database.h"
#include "database_records.h"
#include "game_place.h"
#include "league.h"
#include "team.h"
#include "text_file.h"
#include "world.h"
#include "zbtool.h"

namespace {

int fail(const char* text) {
    std::fprintf(stderr, "zbtool finances: %s\n", text);
    return 1;
}

// "S0,...,S9:CASH": ten salaries by season and the cash paid; false on anything else.
bool read_trade(const char* text, int32_t salaries[10], int32_t& cash) {
    const std::string all = text;
    const size_t colon = all.find(':');
    if (colon == std::string::npos) return false;
    long long value = 0;
    if (!zbtool_number(all.substr(colon + 1).c_str(), INT_MIN, INT_MAX, value)) return false;
    cash = int32_t(value);
    std::string rest = all.substr(0, colon);
    for (int32_t i = 0; i < 10; ++i) {
        const size_t comma = rest.find(',');
        if ((comma == std::string::npos) != (i == 9)) return false;
        if (!zbtool_number(rest.substr(0, comma).c_str(), 0, INT_MAX, value)) return false;
        salaries[i] = int32_t(value);
        if (comma != std::string::npos) rest = rest.substr(comma + 1);
    }
    return true;
}

void print_record(const char* label, const TEAM_FINANCES& f) {
    std::printf(
        "  %s: revenue gate %d, season tickets %d, media %d, merchandising %d, other %d, playoffs %d, "
        "sharing %d; expenses players %d, staff %d, park %d, released %d/%d/%d, scouting %d, "
        "development %d, draft %d; cash %d, budget %d, balance %lld\n",
        label, f.gate_revenue, f.season_ticket_revenue, f.media_revenue, f.merchandising_revenue,
        f.other_revenue, f.playoff_revenue, f.revenue_sharing, f.player_expenses, f.staff_expenses,
        f.stadium_expenses, f.released_salaries[0], f.released_salaries[1], f.released_salaries[2],
        f.scouting_budget, f.development_budget, f.draft_expenses, f.cash, f.budget,
        static_cast<long long>(f.financial_balance()));
}

void print_team(TEAM& team, const LEAGUE& league, int32_t ahead, const int32_t* trade, int32_t trade_cash) {
    std::printf("team %d %s (league %d, level %d)\n", team.team_id,
                text_to_utf8(team.full_name().c_str()).c_str(), team.league_id, team.level);
    const TEAM_FINANCES& f = team.finances;
    print_record("record", f);
    std::printf(
        "  fans: interest %d, loyalty %d, market %d, attendance %d, season tickets %d, ticket price %.2f, "
        "media national %d (to %d) local %d (to %d), owner expectation %d\n",
        f.fan_interest, f.fan_loyalty, f.market, f.attendance, f.season_tickets, f.ticket_price,
        f.national_media_contract, f.national_media_contract_expires, f.local_media_contract,
        f.local_media_contract_expires, f.owner_expectation);
    TEAM_FINANCES estimate, projection, later;
    team.get_season_estimate(estimate);
    print_record("season estimate", estimate);
    team.get_finance_projection(projection, 0, 0);
    print_record("to the season's end", projection);
    if (ahead > 0) {
        team.get_finance_projection_for(later, league.season_year + ahead, false, true);
        const std::string label = std::to_string(ahead) + " season(s) ahead";
        print_record(label.c_str(), later);
        int32_t guaranteed = 0, options = 0, arbitration = 0, offered = 0;
        const int32_t total = team.get_future_payroll(ahead, guaranteed, options, arbitration, offered);
        std::printf("  payroll %d ahead: %d (guaranteed %d, options %d, arbitration %d, offered %d)\n", ahead,
                    total, guaranteed, options, arbitration, offered);
    }
    std::printf("  draft budget %d\n", team.compute_draft_budget(league));
    TICKET_PRICE_STEPS steps;
    team.compute_ticket_price(league, false, &steps);
    std::printf(
        "  ticket price: average %.2f, market %.2f, fans %.2f (attendance for them %d), attendance %.2f, "
        "park %.2f, focus %.2f, champion %.2f, blended %.2f -> %.2f\n",
        steps.average, steps.market, steps.fans, steps.attendance_for_fans, steps.attendance, steps.park,
        steps.focus, steps.champion, steps.blended, steps.result);
    std::printf("  estimated attendance %d, season tickets %d, capacity %d\n",
                team.estimate_attendance(league), team.estimate_season_tickets(league),
                team.get_capacity(league));
    std::printf("  scouting %d (amateur %d%%, major %d%%, minor %d%%, international %d%%), development %d\n",
                f.scouting_budget, f.scouting_amateur, f.scouting_major, f.scouting_minor,
                f.scouting_international, f.development_budget);
    std::printf("  season score %d, rating %d, playoff success %.2f, rounds reached %d\n",
                team.compute_season_score(), team.get_season_rating(true), team.get_playoff_success(),
                team.get_playoff_rounds_reached());
    QELM_STRING paper;
    std::printf("  papers: \"%s\"", text_to_utf8(team.get_newspaper_name(paper, 0).c_str()).c_str());
    std::printf(", \"%s\"", text_to_utf8(team.get_newspaper_name(paper, 1).c_str()).c_str());
    std::printf(", \"%s\"\n", text_to_utf8(team.get_newspaper_name(paper, 2).c_str()).c_str());
    std::printf("  games ahead %.1f, first places %d, playoff streak %d, title streak %d, days left %d\n",
                team.get_games_ahead(), team.count_first_place_finishes(),
                team.count_playoff_seasons(0, false), team.count_playoff_seasons(0, true),
                team.get_days_left_in_season(false));
    if (trade) {
        const int32_t code = team.check_trade_finances(trade, trade_cash);
        const int32_t season = code >= 12 ? code - 12 : code >= 2 ? code - 2 : 0;
        std::printf("  trade check: code %d (%s, season +%d)\n", code,
                    code == 0    ? "affordable"
                    : code == 1  ? "cash"
                    : code >= 12 ? "budget"
                                 : "salary cap",
                    season);
    }
}

int run_finances(int argc, char** argv) {
    ZBTOOL_ARGUMENTS a;
    if (!zbtool_parse(argc, argv,
                      {{"--team", true}, {"--ahead", true}, {"--trade-check", true}, {"--days", true}}, 1, 1,
                      a))
        return 2;
    long long team_id = 0, ahead = 0, days = 0;
    if (!zbtool_number_option(a, "finances", "--team", 1, INT_MAX, team_id)) return 1;
    if (!zbtool_number_option(a, "finances", "--ahead", 0, 9, ahead)) return 1;
    if (!zbtool_number_option(a, "finances", "--days", 1, 3650, days)) return 1;
    int32_t trade[10] = {}, trade_cash = 0;
    if (a.has("--trade-check") && !read_trade(a.value("--trade-check"), trade, trade_cash))
        return fail("--trade-check takes ten salaries from 0 on and the cash paid: S0,...,S9:CASH");

    std::string parent, name;
    if (!split_game_path(a.words[0], parent, name)) return fail("game folder names must end in \".lg\"");
    if (!game_folder_holds_game(parent, name)) return fail("no game at that path");
    install_game_tool_hooks();
    ZBTOOL_GAME_SESSION session("finances");
    SAVED_GAMES_PLACE saved_games;
    if (!saved_games.point_at(parent, false)) return fail("the game's folder does not exist");
    DATABASE database(name.c_str());
    if (!database.open_game(1)) return fail("the game did not open");
    // The game is only looked at: closing it must never write to its folder.
    struct NEVER_SAVE {
        DATABASE& database;
        ~NEVER_SAVE() { database.loaded = 0; }
    } never_save{database};
    if (team_id && !database_find_team(int32_t(team_id))) return fail("no team with that id");

    auto shown = [&](const TEAM* team) {
        return team && !team->deleted && (!team_id || team->team_id == team_id) &&
               database_find_league(team->league_id);
    };
    for (int32_t i = 0; i < database.teams.get_length(); ++i) {
        auto* team = static_cast<TEAM*>(database.teams.get(i));
        if (team && !team->deleted && (!team_id || team->team_id == team_id) && !shown(team))
            std::printf("team %d %s: in no league, so without finances\n", team->team_id,
                        text_to_utf8(team->full_name().c_str()).c_str());
        if (!shown(team)) continue;
        print_team(*team, *database_find_league(team->league_id), int32_t(ahead),
                   a.has("--trade-check") ? trade : nullptr, trade_cash);
    }
    WORLD* world = database.world;
    for (int32_t day = 1; day <= days && world; ++day) {
        world->current_date.add_days(1);
        std::printf("day %d (%d-%02d-%02d):", day, world->current_date.year, world->current_date.month,
                    world->current_date.day);
        for (int32_t i = 0; i < database.teams.get_length(); ++i) {
            auto* team = static_cast<TEAM*>(database.teams.get(i));
            if (!shown(team) || team->parent_team_id != 0) continue;
            const int32_t before = team->finances.season_tickets;
            team->sell_season_tickets();
            if (team->finances.season_tickets != before)
                std::printf(" %d +%d=%d", team->team_id, team->finances.season_tickets - before,
                            team->finances.season_tickets);
        }
        std::printf("\n");
    }
    return 0;
}

const bool registered = zbtool_register(
    {"finances",
     "GAME.lg [--team ID] [--ahead K] [--trade-check S0,...,S9:CASH] [--days N]: print each club's finance "
     "record, season estimate, projections, future payroll, draft budget, ticket price step by step, "
     "attendance, budgets, season grading and news figures; --trade-check gives a trade's money code and its "
     "season; --days moves the date on and prints each day's season-ticket sales; the game is not saved",
     run_finances});

} // namespace
