// The stored form of a league inside a world template.
#include "league.h"

#include "field_walk.h"

namespace {

// The most teams a stored league may name; more is damage.
constexpr int32_t most_league_teams = 10000;

bool transfer_league(LEAGUE& l, FIELD_WALK s) {
    if (!s.i32(l.league_id) || !s.i32(l.second_id) || !s.client(l.name) || !s.client(l.abbr) ||
        !s.client(l.logo_file_name) || !s.i32(l.league_level) || !s.u8(l.inactive) ||
        !s.i32(l.parent_league_id) || !s.i32(l.nation_id) || !s.i32(l.region_id) || !s.i32(l.season_year) ||
        !s.i32(l.historical_year))
        return false;
    for (CALENDAR_DATE* date :
         {&l.start_date, &l.preferred_start_date, &l.draft_date, &l.rule_5_draft_date, &l.roster_expand_date,
          &l.trade_deadline_date, &l.allstar_date, &l.international_fa_reveal_date})
        if (!s.client(*date)) return false;
    if (!s.int_list(l.team_ids)) return false;
    return !s.reading || int32_t(l.team_ids.size()) <= most_league_teams || s.fail();
}

} // namespace

bool put_template_league(LEAGUE& league, DATA_DEVICE& device) {
    return transfer_league(league, FIELD_WALK(device, false));
}

bool get_template_league(LEAGUE& league, DATA_DEVICE& device) {
    return transfer_league(league, FIELD_WALK(device, true));
}

bool LEAGUE::put_to_data_device(DATA_DEVICE& device) {
    return put_template_league(*this, device);
}

bool LEAGUE::get_from_data_device(DATA_DEVICE& device) {
    return get_template_league(*this, device);
}
