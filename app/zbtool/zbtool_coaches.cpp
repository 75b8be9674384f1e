// zbtool coaches: prints a game's coaches as the coach code sees them (job values, reputation
// and its terms, styles, the assignment in hand, demands, liking, willingness, strategy control,
// an owner's traits and goals), and can place an offer with a coach and run his days to show
// his answers. The game folder is never written.
#include <algorithm>
#include <climits>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "coach.h"
#include "coach_reputation.h"
#include "database.h"
#include "database_records.h"
#include "enum_text.h"
#include "game_place.h"
#include "league.h"
#include "standin_coach_mail.h"
#include "team.h"
#include "text_file.h"
#include "world.h"
#include "zbtool.h"

namespace {

int fail(const char* text) {
    std::fprintf(stderr, "zbtool coaches: %s\n", text);
    return 1;
}

// "TEAM[:ROLE[:SALARY[:YEARS]]]" taken apart; false on anything but whole numbers.
bool split_numbers(const char* text, long long* out, int32_t wanted, int32_t& found) {
    found = 0;
    std::string rest = text;
    while (found < wanted) {
        const size_t colon = rest.find(':');
        const std::string part = rest.substr(0, colon);
        if (!zbtool_number(part.c_str(), LLONG_MIN / 2, LLONG_MAX / 2, out[found])) return false;
        ++found;
        if (colon == std::string::npos) return true;
        rest = rest.substr(colon + 1);
    }
    return false; // more parts than asked
}

const char* const STRATEGY_NAMES[16] = {"steal",   "run",     "pinch-run", "pinch-hit", "hook-SP", "hook-RP",
                                        "closer",  "L/R",     "bunt-hit",  "bunt",      "hit-run", "run-hit",
                                        "squeeze", "walk-IB", "infield",   "shift"};

void print_demand(COACH& coach, int32_t team_id, int32_t role, const char* label) {
    const COACH_DEMAND demand = coach.compute_contract_demand(team_id, role, false);
    const int32_t liking = coach.rate_team_attractiveness(team_id);
    const bool willing = coach.is_willing_to_join(team_id, role != 0 ? role : coach.occupation);
    std::printf("  %s team %d role %d: demand %d x %d, attractiveness %d, willing %s (reason %d)\n", label,
                team_id, role, demand.salary, demand.years, liking, willing ? "yes" : "no",
                coach.refusal_reason);
}

void print_coach(COACH& coach, int32_t demand_team, int32_t demand_role) {
    std::printf("coach %d %s: position %d %s, occupation %d %s, team %d org %d league %d (last team %d), "
                "age %d, experience %d%s\n",
                coach.id, text_to_utf8(coach.get_name(false)).c_str(), coach.position,
                get_coach_type_string(coach.position, true), coach.occupation,
                get_personnel_role_string(coach.occupation, true), coach.team_id, coach.organization_id,
                coach.league_id, coach.last_team_id, coach.age, coach.experience,
                coach.free_agent ? ", free agent" : "");
    std::printf(
        "  ratings: teach H%d P%d F%d R%d, handle V%d R%d P%d, strategy %d, scout MA%d MI%d AM%d IN%d, "
        "heal %d/%d/%d/%d/%d, prevent %d/%d/%d/%d\n",
        coach.teach_hitting, coach.teach_pitching, coach.teach_fielding, coach.teach_running,
        coach.handle_veterans, coach.handle_rookies, coach.handle_players, coach.strategy_knowledge,
        coach.scout_major, coach.scout_minor, coach.scout_amateur, coach.scout_international, coach.heal_legs,
        coach.heal_arms, coach.heal_back, coach.heal_other, coach.heal_rest, coach.prevent_legs,
        coach.prevent_arms, coach.prevent_back, coach.prevent_other);
    std::printf("  values: manager %d, pitching %d, hitting %d, scout %d, doctor %d\n", coach.manager_value,
                coach.pitching_coach_value, coach.hitting_coach_value, coach.scout_value, coach.doctor_value);
    CAREER_SCORE terms;
    const int32_t kind = coach.occupation != 0 ? coach.occupation : coach.position;
    career_score(coach.career, kind, false, &terms);
    std::printf("  reputation %d (%s): career %d, kept %d, major seasons %d, W-L %d-%d, sum %.2f\n",
                coach.reputation, get_experience_string(coach.reputation), terms.level, terms.kept,
                terms.major_seasons, terms.wins, terms.losses, terms.sum);
    std::printf("  style %d, personality %d, focus hitting %d pitching %d training %d, quick-scouts %d\n",
                coach.management_style, coach.personality, coach.hitting_focus, coach.pitching_focus,
                coach.training_focus, coach.quick_left);
    const std::string task = text_to_utf8(coach.get_task_text().c_str());
    std::printf("  task:%s%s\n", task.c_str()[0] == ' ' ? "" : " ", task.c_str());
    if (coach.team_id) print_demand(coach, coach.team_id, coach.occupation, "at his team");
    if (demand_team) print_demand(coach, demand_team, demand_role, "asked");
    std::printf("  strategy control:");
    for (int32_t category = 0; category < 16; ++category)
        std::printf(" %s=%d", STRATEGY_NAMES[category], coach.get_strategy_control(category));
    std::printf("\n");
    if (coach.position != COACH_TYPE_OWNER) return;
    std::printf(
        "  owner: fiscal %d, patience %d, priority %d, involvement %d, goal mood %d%s, budgets %s/%s\n",
        coach.owner_fiscal, coach.owner_patience, coach.owner_priority, coach.owner_involvement,
        coach.owner_goal_mood, coach.owner_impatient ? ", impatient" : "",
        coach.owner_controls_scouting_budget() ? "owner" : "user",
        coach.owner_controls_development_budget() ? "owner" : "user");
    for (const auto& goal : coach.owner_goals)
        std::printf(
            "  goal kind %u (%s): extra %d, base %d, year %d, seasons %d, progress %d, status \"%s\", "
            "comment \"%s\"\n",
            goal->kind, get_owner_goal_kind_string(int32_t(goal->kind)), goal->extra, goal->base_value,
            goal->issue_year, goal->seasons, goal->progress, text_to_utf8(goal->status_text.c_str()).c_str(),
            text_to_utf8(goal->comment_text.c_str()).c_str());
}

int32_t mail_total(int32_t kind) {
    return coach_offer_mail_count(kind);
}

// Places the offer and runs the coach's days, printing what each day brought.
void run_offer_days(COACH& coach, const COACH_CONTRACT& offer, int32_t days) {
    coach.contract_offers.push_back(std::make_unique<COACH_CONTRACT>(offer));
    WORLD* world = game_world();
    for (int32_t day = 1; day <= days; ++day) {
        int32_t before[COACH_OFFER_MAIL_KINDS];
        for (int32_t kind = 0; kind < COACH_OFFER_MAIL_KINDS; ++kind)
            before[kind] = mail_total(kind);
        const int32_t team_before = coach.team_id;
        coach.daily_update();
        const CALENDAR_DATE today = world_current_date();
        std::printf("day %d (%d-%02d-%02d):", day, today.year, today.month, today.day);
        for (const auto& held : coach.contract_offers)
            std::printf(" offer team %d role %d %d x %d: %s, reaction %d, answers %d, waited %d;",
                        held->team_id, held->role, held->salary, held->years,
                        held->answered ? "answered" : "pending", held->reaction, held->answer_count,
                        held->days_pending);
        for (int32_t kind = 0; kind < COACH_OFFER_MAIL_KINDS; ++kind)
            if (mail_total(kind) != before[kind])
                std::printf(" mail kind %d x%d;", kind, mail_total(kind) - before[kind]);
        if (coach.team_id != team_before)
            std::printf(" hired by team %d as %s at %d x %d;", coach.team_id,
                        get_personnel_role_string(coach.occupation, true), coach.contract_salary,
                        coach.contract_years);
        std::printf("\n");
        if (world) world->current_date.add_days(1);
    }
}

// One owner's goal update: the goals he judged (with progress, status and comment), the goals he
// retired and the goals he set, then his goal mood.
void report_owner_goals(COACH& owner, bool mid_season) {
    const TEAM* team = database_find_team(owner.team_id);
    const LEAGUE* league = team ? database_find_league(team->league_id) : nullptr;
    std::vector<const OWNER_GOAL*> before;
    for (const auto& goal : owner.owner_goals)
        before.push_back(goal.get());
    std::vector<std::unique_ptr<OWNER_GOAL>> removed;
    owner.update_owner_goals(mid_season, &removed);
    std::printf("owner %d team %d, %s update:\n", owner.id, owner.team_id,
                mid_season ? "mid-season" : "full");
    auto print = [league](const char* what, const OWNER_GOAL& goal) {
        std::printf(
            "  %s kind %u (%s) \"%s\": progress %d, issued %d, deadline %d, status \"%s\", comment \"%s\"\n",
            what, goal.kind, get_owner_goal_kind_string(int32_t(goal.kind)),
            league ? goal.get_text(*league).c_str() : "", int32_t(int8_t(goal.progress)), goal.issue_year,
            goal.deadline_year(), goal.status_text.c_str(), goal.comment_text.c_str());
    };
    for (const auto& goal : removed)
        print("removed", *goal);
    for (const auto& goal : owner.owner_goals) {
        const bool kept = std::find(before.begin(), before.end(), goal.get()) != before.end();
        print(kept ? "evaluated" : "created", *goal);
    }
    std::printf("  goal mood %d%s\n", owner.owner_goal_mood, owner.owner_impatient ? ", impatient" : "");
}

int run_coaches(int argc, char** argv) {
    ZBTOOL_ARGUMENTS a;
    if (!zbtool_parse(argc, argv,
                      {{"--team", true},
                       {"--coach", true},
                       {"--demand", true},
                       {"--offer", true},
                       {"--days", true},
                       {"--owner-goals", false},
                       {"--mid-season", false}},
                      1, 1, a))
        return 2;
    long long team_id = 0, coach_id = 0, days = 1;
    if (!zbtool_number_option(a, "coaches", "--team", 1, INT_MAX, team_id)) return 1;
    if (!zbtool_number_option(a, "coaches", "--coach", 1, INT_MAX, coach_id)) return 1;
    if (!zbtool_number_option(a, "coaches", "--days", 1, 3650, days)) return 1;
    if (a.has("--days") && !a.has("--offer")) return fail("--days goes with --offer");
    if (a.has("--offer") && !a.has("--coach")) return fail("--offer needs --coach");
    if (a.has("--mid-season") && !a.has("--owner-goals")) return fail("--mid-season goes with --owner-goals");
    long long demand[2] = {0, 0}, offer[4] = {0, 0, 0, 0};
    int32_t parts = 0;
    if (a.has("--demand") && !split_numbers(a.value("--demand"), demand, 2, parts))
        return fail("--demand takes TEAM or TEAM:ROLE");
    if (a.has("--offer") && (!split_numbers(a.value("--offer"), offer, 4, parts) || parts != 4))
        return fail("--offer takes TEAM:ROLE:SALARY:YEARS");
    if (a.has("--demand") && (demand[1] < 0 || demand[1] > 13)) return fail("a role runs from 1 to 13");
    if (a.has("--offer") && (offer[1] < 1 || offer[1] > 13)) return fail("a role runs from 1 to 13");
    if (offer[2] < 0 || offer[2] > INT_MAX) return fail("a salary is a sum of money from 0 on");

    std::string parent, name;
    if (!split_game_path(a.words[0], parent, name)) return fail("game folder names must end in \".lg\"");
    if (!game_folder_holds_game(parent, name)) return fail("no game at that path");
    install_game_tool_hooks();
    ZBTOOL_GAME_SESSION session("coaches");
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
    COACH* chosen = coach_id ? database.get_coach(int32_t(coach_id)) : nullptr;
    if (coach_id && (!chosen || chosen->deleted)) return fail("no coach with that id");
    if (demand[0] && !database_find_team(int32_t(demand[0]))) return fail("no team with the --demand id");
    if (a.has("--offer")) {
        const TEAM* offering = database_find_team(int32_t(offer[0]));
        if (!offering) return fail("no team with the --offer id");
        const LEAGUE* league = database_contract_league(offering->league_id);
        const long long most = league && league->contract_years_max > 0 ? league->contract_years_max : 10;
        if (offer[3] < 1 || offer[3] > most) return fail("the years run from 1 to the league's maximum");
    }

    if (a.has("--owner-goals")) {
        for (int32_t i = 0; i < database.coaches.get_length(); ++i) {
            auto* owner = static_cast<COACH*>(database.coaches.get(i));
            if (!owner || owner->deleted || owner->position != COACH_TYPE_OWNER) continue;
            if ((team_id && owner->team_id != team_id) || (coach_id && owner->id != coach_id)) continue;
            report_owner_goals(*owner, a.has("--mid-season"));
        }
    }
    if (a.has("--offer")) {
        COACH_CONTRACT placed;
        placed.team_id = placed.job_team_id = int32_t(offer[0]);
        placed.coach_id = chosen->id;
        placed.role = int32_t(offer[1]);
        placed.salary = int32_t(offer[2]);
        placed.years = uint8_t(offer[3]);
        placed.offer_date = world_current_date();
        print_coach(*chosen, int32_t(demand[0]), int32_t(demand[1]));
        run_offer_days(*chosen, placed, int32_t(days));
        return 0;
    }
    for (int32_t i = 0; i < database.coaches.get_length(); ++i) {
        auto* coach = static_cast<COACH*>(database.coaches.get(i));
        if (!coach || coach->deleted) continue;
        if ((team_id && coach->team_id != team_id) || (coach_id && coach->id != coach_id)) continue;
        print_coach(*coach, int32_t(demand[0]), int32_t(demand[1]));
    }
    return 0;
}

const bool registered = zbtool_register(
    {"coaches",
     "GAME.lg [--team ID | --coach ID] [--demand TEAM[:ROLE]] [--offer TEAM:ROLE:SALARY:YEARS --days N] "
     "[--owner-goals [--mid-season]]: print the coaches with their job values, reputation, styles, task, "
     "demands, willingness and strategy control (owners with traits and goals); --offer places an offer "
     "with the coach and runs his days, printing his answers, mails and hire; the game is not saved",
     run_coaches});

} // namespace
