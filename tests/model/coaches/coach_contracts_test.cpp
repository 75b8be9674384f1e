// What a coach asks for a job, how he values offers, whether he takes a job, and his answers
// to the offers he holds.
#include <gtest/gtest.h>

#include "coach.h"
#include "current_game_fixture.h"
#include "number_text.h"
#include "standin_coach_mail.h"

namespace {

// A world with a top league (id 1, regular season, coach salary 1,000,000 on steps of 100), its
// top team (id 1) and a level-3 affiliate (id 3), alike in all a demand reads.
class CONTRACT_GAME {
public:
    zb_test::CURRENT_GAME game{CALENDAR_DATE(1, 6, 2020)};
    TEAM top, affiliate;
    LEAGUE* league = nullptr;
    CONTRACT_GAME() {
        league = &game.add_league(1);
        league->rules_average_coach_salary = 1000000;
        league->salary_rounding_step = 100;
        league->league_state = LEAGUE_STATE_REGULAR_SEASON;
        for (TEAM* team : {&top, &affiliate}) {
            team->league_id = 1;
            team->seed_a = 0;
            team->finances.market = 5;
        }
        top.team_id = 1;
        top.level = 1;
        affiliate.team_id = 3;
        affiliate.level = 3;
        affiliate.parent_team_id = 1;
        game.lend_team(top);
        game.lend_team(affiliate);
    }
};

// A bench coach whose every demand term is neutral but his home's: X = 3 - 0.25, f = 0.91667.
void make_neutral_bench_coach(COACH& coach) {
    coach.position = COACH_TYPE_BENCH_COACH;
    coach.manager_value = 50;
    coach.reputation = 100;
    coach.personality_greed = 100;
    coach.random_seed_1 = 5;
    coach.management_style = 1;
}

COACH_CONTRACT& add_offer(COACH& coach, int32_t team_id, int32_t role, int32_t salary, uint8_t years) {
    coach.contract_offers.push_back(std::make_unique<COACH_CONTRACT>());
    COACH_CONTRACT& offer = *coach.contract_offers.back();
    offer.team_id = offer.job_team_id = team_id;
    offer.coach_id = coach.id;
    offer.role = role;
    offer.salary = salary;
    offer.years = years;
    offer.offer_date = world_current_date();
    return offer;
}

} // namespace

TEST(CoachContracts, an_affiliates_bench_coach_asks_for_045_of_half_the_base) {
    CONTRACT_GAME world;
    COACH coach;
    make_neutral_bench_coach(coach);
    const COACH_DEMAND top = coach.compute_contract_demand(1, 3, false);
    const COACH_DEMAND affiliate = coach.compute_contract_demand(3, 0, false); // 0: his own job
    EXPECT_EQ(top.salary, 458320) << "500,000 x 0.91667, down to the step of 20";
    EXPECT_EQ(affiliate.salary, 206240) << "225,000 x 0.91667 = 206,250, down to the step";
    EXPECT_GE(top.years, 1);

    world.league->rules_financials = 0;
    EXPECT_EQ(coach.compute_contract_demand(1, 3, false).salary, 0) << "no finances, no demand";
}

TEST(CoachContracts, an_extension_asks_at_least_105_of_the_salary_near_his_value) {
    CONTRACT_GAME world;
    COACH coach;
    make_neutral_bench_coach(coach);
    const struct {
        int32_t current;
        int32_t expected;
    } rows[] = {
        {400000, 458320}, // his value passes 1.05 times the salary: his value
        {450000, 472500}, // between 0.75 and 1.05 times: 1.05 times the salary
        {700000, 579160}, // far below: half way
    };
    for (const auto& row : rows) {
        coach.contract_salary = row.current;
        EXPECT_EQ(coach.compute_contract_demand(1, 3, true).salary, row.expected) << row.current;
    }
}

