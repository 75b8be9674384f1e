#include "league_event.h"

#include "field_walk.h"

const LEAGUE_EVENT_TYPE_INFO league_event_types[LEAGUE_EVENT_TYPE_COUNT] = {
    {EVENT_CUSTOM, "New Custom Event", 0},
    {EVENT_INAUGURAL_DRAFT, "Inaugural Draft", 1},
    {EVENT_AMATEUR_DRAFT, "First-Year Player Draft", 1},
    {EVENT_DRAFT_POOL_ANNOUNCEMENT, "Draft Pool Announcement", 0},
    {EVENT_RULE_5_DRAFT, "Rule 5 Draft", 1},
    {EVENT_TRADING_DEADLINE, "Trading Deadline", 0},
    {EVENT_PROTECTION_LISTS_DEADLINE, "Expansion Draft Protection Lists Deadline", 1},
    {EVENT_EXPANSION_DRAFT, "Expansion Draft", 1},
    {EVENT_ARBITRATION_HEARINGS, "Salary Arbitration Hearings", 0},
    {EVENT_ROSTER_EXPANSION, "Roster Expansion", 0},
    {EVENT_PRESEASON_BEGINS, "Preseason begins", 0},
    {EVENT_SPRING_TRAINING, "Spring Training Begins", 0},
    {EVENT_OPENING_DAY, "OPENING DAY", 0},
    {EVENT_REGULAR_SEASON_ENDS, "Regular Season Ends", 0},
    {EVENT_ALLSTAR_TEAMS, "All-Star Teams announced", 0},
    {EVENT_PLAYOFFS_BEGIN, "PLAYOFFS BEGIN", 0},
    {EVENT_OFFSEASON_STARTS, "Offseason starts", 0},
    {EVENT_FREE_AGENCY_FILINGS, "Free Agency Filings", 0},
    {EVENT_WINTER_MEETINGS_START, "Winter Meetings start", 0},
    {EVENT_WINTER_MEETINGS_END, "Winter Meetings end", 0},
    {EVENT_ALLSTAR_GAME, "All-Star Game", 0},
    {EVENT_MANAGER_AWARD, "Manager of the Year announced", 0},
    {EVENT_MVP_AWARD, " announced", 0},
    {EVENT_PITCHER_AWARD, " announced", 0},
    {EVENT_ROOKIE_AWARD, " announced", 0},
    {EVENT_DEFENSE_AWARD, " announced", 0},
    {EVENT_DRAFT_PICK_SIGNING, "", 0},
    {EVENT_INTERNATIONAL_SIGNING, "International FA Signing Begins", 0},
    {EVENT_FREE_AGENT_DRAFT, " Free Agent Draft", 1},
    {EVENT_ALLSTAR_VOTING, "All-Star Voting Begins", 0},
    {EVENT_HALL_OF_FAME_RESULTS, "Hall of Fame Voting Results", 0},
    {EVENT_OFFENSE_AWARD, " announced", 0},
    {EVENT_RELIEVER_AWARD, " announced", 0},
    {EVENT_HALL_OF_FAME_VOTING, "Hall of Fame Voting Voting Begins", 0},
    {EVENT_BATTER_OF_THE_MONTH, "Batter of the Month Award Announcement", 0},
    {EVENT_PITCHER_OF_THE_MONTH, "Pitcher of the Month Award Announcement", 0},
    {EVENT_ROOKIE_OF_THE_MONTH, "Rookie of the Month Award Announcement", 0},
    {EVENT_PLAYER_OF_THE_WEEK, "Player of the Week Award Announcement, Week no. ", 0},
};

const LEAGUE_EVENT_TYPE_INFO* find_league_event_type(int32_t type) {
    if (type < 0 || type >= LEAGUE_EVENT_TYPE_COUNT) return nullptr;
    return &league_event_types[type];
}

namespace {

// Each rule moves the types from `first_type` up by `step` in files older than `before_version`;
// they apply in this order, each to the type the ones before it left.
struct EVENT_RENUMBERING {
    int32_t before_version;
    int32_t first_type;
    int32_t step;
};
constexpr EVENT_RENUMBERING event_renumberings[] = {
    {27, 26, 1}, {66, 27, 1}, {70, 28, 1}, {76, 29, 1}, {77, 30, 1}, {78, 31, 2}, {82, 33, 1},
};

} // namespace

int32_t renumber_stored_event_type(int32_t type, int32_t world_version) {
    for (const EVENT_RENUMBERING& rule : event_renumberings)
        if (world_version < rule.before_version && type >= rule.first_type) type += rule.step;
    return type;
}

bool LEAGUE_EVENT::walk_fields(FIELD_WALK& walk) {
    return walk.i32(event_id) && walk.i32(league_id) && walk.i32(type) && walk.client(start_date) &&
           walk.client(name) && walk.each_byte(event_over, deleted, needs_human_action);
}

bool LEAGUE_EVENT::get_from_data_device(DATA_DEVICE& device) {
    FIELD_WALK walk(device, true);
    if (walk_fields(walk)) return true;
    device.failure = 1;
    return false;
}

bool LEAGUE_EVENT::put_to_data_device(DATA_DEVICE& device) {
    FIELD_WALK walk(device, false);
    return walk_fields(walk);
}
