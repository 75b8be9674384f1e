// Identities of fictional, expansion, college and high-school clubs: a home city drawn among the
// league's cities, the name and abbreviation it gives, a nickname and a generated ballpark, and
// the geographic divisions of amateur leagues.
#include <algorithm>
#include <cmath>
#include <vector>

#include "database.h"
#include "database_records.h"
#include "geo_places.h"
#include "geography.h"
#include "league.h"
#include "league_clubs.h"
#include "nation.h"
#include "park.h"
#include "random.h"
#include "team.h"
#include "team_nicknames.h"
#include "world.h"

namespace {

constexpr int32_t LEVEL_COLLEGE = 10;
constexpr int32_t LEVEL_HIGH_SCHOOL = 11;
// Clubs of a league in a well-stocked area keep this far apart (miles).
constexpr int32_t MINIMUM_CLUB_DISTANCE = 75;
constexpr int32_t CROWDED_CANDIDATE_COUNT = 50;
constexpr int32_t PROPOSED_CITY_COUNT = 5;
constexpr int32_t SCHOOL_CITY_DRAWS = 101;

bool is_real_world_club(const TEAM& team) {
    return team.identity_pair[0] == TEAM_IDENTITY_KEEP_FIRST &&
           team.identity_pair[1] == TEAM_IDENTITY_KEEP_SECOND;
}

// The cities a club of the league may be placed in, largest first: the league's region, else the
// club's (or the league's) nation.
std::vector<CITY*> city_candidates(GEOGRAPHY& geography, const LEAGUE& league, int32_t nation_id,
                                   int32_t only_nation_id) {
    std::vector<CITY*> cities;
    PTRARRAY list;
    if (REGION* region = league.region_id ? geography.find_region(league.region_id) : nullptr) {
        geography.get_region_cities(list, region);
    } else if (NATION* nation = geography.find_nation(nation_id ? nation_id : league.nation_id)) {
        nation->ensure_sorted_by_population();
        for (int32_t i = 0; i < nation->cities.length; ++i)
            list.add(nation->cities.get(i));
    }
    for (int32_t i = 0; i < list.length; ++i) {
        CITY* city = list.get_as<CITY>(i);
        if (!city) continue;
        if (only_nation_id && (!city->nation || city->nation->id != only_nation_id)) continue;
        cities.push_back(city);
    }
    return cities;
}

// Up to five cities of the candidates, each far enough from the league's clubs when the area is
// well stocked; the first five candidates when none is.
std::vector<CITY*> proposed_cities(GEOGRAPHY& geography, const std::vector<CITY*>& candidates,
                                   const std::vector<TEAM*>& teams) {
    std::vector<CITY*> accepted;
    bool crowded = candidates.size() > size_t(CROWDED_CANDIDATE_COUNT);
    for (CITY* city : candidates) {
        bool near = false;
        if (crowded)
            for (const TEAM* team : teams) {
                const CITY* home = geography.find_city(team->city_id);
                if (home && city->distance_to(home) < MINIMUM_CLUB_DISTANCE) near = true;
            }
        if (!near) accepted.push_back(city);
        if (accepted.size() == size_t(PROPOSED_CITY_COUNT)) break;
    }
    if (accepted.empty())
        for (size_t i = 0; i < candidates.size() && i < size_t(PROPOSED_CITY_COUNT); ++i)
            accepted.push_back(candidates[i]);
    return accepted;
}

// Park classes as a generated park draws them: 2..4 mostly, else 3 or anything in 1..5.
int32_t draw_park_class() {
    if (random_1_to_n(3) <= 2) return 1 + random_1_to_n(3);
    return random_1_to_n(2) == 1 ? 3 : random_1_to_n(5);
}

void give_club_a_park(DATABASE& database, TEAM& team) {
    int32_t b = draw_park_class();
    int32_t c = draw_park_class();
    int32_t g;
    if (random_1_to_n(2) == 1)
        g = 6 - b;
    else
        g = random_1_to_n(2) == 1 ? 1 + random_1_to_n(3) : 0;
    int32_t d = random_1_to_n(2) == 1 ? random_1_to_n(5) : 1 + random_1_to_n(3);
    auto* park = new PARK;
    park->init_for_team(team.team_id, d, b, g, c, true);
    // The new park goes at the end of the game's list: its id is the list's length.
    if (!database.parks.add(park)) {
        delete park;
        team.park_id = 0;
        return;
    }
    park->park_id = database.parks.get_length();
    team.park_id = park->park_id;
    park->set_weather();
}

void sort_and_name_divisions(const DATABASE& database, LEAGUE& league, const std::vector<TEAM*>& teams) {
    if (teams.empty()) return;
    double lat_min = teams[0]->latitude, lat_max = lat_min, lon_min = teams[0]->longitude, lon_max = lon_min;
    for (const TEAM* team : teams) {
        lat_min = std::min(lat_min, team->latitude);
        lat_max = std::max(lat_max, team->latitude);
        lon_min = std::min(lon_min, team->longitude);
        lon_max = std::max(lon_max, team->longitude);
    }
    bool north_south = 2 * (lat_max - lat_min) > (lon_max - lon_min);
    for (size_t k = 0; k < league.sub_leagues.size(); ++k) {
        SUB_LEAGUE& sub = league.sub_leagues[k];
        std::vector<TEAM*> members;
        for (const DIVISION& division : sub.divisions)
            for (int32_t id : division.team_ids)
                if (TEAM* team = database.get_team(id)) members.push_back(team);
        std::stable_sort(members.begin(), members.end(), [north_south](const TEAM* a, const TEAM* b) {
            if (north_south) {
                if (a->latitude != b->latitude) return a->latitude > b->latitude;
                return a->name.compare(b->name) < 0;
            }
            if (a->longitude != b->longitude) return a->longitude > b->longitude;
            return a->team_id > b->team_id;
        });
        size_t count = sub.divisions.size();
        if (count == 2 || count == 3) {
            const char* first = north_south ? "North Division" : "East Division";
            const char* last = north_south ? "South Division" : "West Division";
            sub.divisions.front().name.assign(first);
            sub.divisions.back().name.assign(last);
            if (count == 3) sub.divisions[1].name.assign("Central Division");
        }
        size_t next = 0;
        for (DIVISION& division : sub.divisions)
            for (int32_t& slot : division.team_ids)
                slot = next < members.size() ? members[next++]->team_id : 0;
    }
}

bool city_taken(const DATABASE& database, int32_t city_id) {
    for (const TEAM* team : records_of<TEAM>(database.teams))
        if (team && team->city_id == city_id) return true;
    return false;
}

} // namespace

