// New staff persons: fictional managers, coaches, general managers, scouts, trainers and owners
// drawn from the league's origins and the tables below, persons made from a retired player who
// keeps his identity, and the heir of an old owner. The person is returned unstored; the caller
// adds him, gives him his job and sets his occupation.
#include <algorithm>
#include <cstring>
#include <string>

#include "batting_stats.h"
#include "coach.h"
#include "coach_generation.h"
#include "coaching_candidates.h"
#include "database.h"
#include "geo_places.h"
#include "geography.h"
#include "league.h"
#include "names_database.h"
#include "nation.h"
#include "number_text.h"
#include "pitching_stats.h"
#include "player.h"
#include "player_generation.h"
#include "random.h"
#include "team.h"
#include "world.h"

namespace {

int32_t u(int32_t n) {
    return random_1_to_n(n);
}

bool coin() {
    return random_coin_flip();
}

bool percent(int32_t p) {
    return random_percent() < p;
}

CALENDAR_DATE today() {
    const WORLD* world = current_database ? current_database->world : nullptr;
    return world ? world->current_date : CALENDAR_DATE(1, 1, 2015);
}

void draw_birth_date(COACH& c, int32_t year) {
    const int32_t month = u(12);
    c.date_of_birth.set_month_and_year(month, year);
    c.date_of_birth.day = uint8_t(u(days_in_month(month, year)));
    c.age = uint16_t(c.date_of_birth.years_until(today()));
}

void draw_body(COACH& c) {
    const int32_t h = u(1000);
    int32_t feet = 6, inches = 0;
    if (h < 80) {
        feet = 5;
        inches = 10;
    } else if (h < 130) {
        feet = 5;
        inches = 11;
    } else if (h < 200) {
        inches = 0;
    } else if (h < 450) {
        inches = 1;
    } else if (h < 650) {
        inches = 2;
    } else if (h < 750) {
        inches = 3;
    } else if (h < 900) {
        inches = 4;
    } else if (h < 980) {
        inches = 5;
    } else {
        inches = 6;
    }
    if (inches > 0 && coin()) --inches;
    if (inches > 0 && u(10) == 1) --inches;
    int32_t weight = feet == 5 ? u(30) + (inches + 35) * 4 : u(40) + (inches + 45) * 4;
    const int32_t rest = weight % 5;
    weight = rest >= 3 ? weight + 5 - rest : weight - rest;
    c.weight = uint16_t(weight);
    c.height = uint16_t(round_to_int(feet * 12 * 2.54 + inches * 2.54 + u(5) - 2));
}

int32_t seasons_experience(const COACH& c) {
    return std::max(0, c.age - u(10) - 30);
}

const LEAGUE* parent_league(const LEAGUE& league) {
    const LEAGUE* parent = league.parent_league_id && current_database
                               ? current_database->get_league(league.parent_league_id)
                               : nullptr;
    return parent ? parent : &league;
}

// Career regular-season totals of the season lines.
struct CAREER {
    int64_t pa = 0, ab = 0, h = 0, d = 0, t = 0, hr = 0, bb = 0, hp = 0, sf = 0, k = 0;
    int64_t outs = 0, p_bb = 0, p_k = 0, gb = 0, fb = 0;
};

CAREER career_of(const PLAYER& p) {
    CAREER c;
    for (int32_t i = 0; i < p.career_batting.get_length(); ++i) {
        const auto* l = static_cast<const BASIC_BATTING_STATS*>(p.career_batting.get(i));
        if (!l || l->split_id != 1 || l->game_id != 0) continue;
        c.pa += l->pa;
        c.ab += l->ab;
        c.h += l->h;
        c.d += l->d;
        c.t += l->t;
        c.hr += l->hr;
        c.bb += l->bb;
        c.hp += l->hp;
        c.sf += l->sf;
        c.k += l->k;
    }
    for (int32_t i = 0; i < p.career_pitching.get_length(); ++i) {
        const auto* l = static_cast<const BASIC_PITCHING_STATS*>(p.career_pitching.get(i));
        if (!l || l->split_id != 1 || l->game_id != 0) continue;
        c.outs += 3 * l->ip + l->ipf;
        c.p_bb += l->bb;
        c.p_k += l->k;
        c.gb += l->gb;
        c.fb += l->fb;
    }
    return c;
}

int32_t any_focus() {
    return u(4) - 1;
}

void copy_identity(COACH& c, const PLAYER& p) {
    c.first_name = p.first_name;
    c.first_name_id = p.first_name_id;
    c.last_name = p.last_name;
    c.last_name_id = p.last_name_id;
    c.nick_name = p.nick_name;
    c.nick_name_id = p.nick_name_id;
    c.personality_greed = p.personality_greed;
    c.personality_loyalty = p.personality_loyalty;
    c.personality_extra_1 = p.personality_extra_1;
    c.personality_play_for_winner = p.personality_play_for_winner;
    c.personality_extra_2 = p.personality_extra_2;
    c.personality_work_ethic = p.personality_work_ethic;
    c.personality_adaptability = p.personality_adaptability;
    c.personality_intelligence = p.personality_intelligence;
    c.personality_extra_3 = p.personality_extra_3;
    c.personality_leader = p.personality_leader;
    c.personality_extra_4 = p.personality_extra_4;
    c.personality_extra_5 = p.personality_extra_5;
    c.personality_extra_6 = p.personality_extra_6;
    c.personality_extra_7 = p.personality_extra_7;
    c.height = p.height;
    c.weight = p.weight;
    c.nation_id = p.nation_id;
    c.second_nation_id = p.second_nation_id;
    c.city_of_birth_id = p.city_of_birth_id;
    c.date_of_birth = p.date_of_birth;
    c.ethnicity = p.ethnicity;
    c.language_ids[0] = p.language_ids[0];
    c.language_ids[1] = p.language_ids[1];
    c.age = uint16_t(c.date_of_birth.years_until(today()));
    c.experience = 0;
}

// The strategy tendencies in their fixed order.
int32_t* const* tendencies(COACH& c, int32_t* (&out)[23]) {
    int32_t* list[23] = {&c.stealing,       &c.running,     &c.pinchrun,     &c.pinchhit_pos,
                         &c.pinchhit_pitch, &c.hook_start,  &c.hook_relief,  &c.closer,
                         &c.lr_matchup,     &c.bunt_hit,    &c.bunt,         &c.hit_run,
                         &c.run_hit,        &c.squeeze,     &c.pitch_around, &c.intentional_walk,
                         &c.hold_runner,    &c.guard_lines, &c.infield_in,   &c.outfield_in,
                         &c.corners_in,     &c.shift_if,    &c.shift_of};
    std::copy(std::begin(list), std::end(list), out);
    return out;
}

int32_t current_year() {
    return today().year;
}

} // namespace

