#pragma once
// A trade between two clubs: up to five players, five draft picks and cash per side, from its
// composition on the screen or by the computer through the proposal, the answer and its
// completion. The checks that decide whether it may be offered and carried out live with it.
#include <cstdint>

#include "calendar_date.h"
#include "data_device.h"
#include "qelm_string.h"

class ID_TRANSLATION;

// The layout the trade readers work to; "trades.dat" sets it from its header.
extern int32_t trade_data_version;
constexpr int32_t CURRENT_TRADE_VERSION = 4;
constexpr int32_t TRADE_PLAYER_SLOTS = 10;
constexpr int32_t TRADE_DRAFT_SLOTS = 5;
// The player slots a side offers; the stored form keeps room for ten.
constexpr int32_t TRADE_ITEM_PLAYER_SLOTS = 5;

class TRADE : public DATA_DEVICE_CLIENT {
public:
    int32_t team_ids[2] = {}; // side 0 proposes, side 1 receives the proposal
    int32_t player_ids[2][TRADE_PLAYER_SLOTS] = {};
    int32_t draft_rounds[2][TRADE_DRAFT_SLOTS] = {};
    int32_t cash[2] = {};
    uint8_t waiver_trade = 0;
    uint8_t computer_proposal = 0;
    CALENDAR_DATE date;
    uint8_t proposed = 0;
    uint8_t answered = 0;
    uint8_t accepted = 0;
    int32_t days_waiting = 0;
    int32_t trade_id = 0;
    uint8_t completed = 0; // closed: its slot may be reused unless it is held
    // Kept for the day: neither reused nor counted as open. Not stored; cleared every day.
    uint8_t held = 0;

    // Not closed, proposed, and not answered with a refusal.
    bool is_active() const { return !completed && proposed && !(answered && !accepted); }
    bool holds_player(int32_t player_id) const;

    // Any player, draft pick or cash on either side.
    bool has_items() const;
    // The filled player and draft-pick slots and cash amounts of both sides (at most 22): a
    // computer club takes longer to answer a bigger proposal.
    int32_t count_items() const;
    // The side's filled player slots (0 for a side other than 0 or 1).
    int32_t count_players(int32_t side) const;
    // Empties both sides; teams, state and dates stay.
    void clear_items();
    // The side's first free slot of the five takes the player; false when all five are used.
    bool add_player(int32_t side, int32_t player_id);
    // In a slot of the five of either side.
    bool contains_player(int32_t player_id) const;
    void remove_player(int32_t player_id);
    // The screen's "Add Player to Trade": to the side of his organisation, when he exists, keeps
    // a history, stands in no trade yet and may be traded now.
    bool add_player_by_id(int32_t player_id);

    // ---- Checks (trade_checks.cpp). None changes anything but the players' morale cache. ----
    // The first way the record is malformed, as a short text (a negative cash amount, a draft
    // round outside the draft, a player twice or on both sides, an id or team that resolves to
    // nothing, a player of neither side's organisation); null for a sound record.
    const char* find_malformation() const;
    // Whether the trade may be offered or accepted; the first failing check's text is written
    // to `failure` when given.
    bool is_valid(bool check_players, const char** failure = nullptr) const;
    // A waiting proposal still stands: well formed, its players still with their clubs, the
    // cash and the payroll still payable.
    bool is_still_valid() const;
    // The side's club can carry the salaries it takes on; the finance check's code (0 fits, 1
    // cash, 2 + j cap, 12 + j budget in season j) is written to `code` when it is asked.
    bool check_payroll(int32_t side, int32_t* code) const;
    bool can_pay_cash(int32_t side) const;
    // A player with a no-trade clause or ten-and-five rights who refuses the move; 0 when none.
    int32_t find_vetoing_player() const;
    // A player drafted less than a year ago whom his league does not let be traded yet; 0 when none.
    int32_t find_recent_draftee() const;
    bool side_has_secondary_roster_player(int32_t side) const;
    // After the deadline a league with waivers lets a trade wait for its secondary-roster
    // players' waivers; one without waivers blocks it.
    bool needs_waivers() const;
    bool is_blocked_by_deadline() const;

    // ---- Completion (trade_completion.cpp) ----
    // Moves the players, picks and cash, rebuilds both rosters and writes the trade's texts and
    // history entry; false, nothing moved, when there is nothing to trade or a club has no room
    // for the players it receives.
    bool complete();
    // Carries out an accepted trade: other open trades of its players close; after the deadline
    // its secondary-roster players go on waivers first and the trade waits for them (true);
    // otherwise completes it now (its answer).
    bool execute();
    // The history line of one traded player of the side.
    QELM_STRING build_history_text(int32_t player_id, int32_t side) const;

    // ---- Evaluation (trade_evaluation.cpp) ----
    // The side's club's verdict: 5..1 yes, 0 even, -1..-5 no, -3 no such club, -6 an overpaid
    // player for money, -7 an untouchable, -8 a late-season rental, -9 a player the league bars.
    // With a report the readable account is appended to it.
    int32_t evaluate(int32_t side, QELM_STRING* report) const;

    // Rewrites the side teams and players through the translation.
    void translate_ids(const ID_TRANSLATION& translation);

    bool get_from_data_device(DATA_DEVICE& device) override;
    bool put_to_data_device(DATA_DEVICE& device) override;
};
