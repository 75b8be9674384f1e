// New fictional players: position, role and quality type, age, name and origin, the league
// settings his ratings are measured against, then the rating, character and service steps in
// their fixed order. The new player is returned unstored; the caller adds and places him.
#include <algorithm>

#include "database.h"
#include "generation_draws.h"
#include "geography.h"
#include "league.h"
#include "names_database.h"
#include "nation.h"
#include "number_text.h"
#include "player.h"
#include "player_generation.h"
#include "random.h"
#include "school_weather.h"
#include "world.h"

namespace {

using namespace generation_draws;

bool amateur_kind(int32_t kind) {
    return kind == PLAYER_KIND_AMATEUR || kind == PLAYER_KIND_INTERNATIONAL_AMATEUR;
}

void copy_modifiers(PLAYER_GENERATION& g, const LEAGUE& league, bool capped) {
    const LEAGUE_CREATION_SETTINGS settings = get_creation_settings(league);
    std::copy(std::begin(settings.modifiers), std::end(settings.modifiers), g.modifiers);
    if (capped) g.modifiers[MODIFIER_MOVEMENT] = std::min(g.modifiers[MODIFIER_MOVEMENT], 1.5);
}

// Position by the professional or the amateur table, p = r(1100).
void draw_position(PLAYER& player, bool amateur_table) {
    static constexpr int32_t professional[8] = {105, 165, 257, 325, 400, 467, 533, 600};
    static constexpr int32_t amateur[8] = {125, 165, 207, 235, 400, 430, 570, 600};
    const int32_t* bounds = amateur_table ? amateur : professional;
    const int32_t p = r(1100);
    player.position = 1;
    for (int32_t i = 0; i < 8; ++i)
        if (p <= bounds[i]) {
            player.position = uint8_t(i + 2);
            break;
        }
}

uint8_t professional_role(int32_t v) {
    return v < 55 ? ROLE_STARTER : v < 114 ? ROLE_RELIEVER : ROLE_CLOSER;
}

// The type whose bound first holds p; rows with a bound of 0 are skipped.
struct QUALITY_ROW {
    int32_t quality, up_to;
};

template <size_t N>
int32_t quality_from(const QUALITY_ROW (&rows)[N], int32_t p, int32_t position, int32_t otherwise) {
    for (const QUALITY_ROW& row : rows) {
        if (row.quality == 7 && position < 4) continue;
        if (p <= row.up_to) return row.quality;
    }
    return otherwise;
}

int32_t draw_quality(const PLAYER& player, const PLAYER_GENERATION& g, const LEAGUE& league) {
    const bool pitcher = player.position == 1;
    const int32_t position = player.position;
    int32_t p = r(1000);
    int32_t quality;
    if (pitcher) {
        static constexpr QUALITY_ROW rows[] = {{6, 10}, {5, 30}, {4, 150}, {1, 350}, {2, 500}};
        quality = quality_from(rows, p, position, 0);
    } else {
        static constexpr QUALITY_ROW rows[] = {{6, 5}, {5, 15}, {4, 75}, {7, 110}, {1, 300}, {2, 500}};
        quality = quality_from(rows, p, position, 0);
        if ((position == 2 || position == 3) && p >= 76 && p <= 110) quality = 1;
    }
    if (league.league_level == 7 && pitcher && r(2) == 1) quality = r(2);

    switch (g.kind) {
    case PLAYER_KIND_INDEPENDENT:
        if (!one_in(20)) quality = 1 + r(2);
        break;
    case PLAYER_KIND_INTERNATIONAL_FA:
        p = r(1000);
        if (pitcher) {
            static constexpr QUALITY_ROW rows[] = {{6, 5}, {5, 15}, {4, 50}, {3, 300}};
            quality = quality_from(rows, p, position, 2);
        } else {
            static constexpr QUALITY_ROW rows[] = {{6, 3}, {5, 10}, {4, 35}, {7, 55}, {3, 250}};
            quality = quality_from(rows, p, position, 2);
        }
        break;
    case PLAYER_KIND_AMATEUR: {
        p = r(1000);
        if (pitcher) {
            static constexpr QUALITY_ROW rows[] = {{6, 8}, {5, 40}, {4, 120}, {1, 350}, {2, 500}};
            quality = quality_from(rows, p, position, 0);
        } else {
            static constexpr QUALITY_ROW rows[] = {{6, 3}, {5, 10}, {4, 60}, {7, 75}, {1, 200}, {2, 400}};
            quality = quality_from(rows, p, position, 0);
        }
        const LEAGUE_CREATION_SETTINGS settings = get_creation_settings(*g.reference);
        int32_t T = pitcher ? 65 : 70;
        if (settings.amateur_quality_1 > 1) T += pitcher ? 5 : 10;
        if (settings.amateur_quality_2 == 0) T -= 10;
        if (r(100) < T) {
            if (r(100) < (pitcher ? 70 : 80))
                quality = 1;
            else
                quality = coin() ? 2 : 3;
        }
        break;
    }
    case PLAYER_KIND_INTERNATIONAL_AMATEUR:
        p = r(1000);
        if (pitcher) {
            static constexpr QUALITY_ROW rows[] = {{6, 8}, {5, 40}, {4, 400}};
            quality = quality_from(rows, p, position, 3);
        } else {
            static constexpr QUALITY_ROW rows[] = {{6, 10}, {5, 30}, {4, 150}, {7, 180}, {3, 400}};
            quality = quality_from(rows, p, position, 2);
        }
        break;
    default:
        break;
    }
    return quality;
}

void set_top_prospect(const PLAYER& player, PLAYER_GENERATION& g) {
    if (g.quality == 7 && player.position < 4) g.quality = 4;
    if (g.quality == 7 || g.quality == 5 || g.quality == 6)
        g.top_prospect = true;
    else if (g.quality == 4 && one_in(5))
        g.top_prospect = true;
    else
        g.top_prospect = one_in(30);
}

void set_caps(PLAYER_GENERATION& g, const LEAGUE& from, double m, bool all) {
    auto cap = [m](int32_t average) { return round_to_int(average * m); };
    auto plain = [](double average) { return average == 0 ? 100 : round_to_int(average); };
    BATTING_RATINGS& b = g.batting_caps;
    PITCHING_RATINGS& p = g.pitching_caps;
    if (all) {
        b.contact = uint8_t(std::clamp(cap(round_to_int(from.avg_rating_contact)), 0, 255));
        b.gap = uint8_t(std::clamp(cap(round_to_int(from.avg_rating_gap)), 0, 255));
        b.eye = uint8_t(std::clamp(cap(round_to_int(from.avg_rating_eye)), 0, 255));
        b.strikeouts = uint8_t(std::clamp(cap(round_to_int(from.avg_rating_strikeouts)), 0, 255));
        b.babip = uint8_t(std::clamp(cap(from.avg_rating_babip), 0, 255));
        b.power = int16_t(std::clamp(cap(round_to_int(from.avg_rating_power)), 0, 255));
        p.stuff = uint8_t(std::clamp(cap(from.avg_rating_stuff), 0, 255));
        p.control = uint8_t(std::clamp(cap(round_to_int(from.avg_rating_control)), 0, 255));
        p.movement = uint8_t(std::clamp(cap(round_to_int(from.avg_rating_movement)), 0, 255));
        return;
    }
    b.contact = uint8_t(std::clamp(plain(from.avg_rating_contact), 0, 255));
    b.babip = uint8_t(std::clamp(plain(from.avg_rating_babip), 0, 255));
    b.power = int16_t(std::clamp(plain(from.avg_rating_power), 0, 255));
    b.gap = uint8_t(std::clamp(plain(from.avg_rating_gap), 0, 255));
    b.eye = uint8_t(std::clamp(plain(from.avg_rating_eye), 0, 255));
    b.strikeouts = uint8_t(std::clamp(plain(from.avg_rating_strikeouts), 0, 255));
    p.stuff = uint8_t(std::clamp(plain(from.avg_rating_stuff), 0, 255));
    p.movement = uint8_t(std::clamp(plain(from.avg_rating_movement), 0, 255));
    p.control = uint8_t(std::clamp(plain(from.avg_rating_control), 0, 255));
}

void multiply_current(PLAYER_GENERATION& g, double f) {
    for (int32_t k : {EQ_AVG, EQ_HR, EQ_EB, EQ_BB, EQ_K})
        g.current_eq[k] *= f;
}

uint8_t draw_uniform_number() {
    if (coin()) return uint8_t(r(25));
    if (coin()) return uint8_t(r(35));
    if (coin()) return uint8_t(r(50));
    if (coin()) return uint8_t(r(60));
    return uint8_t(r(99));
}

void finish_new_talents(PLAYER& p, bool talent_equals_current) {
    BATTING_RATINGS& bt = p.true_batting_ratings_talent;
    const BATTING_RATINGS& bc = p.true_batting_ratings_overall;
    PITCHING_RATINGS& pt = p.true_pitching_ratings_talent;
    const PITCHING_RATINGS& pc = p.true_pitching_ratings_overall;
    if (talent_equals_current) {
        bt.contact = bc.contact;
        bt.gap = bc.gap;
        bt.power = bc.power;
        bt.eye = bc.eye;
        bt.strikeouts = bc.strikeouts;
        pt.control = pc.control;
        pt.movement = pc.movement;
        std::copy(std::begin(p.true_pitching_ratings_pitches), std::end(p.true_pitching_ratings_pitches),
                  p.true_pitching_ratings_pitches_talent);
    }
    auto raise = [](auto& talent, auto current) {
        if (talent < current) talent = current;
    };
    raise(bt.contact, bc.contact);
    raise(bt.gap, bc.gap);
    raise(bt.power, bc.power);
    raise(bt.eye, bc.eye);
    raise(bt.strikeouts, bc.strikeouts);
    raise(pt.stuff, pc.stuff);
    raise(pt.control, pc.control);
    raise(pt.movement, pc.movement);
    for (int32_t i = 0; i < PITCH_COUNT; ++i)
        raise(p.true_pitching_ratings_pitches_talent[i], p.true_pitching_ratings_pitches[i]);
    p.initial_batting_ratings_talent = bt;
    p.initial_pitching_ratings_talent = pt;
    std::copy(std::begin(p.true_pitching_ratings_pitches_talent),
              std::end(p.true_pitching_ratings_pitches_talent), p.initial_pitching_ratings_pitches_talent);
}

int32_t draw_experience(const PLAYER& player, const PLAYER_GENERATION& g, const LEAGUE& league) {
    const int32_t age = player.age;
    int32_t e;
    if (g.quality == 6 || g.quality == 7)
        e = age - 19 - r(3);
    else if (g.quality == 4 || g.quality == 5)
        e = age - 20 - r(4);
    else
        e = age - 19 - r(5);
    if (league.parent_league_id != 0) {
        if (age >= 27)
            e = r(3);
        else if (coin())
            e = 0;
        else
            e = age >= 23 ? r(3) : 0;
    } else {
        if (age >= 30 && e < 6) e += 3;
        e = std::max(e, 0);
    }
    if (league.league_level > 2) e = 0;
    return e;
}

} // namespace

