// Trades between clubs and contract offers to players: the lists, their ids, the open trade of
// two clubs, whether a player may be traded, and the files trades.dat and offers.dat.
#include "data_file.h"
#include "data_versions.h"
#include "database.h"
#include "database_stores.h"
#include "league.h"
#include "player.h"
#include "trace_log.h"
#include "trade_log.h"
#include "world.h"

namespace {

constexpr int32_t smallest_trade_bytes = 150;
constexpr int32_t smallest_trade_log_bytes = 100;
constexpr int32_t smallest_offer_bytes = 100;
constexpr int32_t offer_days_kept = 60;

int32_t compare_offer_ranking(const void* first, const void* second, int32_t reverse) {
    const int32_t a = offer_ranking(*const_cast<CONTRACT_OFFER*>(static_cast<const CONTRACT_OFFER*>(first)));
    const int32_t b = offer_ranking(*const_cast<CONTRACT_OFFER*>(static_cast<const CONTRACT_OFFER*>(second)));
    const int32_t order = a < b ? -1 : (a > b ? 1 : 0);
    return reverse ? -order : order;
}

template <typename T>
bool read_records(DATA_FILE& file, int32_t count, PTRARRAY& list, const char* label) {
    for (int32_t i = 0; i < count; ++i) {
        auto* record = new T;
        if (!record->get_from_data_device(file)) {
            delete record;
            trace_log("Could not load record!", label);
            return false;
        }
        if (!list.add(record)) {
            delete record;
            return false;
        }
    }
    return true;
}

bool write_records(DATA_FILE& file, const PTRARRAY& list) {
    for (int32_t i = 0; i < list.get_length(); ++i) {
        auto* record = static_cast<DATA_DEVICE_CLIENT*>(list.get(i));
        if (!record || !record->put_to_data_device(file)) return false;
    }
    return true;
}

} // namespace

void free_trade_record(void* item) {
    delete static_cast<TRADE*>(item);
}
void free_trade_log_record(void* item) {
    delete static_cast<TRADE_LOG*>(item);
}

void DATABASE::add_trade(TRADE* trade) {
    for (int32_t i = 0; i < trades.get_length(); ++i) {
        TRADE* old = trades.get_as<TRADE>(i);
        // A closed computer proposal stays: its mail still points at it by id.
        if (!old || !old->completed || old->held || old->computer_proposal) continue;
        delete old;
        trades.items[i] = trade;
        trade->trade_id = i + 1;
        return;
    }
    trades.add(trade);
    trade->trade_id = trades.get_length();
}

TRADE* DATABASE::get_or_create_trade(int32_t team_a, int32_t team_b) {
    if (team_b == 0) return nullptr;
    for (int32_t i = 0; i < trades.get_length(); ++i) {
        TRADE* trade = trades.get_as<TRADE>(i);
        if (trade && !trade->completed && !trade->held && !trade->proposed && !trade->computer_proposal &&
            trade->team_ids[0] == team_a && trade->team_ids[1] == team_b)
            return trade;
    }
    auto* trade = new TRADE;
    trade->team_ids[0] = team_a;
    trade->team_ids[1] = team_b;
    if (world) trade->date = world->current_date;
    add_trade(trade);
    return trade;
}

bool DATABASE::can_player_be_traded(int32_t player_id) {
    for (int32_t i = 0; i < trades.get_length(); ++i) {
        const TRADE* trade = trades.get_as<TRADE>(i);
        if (trade && trade->is_active() && trade->holds_player(player_id)) return false;
    }
    const PLAYER* player = get_player(player_id);
    // The rules of the player's league, or of its parent league when it has one.
    const LEAGUE* league = player ? get_league(player->league_id) : nullptr;
    if (league && league->parent_league_id > 0)
        if (const LEAGUE* parent = get_league(league->parent_league_id)) league = parent;
    if (world && world->online_league_mode) return true;
    if (!league) return true;
    const PLAYER_CONTRACT& contract = player->contract;
    if (league->rules_financials && player->contract_extension().years == 0 && contract.is_major &&
        player->mlb_service_years >= league->rules_fa_minimum_years &&
        contract.current_year + 1 == contract.years && league->league_state == LEAGUE_STATE_OFFSEASON &&
        !league->contract_renewal_done)
        return false;
    if (league->rules_waiver_period_length > 0 && player->is_on_waivers && player->irrevocable_waivers &&
        player->claimed_team_id != 0)
        return false;
    return true;
}

bool DATABASE::find_trade_side_of_player(int32_t player_id, int32_t team_id, int32_t* side) const {
    for (int32_t i = 0; i < trades.get_length(); ++i) {
        const TRADE* trade = trades.get_as<TRADE>(i);
        if (!trade || !trade->is_active()) continue;
        for (int32_t j = 0; j < 2; ++j)
            for (int32_t id : trade->player_ids[j])
                if (id == player_id && trade->team_ids[1 - j] == team_id) {
                    if (side) *side = j;
                    return true;
                }
    }
    return false;
}

