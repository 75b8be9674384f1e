// Records a credited event may set: the most of a statistic in one game (in the book of the
// player's sub-league and of his club), and the season and career bests of the league. A record
// set or tied goes into the play-by-play, the game notes, the scoreboard ticker and the news.
#include <algorithm>

#include "database.h"
#include "game_books.h"
#include "league.h"
#include "number_text.h"
#include "play_events.h"
#include "player.h"
#include "scheduled_game.h"
#include "standin_game_news.h"
#include "team.h"
#include "world.h"

using namespace game_books;

namespace {

// The credited events of the play resolution (the `event` argument).
enum RECORD_EVENT : int32_t {
    EVENT_STRIKEOUT = 1,
    EVENT_WALK = 2,
    EVENT_OUT_IN_PLAY = 4,
    EVENT_SINGLE = 6,
    EVENT_DOUBLE = 7,
    EVENT_TRIPLE = 8,
    EVENT_HOME_RUN = 9,
    EVENT_OTHER_OUT = -2,
    EVENT_RUNS_BATTED_IN = -3,
    EVENT_RUN = -4,
    EVENT_STOLEN_BASE = -5,
    EVENT_WIN = -6,
    EVENT_SAVE = -7,
};

// The words of a game-record text, by category.
const char* const game_record_words[RECORD_BOOK::statistic_count] = {
    "at bats", "hits",         "runs",           "doubles",    "triples", "home runs",
    "RBI",     "stolen bases", "bases on balls", "strikeouts", "walks",   "strikeouts"};

// The season and career rows: the word of the texts, and whether a new record is news.
struct RECORD_ROW {
    const char* word;
    bool news;
};
const RECORD_ROW record_rows[11] = {{"hits", true},       {"doubles", false},        {"triples", false},
                                    {"home runs", true},  {"bases on balls", false}, {"runs", false},
                                    {"RBI", false},       {"stolen bases", false},   {"wins", true},
                                    {"strikeouts", true}, {"saves", false}};

bool is_pitcher_category(int32_t category) {
    return category == RECORD_PITCHER_WALKS || category == RECORD_PITCHER_STRIKEOUTS;
}

// " regular season" or " playoff", then " extra-inning" past the ninth.
std::string game_kind_words(const SCHEDULED_GAME& game) {
    std::string words = game.game_type == GT_REGULAR ? " regular season" : " playoff";
    if (game.innings > 9) words += " extra-inning";
    return words;
}

} // namespace