int32_t random_staff_personality() {
    return u(3) == 1 ? 2 : u(5) - 1;
}

void jitter_strategy_value(int32_t& value) {
    value += u(3) - 2;
    if (value > 3 && u(10) != 1) value = 3;
    if (value < -3 && u(10) != 1) value = -3;
    if (value > 4 && u(50) != 1) value = 4;
    if (value < -4) value = -4;
}

int32_t management_style_from_strategy(const COACH& c) {
    if (c.stealing + c.bunt >= 3) return 3;
    if (c.shift_if - c.bunt >= 3) return current_year() >= 1990 ? 2 : 5;
    if (c.lr_matchup + c.hook_relief >= 3) return 5;
    if (c.squeeze - c.bunt >= 3 || c.shift_if + c.bunt >= 3) return 4;
    return 1;
}

void generate_owner_traits(COACH& c) {
    c.owner_fiscal = int16_t(coin() ? 2 + u(5) : u(10));
    c.owner_patience = int16_t(coin() ? 2 + u(5) : u(10));
    if (percent(50))
        c.owner_involvement = 1;
    else if (percent(50))
        c.owner_involvement = 2;
    else if (percent(50))
        c.owner_involvement = 3;
    else
        c.owner_involvement = int16_t(u(4));
    c.owner_priority = int16_t(u(4) == 1 ? u(5) : 1 + u(3));
}

void personality_from_player(COACH& c, const PLAYER& player) {
    const int32_t type = player.get_clubhouse_type();
    int32_t code = -1;
    if ((type == 1 || type == 6) && u(3) == 1) code = 4;
    if ((type == 2 || type == 7) && coin()) code = 3;
    if ((type == 4 || type == 5) && coin()) code = coin() ? 0 : 1;
    if (type == 8 && coin()) code = 0;
    c.personality = int16_t(code >= 0 ? code : random_staff_personality());
}

