#include "league_template.h"

#include "database.h"
#include "geography.h"
#include "league.h"
#include "qelm_string.h"
#include "team.h"
#include "world.h"

namespace {

constexpr uint32_t PRESET_BACKGROUND = 1, PRESET_THIRD = 2, PRESET_TEXT = 0;

// The world's USA, or for a template of another nation that nation by name; 0 when missing.
int32_t league_nation(WORLD& world, const LEAGUE_TEMPLATE& data) {
    if (data.nation_name) return world.find_nation_id_by_name(data.nation_name);
    return world.geography ? world.geography->get_usa_nation_id() : 0;
}

void build_club(DATABASE& database, LEAGUE& league, const SUB_LEAGUE& sub, DIVISION& division,
                const TEMPLATE_CLUB& club, TEMPLATE_HEAD head) {
    WORLD& world = *database.world;
    auto* team = new TEAM(club.city, club.abbr, club.nickname);
    if (head != HEAD_MAJOR) {
        team->background_color = PRESET_BACKGROUND;
        team->second_color = PRESET_THIRD;
        team->text_color = PRESET_TEXT;
    }
    team->parent_team_id = database.get_team_id(club.parent_city, club.parent_nickname);
    team->league_id = league.league_id;
    team->sub_league_id = sub.sub_league_id;
    database.teams.add(team);
    team->team_id = database.teams.get_length();
    division.team_ids.push_back(team->team_id);
    if (team->parent_team_id > 0)
        if (TEAM* parent = database.get_team(team->parent_team_id))
            parent->add_affiliate(team->team_id, false);
    team->nation_id = club.nation ? world.find_nation_id_by_name(club.nation) : league.nation_id;
    const char* lookup = club.city_lookup ? club.city_lookup : club.city;
    team->city_id = lookup && lookup[0] ? world.find_city_id_by_name(lookup, team->nation_id) : 0;
    team->apply_club_colors();
}

bool league_id_taken(const WORLD& world, int32_t league_id) {
    for (int32_t i = 0; i < world.leagues.length; ++i)
        if (const auto* league = world.leagues.get_as<LEAGUE>(i); league && league->league_id == league_id)
            return true;
    return false;
}

// A league whose first sub-league has an odd number of at least three divisions, or a single
// sub-league of a single division, plays with wild cards.
int16_t playoff_mode_by_rule(const LEAGUE& league) {
    if (league.sub_leagues.empty()) return 0;
    const size_t divisions = league.sub_leagues.front().divisions.size();
    if (divisions >= 3 && divisions % 2 == 1) return 1;
    return league.sub_leagues.size() == 1 && divisions == 1 ? 1 : 0;
}

} // namespace

int32_t template_league_year(const DATABASE& database) {
    if (!database.world) return 0;
    return new_game_database == &database && current_database != &database
               ? database.world->start_year
               : database.world->current_date.year;
}

bool build_league_template(DATABASE& database, const LEAGUE_TEMPLATE& data, QELM_STRING& message) {
    if (!database.world || !database.world->geography || database.world->geography->count_nations() == 0)
        database.construct_database();
    WORLD& world = *database.world;
    if (league_id_taken(world, data.league_id)) {
        message.printf("The league \"%s\" cannot be added: the world already has a league with the id %d.",
                       data.name, data.league_id);
        return false;
    }
    const TEMPLATE_SETTINGS* settings = find_template_settings(data.abbr);
    if (!settings) {
        message.printf("The league \"%s\" has no settings.", data.name);
        return false;
    }
    auto* league = new LEAGUE;
    league->name.assign(data.name);
    league->abbr.assign(data.abbr);
    league->league_level = data.league_level;
    league->league_id = data.league_id;
    league->career_record_book.league_id = data.league_id;
    league->nation_id = league_nation(world, data);
    if (settings->head == HEAD_MINOR) {
        league->stats_detail = 1;
        league->parent_league_id = data.parent_league_id;
    }
    for (const TEMPLATE_SUB_LEAGUE& sub_data : data.sub_leagues) {
        SUB_LEAGUE sub;
        sub.sub_league_id = sub_data.sub_league_id;
        sub.name.assign(sub_data.name);
        sub.abbr.assign(sub_data.abbr);
        sub.designated_hitter = sub_data.designated_hitter;
        for (const TEMPLATE_DIVISION& division_data : sub_data.divisions) {
            DIVISION division;
            division.division_number = division_data.id;
            division.name.assign(division_data.name);
            for (const TEMPLATE_CLUB& club : division_data.clubs)
                build_club(database, *league, sub, division, club, settings->head);
            sub.divisions.push_back(std::move(division));
        }
        league->sub_leagues.push_back(std::move(sub));
    }

    const int32_t year = template_league_year(database);
    league->set_default_league_totals();
    league->set_default_season_dates(int16_t(year));
    league->set_level_modifiers(database);
    world.leagues.add(league);
    set_template_date(league->preferred_start_date, settings->preferred_start.day,
                      settings->preferred_start.month, year);
    league->rules_schedule_auto_adjust_dates = 1;
    league->rules_schedule_preferred_start_day = settings->start_weekday;
    league->rules_schedule_force_start_day = 1;
    league->reset_season_start_date();
    store_template_settings_before_playoffs(*league, *settings, year);
    if (settings->evolution) league->enable_league_evolution();
    league->play_off_mode = playoff_mode_by_rule(*league);
    if (settings->play_off_mode != NOT_STORED) league->play_off_mode = int16_t(settings->play_off_mode);
    league->set_default_playoff_format();
    store_template_settings_after_playoffs(*league, *settings);
    if (settings->origins_kind >= 0) league->set_default_player_origins(settings->origins_kind == 1, false);
    if (settings->roster_composition) league->set_default_roster_composition();
    if (settings->level_modifier_bonus != 0)
        for (double* value :
             {&league->ml_equivalencies_avg, &league->ml_equivalencies_hr, &league->ml_equivalencies_eb,
              &league->ml_equivalencies_bb, &league->ml_equivalencies_k, &league->ml_equivalencies_hp})
            *value += settings->level_modifier_bonus;
    league->amateur_draft->league_id = league->league_id;
    league->inaugural_draft->league_id = league->league_id;
    return true;
}