void GAME::check_game_records(PLAYER* player, TEAM* team, int32_t event) {
    if (!player || !team || !is_record_game(*this)) return;
    const int32_t batting_side = team == teams[0] ? 0 : 1;
    const BASIC_BATTING_STATS* line = batting_of(*player);
    const BASIC_PITCHING_STATS* pitched = pitcher ? pitching_of(*pitcher) : nullptr;

    // One check of a category for its holder: the sub-league's book first; the club's book
    // always takes the value but reports only what the league's did not.
    const auto check = [&](int32_t category, PLAYER& holder, int32_t value) {
        const int32_t side = is_pitcher_category(category) ? fielding_side : batting_side;
        TEAM* club = teams[side];
        if (!club) return;
        const bool at_bats = category == RECORD_AT_BATS;
        const auto announce = [&](bool league_book, bool tie) {
            std::string text =
                "%n %w the %t game record for " + std::string(game_record_words[category]) + " with %n. ";
            fill(text, "%n", is_pitcher_category(category) ? holder.get_name() : holder.get_link());
            std::string title;
            if (league_book) {
                const SUB_LEAGUE* sub = league->get_list_item(club->sub_league_id);
                title = std::string(sub ? sub->name.c_str() : "") + game_kind_words(*scheduled_game);
            } else if (is_pitcher_category(category)) {
                title = std::string(club->get_name(true).c_str()) + game_kind_words(*scheduled_game);
            } else {
                title = std::string(club->abbr.c_str()) + game_kind_words(*scheduled_game);
            }
            fill(text, "%t", title);
            fill(text, "%w", tie ? "ties" : "sets");
            fill(text, "%n", std::to_string(value));
            if (!at_bats)
                dispatch_play_event(PBP_GAME_RECORD, category, league_book ? 0 : 1, holder.id, tie, value);
            game_notes += text;
            post_ticker_note(side, text);
            if (!tie && !at_bats) club->add_team_news_line(text.c_str(), league_book);
        };
        const CALENDAR_DATE now = today();
        bool is_record = false, tie = false, league_reported = false;
        const int32_t sub_league = std::clamp(club->sub_league_id, 0, 1);
        // Stolen bases enter the books but are never announced.
        if (league &&
            league->record_books[sub_league].update_game_record(
                holder.id, holder.team_id, category, value, scheduled_game->game_id,
                scheduled_game->game_type, scheduled_game->innings, now, is_record, tie) &&
            category != RECORD_STOLEN_BASES) {
            announce(true, tie);
            league_reported = true;
        }
        if (club->record_book.update_game_record(holder.id, holder.team_id, category, value,
                                                 scheduled_game->game_id, scheduled_game->game_type,
                                                 scheduled_game->innings, now, is_record, tie) &&
            category != RECORD_STOLEN_BASES && !league_reported)
            announce(false, tie);
    };

    if (line) {
        switch (event) {
        case EVENT_SINGLE:
        case EVENT_DOUBLE:
        case EVENT_TRIPLE:
        case EVENT_HOME_RUN:
            check(RECORD_HITS, *player, line->h);
            if (event == EVENT_DOUBLE) check(RECORD_DOUBLES, *player, line->d);
            if (event == EVENT_TRIPLE) check(RECORD_TRIPLES, *player, line->t);
            if (event == EVENT_HOME_RUN) check(RECORD_HOME_RUNS, *player, line->hr);
            break;
        case EVENT_STRIKEOUT:
            check(RECORD_BATTER_STRIKEOUTS, *player, line->k);
            if (pitched) check(RECORD_PITCHER_STRIKEOUTS, *pitcher, pitched->k);
            break;
        case EVENT_WALK:
            check(RECORD_BATTER_WALKS, *player, line->bb);
            if (pitched) check(RECORD_PITCHER_WALKS, *pitcher, pitched->bb);
            break;
        case EVENT_RUNS_BATTED_IN:
            check(RECORD_RUNS_BATTED_IN, *player, line->rbi);
            break;
        case EVENT_RUN:
            check(RECORD_RUNS, *player, line->r);
            break;
        case EVENT_STOLEN_BASE:
            check(RECORD_STOLEN_BASES, *player, line->sb);
            break;
        default:
            break;
        }
        switch (event) {
        case EVENT_STRIKEOUT:
        case EVENT_OUT_IN_PLAY:
        case EVENT_SINGLE:
        case EVENT_DOUBLE:
        case EVENT_TRIPLE:
        case EVENT_HOME_RUN:
        case EVENT_OTHER_OUT:
            check(RECORD_AT_BATS, *player, line->ab);
            break;
        default:
            break;
        }
    }
    if (league && league->parent_league_id == 0 && scheduled_game->game_type == GT_REGULAR)
        check_season_career_records(player, event);
}

