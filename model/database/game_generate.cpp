#include "game_generate.h"

#include <algorithm>
#include <vector>

#include "database.h"
#include "folder.h"
#include "geo_places.h"
#include "geography.h"
#include "names_database.h"
#include "nation.h"
#include "park.h"
#include "player.h"
#include "qelm_string.h"
#include "random.h"
#include "team.h"
#include "team_nicknames.h"
#include "world.h"

namespace {

uint8_t rating(int32_t low, int32_t high) {
    return uint8_t(random_in_range(low, high));
}

// A potential at or above the current rating, within the rating's range.
uint8_t potential_of(uint8_t current, int32_t high) {
    return uint8_t(std::min(high, int32_t(current) + random_in_range(0, 40)));
}

// A nation of birth weighted by its baseball quality (uniform when none has any), then a city
// of it, weighted by nothing: the geography's cities are few enough per nation.
const CITY* draw_city(const std::vector<const NATION*>& nations) {
    int64_t total = 0;
    for (const NATION* nation : nations)
        total += std::max(1, nation->quality_total);
    int64_t target = random_1_to_n(QELM_RAND_MAX) * total / QELM_RAND_MAX;
    const NATION* chosen = nations.back();
    for (const NATION* nation : nations) {
        target -= std::max(1, nation->quality_total);
        if (target <= 0) {
            chosen = nation;
            break;
        }
    }
    return chosen->city_at(random_in_range(0, chosen->city_count() - 1));
}

void fill_batting(BATTING_RATINGS& set, bool pitcher) {
    const int32_t low = pitcher ? 1 : 30, high = pitcher ? 60 : 180;
    set.contact = rating(low, high);
    set.gap = rating(low, high);
    set.eye = rating(low, high);
    set.strikeouts = rating(low, high);
    set.power = int16_t(random_in_range(low, high + 40));
    set.babip = rating(low, high);
    set.hp = rating(0, 12);
}

void fill_batting_potential(const BATTING_RATINGS& now, BATTING_RATINGS& talent) {
    talent = now;
    talent.contact = potential_of(now.contact, 250);
    talent.gap = potential_of(now.gap, 250);
    talent.eye = potential_of(now.eye, 250);
    talent.strikeouts = potential_of(now.strikeouts, 250);
    talent.babip = potential_of(now.babip, 250);
    talent.power = int16_t(std::min(350, now.power + random_in_range(0, 40)));
}

void fill_pitching(PLAYER& p, bool pitcher) {
    for (PITCHING_RATINGS* set : {&p.true_pitching_ratings_vsr, &p.true_pitching_ratings_vsl}) {
        set->control = pitcher ? rating(40, 170) : rating(1, 30);
        set->movement = pitcher ? rating(40, 170) : rating(1, 30);
        set->balk = rating(0, 3);
        set->hp = rating(0, 10);
        set->wild_pitch = rating(0, 10);
    }
    PITCHING_RATINGS& talent = p.true_pitching_ratings_talent;
    talent = p.true_pitching_ratings_vsr;
    talent.control = potential_of(talent.control, 250);
    talent.movement = potential_of(talent.movement, 250);
    p.initial_pitching_ratings_talent = talent;
    if (pitcher) {
        // A fastball always, then two to four more pitches.
        p.true_pitching_ratings_pitches[PITCH_FASTBALL] = rating(60, 180);
        for (int32_t extra = random_in_range(2, 4); extra > 0; --extra)
            p.true_pitching_ratings_pitches[random_in_range(1, PITCH_COUNT - 1)] = rating(30, 170);
        for (int32_t i = 0; i < PITCH_COUNT; ++i) {
            const uint8_t now = p.true_pitching_ratings_pitches[i];
            p.true_pitching_ratings_pitches_talent[i] = now ? potential_of(now, 250) : 0;
            p.initial_pitching_ratings_pitches_talent[i] = p.true_pitching_ratings_pitches_talent[i];
        }
    }
    PITCHING_MISC_RATINGS& misc = p.true_pitching_ratings_misc;
    misc.velocity = pitcher ? rating(8, 20) : rating(1, 8);
    misc.stamina = pitcher ? rating(20, 200) : rating(1, 20);
    misc.ground_fly = rating(20, 200);
    misc.hold = rating(20, 180);
}

void fill_fielding(PLAYER& p) {
    FIELDING_RATINGS& f = p.true_fielding_ratings;
    for (uint8_t* value :
         {&f.infield_range, &f.infield_arm, &f.turn_doubleplay, &f.outfield_range, &f.outfield_arm,
          &f.catcher_arm, &f.catcher_ability, &f.infield_error, &f.outfield_error})
        *value = rating(20, 200);
    p.fielding_experience[p.position - 1] = rating(50, 200);
    p.running_ratings.speed = rating(20, 200);
    p.running_ratings.stealing = rating(20, 200);
    p.running_ratings.baserunning = rating(20, 200);
    BATTING_MISC_RATINGS& misc = p.true_batting_ratings_misc;
    misc.bunt = rating(20, 180);
    misc.bunt_for_hit = rating(20, 180);
    misc.hitter_type = rating(0, 3);
    misc.groundball_pct = rating(30, 70);
}

void fill_person(PLAYER& p, const CITY& city, const CALENDAR_DATE& today) {
    p.city_of_birth_id = city.id;
    p.nation_id = city.nation ? city.nation->id : 0;
    const int32_t language = city.get_main_language();
    p.language_ids[0] = language;
    // Aged 18 to 39 on the game's date, wherever it falls in the year.
    p.date_of_birth =
        CALENDAR_DATE(random_in_range(1, 28), random_in_range(1, 12), today.year - random_in_range(19, 39));
    p.age = uint16_t(p.date_of_birth.years_until(today));
    p.throws = random_percent() < 28 ? 2 : 1;
    const int32_t bats = random_percent();
    p.bats = bats < 60 ? 1 : (bats < 88 ? 2 : 3);
    p.height = uint16_t(random_in_range(170, 203));
    p.weight = uint16_t(random_in_range(160, 250));
    for (uint8_t* trait : {&p.personality_greed, &p.personality_loyalty, &p.personality_play_for_winner,
                           &p.personality_work_ethic, &p.personality_intelligence, &p.personality_leader})
        *trait = rating(1, 200);
}

// The nations that have a city; empty, with a reason, when the game has none.
std::vector<const NATION*> nations_with_cities(const DATABASE& database, QELM_STRING& error) {
    std::vector<const NATION*> nations;
    if (!database.world || !database.world->geography) {
        error = "the game has no geography to place its records in";
        return nations;
    }
    GEOGRAPHY& geography = *database.world->geography;
    for (int32_t i = 0; i < geography.nations.length; ++i) {
        const NATION* nation = geography.nations.get_as<NATION>(i);
        if (nation && nation->city_count() > 0) nations.push_back(nation);
    }
    if (nations.empty()) error = "the game's geography has no city";
    return nations;
}

uint32_t random_colour() {
    return 0xFF000000u | uint32_t(random_in_range(0, 255)) << 16 | uint32_t(random_in_range(0, 255)) << 8 |
           uint32_t(random_in_range(0, 255));
}

} // namespace