// Abbreviation of a club named after a city: initials of a two-word name, else its first three
// characters, upper-cased.
void make_team_abbreviation(const QELM_STRING& name, QELM_STRING& out) {
    int32_t length = name.length();
    const char* text = name.c_str();
    int32_t blank = name.find(" ");
    if (length > 2 && blank >= 0 && blank + 1 < length) {
        char letters[3] = {text[0], text[blank + 1], 0};
        out.assign(letters);
    } else if (length > 2) {
        out.assign(text, 3);
    } else {
        out.assign(text);
    }
    out.to_upper();
}

void DATABASE::load_team_nick_names(int32_t league_id, QELM_STRING* nickname) {
    LEAGUE* league = get_league(league_id);
    std::vector<TEAM*> teams;
    if (league) teams = league_clubs(*this, *league);
    std::vector<const char*> used;
    for (const TEAM* team : teams)
        used.push_back(team->nickname.c_str());
    TEAM_NICKNAME_POOL pool;
    if (!pool.load(custom_database_folder, used.data(), int32_t(used.size()))) return;
    if (nickname) {
        pool.draw(*nickname);
        return;
    }
    std::vector<TEAM_NICKNAME_SLOT> slots;
    for (TEAM* team : teams)
        slots.push_back({&team->nickname, &team->saved_nickname, team->identity_pair});
    give_teams_nicknames(slots.data(), int32_t(slots.size()), pool);
}