void GAME::check_season_career_records(PLAYER* player, int32_t event) {
    if (!player || !league || !is_record_game(*this)) return;
    // Each check enters the total of a row (0..10 season, 11..21 career) into the league's book.
    const auto check_row = [&](PLAYER& holder, int32_t row, int32_t value) {
        int32_t place = 0, next_holder = 0;
        bool tie = false, new_record = false;
        if (!league->career_record_book.enter_value(holder, row, value, place, tie, next_holder, new_record))
            return;
        const int32_t place_code = place * 10 + (tie ? 1 : 0);
        dispatch_play_event(PBP_SEASON_RECORD, row, holder.id, place_code, value, next_holder);
        post_record_ticker_text(row, holder.id, place_code, value, next_holder);
        if (new_record && !tie && record_rows[row % 11].news)
            compose_record_news(holder, *scheduled_game, row, next_holder);
    };
    const int32_t league_id = league->league_id;
    // The row of each batting event besides hits (row 0), which every batting event checks.
    int32_t batting_row = -1;
    switch (event) {
    case EVENT_DOUBLE:
        batting_row = 1;
        break;
    case EVENT_TRIPLE:
        batting_row = 2;
        break;
    case EVENT_HOME_RUN:
        batting_row = 3;
        break;
    case EVENT_WALK:
        batting_row = 4;
        break;
    case EVENT_RUN:
        batting_row = 5;
        break;
    case EVENT_RUNS_BATTED_IN:
        batting_row = 6;
        break;
    case EVENT_STOLEN_BASE:
        batting_row = 7;
        break;
    case EVENT_SINGLE:
        batting_row = 0;
        break;
    default:
        break;
    }
    if (batting_row >= 0) {
        const auto value = [](const BATTING_STATS& totals, int32_t row) -> int32_t {
            switch (row) {
            case 1:
                return totals.d;
            case 2:
                return totals.t;
            case 3:
                return totals.hr;
            case 4:
                return totals.bb;
            case 5:
                return totals.r;
            case 6:
                return totals.rbi;
            case 7:
                return totals.sb;
            default:
                return totals.h;
            }
        };
        for (const bool career : {false, true}) {
            if (career)
                player->get_career_batting_stats(league_id, 1, 0, 0, 0);
            else
                player->get_current_batting_stats(league_id, 0, 0, 1, -1);
            const BATTING_STATS& totals = player->work_batting();
            const int32_t offset = career ? 11 : 0;
            check_row(*player, offset, totals.h);
            if (batting_row > 0) check_row(*player, offset + batting_row, value(totals, batting_row));
        }
        return;
    }
    PLAYER* holder = event == EVENT_STRIKEOUT ? pitcher : player;
    const int32_t row = event == EVENT_STRIKEOUT ? 9 : event == EVENT_WIN ? 8 : event == EVENT_SAVE ? 10 : -1;
    if (!holder || row < 0) return;
    for (const bool career : {false, true}) {
        if (career)
            holder->get_career_pitching_stats(league_id, 1, 0, 0);
        else
            holder->get_current_pitching_stats(league_id, 0, 0, 1, -1);
        const PITCHING_STATS& totals = holder->work_pitching();
        const int32_t total = row == 9 ? totals.k : row == 8 ? totals.w : totals.s;
        check_row(*holder, career ? row + 11 : row, total);
    }
}

void GAME::post_record_ticker_text(int32_t row, int32_t player_id, int32_t place_code, int32_t value,
                                   int32_t other_player_id) {
    if (!ticker_on() || !current_database) return;
    PLAYER* player = current_database->get_player(player_id);
    if (!player) return;
    PLAYER* other = other_player_id > 0 ? current_database->get_player(other_player_id) : nullptr;
    const bool career = row >= 11, tied = place_code % 10 == 1;
    const int32_t place = place_code / 10;
    std::string text;
    if (place == 1)
        text = career ? (tied ? "%n ties %o for most career %c with %a."
                              : "%n sets the all-time record for career %c with %a.")
                      : (tied ? "%n ties %o for the season record for %c with %a."
                              : "%n sets the season record for %c with %a.");
    else
        text = career ? (tied ? "%n ties %o for %p most %c with %a."
                              : "%n now has the %p most career %c with %a.")
                      : (tied ? "%n ties %o for the %p most %c in a season with %a."
                              : "%n now has the %p most %c in a season with %a.");
    fill(text, "%n", player->get_short_name());
    fill(text, "%f", player->get_first_name());
    if (other) fill(text, "%o", other->get_short_name());
    fill(text, "%c", record_rows[std::clamp(row % 11, 0, 10)].word);
    fill(text, "%l", league ? league->abbr.c_str() : "");
    fill(text, "%a", std::to_string(value));
    fill(text, "%p", get_ordinal_text(place).c_str());
    post_ticker_note(teams[0] && player->team_id == teams[0]->team_id ? 0 : 1, text);
}
