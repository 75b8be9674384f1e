// How contract talks with a team stand from the player's side: whether he talks at all, how
// many offers he still hears, and how the team's answered offers so far have set his mood.
#include "negotiation_mood.h"

#include "database_records.h"
#include "league.h"
#include "number_text.h"
#include "player.h"
#include "player_contract.h"
#include "team.h"
#include "world.h"

namespace {

// Reply codes of an answered offer that weigh on his mood.
constexpr uint16_t REPLY_ACCEPTED = 1;
constexpr uint16_t REPLY_REFUSED = 3;
constexpr uint16_t REPLY_INSULTED = 4;
constexpr uint16_t REPLY_LOYALTY = 7;
constexpr uint16_t REPLY_WILL_NOT_TALK = 8;
constexpr uint16_t REPLY_PATIENCE_LOST = 11;
constexpr uint16_t REPLY_ROLE = 12;

// The weight of one answered offer before its age and his outlook soften it.
int32_t reply_weight(const CONTRACT_OFFER& offer, int32_t ability_level) {
    int32_t b = 0;
    switch (offer.status) {
    case REPLY_ROLE:
        b = -5;
        break;
    case REPLY_INSULTED:
        b = -40;
        break;
    case REPLY_LOYALTY:
        b = -10;
        break;
    case REPLY_REFUSED:
        b = -10 * (ability_level + 1);
        break;
    default:
        break;
    }
    if (offer.status == REPLY_PATIENCE_LOST) b -= 30;
    if (offer.reply_detail_a < 0) b += 15 * offer.reply_detail_a;
    if (offer.reply_detail_a > 0) b += 5 * offer.reply_detail_a;
    if (offer.reply_detail_b < 0) b += 10 * offer.reply_detail_b;
    return b;
}

} // namespace

int32_t appeal_difference_from_gap(int32_t gap) {
    int32_t d = gap / 15;
    if (d > 0) ++d;
    if (d < 0) --d;
    return d < -5 ? -5 : (d > 5 ? 5 : d);
}

bool PLAYER::refuses_to_negotiate(int32_t offer_team_id, int32_t& index) {
    for (index = 0; index < contract_offers.get_length(); ++index) {
        const CONTRACT_OFFER* offer = contract_offers.get_as<CONTRACT_OFFER>(index);
        if (offer && offer->contract_team_id == offer_team_id && offer->answered &&
            offer->status == REPLY_WILL_NOT_TALK)
            return true;
    }
    // The released mark of his last organisation is not kept by the player record, so a
    // release alone does not close the talks.
    if (!free_agent) return false;
    const TEAM* team = database_find_team(offer_team_id);
    const LEAGUE* league = team ? database_find_league(team->league_id) : nullptr;
    return league && league->league_state == LEAGUE_STATE_REGULAR_SEASON &&
           get_team_loyalty(offer_team_id) < 50 && has_season_with_team(offer_team_id, league->season_year);
}

int32_t PLAYER::get_appeal_difference(int32_t team_a, int32_t team_b) {
    return appeal_difference_from_gap(get_team_appeal(team_a, true) - get_team_appeal(team_b, true));
}

int32_t PLAYER::get_negotiation_patience(int32_t offer_team_id) {
    const int32_t appeal = get_team_appeal(offer_team_id, false);
    if (offer_team_id != organization_id) return appeal / 15 + 4;
    const int32_t m = compute_morale();
    if (m < 20) return 2;
    return round_to_int((m - 40) / 10.0) + (appeal + get_team_loyalty(offer_team_id)) / 80 + 5;
}

int32_t PLAYER::get_negotiation_mood(int32_t offer_team_id) {
    int32_t e = get_team_appeal(offer_team_id, false);
    if (offer_team_id == organization_id) e += 20;
    const double m = compute_morale();
    double M = 100;
    if (!free_agent) {
        if (will_test_free_agency(organization_id)) M = 50;
        if (m < 50) M = M / (2 - m / 50);
    }
    const int32_t level = get_ability_level();
    const CALENDAR_DATE today = world_current_date();
    for (int32_t i = 0; i < contract_offers.get_length(); ++i) {
        const CONTRACT_OFFER* offer = contract_offers.get_as<CONTRACT_OFFER>(i);
        if (!offer || offer->contract_team_id != offer_team_id || offer->deleted || !offer->answered ||
            offer->status == REPLY_ACCEPTED)
            continue;
        double b = reply_weight(*offer, level);
        if (b == 0) continue;
        // An old refusal fades over a year.
        const int32_t t = today.days_since(offer->date);
        if (t > 30) b -= b * t / 365.0;
        M += b * (1 - 0.5 * (e + m) / 200);
    }
    return round_to_int(M);
}
