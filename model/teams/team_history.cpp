#include "team_history.h"

#include "field_walk.h"

bool TEAM_HISTORY::stream(DATA_DEVICE& device, bool reading, int32_t version) {
    TEAM_HISTORY& h = *this;
    FIELD_WALK s(device, reading, version);
    TEAM_FINANCES& f = h.finances;
    if (!s.i32(h.team_id) || !s.u8(h.fired) || !s.i32(h.year)) return false;
    if (!s.client(h.batting) || !s.client(h.pitching) || !s.client(h.fielding)) return false;
    if (!s.client(h.standing)) return false;
    if (!s.each_int(f.gate_revenue, f.playoff_revenue, f.media_revenue, f.merchandising_revenue))
        return false;
    if (!s.u16(h.season_score) || !s.u8(h.human_manager) || !s.u8(h.full_season)) return false;
    if (!s.each_int(f.revenue_sharing, f.cash, f.player_expenses, f.staff_expenses)) return false;

    if (!s.int_list(h.season_roster)) return false;
    if (!s.i16(f.fan_interest) || !s.i16(f.fan_loyalty) || !s.i16(f.fan_modifier)) return false;
    if (!s.each_int(f.national_media_contract, f.national_media_contract_expires)) return false;
    if (!s.i16(f.market) || !s.each_int(f.budget, f.attendance)) return false;
    if (!s.each_int(h.best_hitter_id, h.best_pitcher_id, h.best_rookie_id, h.manager_id)) return false;
    if (!s.u8(h.made_playoffs) || !s.u8(h.won_playoffs) || !s.u8(h.position_in_division)) return false;
    for (auto& series : h.playoff_series)
        if (!s.i32(series.opponent_team_id) || !s.u16(series.round) || !s.u8(series.wins) ||
            !s.u8(series.opponent_wins))
            return false;
    if (!s.each_int(h.league_id, h.sub_league_id, h.division_id)) return false;
    if (!s.client(h.name) || !s.client(h.nickname) || !s.client(h.abbr)) return false;
    if (s.has(11) && !s.each_int(f.cash_owner, f.cash_trades)) return false;
    if (s.has(12) &&
        !s.each_int(f.local_media_contract, f.local_media_contract_expires, f.development_budget))
        return false;
    if (s.has(13) && !s.i32(f.draft_budget)) return false;
    if (s.has(14) && !s.i32(f.draft_expenses)) return false;
    if (s.has(16) && !s.u8(h.manager_role)) return false;
    if (s.has(35))
        for (int32_t& salary : f.released_salaries)
            if (!s.i32(salary)) return false;
    if (s.has(41) && !s.i32(h.manager_value)) return false;
    if (s.has(44) && !s.each_int(f.season_tickets, f.season_ticket_revenue)) return false;
    if (s.has(49) && !s.each_int(f.previous_balance, f.scouting_budget)) return false;
    return true;
}

bool TEAM_HISTORY::get_from_data_device(DATA_DEVICE& device) {
    return stream(device, true, team_data_version);
}

bool TEAM_HISTORY::put_to_data_device(DATA_DEVICE& device) {
    return stream(device, false, CURRENT_TEAM_VERSION);
}
