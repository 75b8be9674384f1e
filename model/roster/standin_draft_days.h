#pragma once
// Stand-in for the draft and player-pool steps that the league events call: the draft order,
// the pool, the computer's picks and the protection lists. Each does nothing until the drafts
// and player pools work fills it.
#include <cstdint>

class DRAFT;
class LEAGUE;
class RULE5_DRAFT;
class TEAM;

void draft_make_computer_picks(DRAFT& draft);
void draft_fill_team_order(DRAFT& draft);
void draft_order_by_standings(DRAFT& draft);
void draft_build_pick_list(DRAFT& draft, int32_t mode);
// The players of the pool; the count the pool holds.
int32_t draft_build_pool(DRAFT& draft);
void rule5_make_computer_picks(RULE5_DRAFT& draft);
void rule5_order_by_record(RULE5_DRAFT& draft);
void league_create_draft_pool(LEAGUE& league);
void league_rank_draft_pool(LEAGUE& league);
void team_make_protection_list(TEAM& team, int32_t mode);
// The club has handed in its protection list for the expansion draft.
bool team_protection_list_done(const TEAM& team);