TEST(CoachContracts, offer_values_weigh_length_liking_and_the_role) {
    CONTRACT_GAME world;
    COACH coach;
    TEAM unaffiliated; // in no league: the coach rates it 50
    unaffiliated.team_id = 5;
    unaffiliated.league_id = 99;
    world.game.lend_team(unaffiliated);
    COACH_CONTRACT offer;
    offer.salary = 100000;
    offer.years = 3;
    offer.team_id = 5;
    offer.role = STAFF_ROLE_MANAGER;
    EXPECT_EQ(offer.get_value(&coach), 143000 * 4);

    offer.team_id = 0; // no team: no liking, 130,000 before the role's weight
    const int32_t weights[] = {4, 4, 4, 3, 3, 3, 3, 2, 4, 3, 3, 3, 2, 2};
    for (int32_t role = 0; role <= 13; ++role) {
        offer.role = role;
        EXPECT_EQ(offer.get_value(&coach), 130000 * weights[role]) << "role " << role;
    }
}

TEST(CoachContracts, equal_offers_keep_their_list_order) {
    CONTRACT_GAME world;
    COACH coach;
    for (int32_t n = 0; n < 40; ++n) {
        COACH_CONTRACT& offer = add_offer(coach, 0, STAFF_ROLE_SCOUTING_DIRECTOR, 50000, 2);
        offer.job_team_id = 100 + n;
        offer.answered = 1;
    }
    add_offer(coach, 0, STAFF_ROLE_SCOUTING_DIRECTOR, 60000, 2).reaction = 0; // pending: left out
    const COACH_CONTRACT* best = coach.get_best_offer(false);
    ASSERT_NE(best, nullptr);
    EXPECT_EQ(best->job_team_id, 100);
    EXPECT_EQ(coach.get_best_offer(true)->salary, 60000);
    coach.contract_offers[0]->reaction = -1; // he wants more money from the first
    EXPECT_EQ(coach.get_best_offer(false)->job_team_id, 101);
}

TEST(CoachContracts, willingness_by_role_and_liking) {
    CONTRACT_GAME world; // the coach rates the top team 46
    COACH coach;
    coach.position = COACH_TYPE_MANAGER;
    coach.management_style = 1;
    coach.experience = 3;
    EXPECT_TRUE(coach.is_willing_to_join(1, STAFF_ROLE_MANAGER)) << "a young coach takes any job he fits";
    EXPECT_EQ(coach.refusal_reason, 0);
    EXPECT_FALSE(coach.is_willing_to_join(0, STAFF_ROLE_MANAGER));
    EXPECT_EQ(coach.refusal_reason, 1);
    EXPECT_FALSE(coach.is_willing_to_join(1, STAFF_ROLE_TEAM_TRAINER));
    EXPECT_EQ(coach.refusal_reason, 2);
    coach.management_style = 0;
    EXPECT_FALSE(coach.is_willing_to_join(1, STAFF_ROLE_BENCH_COACH));
    EXPECT_EQ(coach.refusal_reason, 2);
    EXPECT_TRUE(coach.is_willing_to_join(1, STAFF_ROLE_TEAM_OWNER));

    coach.management_style = 1;
    coach.experience = 6; // now his seed decides: (seed + team) mod 100 below 46
    coach.random_seed_1 = 44;
    EXPECT_TRUE(coach.is_willing_to_join(1, STAFF_ROLE_MANAGER));
    coach.random_seed_1 = 45;
    EXPECT_FALSE(coach.is_willing_to_join(1, STAFF_ROLE_MANAGER));
    EXPECT_EQ(coach.refusal_reason, 1);
}

TEST(CoachContracts, an_offer_short_of_the_demand_is_answered_wants_more_money) {
    CONTRACT_GAME world;
    const COACH_DEMAND demand = [] {
        COACH coach;
        make_neutral_bench_coach(coach);
        return coach.compute_contract_demand(1, 3, false);
    }();
    const int32_t short_salary = demand.salary * 9 / 10;
    const struct {
        int32_t years;
        int16_t reaction;
        int32_t more_money_mails;
    } rows[] = {
        {demand.years, -1, 1},    // 10 % short for the same years
        {demand.years + 1, 0, 0}, // a year more lowers the requirement by 10 %
    };
    for (const auto& row : rows) {
        COACH coach;
        make_neutral_bench_coach(coach);
        COACH_CONTRACT& offer = add_offer(coach, 1, STAFF_ROLE_BENCH_COACH, short_salary, uint8_t(row.years));
        const int32_t mails = coach_offer_mail_count(COACH_MAIL_MORE_MONEY);
        coach.process_contract_offers();
        EXPECT_EQ(offer.answered, 1) << "in the regular season an offer is answered on its first day";
        EXPECT_EQ(offer.answer_count, 1);
        EXPECT_EQ(offer.reaction, row.reaction) << row.years;
        EXPECT_EQ(coach_offer_mail_count(COACH_MAIL_MORE_MONEY) - mails, row.more_money_mails);
        EXPECT_EQ(coach.team_id, 0) << "no Opening Day ahead and no day passed: no decision yet";
    }
}