void generate_personality_ratings(COACH& c) {
    auto spread = [] { return uint8_t(u(3) == 1 ? 70 + u(60) : 10 + u(190)); };
    // In record order the seventh personality byte is adaptability, so the eighth to
    // fourteenth are the person's extra_3 .. extra_7.
    c.personality_extra_1 = uint8_t(20 + u(180));
    c.personality_intelligence = spread();
    c.personality_extra_3 = spread();
    c.personality_greed = spread();
    c.personality_extra_7 = spread();
    c.personality_extra_5 = spread();
    c.personality_extra_6 = spread();
    c.personality_leader = uint8_t(u(3) == 1 ? 100 + u(60) : 70 + u(130));
    c.personality_loyalty = spread();
    c.personality_extra_2 = spread();
    c.personality_play_for_winner = spread();
    c.personality_extra_4 = spread();
    c.personality_work_ethic = spread();
    auto set = [](uint8_t& value, int32_t v) { value = uint8_t(std::clamp(v, 0, 255)); };
    switch (c.personality) {
    case 0:
        set(c.personality_greed, 20 + u(100));
        set(c.personality_loyalty, 100 + u(100));
        set(c.personality_extra_1, 80 + u(120));
        set(c.personality_extra_4, 10 + u(70));
        set(c.personality_extra_6, 130 + u(70));
        set(c.personality_extra_5, 10 + u(70));
        set(c.personality_extra_7, 70 + u(70));
        break;
    case 1:
        set(c.personality_extra_7, 130 + u(70));
        set(c.personality_extra_5, 130 + u(70));
        set(c.personality_extra_6, 130 + u(70));
        set(c.personality_extra_4, 10 + u(70));
        set(c.personality_loyalty, 70 + u(100));
        set(c.personality_extra_2, 20 + u(30));
        set(c.personality_work_ethic, 50 + u(50));
        break;
    case 3:
        set(c.personality_extra_1, 20 + u(100));
        set(c.personality_extra_3, 120 + u(80));
        set(c.personality_extra_2, 120 + u(80));
        set(c.personality_extra_5, 20 + u(30));
        set(c.personality_extra_7, 20 + u(30));
        break;
    case 4:
        set(c.personality_greed, 100 + u(50));
        set(c.personality_work_ethic, 120 + u(80));
        set(c.personality_extra_5, 130 + u(70));
        set(c.personality_extra_6, 10 + u(70));
        set(c.personality_extra_3, 100 + u(50));
        set(c.personality_play_for_winner, 100 + u(100));
        set(c.personality_extra_4, 100 + u(100));
        break;
    default:
        break;
    }
}

void generate_focus(COACH& c, const PLAYER* player) {
    c.training_focus = 0;
    if (!player) {
        c.hitting_focus = int16_t(u(3) == 1 ? 3 : any_focus());
        c.pitching_focus = int16_t(u(3) == 1 ? 3 : any_focus());
        return;
    }
    const CAREER k = career_of(*player);
    auto either = [](int32_t code) { return coin() ? code : any_focus(); };
    if (k.pa < 500) {
        c.hitting_focus = int16_t(percent(50) ? 3 : any_focus());
    } else {
        const double avg = k.ab ? double(k.h) / double(k.ab) : 0;
        const double slg = k.ab ? double(k.h + k.d + 2 * k.t + 3 * k.hr) / double(k.ab) : 0;
        const int64_t obp_base = k.ab + k.bb + k.hp + k.sf;
        const double obp = obp_base ? double(k.h + k.bb + k.hp) / double(obp_base) : 0;
        const int64_t babip_base = k.ab - k.k - k.hr + k.sf;
        const double babip = babip_base > 0 ? double(k.h - k.hr) / double(babip_base) : 0;
        if (slg - avg > 0.2)
            c.hitting_focus = int16_t(either(1));
        else if (obp - avg > 0.08)
            c.hitting_focus = int16_t(either(2));
        else if (babip > 0.33)
            c.hitting_focus = int16_t(either(0));
        else
            c.hitting_focus = int16_t(either(3));
    }
    if (k.outs / 3 < 200) {
        c.pitching_focus = int16_t(percent(50) ? 3 : any_focus());
    } else {
        const double innings = double(k.outs) / 3;
        const double ground = k.gb + k.fb ? double(k.gb) / double(k.gb + k.fb) : 0;
        if (ground > 0.55)
            c.pitching_focus = int16_t(either(2));
        else if (9 * k.p_bb / innings < 2.0)
            c.pitching_focus = int16_t(either(1));
        else if (9 * k.p_k / innings >= 9.0)
            c.pitching_focus = int16_t(either(0));
        else
            c.pitching_focus = int16_t(either(3));
    }
}

