#pragma once
// Stand-ins for the news messages a finished game sends (pitching and batting feats, milestones,
// streaks and records) until the mail composers are built: each sends nothing.
#include <cstdint>

class PLAYER;
class TEAM;
class SCHEDULED_GAME;

// The feat messages: the player, his team, the opposing team and the game.
enum GAME_FEAT_NEWS : int32_t {
    NEWS_PERFECT_GAME,
    NEWS_NO_HITTER,
    NEWS_SHUTOUT,
    NEWS_STRIKEOUTS,
    NEWS_FOUR_HOMERS,
    NEWS_THREE_HOMERS,
    NEWS_CYCLE,
    NEWS_FIVE_HITS,
    NEWS_HITTING_STREAK,
    NEWS_STREAK_ENDED,
};
void compose_game_feat_news(int32_t feat, PLAYER& player, TEAM& team, TEAM& opponent,
                            const SCHEDULED_GAME& game);
// A career milestone (the accomplishment kind) with the multiple reached.
void compose_milestone_news(int32_t kind, PLAYER& player, TEAM& team, TEAM& opponent,
                            const SCHEDULED_GAME& game, int32_t value);
// A new season or career record of a row of the league's record book.
void compose_record_news(PLAYER& player, const SCHEDULED_GAME& game, int32_t row, int32_t previous_holder_id);
