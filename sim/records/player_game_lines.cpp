// A player's performance in the game in progress as one short line for news items and
// achievements: "2 for 4, 2HR, 5RBI versus the ..." or "7.2 IP, 3 HA, 1 R, 2 BB, 8 K, 104
// pitches versus the ...".
#include <string>

#include "database.h"
#include "date_helpers.h"
#include "game.h"
#include "player.h"
#include "team.h"
#include "world.h"

namespace {

// Replaces the first occurrence of the placeholder, searching from the start.
void fill(std::string& text, const char* placeholder, const std::string& value) {
    const size_t at = text.find(placeholder);
    if (at != std::string::npos) text.replace(at, std::string(placeholder).size(), value);
}

// A count shown before its label only when it is 2 or more: one home run reads "HR".
std::string count_if_many(int32_t value) {
    return value >= 2 ? std::to_string(value) : std::string();
}

void finish_line(std::string& text, TEAM& opponent, bool dated) {
    text += " versus the ";
    text += opponent.get_link_markup(true, false).c_str();
    if (!dated) return;
    const CALENDAR_DATE today =
        current_database && current_database->world ? current_database->world->current_date : CALENDAR_DATE();
    text += " on ";
    text += format_calendar_date(today, 18).c_str();
    text += ".";
}

} // namespace

std::string GAME::batting_line_text(PLAYER& player, TEAM& opponent, bool dated) {
    const BASIC_BATTING_STATS* line =
        player.has_game_state() ? player.game_state().game_batting_line : nullptr;
    const BASIC_BATTING_STATS empty;
    const BASIC_BATTING_STATS& b = line ? *line : empty;
    std::string text;
    if (!dated) text = std::string(player.get_link_tag(false)) + ", ";
    text += "%h for %ab";
    if (b.d > 0) text += ", %d2B";
    if (b.t > 0) text += ", %t3B";
    if (b.hr > 0) text += ", %hrHR";
    if (b.rbi > 0) text += ", %rbiRBI";
    if (b.r > 0) text += ", %rR";
    if (b.sb > 0) text += ", %sbSB";
    if (b.bb > 0) text += ", %bbBB";
    fill(text, "%hr", count_if_many(b.hr));
    fill(text, "%h", std::to_string(b.h));
    fill(text, "%ab", std::to_string(b.ab));
    fill(text, "%d", count_if_many(b.d));
    fill(text, "%t", count_if_many(b.t));
    fill(text, "%rbi", count_if_many(b.rbi));
    fill(text, "%r", count_if_many(b.r));
    fill(text, "%sb", count_if_many(b.sb));
    fill(text, "%bb", count_if_many(b.bb));
    finish_line(text, opponent, dated);
    return text;
}

std::string GAME::pitching_line_text(PLAYER& player, TEAM& opponent, bool dated) {
    const bool known = player.has_game_state();
    const BASIC_PITCHING_STATS* line = known ? player.game_state().game_pitching_line : nullptr;
    const BASIC_PITCHING_STATS empty;
    const BASIC_PITCHING_STATS& p = line ? *line : empty;
    std::string text;
    if (!dated) text = std::string(player.get_link_tag(false)) + ", ";
    text += "%ip IP, %h HA, %r R, %bb BB, %k K, %pi pitches";
    fill(text, "%ip", std::to_string(p.ip) + "." + std::to_string(p.ipf));
    fill(text, "%h", std::to_string(p.ha));
    fill(text, "%r", std::to_string(p.r));
    fill(text, "%bb", std::to_string(p.bb));
    fill(text, "%k", std::to_string(p.k));
    fill(text, "%pi", std::to_string(known ? player.game_state().pitches_thrown : 0));
    finish_line(text, opponent, dated);
    return text;
}
