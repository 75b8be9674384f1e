// The major league's template data: two sub-leagues of three divisions, thirty clubs, Toronto
// in Canada, several clubs looked up under the name of their home city.
#include "database.h"
#include "league_template.h"
#include "message_boxes.h"
#include "qelm_string.h"

namespace {

constexpr TEMPLATE_CLUB al_east[] = {
    {"Orioles", "BAL", "Baltimore"},
    {"Red Sox", "BOS", "Boston"},
    {"Yankees", "NYY", "New York"},
    {"Rays", "TB", "Tampa Bay", "Tampa"},
    {"Blue Jays", "TOR", "Toronto", nullptr, "", "", "Canada"},
};
constexpr TEMPLATE_CLUB al_central[] = {
    {"White Sox", "CHA", "Chicago"},
    {"Indians", "CLE", "Cleveland"},
    {"Tigers", "DET", "Detroit"},
    {"Royals", "KC", "Kansas City"},
    {"Twins", "MIN", "Minnesota", "Minneapolis"},
};
constexpr TEMPLATE_CLUB al_west[] = {
    {"Astros", "HOU", "Houston"},   {"Angels", "LAA", "Los Angeles"},         {"Athletics", "OAK", "Oakland"},
    {"Mariners", "SEA", "Seattle"}, {"Rangers", "TEX", "Texas", "Arlington"},
};
constexpr TEMPLATE_CLUB nl_east[] = {
    {"Braves", "ATL", "Atlanta"},        {"Marlins", "MIA", "Miami"},        {"Mets", "NYM", "New York"},
    {"Phillies", "PHI", "Philadelphia"}, {"Nationals", "WSH", "Washington"},
};
constexpr TEMPLATE_CLUB nl_central[] = {
    {"Cubs", "CHC", "Chicago"},       {"Reds", "CIN", "Cincinnati"},     {"Brewers", "MIL", "Milwaukee"},
    {"Pirates", "PIT", "Pittsburgh"}, {"Cardinals", "STL", "St. Louis"},
};
constexpr TEMPLATE_CLUB nl_west[] = {
    {"Diamondbacks", "ARI", "Arizona", "Phoenix"},
    {"Rockies", "COL", "Colorado", "Denver"},
    {"Dodgers", "LAD", "Los Angeles"},
    {"Padres", "SD", "San Diego"},
    {"Giants", "SF", "San Francisco"},
};

constexpr TEMPLATE_DIVISION american[] = {
    {"East Division", 1, al_east}, {"Central Division", 2, al_central}, {"West Division", 3, al_west}};
constexpr TEMPLATE_DIVISION national[] = {
    {"East Division", 1, nl_east}, {"Central Division", 2, nl_central}, {"West Division", 3, nl_west}};
constexpr TEMPLATE_SUB_LEAGUE sub_leagues[] = {
    {"American League", "AL", 0, 1, american},
    {"National League", "NL", 1, 0, national},
};

constexpr LEAGUE_TEMPLATE major_league{"Major League Baseball", "MLB", 1, 1, 0, nullptr, sub_leagues};

} // namespace

const LEAGUE_TEMPLATE& major_league_template() {
    return major_league;
}

bool DATABASE::create_major_league_baseball_template(QELM_STRING* message) {
    QELM_STRING reason;
    if (build_league_template(*this, major_league, reason)) return true;
    if (message)
        *message = reason;
    else
        error_msgbox(reason.c_str(), nullptr);
    return false;
}