bool DATABASE::propose_team_identity(int32_t league_id, QELM_STRING& city_name, QELM_STRING& abbreviation,
                                     QELM_STRING& nickname) {
    LEAGUE* league = get_league(league_id);
    if (!league || !world || !world->geography) return false;
    std::vector<TEAM*> teams = league_clubs(*this, *league);
    std::vector<CITY*> cities =
        proposed_cities(*world->geography, city_candidates(*world->geography, *league, 0, 0), teams);
    if (cities.empty()) return false;
    CITY* city = cities[size_t(random_1_to_n(int32_t(cities.size())) - 1)];
    city_name = city->name;
    make_team_abbreviation(city_name, abbreviation);
    load_team_nick_names(league_id, &nickname);
    return true;
}

bool DATABASE::create_team_identity(int32_t league_id, TEAM& team) {
    LEAGUE* league = get_league(league_id);
    if (!league || !world || !world->geography) return false;
    std::vector<TEAM*> teams = league_clubs(*this, *league);
    std::vector<CITY*> cities = proposed_cities(
        *world->geography, city_candidates(*world->geography, *league, team.nation_id, 0), teams);
    if (cities.empty()) return false;
    CITY* city = cities[size_t(random_1_to_n(int32_t(cities.size())) - 1)];
    team.name = city->name;
    make_team_abbreviation(team.name, team.abbr);
    load_team_nick_names(league_id, &team.nickname);
    team.city_id = city->id;
    if (city->nation) team.nation_id = city->nation->id;
    give_club_a_park(*this, team);
    return true;
}

void DATABASE::randomize_team_cities(int32_t league_id, int32_t team_id) {
    LEAGUE* league = get_league(league_id);
    if (!league || !world || !world->geography) return;
    GEOGRAPHY& geography = *world->geography;
    std::vector<TEAM*> teams = league_clubs(*this, *league);
    std::vector<TEAM*> placed;
    for (TEAM* team : teams)
        if (team_id == 0 || team->team_id == team_id) placed.push_back(team);
    bool minor = league->parent_league_id != 0 && league->second_parent == 0;
    size_t first_pool = size_t(1.5 * double(teams.size()));

    for (TEAM* team : placed) {
        // A club kept from an earlier structure keeps its home, name and abbreviation.
        if (is_real_world_club(*team)) continue;
        if (team->nation_id == 0) {
            const TEAM* parent = get_team(team->parent_team_id);
            team->nation_id = parent && parent->nation_id ? parent->nation_id : league->nation_id;
        }
        int32_t only_nation = 0;
        if (league->region_id && team->parent_team_id)
            if (const TEAM* parent = get_team(team->parent_team_id)) only_nation = parent->nation_id;
        std::vector<CITY*> candidates = city_candidates(geography, *league, team->nation_id, only_nation);
        size_t end_first = std::min(first_pool, candidates.size());
        size_t end_second = std::min(end_first + 100, candidates.size());
        if (end_first == 0) return;
        CITY* city = nullptr;
        for (int32_t draw = 1; !city && draw <= SCHOOL_CITY_DRAWS; ++draw) {
            size_t begin = 0, end = end_first;
            size_t second = end_second - end_first, third = candidates.size() - end_second;
            if (minor) {
                if (random_1_to_n(4) == 1 && third > 5)
                    begin = end_second, end = candidates.size();
                else if (second > 5)
                    begin = end_first, end = end_second;
            } else if (random_1_to_n(50) == 1 && second > 5) {
                begin = end_first, end = end_second;
            }
            CITY* drawn = candidates[begin + size_t(random_1_to_n(int32_t(end - begin)) - 1)];
            if (draw == SCHOOL_CITY_DRAWS || !city_taken(*this, drawn->id)) city = drawn;
        }
        if (!city) continue;
        team->name = city->name;
        team->city_id = city->id;
        if (city->nation) team->nation_id = city->nation->id;
        make_team_abbreviation(team->name, team->abbr);
        if (league->league_level == LEVEL_COLLEGE) team->name.append(" College");
        if (league->league_level == LEVEL_HIGH_SCHOOL) team->name.append(" HS");
    }
    if (team_id != 0) return;
    for (TEAM* team : teams)
        if (const CITY* city = geography.find_city(team->city_id)) {
            team->latitude = city->latitude;
            team->longitude = city->longitude;
        }
    sort_and_name_divisions(*this, *league, teams);
}