int32_t generated_team_count(const GAME_GENERATION& generation) {
    return generation.teams >= 0 ? generation.teams : generation.players / 40;
}

bool generate_teams(DATABASE& database, int32_t count, QELM_STRING& error) {
    if (count <= 0) return true;
    const std::vector<const NATION*> nations = nations_with_cities(database, error);
    if (nations.empty()) return false;
    TEAM_NICKNAME_POOL nicknames;
    nicknames.load(database.custom_database_folder, nullptr, 0);
    for (int32_t i = 0; i < count; ++i) {
        const CITY* city = draw_city(nations);
        auto* team = new TEAM(city->name.c_str());
        make_team_abbreviation(team->name, team->abbr);
        // Once the list is used up, nicknames come round again.
        if (!nicknames.take(team->nickname)) {
            nicknames.load(database.custom_database_folder, nullptr, 0);
            if (!nicknames.take(team->nickname)) team->nickname.assign("Nine");
        }
        team->city_id = city->id;
        team->nation_id = city->nation ? city->nation->id : 0;
        team->background_color = random_colour();
        team->second_color = random_colour();
        team->text_color = random_percent() < 50 ? 0xFFFFFFFFu : 0xFF000000u;
        database.teams.add(team);
        team->team_id = database.teams.get_length();

        auto* park = new PARK;
        park->init_for_team(team->team_id, random_in_range(1, 5), random_in_range(1, 5),
                            random_in_range(1, 5), random_in_range(1, 5), true);
        park->name.printf("%s Park", city->name.c_str());
        park->nation_id = team->nation_id;
        database.add_park(park);
        team->park_id = park->park_id;
        park->set_weather();
    }
    return true;
}

bool generate_players(DATABASE& database, NAMES_DATABASE& names, int32_t count, QELM_STRING& error) {
    if (count <= 0) return true;
    const std::vector<const NATION*> nations = nations_with_cities(database, error);
    if (nations.empty()) return false;
    const CALENDAR_DATE today = database.world->current_date;
    for (int32_t i = 0; i < count; ++i) {
        auto* p = new PLAYER;
        const CITY* city = draw_city(nations);
        fill_person(*p, *city, today);
        PERSON_NAME_REFS refs;
        // Names follow the language of the place of birth.
        const int32_t name_list =
            p->language_ids[0] >= 0 && p->language_ids[0] < NAME_ETHNICITIES ? p->language_ids[0] : 0;
        names.choose_person_names(refs, name_list, name_list);
        p->first_name_id = refs.first_name_id;
        p->last_name_id = refs.last_name_id;

        const bool pitcher = random_percent() < 45;
        p->position = uint8_t(pitcher ? 1 : random_in_range(2, 9));
        p->role = uint8_t(pitcher ? (random_coin_flip() ? 11 : 12) : 0);
        fill_batting(p->true_batting_ratings_vsr, pitcher);
        fill_batting(p->true_batting_ratings_vsl, pitcher);
        fill_batting_potential(p->true_batting_ratings_vsr, p->true_batting_ratings_talent);
        p->initial_batting_ratings_talent = p->true_batting_ratings_talent;
        fill_pitching(*p, pitcher);
        fill_fielding(*p);
        p->free_agent = 1;
        if (random_percent() < 10) {
            p->retired = 1;
            p->retirement_year = uint16_t(today.year - random_in_range(0, 5));
        }
        for (int32_t& seed : p->random_seeds)
            seed = qelm_rand();
        p->random_seed_1 = qelm_rand();
        p->random_seed_2 = qelm_rand();
        p->random_seed_3 = qelm_rand();
        p->pitch_seed = qelm_rand();

        // The derived ratings and the values as the program keeps them.
        p->compute_split_ratios(false);
        p->derive_true_stuff();
        p->calculate_overall_ratings();
        p->set_displayed_ratings_from_true();
        p->compute_ratings_summary(nullptr, nullptr, false, false);
        database.add_player(p);
        p->contract.player_id = p->id;
    }
    return true;
}
