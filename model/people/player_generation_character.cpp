// A new player's character and past: his fourteen personality values (a base draw, corrections
// by quality, now and then an archetype), and the service time a default player arrives with.
#include <algorithm>

#include "generation_draws.h"
#include "league.h"
#include "number_text.h"
#include "player.h"
#include "player_generation.h"
#include "random.h"

namespace {

using namespace generation_draws;

// The personality bytes in record order.
struct TRAITS {
    uint8_t &greed, &loyalty, &extra_1, &play_for_winner, &extra_2, &work_ethic, &extra_3, &intelligence,
        &extra_4, &leader, &extra_5, &extra_6, &extra_7, &extra_8;

    explicit TRAITS(PERSON& p)
        : greed(p.personality_greed), loyalty(p.personality_loyalty), extra_1(p.personality_extra_1),
          play_for_winner(p.personality_play_for_winner), extra_2(p.personality_extra_2),
          work_ethic(p.personality_work_ethic), extra_3(p.personality_adaptability),
          intelligence(p.personality_intelligence), extra_4(p.personality_extra_3),
          leader(p.personality_leader), extra_5(p.personality_extra_4), extra_6(p.personality_extra_5),
          extra_7(p.personality_extra_6), extra_8(p.personality_extra_7) {}
};

void set(uint8_t& value, int32_t v) {
    value = uint8_t(std::clamp(v, 0, 255));
}

// Either of two draws, the first half the time.
int32_t either(int32_t base_1, int32_t n_1, int32_t base_2, int32_t n_2) {
    return coin() ? base_1 + r(n_1) : base_2 + r(n_2);
}

void apply_archetype(TRAITS& t, int32_t archetype) {
    switch (archetype) {
    case 1:
        set(t.loyalty, either(100, 40, 100, 100));
        set(t.work_ethic, either(120, 20, 120, 80));
        set(t.leader, either(140, 20, 150, 50));
        break;
    case 2:
        set(t.loyalty, r(20));
        set(t.leader, r(20));
        set(t.greed, either(120, 30, 120, 80));
        set(t.work_ethic, either(40, 20, 0, 60));
        break;
    case 3:
        set(t.loyalty, r(60));
        set(t.leader, r(60));
        set(t.greed, 150 + r(50));
        set(t.play_for_winner, 100 + r(100));
        break;
    case 4:
        set(t.loyalty, either(100, 30, 100, 100));
        set(t.work_ethic, either(100, 30, 100, 100));
        set(t.leader, 50 + r(100));
        set(t.greed, r(50));
        set(t.play_for_winner, r(50));
        break;
    case 5:
        set(t.loyalty, 100 + r(100));
        set(t.work_ethic, 150 + r(50));
        set(t.greed, r(80));
        set(t.leader, 50 + r(100));
        break;
    case 6:
        set(t.work_ethic, 180 + r(20));
        set(t.intelligence, 140 + r(60));
        set(t.extra_4, r(80));
        break;
    case 7:
        set(t.extra_4, 160 + r(40));
        set(t.intelligence, r(100));
        set(t.extra_8, r(60));
        break;
    case 8:
        set(t.extra_8, 140 + r(60));
        set(t.extra_6, 140 + r(60));
        set(t.extra_7, 140 + r(60));
        set(t.leader, 100 + r(50));
        break;
    case 9:
        set(t.work_ethic, r(50));
        set(t.extra_3, r(50));
        set(t.intelligence, r(100));
        break;
    default:
        break;
    }
}

} // namespace

