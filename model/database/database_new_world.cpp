// The finishing steps that make a newly built world playable: parks for clubs without one and
// the shared spring park, schedules for leagues without games, and the inaugural drafts of new
// top-level leagues. Each may run again: it only makes what is missing.
#include <algorithm>
#include <string>
#include <vector>

#include "database.h"
#include "folder.h"
#include "league.h"
#include "league_clubs.h"
#include "league_event.h"
#include "park.h"
#include "progress_dialog.h"
#include "random.h"
#include "scheduled_game.h"
#include "standin_draft_order.h"
#include "team.h"
#include "world.h"

namespace {

constexpr const char* SPRING_BALLPARK = "Spring Ballpark";
constexpr int32_t SPRING_BALLPARK_CAPACITY = 5000;
constexpr int16_t SPRING_BALLPARK_WALLS = 70;

// 1 + trunc(r x n / 32767) before it is capped to n: the largest r gives n + 1.
int32_t uncapped_draw(int32_t n) {
    return 1 + int32_t(int64_t(qelm_rand()) * n / QELM_RAND_MAX);
}

// A factor or wall class: mostly 2 to 4; one time in three 3, or anything from 1 to 5.
int32_t draw_park_level() {
    if (uncapped_draw(3) == 1) return random_percent() < 50 ? random_1_to_n(5) : 3;
    return random_1_to_n(3) + 1;
}

// The four classes of a new park. The dimension class sometimes keeps the previous park's
// value (`dimension`), which lives for one pass.
struct PARK_CLASSES {
    int32_t factor = 0, wall = 0, size = 0;
    void draw(int32_t& dimension) {
        factor = draw_park_level();
        wall = draw_park_level();
        if (random_percent() < 50)
            dimension = 6 - factor;
        else if (random_percent() < 50)
            dimension = random_1_to_n(3) + 1;
        size = random_percent() < 50 ? random_1_to_n(3) + 1 : random_1_to_n(5);
    }
};

// The reader gives a layout without the spot behind the plate that spot; a new park starts with
// it in every layout, so that it reads back as it was written.
PARK* new_park() {
    auto* park = new PARK;
    for (PARK_LAYOUT* layout : {&park->day_layout, &park->night_layout, &park->diagram_layout}) {
        layout->ball_locations_x[86] = PARK_BEHIND_PLATE_X;
        layout->ball_locations_y[86] = PARK_BEHIND_PLATE_Y;
    }
    return park;
}

bool schedule_folder(FOLDER& folder) {
    if (folder.set("$MYCUSTDATA") && folder.enter("schedules")) return true;
    return folder.set("$APP") && folder.enter("schedules");
}

} // namespace

void DATABASE::create_missing_parks() {
    int32_t dimension = 0;
    PARK_CLASSES classes;
    for (TEAM* team : records_of<TEAM>(teams)) {
        if (team->deleted || team->allstar_team || get_park(team->park_id)) continue;
        classes.draw(dimension);
        auto* park = new_park();
        park->init_for_team(team->team_id, classes.size, classes.factor, dimension, classes.wall, true);
        // Its factors follow from its fences and walls from the start, as they do whenever the
        // park is read without its weather: an opening then leaves them as they are.
        park->calculate_dimensions_and_factors();
        add_park(park);
        team->park_id = park->park_id;
        // The climate is the club's city's, so it is looked up once the park is the club's.
        park->set_weather();
    }
    bool spring_park = false;
    for (PARK* park : records_of<PARK>(parks)) {
        if (park->excluded) continue;
        if (!park->has_dimensions()) park->calculate_dimensions_and_factors();
        if (park->name.equals(SPRING_BALLPARK)) spring_park = true;
    }
    if (spring_park) return;
    classes.draw(dimension);
    auto* park = new_park();
    park->init_for_team(0, classes.size, classes.factor, dimension, classes.wall, true);
    park->type = PARK_OPEN;
    park->name.assign(SPRING_BALLPARK);
    park->capacity = SPRING_BALLPARK_CAPACITY;
    std::fill(std::begin(park->wall_heights), std::end(park->wall_heights), SPRING_BALLPARK_WALLS);
    park->calculate_dimensions_and_factors();
    add_park(park);
}

void DATABASE::create_schedules() {
    if (!world) return;
    open_progress_dialog("Please wait...", "Creating Schedules", world->leagues.length);
    FOLDER folder;
    const bool have_folder = schedule_folder(folder);
    for (int32_t i = 0; i < world->leagues.length; ++i) {
        LEAGUE* league = world->leagues.get_as<LEAGUE>(i);
        if (league && !league->deleted && !world->league_has_games(league->league_id)) {
            league->schedule_generated = 1;
            world->make_fictional_schedule(
                league->league_id, league->rules_schedule_games_per_team, league->start_date,
                league->rules_schedule_typical_series, league->rules_schedule_balanced,
                league->rules_schedule_inter_league, GT_REGULAR, 0, have_folder ? &folder : nullptr);
        }
        step_progress_dialog();
    }
    close_progress_dialog();
}

void DATABASE::announce_inaugural_drafts() {
    if (!world) return;
    for (int32_t i = 0; i < world->leagues.length; ++i) {
        LEAGUE* league = world->leagues.get_as<LEAGUE>(i);
        if (!league) continue;
        if (league->season_year == 0) league->season_year = world->current_date.year;
        const std::vector<TEAM*> clubs = league_clubs(*this, *league);
        if (league->deleted) continue;
        if (league->schedule_generated || league->was_zant6) league->create_season_events(*world, 0);
        if (league->parent_league_id != 0 || !league->start_fantasy_draft ||
            world->has_event_ahead(EVENT_INAUGURAL_DRAFT, league->league_id, 0) ||
            world->is_event_today(EVENT_INAUGURAL_DRAFT, league->league_id, false))
            continue;
        DRAFT& draft = *league->inaugural_draft;
        draft.kind = DRAFT_INAUGURAL;
        // Every club drafts a full roster and two more for its whole organisation.
        const int32_t roster = league->rules_active_roster_limit ? league->rules_active_roster_limit : 25;
        int32_t organisation = 0;
        for (const TEAM* team : clubs)
            organisation = std::max(organisation, 1 + team->count_affiliates());
        int32_t rounds = (roster + 2) * organisation;
        if (rounds == league->rules_active_roster_limit) rounds += 20;
        draft.rounds = int16_t(rounds);
        league->next_draft_type = 1;
        draft.league_id = league->league_id;
        std::vector<int32_t> order;
        for (const TEAM* team : clubs)
            order.push_back(team->team_id);
        draft_fill_team_order(draft, order);
        const std::string name = std::string(league->abbr.c_str()) + " Inaugural Draft";
        world->add_league_event(world->current_date, EVENT_INAUGURAL_DRAFT, league->league_id, name.c_str());
    }
}
