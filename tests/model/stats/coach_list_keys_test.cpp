// The coach list's columns: every key a strict weak order, and a focus the coach's post does not
// use sorting after every real one.
#include <gtest/gtest.h>

#include <deque>
#include <string>
#include <vector>

#include "coach.h"
#include "coach_list_keys.h"
#include "current_game_fixture.h"
#include "league.h"
#include "strict_weak_order.h"
#include "team.h"

namespace {

TEST(CoachListKeys, every_column_key_is_a_strict_weak_order) {
    zb_test::CURRENT_GAME game;
    game.add_league(1).name.assign("Coast");
    TEAM harbor;
    harbor.team_id = 1;
    harbor.league_id = 1;
    harbor.name.assign("Harbor");
    game.lend_team(harbor);
    std::deque<COACH> coaches;
    std::vector<void*> items;
    DRAWS draws;
    auto pick = [&](int32_t count) { return draws.pick(count); };
    const char* const names[] = {"", "Lee", "lee", "Ortiz"};
    for (int32_t i = 0; i < 20; ++i) {
        COACH& c = coaches.emplace_back();
        c.id = pick(3);
        if (pick(4)) c.set_last_name(names[pick(4)]);
        if (pick(4)) c.set_first_name(names[pick(4)]);
        if (pick(2)) c.set_nick_name(names[pick(4)]);
        c.team_id = pick(2);
        c.league_id = pick(2);
        c.contract_demand = pick(2) * 1000;
        c.position = uint8_t(pick(2) ? COACH_TYPE_HITTING_COACH : COACH_TYPE_SCOUT);
        c.occupation = uint8_t(pick(2) * STAFF_ROLE_TEAM_TRAINER);
        c.management_style = int16_t(pick(2));
        c.personality = int16_t(pick(3));
        c.hitting_focus = int16_t(pick(3));
        c.reputation = uint8_t(pick(3) * 20);
        c.heal_rest = int16_t(pick(3) * 15);
        c.age = uint16_t(pick(2));
        items.push_back(&c);
    }
    int32_t keyed = 0;
    for (int32_t code = 1000; code <= 1500; ++code) {
        const SORT_COMPARATOR key = coach_list_key(code);
        if (!key) continue;
        ++keyed;
        for (int32_t reverse : {0, 1})
            EXPECT_TRUE(is_strict_weak_order(key, items, reverse))
                << "code " << code << " reverse " << reverse;
    }
    EXPECT_GT(keyed, 35);
}

TEST(CoachListKeys, coaches_who_are_not_hitting_coaches_sort_last_by_hitting_focus) {
    zb_test::CURRENT_GAME game;
    struct ROW {
        const char* last;
        uint8_t position, occupation;
        int16_t focus;
    } rows[] = {
        {"Scout", COACH_TYPE_SCOUT, STAFF_ROLE_NONE, 3},
        {"Contact", COACH_TYPE_HITTING_COACH, STAFF_ROLE_NONE, 0},
        {"Hired", COACH_TYPE_MANAGER, STAFF_ROLE_HITTING_COACH, 2},
        {"Power", COACH_TYPE_HITTING_COACH, STAFF_ROLE_NONE, 1},
    };
    std::deque<COACH> coaches;
    PTRARRAY list;
    for (const ROW& r : rows) {
        COACH& c = coaches.emplace_back();
        c.id = int32_t(coaches.size());
        c.set_last_name(r.last);
        c.position = r.position;
        c.occupation = r.occupation;
        c.hitting_focus = r.focus;
        list.add(&c);
    }
    auto order = [&](int32_t code, int32_t ascending) {
        sort_coach_list_by_code(list, code, ascending);
        std::string out;
        for (COACH* c : records_of<COACH>(list))
            out += std::string(out.empty() ? "" : " ") + c->get_last_name();
        return out;
    };
    EXPECT_EQ(order(1105, 0), "Hired Power Contact Scout");
    EXPECT_EQ(order(1105, 1), "Scout Contact Power Hired");
    // The name columns run A to Z when ascending; a code without a key changes nothing.
    EXPECT_EQ(order(1004, 1), "Contact Hired Power Scout");
    EXPECT_EQ(order(1999, 0), "Contact Hired Power Scout");
}

// The exact name columns compare bytes: lower case after every capital, and a missing name is
// the empty text, first. Namesakes go to the larger id in both directions.
TEST(CoachListKeys, exact_name_columns_are_case_sensitive) {
    zb_test::CURRENT_GAME game;
    struct ROW {
        const char* first;
        const char* last;
    } rows[] = {{"Ann", "de Boer"}, {"Bo", "Zane"}, {"Al", ""}, {"Cy", "Zane"}};
    std::deque<COACH> coaches;
    PTRARRAY list;
    for (const ROW& r : rows) {
        COACH& c = coaches.emplace_back();
        c.id = int32_t(coaches.size());
        c.set_first_name(r.first);
        if (*r.last) c.set_last_name(r.last);
        list.add(&c);
    }
    auto order = [&](int32_t code, int32_t ascending) {
        sort_coach_list_by_code(list, code, ascending);
        std::string out;
        for (COACH* c : records_of<COACH>(list))
            out += std::string(out.empty() ? "" : " ") + c->get_first_name();
        return out;
    };
    EXPECT_EQ(order(1006, 1), "Al Bo Cy Ann");
    EXPECT_EQ(order(1006, 0), "Ann Cy Bo Al");
    EXPECT_EQ(order(1007, 1), "Al Ann Bo Cy");
    // "Name" folds case: "de Boer" comes before "Zane".
    EXPECT_EQ(order(1004, 1), "Al Ann Bo Cy");
}

// The demand column asks each free agent what he wants of the list's team before it sorts; a
// coach under contract demands nothing, whatever an earlier sort left.
TEST(CoachListKeys, the_demand_pass_writes_each_coachs_demand_before_sorting) {
    zb_test::CURRENT_GAME game;
    LEAGUE& league = game.add_league(1);
    league.rules_average_coach_salary = 100000;
    TEAM team;
    team.team_id = 1;
    team.league_id = 1;
    game.lend_team(team);
    std::deque<COACH> coaches(2);
    PTRARRAY list;
    for (COACH& c : coaches) {
        c.id = int32_t(list.get_length() + 1);
        c.position = COACH_TYPE_HITTING_COACH;
        list.add(&c);
    }
    coaches[0].contract_demand = 999;
    coaches[1].free_agent = 1;
    sort_coach_list_by_code(list, 1018, 0, team.team_id);
    EXPECT_EQ(coaches[0].contract_demand, 0);
    EXPECT_EQ(coaches[1].contract_demand, coaches[1].compute_contract_demand(team.team_id, 0, false).salary);
    EXPECT_GT(coaches[1].contract_demand, 0);
    EXPECT_EQ(list.get_as<COACH>(0), &coaches[1]);
}

} // namespace