PLAYER* DATABASE::create_fictional_player(const LEAGUE* league, int32_t position, int32_t kind,
                                          int32_t age_class, int32_t stage, int32_t quality, bool placeholder,
                                          bool with_school, int32_t nation_id, PLAYER_GENERATION* context) {
    if (!league) league = get_main_league();
    if (!league || !world) return nullptr;
    auto* player = new PLAYER;
    PLAYER_GENERATION g;
    g.league = league;
    g.kind = kind;
    g.age_class = age_class;
    g.stage = stage;
    g.feeder = league->feeding_league_id != 0;
    // A parent or feeder id that names no league leaves the league its own reference.
    const LEAGUE* reference = league;
    if (league->parent_league_id != 0) {
        if (const LEAGUE* parent = get_league(league->parent_league_id)) reference = parent;
    } else if (league->feeding_league_id != 0) {
        if (const LEAGUE* fed = get_league(league->feeding_league_id)) reference = fed;
    }
    g.reference = reference;
    copy_modifiers(g, *reference, true);
    copy_equivalencies(*reference, g.current_eq);
    copy_equivalencies(*reference, g.talent_eq);
    if (kind == PLAYER_KIND_AMATEUR) player->college = coin() ? 1 : 0;

    const bool amateur_table = amateur_kind(kind) || g.feeder;
    if (position == 0) {
        draw_position(*player, amateur_table);
        if (player->position == 1) {
            const int32_t v = r(120);
            if (!amateur_table)
                player->role = professional_role(v);
            else if (v < 100)
                player->role = ROLE_STARTER;
            else if (player->college)
                player->role = v < 110 ? ROLE_RELIEVER : ROLE_CLOSER;
            else
                player->role = ROLE_STARTER;
        }
    } else if (position == 1) {
        player->position = 1;
        player->role = professional_role(r(120));
    } else if (position >= 11 && position <= 13) {
        player->position = 1;
        player->role = uint8_t(position);
    } else {
        player->position = uint8_t(std::clamp(position, 2, 10));
    }

    g.drawn_position = player->position;
    g.quality_given = quality >= 1 && quality <= 7;
    g.quality = g.quality_given ? quality : draw_quality(*player, g, *league);
    set_top_prospect(*player, g);

    generate_birth_date(*player, g);

    if (placeholder) {
        NAMES_DATABASE& names = game_names_database();
        PERSON_NAME_REFS refs;
        names.set_placeholder_names(refs);
        player->first_name = refs.first_name;
        player->first_name_id = refs.first_name_id;
        player->last_name = refs.last_name;
        player->last_name_id = refs.last_name_id;
    } else {
        const bool son =
            kind == PLAYER_KIND_AMATEUR && r(10000) <= 10 && make_son_of_former_player(*player, *league);
        if (!son) assign_origin_and_name(*player, *league, kind, nation_id);
        if (g.top_prospect) {
            if (PERSON_NAME* nick = game_names_database().pick_random_nickname()) {
                player->nick_name = nick;
                player->nick_name_id = nick->id;
            }
        }
    }

    if (g.feeder) {
        const LEAGUE* fed = get_league(league->feeding_league_id);
        g.reference = reference = fed ? fed : league;
        copy_modifiers(g, *reference, false);
        copy_equivalencies(*league, g.current_eq);
        copy_equivalencies(*reference, g.talent_eq);
        const LEAGUE* main = get_main_league();
        if (kind == PLAYER_KIND_AMATEUR && main && reference != main && one_in(1000))
            copy_equivalencies(*main, g.talent_eq);
        player->college = league->league_level == 10 ? 1 : 0;
        if (!g.quality_given) {
            const bool redraw = player->position == 1 ? r(100) < 70 : r(100) < 78;
            if (redraw) g.quality = r(100) < 75 ? 1 : (coin() ? 2 : 3);
        }
        const double m = player->college ? 0.7 : 0.55;
        if (player->position == 1) g.current_eq[EQ_AVG] += 0.05;
        set_caps(g, *reference, m, true);
    } else if (kind == PLAYER_KIND_DEFAULT || kind == PLAYER_KIND_AMATEUR ||
               kind == PLAYER_KIND_INDEPENDENT) {
        copy_modifiers(g, *reference, false);
        copy_equivalencies(*league, g.current_eq);
        if (reference != league) {
            if (one_in(3))
                copy_equivalencies(*reference, g.talent_eq);
            else
                copy_equivalencies(*league, g.talent_eq);
        }
        const LEAGUE* main = get_main_league();
        if (one_in(500) && main && reference != main) copy_equivalencies(*main, g.talent_eq);
        if (reference != league) set_caps(g, *reference, 1, false);
    } else {
        copy_equivalencies(*league, g.current_eq);
        const NATION* nation = world->geography ? world->geography->find_nation(player->nation_id) : nullptr;
        double f;
        if (kind == PLAYER_KIND_INTERNATIONAL_AMATEUR) {
            const LEAGUE* main = get_main_league();
            if (one_in(1000) && main && reference != main) copy_equivalencies(*main, g.talent_eq);
            f = 0.7 + (nation ? 0.04 * nation->baseball_quality : 0);
        } else {
            f = 0.85 + (nation ? 0.02 * nation->baseball_quality : 0);
        }
        if (g.quality >= 4 && coin()) f += 0.05;
        multiply_current(g, f);
    }
    if (stage == 1 || stage == 2) {
        copy_equivalencies(*league, g.current_eq);
        multiply_current(g, (stage == 2 ? 0.75 : 0.55) + r(50) / 1000.0);
    }
    g.reference_avg_stuff = reference->avg_rating_stuff;

    player->uniform_number = draw_uniform_number();
    for (int32_t k = 1; k <= 16; ++k)
        personal_random(*player, k) = r(10000000);

    player->no_history = placeholder ? 1 : 0;
    g.two_way = false;
    g.two_way_batting_position = 0;
    if ((kind == PLAYER_KIND_AMATEUR || (one_in(5) && player->age < 23)) && one_in(20))
        make_two_way(*player, g);
    generate_bats_and_throws(*player, g);

    generate_fielding_ratings(*player, g);
    generate_fielding_experience(*player, g);
    generate_running_ratings(*player, g, g.quality == 7);
    generate_batting_ratings(*player, g);
    generate_bunting_and_hitter_type(*player, g);
    generate_pitching_ratings(*player, g, amateur_table);
    generate_height_and_weight(*player, g);
    generate_stamina_and_hold(*player, g, true);
    generate_batting_split_blocks(*player, true, true);
    generate_rating_block(*player, true, true);
    player->compute_split_ratios(false);
    if (kind == PLAYER_KIND_AMATEUR || stage == 0) {
        scale_raw_player_ratings(*player, g);
    } else if (kind == PLAYER_KIND_INTERNATIONAL_AMATEUR && player->position == 1 && coin()) {
        weaken_marked_pitch(*player);
        recompute_stuff_from_pitches(*player);
    }
    player->apply_split_ratios();
    player->calculate_overall_ratings();
    finish_new_talents(*player, stage == 3 && !g.feeder);
    generate_injury_proneness(*player, false);
    if (!placeholder) generate_personality(*player, g.quality);

    if (kind == PLAYER_KIND_DEFAULT || kind == PLAYER_KIND_INTERNATIONAL_FA)
        player->experience = uint16_t(draw_experience(*player, g, *league));
    if (!placeholder && kind == PLAYER_KIND_DEFAULT) generate_service_time(*player, *league);

    if (amateur_kind(kind)) {
        if (player->position == 1) {
            const int32_t c = player->get_pitcher_role_class(league->league_id, false);
            const bool keep = player->role == ROLE_STARTER || (player->role == ROLE_CLOSER && c < 3);
            if (!keep) player->role = c < 3 ? ROLE_RELIEVER : ROLE_STARTER;
        } else if (!g.two_way) {
            player->position = uint8_t(player->get_best_position(0));
        }
    }

    if (g.two_way) {
        player->position = 1;
        player->compute_ratings_summary(nullptr, nullptr, false, false);
        const int16_t pitcher_talent = player->values.talent_value;
        player->position = uint8_t(g.two_way_batting_position);
        player->compute_ratings_summary(nullptr, nullptr, false, false);
        if (pitcher_talent > player->values.talent_value) {
            player->position = 1;
            player->compute_ratings_summary(nullptr, nullptr, false, false);
        }
    } else {
        player->compute_ratings_summary(nullptr, nullptr, false, false);
    }

    player->free_agent = 1;
    player->years_protected_from_rule_5 = player->age <= 18 ? 5 : 4;
    player->draft_league_id = league->parent_league_id != 0 ? league->parent_league_id : league->league_id;
    player->draft_eligible =
        league->start_fantasy_draft || (reference->start_fantasy_draft && !g.feeder) ? 1 : 0;
    if (kind == PLAYER_KIND_AMATEUR) player->draft_eligible = 1;
    if (kind == PLAYER_KIND_AMATEUR && with_school) {
        // No school of his kind in his nation leaves him without one; he still gets his season.
        const SCHOOL* school = world->pick_school(player->college ? 0 : 1, reference->league_id,
                                                  player->nation_id, player->city_of_birth_id);
        if (school) player->school_id = school->id;
        player->generate_amateur_statistics(g.two_way);
    }
    player->last_league_id = league->league_id;
    if (context) *context = g;
    return player;
}

PLAYER* DATABASE::create_fictional_player_of_type(const LEAGUE* league, int32_t position, int32_t type,
                                                  bool quality_flag, bool placeholder) {
    int32_t kind = PLAYER_KIND_DEFAULT, age_class = 0, stage = 3;
    if (type == 0) {
        kind = PLAYER_KIND_AMATEUR;
        stage = 0;
    } else if (type == 1) {
        if (coin()) {
            age_class = 3;
            stage = 2;
        } else {
            age_class = 4;
            stage = 3;
        }
    } else if (type == 3) {
        age_class = 1;
        stage = 0;
    }
    return create_fictional_player(league, position, kind, age_class, stage, quality_flag ? 1 : 0,
                                   placeholder, false, 0);
}