void generate_personality(PLAYER& player, int32_t q) {
    int32_t w[10] = {0, 0, 0, 5, 5, 3, 2, 4, 3, 3};
    if (q == 0) w[2] = 1;
    if (q >= 3 && q <= 6) {
        w[1] = q - 2;
        w[2] = 2 * (q - 2);
    }
    if (q >= 7) {
        w[1] = 3;
        w[2] = 4;
        w[6] = 10;
    }
    if (player.position == 1 && player.role != ROLE_STARTER) w[1] = 0;
    if (player.age > 25 && w[1] > 1) w[1] = 2 * w[1] - 2;
    int32_t p = r(100), archetype = 0;
    for (int32_t k = 1; k <= 9; ++k) {
        if (p <= w[k]) {
            archetype = k;
            break;
        }
        p -= w[k];
    }

    TRAITS t(player);
    set(t.extra_1, 20 + r(180));
    for (uint8_t* value : {&t.intelligence, &t.extra_4, &t.greed, &t.extra_8, &t.extra_6, &t.extra_7,
                           &t.leader, &t.loyalty, &t.extra_2, &t.play_for_winner, &t.extra_5})
        set(*value, r(3) == 1 ? 10 + r(190) : 70 + r(60));
    set(t.work_ethic, 70 + r(60));
    if (q == 1) {
        if (coin()) set(t.work_ethic, 5 + r(50));
        if (coin()) set(t.extra_3, 5 + r(50));
        if (coin()) set(t.play_for_winner, 5 + r(50));
    } else if (q >= 4) {
        const int32_t n = 9 - q;
        if (n > 0 && r(n) == 1) set(t.work_ethic, (t.work_ethic + 200) / 2);
        if (coin()) set(t.extra_3, (t.extra_3 + 200) / 2);
        if (n > 0 && r(n) == 1) set(t.intelligence, (t.intelligence + 200) / 2);
    }
    apply_archetype(t, archetype);
}

void generate_service_time(PLAYER& player, const LEAGUE& league) {
    if (league.feeding_league_id != 0) return;
    const int32_t D = league.rules_min_service_days > 0 ? league.rules_min_service_days : 172;
    if (int16_t(player.experience) < 0) player.experience = 0;
    if (league.parent_league_id != 0 && league.league_level > 2) player.experience = 0;
    const int32_t e = player.experience;
    const int32_t age = player.age;
    if (e > 0) {
        // Historical leagues would take the last season from his real statistics; generated
        // players have none, so they count like any other.
        player.mlb_service_days = uint16_t(std::min(65535, e * D + r(50)));
        const int32_t s = age < 20 ? 0 : age <= 22 ? 100 : 350;
        if (r(4) == 1)
            player.secondary_service_days = player.mlb_service_days;
        else
            player.secondary_service_days = uint16_t(std::min(65535, r(s) + e * D));
        player.secondary_service_years = uint8_t(std::min(255, player.secondary_service_days / D));
        player.mlb_service_years = uint8_t(std::min(255, player.mlb_service_days / D));
        player.pro_service_years = uint8_t(std::min(255, player.secondary_service_years + r(2)));
    } else {
        int32_t pro = 0;
        const int32_t R3 = player.random_seed_1, R4 = player.random_seed_2;
        if (age == 19)
            pro = coin() ? 0 : r(2) - 1;
        else if (age == 20)
            pro = coin() ? 0 : r(2);
        else if (age == 21)
            pro = coin() ? 0 : r(3);
        else if (age == 22)
            pro = coin() ? 0 : (R3 % 2 == 1 ? 1 + r(2) : 0);
        else if (age == 23)
            pro = R4 % 2 == 1 ? 2 + r(2) : 1;
        else if (age == 24)
            pro = (player.date_of_birth.day + R3) % 2 == 1 ? 3 + r(2) : 2;
        else if (age >= 25)
            pro = age - 23 + r(3);
        player.pro_service_years = uint8_t(std::max(0, pro));
    }
    if (age >= 25 && player.pro_service_years < age - 24) player.pro_service_years = uint8_t(age - 25 + r(2));
    player.secondary_service_years = uint8_t(std::min(255, player.secondary_service_days / D));
    player.mlb_service_years = uint8_t(std::min(255, player.mlb_service_days / D));
    const int32_t extra_days = player.secondary_service_days - player.mlb_service_days;
    int32_t options = round_to_int(double(extra_days) / D);
    if (extra_days > 0 && age >= 24 && coin()) options += 1;
    if (player.secondary_service_years > 3 && age >= 24 && coin() && coin()) options += 1;
    player.options_used = uint16_t(std::clamp(options, 0, 3));
    player.years_protected_from_rule_5 = 4;
}
