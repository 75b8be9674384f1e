#include "standin_team_moves.h"

#include <string>

#include "database.h"
#include "league.h"

bool database_relocate_team(TEAM&) {
    return false;
}

bool database_give_new_nickname(TEAM&) {
    return false;
}

void database_make_new_team_names(NEW_TEAM_DESCRIPTOR& descriptor, const LEAGUE&) {
    const int32_t number = current_database ? current_database->teams.get_length() + 1 : 1;
    const std::string name = "Expansion Club " + std::to_string(number);
    descriptor.name.assign(name.c_str());
    descriptor.nickname.assign("Expos");
    descriptor.abbr.assign(("X" + std::to_string(number)).c_str());
}
