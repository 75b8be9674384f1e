// The texts of a league's playoffs: the names of its rounds and, for the mail to a club that has
// just won a playoff game, where the series of its next opponent stands.
#include "association.h"
#include "database.h"
#include "date_helpers.h"
#include "league.h"
#include "team.h"
#include "world.h"

namespace {

// The long date style of the announcement: "January 1st, 2016".
constexpr int date_style_long = 18;

TEAM* find_team(int32_t team_id) {
    return current_database ? current_database->get_team(team_id) : nullptr;
}

// The club's link with its nickname; empty for a club the game does not have.
QELM_STRING club_link(int32_t team_id) {
    TEAM* team = find_team(team_id);
    return team ? team->get_link_markup(true, false) : QELM_STRING();
}

// The club's plain name, without its nickname.
QELM_STRING club_name(int32_t team_id) {
    TEAM* team = find_team(team_id);
    return team ? team->get_name(false) : QELM_STRING();
}

// "<wins> game[s] to <losses>", the plural unless the first count is 1.
void append_games_to(QELM_STRING& text, int32_t wins, int32_t losses) {
    text.append_int(wins);
    text.append(wins == 1 ? " game" : " games");
    text.append(" to ");
    text.append_int(losses);
    text.append(".");
}

} // namespace

QELM_STRING LEAGUE::get_playoff_round_name(int32_t round_number) const {
    if (round_number >= 0 && round_number < max_round && round_number < LEAGUE_PLAYOFF_ROUNDS)
        return round_names[round_number];
    const WORLD* world = game_world();
    if (association_id <= 0 || !world) return QELM_STRING();
    const auto* association = world->associations.get_as<ASSOCIATION>(association_id - 1);
    if (!association || association->deleted) return QELM_STRING();
    return association->get_round_name(round_number);
}

void LEAGUE::write_playoff_status_text(const WORLD& world, int32_t team_id, QELM_STRING& text) const {
    const QELM_STRING this_round = get_playoff_round_name(round);
    const QELM_STRING next_round = get_playoff_round_name(round + 1);
    if (custom_playoffs && reseed_mode == 1) {
        // Reseeded rounds are paired only once the round is over.
        text.assign("The ");
        text.append(next_round);
        text.append(" matchups and schedule will be announced after the ");
        text.append(this_round);
        text.append(" finishes.");
        return;
    }
    int32_t own = -1;
    for (size_t i = 0; i < playoff_series.size(); ++i)
        if (playoff_series[i].round == round && playoff_series[i].involves(team_id)) own = int32_t(i);
    if (own < 0) return;
    // Series stand in the list in pairs whose winners meet next.
    const int32_t partner_index = own % 2 == 0 ? own + 1 : own - 1;
    if (partner_index >= int32_t(playoff_series.size())) return;
    const PLAYOFF_SERIES& partner = playoff_series[size_t(partner_index)];

    text.assign("The ");
    text.append(club_link(team_id));
    if (partner.finished) {
        text.append(" will play against the ");
        text.append(club_link(partner.winner));
        text.append(" in the next round. ");
        text.append(club_name(partner.winner));
        if (partner.team_id0 != 0 && partner.team_id1 != 0) {
            const bool first_won = partner.result0 > partner.result1;
            text.append(" won their series against the ");
            text.append(club_link(first_won ? partner.team_id1 : partner.team_id0));
            text.append(" ");
            if (first_won)
                append_games_to(text, partner.result0, partner.result1);
            else
                append_games_to(text, partner.result1, partner.result0);
        } else {
            text.append(" had a bye in the ");
            if (round >= 0 && round < LEAGUE_PLAYOFF_ROUNDS) text.append(round_names[round]);
            text.append(".");
        }
    } else {
        text.append(" don't know who they will face in the next round. They will play the winner of the ");
        text.append(club_link(partner.team_id0));
        text.append(" - ");
        text.append(club_link(partner.team_id1));
        text.append(" series. ");
        if (partner.result0 > partner.result1) {
            text.append(club_name(partner.team_id0));
            text.append(" leads the series ");
            append_games_to(text, partner.result0, partner.result1);
        } else if (partner.result1 > partner.result0) {
            text.append(club_name(partner.team_id1));
            text.append(" leads the series ");
            append_games_to(text, partner.result1, partner.result0);
        } else {
            text.append("That series is tied at ");
            text.append_int(partner.result0);
            text.append(partner.result0 == 1 ? " game apiece." : " games apiece.");
        }
    }
    text.append(" The ");
    text.append(next_round);
    if (fixed_series_start && next_round_pending) {
        text.append(" is scheduled to begin on ");
        text.append(format_calendar_date(get_series_start_date(world, 0), date_style_long));
        text.append(". ");
    } else {
        text.append(" schedule will be announced after the ");
        text.append(this_round);
        text.append(" finishes.");
    }
}
