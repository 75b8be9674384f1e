#pragma once
// Stand-in for the human manager record until the coaches and managers code exists: what the
// game database reads of a manager to deliver mail and to follow the current manager. Not a
// stored record yet.
#include <cstdint>
#include <vector>

class HUMAN_MANAGER {
public:
    int32_t id = 0;
    uint8_t deleted = 0;
    int32_t league_id = 0, last_league_id = 0;
    int32_t team_id = 0, organization_id = 0;
    // 0 general manager, 1 field manager, 2 both.
    int32_t job_role = 2;
    // What news reaches him: 1 his team, 2 his organisation, 3 his league, 4 his league and
    // organisation, 5 everything.
    int32_t mail_scope = 1;
    uint8_t away = 0; // the computer runs his team meanwhile
    uint8_t notify_personal_messages = 1;
    uint8_t notify_trade_proposals = 1;
    uint8_t use_watch_list = 0;
    std::vector<int32_t> watch_list;                  // player ids
    uint8_t receive[9] = {1, 1, 1, 1, 1, 1, 1, 1, 1}; // one switch per message type

    virtual ~HUMAN_MANAGER() = default;
    bool has_manager_duties() const { return job_role != 0; }
    bool watches(int32_t player_id) const;
};