void generate_management_style(COACH& c) {
    bool takes_part = c.position == 1 || c.position == 2;
    if (c.position == 4 || c.position == 5) takes_part = u(4) == 1;
    if (!takes_part) {
        c.management_style = 0;
        return;
    }
    const int32_t year = current_year();
    if (c.personality_intelligence > 170 && coin()) {
        c.management_style = int16_t(coin() ? 5 : (year >= 1990 ? 2 : 5));
        return;
    }
    const int32_t r = u(100);
    if (r < 60)
        c.management_style = 1;
    else if (r < 75)
        c.management_style = 3;
    else if (r < 90)
        c.management_style = 5;
    else if (r < 95)
        c.management_style = 4;
    else if (year < 1990)
        c.management_style = 1;
    else if (year < 2010)
        c.management_style = int16_t(coin() ? 1 : 2);
    else
        c.management_style = 2;
}

void generate_strategy_tendencies(COACH& c) {
    c.favor_speed_to_power = u(4) == 1 ? u(21) - 11 : u(11) - 6;
    c.favor_avg_to_obp = u(4) == 1 ? u(21) - 11 : u(11) - 6;
    c.favor_defense_to_offense = std::clamp(u(11) + (c.teach_hitting - c.teach_fielding) / 15 - 6, -10, 10);
    c.favor_pitching_to_hitting = std::clamp(u(11) + (c.teach_hitting - c.teach_pitching) / 15 - 6, -10, 10);
    c.favor_veterans_to_prospects =
        std::clamp(u(11) + (c.handle_veterans - c.handle_rookies) / 15 - 6, -10, 10);
    if (c.management_style == 0) return;
    static constexpr int8_t table[4][23] = {
        {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
        {-2, 2, 3, 2, 3, 0, -2, -3, 2, -3, -3, -2, -2, -3, -1, -3, 0, 0, 0, 0, 0, 4, 2},
        {3, 0, 2, 2, 2, 1, 0, 0, 0, 2, 4, 4, 3, 3, 1, 1, 0, 0, 1, 1, 1, -1, 0},
        {2, 2, 3, 3, 3, -2, -2, 2, 4, 0, 0, 0, 0, 0, 2, 2, 0, 3, 3, 3, 3, 3, 4},
    };
    int32_t* values[23];
    tendencies(c, values);
    const int32_t style = c.management_style;
    if (style == 4) {
        for (int32_t i = 0; i < 23; ++i)
            *values[i] = (i >= 5 && i <= 7) ? 2 * u(3) - 4 : 3 * (u(3) - 2);
    } else if (style >= 1 && style <= 5) {
        const int32_t row = style == 5 ? 3 : style - 1;
        for (int32_t i = 0; i < 23; ++i)
            *values[i] = table[row][i];
    }
    for (int32_t* value : values)
        jitter_strategy_value(*value);
}

COACH* DATABASE::create_fictional_coach(int32_t position, const LEAGUE* league, bool use_retired, bool junior,
                                        PLAYER* former_player) {
    if (!league) return nullptr;
    if (position == 6) position = 7;
    auto* c = new COACH;
    if (position == 8 || (position == 3 && coin())) use_retired = false;

    PLAYER* source = former_player;
    const bool given = former_player != nullptr;
    if (!source && use_retired && world && count_coaching_candidates(*world) > 0) {
        source = take_coaching_candidate(*world, position);
    }
    // A player who already turned coach keeps his identity for his first career; this person
    // is then made up as any fictional one, so that callers always receive a complete person.
    if (source && source->turned_coach) source = nullptr;

    if (!source) {
        assign_origin_and_name(*c, *parent_league(*league), 5, 0);
        draw_birth_date(*c, current_year() - (position == 9 ? 45 + u(20) : 30 + u(45)));
        draw_body(*c);
        c->experience = uint16_t(seasons_experience(*c));
        c->personality = int16_t(random_staff_personality());
        generate_personality_ratings(*c);
        generate_focus(*c, nullptr);
    } else {
        source->turned_coach = 1;
        c->former_player_id = source->id;
        copy_identity(*c, *source);
        // No storyline or face picture is made yet; both belong to later changes.
        personality_from_player(*c, *source);
        generate_focus(*c, source);
        use_retired = true;
        junior = false;
    }
    c->last_league_id = league->league_id;

    if (position == 9) {
        generate_owner_traits(*c);
        c->position = 9;
    } else {
        c->position = uint8_t(position != 0 ? position : u(8));
        // Scouting directors are hired from among the scouts; a drawn 6 is a scout as well.
        if (c->position == 6) c->position = 7;
        generate_management_style(*c);
        if (c->position == 7) {
            c->scout_major = int16_t(100 + u(100));
            c->scout_minor = int16_t(100 + u(100));
        } else if (c->position == 3) {
            c->scout_major = int16_t(75 + u(50));
            c->scout_minor = int16_t(75 + u(50));
        } else if (c->position != 8) {
            c->scout_major = int16_t(u(40));
            c->scout_minor = int16_t(u(40));
        }
        c->scout_international = int16_t(std::clamp(c->scout_major + u(40) - 20, 0, 200));
        c->scout_amateur = int16_t(std::clamp(c->scout_minor + u(40) - 20, 0, 200));
        c->scout_amateur_preference = int16_t(percent(50) ? u(5) - 1 : u(3));

        switch (c->position) {
        case 1:
        case 2: {
            int16_t* seven[] = {&c->teach_hitting, &c->teach_pitching,  &c->teach_fielding,
                                &c->teach_running, &c->handle_veterans, &c->handle_rookies};
            for (int16_t* value : seven)
                *value = int16_t(100 + u(100));
            c->handle_players = int16_t((c->handle_veterans + c->handle_rookies) / 2);
            if (c->position == 2) {
                for (int16_t* value : seven)
                    *value = int16_t(*value * 0.75);
                c->handle_players = int16_t(c->handle_players * 0.75);
            }
            break;
        }
        case 4:
        case 5: {
            const int32_t b = c->management_style != 0 ? 50 : 0;
            int16_t& main = c->position == 5 ? c->teach_hitting : c->teach_pitching;
            int16_t& other = c->position == 5 ? c->teach_pitching : c->teach_hitting;
            if (c->position == 5) {
                main = int16_t(130 + u(70));
                other = int16_t(u(b + 50) + b / 2);
            } else {
                other = int16_t(u(b + 50) + b / 2);
                main = int16_t(130 + u(70));
            }
            c->teach_fielding = int16_t(u(b + 50) + b / 2);
            c->teach_running = int16_t(u(b + 50) + b / 2);
            c->handle_veterans = int16_t(100 + u(100));
            c->handle_rookies = int16_t(100 + u(100));
            c->handle_players = int16_t((c->handle_veterans + c->handle_rookies) / 2);
            break;
        }
        case 8: {
            c->training_focus = int16_t(u(3));
            int32_t H = junior ? 0 : 25, P = H;
            const int32_t C = junior ? 120 : 200;
            if (c->training_focus == 1) P += 50;
            if (c->training_focus == 2) H += 50;
            if (c->training_focus == 3) {
                H += 25;
                P += 25;
            }
            for (int16_t* value :
                 {&c->heal_legs, &c->heal_arms, &c->heal_back, &c->heal_rest, &c->heal_other})
                *value = int16_t(u(3) == 1 ? u(C) : H + u(200 - H));
            for (int16_t* value : {&c->prevent_arms, &c->prevent_legs, &c->prevent_back, &c->prevent_other})
                *value = int16_t(u(3) == 1 ? u(C) : P + u(200 - P));
            break;
        }
        default: {
            const bool strong = u(5) == 1;
            for (int16_t* value :
                 {&c->teach_hitting, &c->teach_pitching, &c->teach_fielding, &c->teach_running})
                *value = int16_t(strong ? 50 + u(50) : u(50));
            c->handle_veterans = int16_t(u(50));
            c->handle_rookies = int16_t(u(50));
            c->handle_players = int16_t((c->handle_veterans + c->handle_rookies) / 2);
            break;
        }
        }

        if (!use_retired) {
            draw_birth_date(*c, current_year() - (junior ? 35 + u(10) : 30 + u(30)));
            c->experience = uint16_t(seasons_experience(*c));
        }
        if (c->management_style != 0) {
            const int32_t d = u(10) + u(10);
            int16_t* teaching[] = {&c->teach_hitting, &c->teach_pitching, &c->teach_fielding,
                                   &c->teach_running};
            switch (c->personality) {
            case 3:
                for (int16_t* value : teaching)
                    *value = int16_t(*value + d);
                break;
            case 0:
                for (int16_t* value : teaching)
                    *value = int16_t(*value - d);
                break;
            case 4:
                c->handle_rookies = int16_t(c->handle_rookies + d);
                c->handle_veterans = int16_t(c->handle_veterans - d);
                break;
            case 1:
                c->handle_rookies = int16_t(c->handle_rookies - d);
                c->handle_veterans = int16_t(c->handle_veterans + d);
                break;
            default:
                break;
            }
        }
        if (!given && (u(8) != 1 || junior)) {
            for (int16_t* value :
                 {&c->scout_major, &c->scout_minor, &c->scout_international, &c->scout_amateur,
                  &c->teach_hitting, &c->teach_pitching, &c->teach_fielding, &c->teach_running,
                  &c->handle_veterans, &c->handle_rookies})
                *value = int16_t(std::min(200, round_to_int(*value * double(c->age) / 70)));
            c->handle_players = int16_t((c->handle_veterans + c->handle_rookies) / 2);
        }
        c->age = uint16_t(c->date_of_birth.years_until(today()));
        generate_strategy_tendencies(*c);
        c->update_values();
        c->quick_left = int16_t(c->scout_value < 50 ? 0 : (c->scout_value - 150) / 25 + 1);
    }
    c->random_seed_1 = u(65535);
    c->random_seed_2 = u(65535);
    c->free_agent = 1;
    return c;
}

COACH* DATABASE::create_successor_owner(const COACH& old) {
    auto* c = new COACH;
    c->ethnicity = old.ethnicity;
    const TEAM* team = get_team(old.team_id);
    c->nation_id = team ? team->nation_id : old.nation_id;
    if (old.language_ids[0] >= 0) c->add_language(old.language_ids[0]);
    NATION* nation = world && world->geography ? world->geography->find_nation(c->nation_id) : nullptr;
    int32_t group = 0, language = 0;
    draw_person_languages(nation, group, language);
    if (language >= 0) c->add_language(language);
    PERSON_NAME_REFS refs;
    game_names_database().choose_person_names(refs, group >= 0 && group < NAME_ETHNICITIES ? group : 0,
                                              language >= 0 && language < NAME_ETHNICITIES ? language : 0);
    c->first_name = refs.first_name;
    c->first_name_id = refs.first_name_id;
    c->last_name = refs.last_name;
    c->last_name_id = refs.last_name_id;

    const std::string last = old.last_name ? old.get_last_name() : "";
    const size_t junior_at = last.find(" Jr.");
    if (junior_at != std::string::npos && junior_at > 0) {
        c->set_last_name(last.substr(0, junior_at).c_str());
    } else if (percent(50)) {
        c->set_last_name((last + " Jr.").c_str());
        c->set_first_name(old.get_first_name());
    } else {
        c->set_last_name(last.c_str());
    }

    c->city_of_birth_id = team && team->city_id ? team->city_id : 0;
    if (!c->city_of_birth_id && nation) {
        nation->sort_cities();
        const int32_t point = nation->draw_population_point();
        int64_t sum = 0;
        for (int32_t i = 0; i < nation->city_count() && !c->city_of_birth_id; ++i) {
            const CITY* city = nation->city_at(i);
            if (city && point >= sum && point <= sum + city->population) c->city_of_birth_id = city->id;
            sum += city ? city->population : 0;
        }
        if (!c->city_of_birth_id && nation->city_count() > 0) c->city_of_birth_id = nation->city_at(0)->id;
    }
    draw_birth_date(*c, current_year() + 20 + u(15) - old.age);
    draw_body(*c);
    c->experience = uint16_t(seasons_experience(*c));
    c->personality = int16_t(random_staff_personality());
    generate_personality_ratings(*c);
    generate_owner_traits(*c);
    c->position = 9;
    c->random_seed_1 = u(10000000);
    c->random_seed_2 = u(10000000);
    for (int32_t& seed : c->personal_seeds)
        seed = u(10000000);
    return c;
}