bool DATABASE::is_player_asked_for_in_held_trade(int32_t team_id, int32_t player_id) const {
    for (int32_t i = 0; i < trades.get_length(); ++i) {
        const TRADE* trade = trades.get_as<TRADE>(i);
        if (!trade || !trade->held || trade->team_ids[0] != team_id) continue;
        for (int32_t id : trade->player_ids[1])
            if (id == player_id) return true;
    }
    return false;
}

void DATABASE::clear_trade_hold_flags() {
    for (int32_t i = 0; i < trades.get_length(); ++i)
        if (TRADE* trade = trades.get_as<TRADE>(i)) trade->held = 0;
}

void DATABASE::close_trades_sharing_players(const TRADE* done) {
    if (!done) return;
    for (const auto& side : done->player_ids)
        for (int32_t player_id : side) {
            if (player_id < 1) continue;
            for (int32_t i = 0; i < trades.get_length(); ++i) {
                TRADE* other = trades.get_as<TRADE>(i);
                if (other && !other->completed && other->trade_id != done->trade_id &&
                    other->holds_player(player_id))
                    other->completed = 1;
            }
        }
}

void DATABASE::clear_trades() {
    trace_log("Closing trade objects", "clear_trades");
    trades.free_all();
    trade_logs.free_all();
}

bool DATABASE::load_trades() {
    clear_trades();
    const char* label = "load_trades";
    trace_log("Loading trades", label);
    DATA_FILE* file = nullptr;
    int32_t count = 0;
    STORE_OPEN opened =
        open_store_file(*this, "trades.dat", label, &trade_data_version, smallest_trade_bytes, &file, &count);
    if (opened == STORE_OPEN_MISSING) return true;
    if (opened != STORE_OPEN_OK) return false;
    bool ok = read_records<TRADE>(*file, count, trades, label);
    if (ok && trade_data_version > 2) {
        int32_t logs = 0;
        ok = read_store_count(*file, smallest_trade_log_bytes, &logs) &&
             read_records<TRADE_LOG>(*file, logs, trade_logs, label);
    }
    close_data_file(&file);
    return ok;
}

bool DATABASE::save_trades() {
    DATA_FILE* file = open_record_file_for_writing("trades.dat");
    if (!file) return false;
    trade_data_version = CURRENT_TRADE_VERSION;
    bool ok = write_record_file_header(*file, "trades.dat", CURRENT_TRADE_VERSION, trades.get_length()) &&
              write_records(*file, trades) && file->write_int(trade_logs.get_length()) &&
              write_records(*file, trade_logs);
    if (!ok) file->failure = 1;
    return finish_record_file(&file) && ok;
}

void DATABASE::clear_contract_offers() {
    trace_log("Closing contract offer objects", "clear_contract_offers");
    for (int32_t i = 0; i < players.get_length(); ++i)
        if (PLAYER* player = players.get_as<PLAYER>(i)) player->contract_offers.free_all();
    contract_offers.free_all();
}

bool DATABASE::load_contract_offers() {
    clear_contract_offers();
    const char* label = "load_contract_offers";
    trace_log("Loading contract_offers", label);
    DATA_FILE* file = nullptr;
    int32_t count = 0;
    STORE_OPEN opened = open_store_file(*this, "offers.dat", label, &contract_data_version,
                                        smallest_offer_bytes, &file, &count);
    if (opened == STORE_OPEN_MISSING) return true;
    if (opened != STORE_OPEN_OK) return false;
    bool ok = read_records<CONTRACT_OFFER>(*file, count, contract_offers, label);
    close_data_file(&file);
    if (!ok) return false;
    for (int32_t i = 0; i < contract_offers.get_length(); ++i) {
        CONTRACT_OFFER* offer = contract_offers.get_as<CONTRACT_OFFER>(i);
        const int32_t age = world ? world->current_date.days_since(offer->date) : 0;
        if (!offer_no_expiry(*offer) && age > offer_days_kept) offer_deleted(*offer) = 1;
        if (offer_deleted(*offer) || age > offer_days_kept) continue;
        PLAYER* player = get_player(offer->player_id);
        if (player && (player->free_agent || offer_visible(*offer))) player->contract_offers.add(offer);
    }
    for (int32_t i = 0; i < players.get_length(); ++i)
        if (PLAYER* player = players.get_as<PLAYER>(i)) player->contract_offers.sort(compare_offer_ranking);
    return true;
}

bool DATABASE::save_contract_offers() {
    DATA_FILE* file = open_record_file_for_writing("offers.dat");
    if (!file) return false;
    contract_data_version = CURRENT_CONTRACT_VERSION;
    bool ok = write_record_file_header(*file, "offers.dat", CURRENT_CONTRACT_VERSION,
                                       contract_offers.get_length()) &&
              write_records(*file, contract_offers);
    if (!ok) file->failure = 1;
    return finish_record_file(&file) && ok;
}
