#include "roster_texts.h"

#include "enum_text.h"
#include "player.h"
#include "standin_player_history.h"
#include "team.h"

const char* roster_position_abbreviation(const PLAYER& player) {
    return get_position_string(player.position == 1 ? player.role : player.position, false, false);
}

QELM_STRING roster_move_text(const char* verb, const PLAYER& player, const char* rest) {
    QELM_STRING text;
    text.assign(verb);
    const int32_t length = text.length();
    if (length > 0 && text.c_str()[length - 1] != ' ') text.append(" ");
    text.append(roster_position_abbreviation(player));
    text.append(" ");
    text.append(player.get_html_link());
    text.append(rest);
    return text;
}

void append_level_and_team(QELM_STRING& text, const char* lead_in, TEAM& team) {
    text.append(lead_in);
    text.append(get_league_level_string(team.level, false));
    text.append(" ");
    text.append(team.get_html_link(false));
}

void add_mail_line(QELM_STRING& mail, const char* head, const PLAYER& player, const char* ending) {
    mail.append(head);
    mail.append(roster_position_abbreviation(player));
    mail.append(" ");
    mail.append(player.get_link_tag());
    mail.append(ending);
    mail.append("\n");
}

void add_player_history(PLAYER& player, const char* text) {
    player_add_history_entry(player, 0, text);
}

uint8_t& rehab_marker(PLAYER& player) {
    return player.roster_flag_3;
}

uint8_t& departure_effects_mark(PLAYER& player) {
    return player.roster_flag_4;
}

uint8_t& playoff_eligible(PLAYER& player) {
    return player.roster_flag_5;
}

uint8_t& replacement_eligible(PLAYER& player) {
    return player.roster_flag_6;
}

uint8_t& newly_claimed(PLAYER& player) {
    return player.roster_flag_7;
}

uint8_t& claim_pending(PLAYER& player) {
    return player.roster_flag_8;
}
