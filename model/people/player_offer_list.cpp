// The player's side of the offer list: registering, preparing, finding, listing and counting
// the contract offers teams make him. The offers live in the database's list; his own list
// points at them.
#include <algorithm>
#include <vector>

#include "database.h"
#include "database_records.h"
#include "player.h"
#include "player_contract.h"
#include "random.h"
#include "standin_contract_mail.h"
#include "team.h"
#include "world.h"

namespace {

constexpr int32_t RECENT_OFFER_DAYS = 31;

bool is_of(const CONTRACT_OFFER& offer, int32_t team_id, bool extension) {
    return offer.contract_team_id == team_id && (offer.extension_offer != 0) == extension;
}

int32_t days_old(const CONTRACT_OFFER& offer) {
    return world_current_date().days_since(offer.date);
}

} // namespace

void PLAYER::clear_contract_offers() {
    best_contract_offer_id = 0;
    for (int32_t i = 0; i < contract_offers.get_length(); ++i)
        if (CONTRACT_OFFER* offer = contract_offers.get_as<CONTRACT_OFFER>(i)) offer->deleted = 1;
    contract_offers.free_all(); // the database owns the records
}

void PLAYER::register_contract_offer(CONTRACT_OFFER& offer) {
    int32_t round = offer.offer_round;
    for (int32_t i = contract_offers.get_length() - 1; i >= 0; --i) {
        CONTRACT_OFFER* other = contract_offers.get_as<CONTRACT_OFFER>(i);
        if (!other || other == &offer || other->id == offer.id || !other->active ||
            other->contract_team_id != offer.contract_team_id)
            continue;
        if (offer.tentative) {
            round = std::max<int32_t>(round, other->offer_round);
            continue;
        }
        // A binding offer replaces whatever the team had standing.
        if (best_contract_offer_id == other->id) best_contract_offer_id = 0;
        other->deleted = 1;
        contract_offers.remove_at(i);
    }
    offer.answered = 0;
    offer.active = 1;
    offer.offer_round = int16_t(round + 1);
    offer.date = world_current_date();

    // The rumour of a star's early major-league offer: 1 + trunc(25 x rand / 32767) may reach
    // 26, which counts as no.
    if (int32_t(25.0 * qelm_rand() / 32767.0) + 1 != 1) return;
    const int32_t level = get_ability_level();
    if (std::min(random_1_to_n(10), 10) >= level || level <= 5 || offer.offer_round >= 3 || !offer.is_major)
        return;
    const TEAM* team = database_find_team(offer.contract_team_id);
    send_star_contract_rumour_mail(*this, offer.contract_team_id, team ? team->league_id : 0, offer);
}

CONTRACT_OFFER* PLAYER::get_prepared_offer(int32_t offer_team_id, bool extension, uint8_t& created) {
    created = 0;
    for (int32_t i = contract_offers.get_length() - 1; i >= 0; --i) {
        CONTRACT_OFFER* offer = contract_offers.get_as<CONTRACT_OFFER>(i);
        if (offer && is_of(*offer, offer_team_id, extension) && !offer->active && !offer->deleted)
            return offer;
    }
    DATABASE* database = game_database();
    if (!database) return nullptr;
    auto* offer = new CONTRACT_OFFER();
    offer->init_offer(id, offer_team_id, extension, true);
    database->add_contract_offer(offer);
    contract_offers.add(offer);
    created = 1;
    return offer;
}

CONTRACT_OFFER* PLAYER::find_pending_offer(int32_t offer_team_id, bool extension) const {
    for (int32_t i = contract_offers.get_length() - 1; i >= 0; --i) {
        CONTRACT_OFFER* offer = contract_offers.get_as<CONTRACT_OFFER>(i);
        if (offer && is_of(*offer, offer_team_id, extension) && offer->active && !offer->answered)
            return offer;
    }
    return nullptr;
}

CONTRACT_OFFER* PLAYER::find_answered_offer(int32_t offer_team_id, bool extension) const {
    for (int32_t i = contract_offers.get_length() - 1; i >= 0; --i) {
        CONTRACT_OFFER* offer = contract_offers.get_as<CONTRACT_OFFER>(i);
        if (offer && is_of(*offer, offer_team_id, extension) && offer->active && offer->answered)
            return offer;
    }
    return nullptr;
}

bool PLAYER::find_open_offer(int32_t offer_team_id, bool extension, int32_t& index) const {
    for (index = 0; index < contract_offers.get_length(); ++index) {
        const CONTRACT_OFFER* offer = contract_offers.get_as<CONTRACT_OFFER>(index);
        if (offer && is_of(*offer, offer_team_id, extension) && offer->active && !offer->answered)
            return true;
    }
    return false;
}

bool PLAYER::has_pending_offer(bool extension) const {
    for (int32_t i = 0; i < contract_offers.get_length(); ++i) {
        const CONTRACT_OFFER* offer = contract_offers.get_as<CONTRACT_OFFER>(i);
        if (offer && (offer->extension_offer != 0) == extension && offer->active && !offer->answered &&
            !offer->tentative)
            return true;
    }
    return false;
}

bool PLAYER::has_recent_offer() const {
    for (int32_t i = 0; i < contract_offers.get_length(); ++i) {
        const CONTRACT_OFFER* offer = contract_offers.get_as<CONTRACT_OFFER>(i);
        if (offer && offer->active && !offer->deleted && days_old(*offer) < RECENT_OFFER_DAYS) return true;
    }
    return false;
}

void PLAYER::list_team_offers(PTRARRAY& out, int32_t offer_team_id, bool extension) const {
    out.free_all();
    std::vector<CONTRACT_OFFER*> found;
    for (int32_t i = 0; i < contract_offers.get_length(); ++i) {
        CONTRACT_OFFER* offer = contract_offers.get_as<CONTRACT_OFFER>(i);
        if (offer && is_of(*offer, offer_team_id, extension) && offer->active && !offer->deleted)
            found.push_back(offer);
    }
    std::stable_sort(found.begin(), found.end(), [](const CONTRACT_OFFER* a, const CONTRACT_OFFER* b) {
        return a->offer_round < b->offer_round;
    });
    for (CONTRACT_OFFER* offer : found)
        out.add(offer);
}

int32_t PLAYER::count_offering_teams() const {
    // A list of the teams seen stands in for a mark on every team: the count is the same and no
    // team record is touched.
    std::vector<int32_t> teams;
    for (int32_t i = 0; i < contract_offers.get_length(); ++i) {
        const CONTRACT_OFFER* offer = contract_offers.get_as<CONTRACT_OFFER>(i);
        if (!offer || offer->deleted || !offer->active || days_old(*offer) > RECENT_OFFER_DAYS - 1) continue;
        if (std::find(teams.begin(), teams.end(), offer->contract_team_id) == teams.end())
            teams.push_back(offer->contract_team_id);
    }
    return int32_t(teams.size());
}

bool PLAYER::best_offer_is_from(int32_t offer_team_id) const {
    const DATABASE* database = game_database();
    const CONTRACT_OFFER* best = database && best_contract_offer_id != 0
                                     ? database->get_contract_offer(best_contract_offer_id)
                                     : nullptr;
    return best && best->contract_team_id == offer_team_id && !best->tentative;
}
