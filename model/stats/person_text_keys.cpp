#include "person_text_keys.h"

#include <cstring>
#include <string>

#include "database.h"
#include "database_records.h"
#include "league.h"
#include "names_database.h"
#include "person.h"
#include "sort_comparators.h"
#include "team.h"
#include "world.h"

namespace {

const PERSON& person(const void* record) {
    return *static_cast<const PERSON*>(record);
}

int32_t sign(int32_t value) {
    return value < 0 ? -1 : value > 0 ? 1 : 0;
}

// Plain byte order of two texts, unsigned bytes.
int32_t byte_order(const std::string& a, const std::string& b) {
    return sign(a.compare(b));
}

const TEAM* team_of(const PERSON& p) {
    const DATABASE* database = game_database();
    return database && p.team_id > 0 ? database->get_team(p.team_id) : nullptr;
}

// A person's text for a key: copied, since the lookups may hand out a shared buffer.
using TEXT_OF = std::string (*)(const PERSON&);

std::string team_name(const PERSON& p) {
    const TEAM* team = team_of(p);
    return team ? team->name.c_str() : "";
}
std::string team_abbr(const PERSON& p) {
    const TEAM* team = team_of(p);
    return team ? team->abbr.c_str() : "";
}
std::string league_name(const PERSON& p) {
    const LEAGUE* league = p.league_id > 0 ? database_find_league(p.league_id) : nullptr;
    return league ? league->name.c_str() : "";
}
std::string league_abbr(const PERSON& p) {
    const LEAGUE* league = p.league_id > 0 ? database_find_league(p.league_id) : nullptr;
    return league ? league->abbr.c_str() : "";
}

template <TEXT_OF TEXT>
int32_t text_then_names(const void* first, const void* second, int32_t reverse) {
    int32_t order = byte_order(TEXT(person(first)), TEXT(person(second)));
    if (order == 0) order = compare_person_names(first, second, reverse);
    return reverse ? -order : order;
}

int32_t league_level(const PERSON& p) {
    const TEAM* team = team_of(p);
    const LEAGUE* league = team && team->league_id > 0 ? database_find_league(team->league_id) : nullptr;
    return league ? league->league_level : 0;
}

std::string name_text(const PERSON_NAME* name) {
    return name ? name->get_text() : "";
}

// Two name texts in byte order, then the larger id first; each step negated with reverse 1
// except the id step's direction, which stays.
int32_t exact_names(const PERSON& a, const PERSON& b, PERSON_NAME* PERSON::*major,
                    PERSON_NAME* PERSON::*minor, int32_t reverse) {
    int32_t order = byte_order(name_text(a.*major), name_text(b.*major));
    if (order == 0) order = byte_order(name_text(a.*minor), name_text(b.*minor));
    if (order != 0) return reverse ? -order : order;
    return a.id > b.id ? -1 : a.id < b.id ? 1 : 0;
}

} // namespace

int32_t compare_person_team_names(const void* first, const void* second, int32_t reverse) {
    return text_then_names<team_name>(first, second, reverse);
}
int32_t compare_person_team_abbrs(const void* first, const void* second, int32_t reverse) {
    return text_then_names<team_abbr>(first, second, reverse);
}
int32_t compare_person_league_names(const void* first, const void* second, int32_t reverse) {
    return text_then_names<league_name>(first, second, reverse);
}
int32_t compare_person_league_abbrs(const void* first, const void* second, int32_t reverse) {
    return text_then_names<league_abbr>(first, second, reverse);
}

int32_t compare_person_league_levels(const void* first, const void* second, int32_t reverse) {
    const int32_t a = league_level(person(first)), b = league_level(person(second));
    const int32_t order = a > b ? -1 : a < b ? 1 : 0;
    return reverse ? -order : order;
}

int32_t compare_person_nation_names(const void* first, const void* second, int32_t reverse) {
    WORLD* world = game_world();
    if (!world) return 0;
    const std::string a = world->get_nation_name(person(first).nation_id).c_str();
    const std::string b = world->get_nation_name(person(second).nation_id).c_str();
    const int32_t order = byte_order(a, b);
    return reverse ? -order : order;
}

int32_t compare_person_nicknames_exact(const void* first, const void* second, int32_t reverse) {
    int32_t order = byte_order(name_text(person(first).nick_name), name_text(person(second).nick_name));
    if (order == 0) order = compare_person_names(first, second, reverse);
    return reverse ? -order : order;
}

int32_t compare_person_last_names_exact(const void* first, const void* second, int32_t reverse) {
    return exact_names(person(first), person(second), &PERSON::last_name, &PERSON::first_name, reverse);
}

int32_t compare_person_first_names_exact(const void* first, const void* second, int32_t reverse) {
    return exact_names(person(first), person(second), &PERSON::first_name, &PERSON::last_name, reverse);
}