TEST(CoachContracts, a_coach_past_his_decision_day_takes_his_favourite_and_the_job_is_closed_to_others) {
    CONTRACT_GAME world;
    auto* coach = new COACH;
    auto* rival = new COACH;
    world.game.database.add_coach(coach);
    world.game.database.add_coach(rival);
    make_neutral_bench_coach(*coach);
    coach->free_agent = rival->free_agent = 1;
    const COACH_DEMAND demand = coach->compute_contract_demand(1, STAFF_ROLE_BENCH_COACH, false);
    CALENDAR_DATE long_ago = world_current_date();
    long_ago.subtract_days(30); // past the day his greed gives him to wait
    COACH_CONTRACT& offer = add_offer(*coach, 1, STAFF_ROLE_BENCH_COACH, demand.salary, demand.years);
    offer.offer_date = long_ago;
    add_offer(*rival, 1, STAFF_ROLE_BENCH_COACH, 1000, 1);
    const int32_t signed_mails = coach_offer_mail_count(COACH_MAIL_SIGNED_WITH_YOU);
    coach->process_contract_offers();
    EXPECT_EQ(coach->team_id, 1);
    EXPECT_EQ(coach->occupation, STAFF_ROLE_BENCH_COACH);
    EXPECT_EQ(coach->contract_salary, demand.salary);
    EXPECT_EQ(world.top.bench_coach, coach->id);
    EXPECT_TRUE(coach->contract_offers.empty()) << "a hire deletes his offers";
    EXPECT_EQ(coach_offer_mail_count(COACH_MAIL_SIGNED_WITH_YOU) - signed_mails, 1);
    ASSERT_EQ(rival->contract_offers.size(), 1u);
    EXPECT_EQ(rival->contract_offers[0]->answered, 1);
    EXPECT_EQ(rival->contract_offers[0]->reaction, -1)
        << "the filled job is withdrawn from the other free agent";
}

TEST(CoachContracts, a_better_offer_in_hand_raises_the_demand_in_its_proportion) {
    CONTRACT_GAME world;
    COACH coach;
    make_neutral_bench_coach(coach);
    const COACH_DEMAND plain = coach.compute_contract_demand(1, 3, false);
    // A rich offer already answered: its value times the market value passes 32 bits.
    COACH_CONTRACT& held = add_offer(coach, 0, STAFF_ROLE_MANAGER, 5000000, 5);
    held.answered = 1;
    const COACH_DEMAND raised = coach.compute_contract_demand(1, 3, false);
    COACH_CONTRACT own;
    own.salary = plain.salary;
    own.years = raised.years;
    own.team_id = 1;
    own.role = 3;
    const double scaled = double(held.get_value(&coach)) * plain.salary / own.get_value(&coach);
    EXPECT_GT(double(held.get_value(&coach)) * plain.salary, double(INT32_MAX))
        << "the product passes 32 bits";
    EXPECT_EQ(raised.salary, round_up_to_amount_step(int32_t(scaled), false));
}

TEST(CoachContracts, zero_divisors_leave_their_term_neutral) {
    CONTRACT_GAME world;
    COACH coach;
    make_neutral_bench_coach(coach);
    // A main league with a strength but no quality value: the league part is neutral, 50.
    world.league->avg_rating_overall = 10;
    world.league->league_reputation = 0;
    EXPECT_EQ(coach.rate_team_attractiveness(1), 46) << "round((80 + 2 x 50 + 50 + 0) / 5)";

    // No base salary: his own offer is worth nothing, and a better one in hand scales nothing.
    world.league->rules_average_coach_salary = 0;
    add_offer(coach, 0, STAFF_ROLE_MANAGER, 5000000, 5).answered = 1;
    EXPECT_EQ(coach.compute_contract_demand(1, 3, false).salary, 0);
}
