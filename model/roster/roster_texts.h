#pragma once
// The pieces every roster move writes its traces with: the sentence of a move ("Placed SS
// <link> on the active roster."), a level and team piece, the mail lines of players received
// and lost, the player's history line, and the player marks the moves keep in his roster block.
#include <cstdint>

#include "qelm_string.h"

class PLAYER;
class TEAM;

// "SS", "SP", "RP", ...: the position, or the pitching role of a pitcher.
const char* roster_position_abbreviation(const PLAYER& player);
// verb (with its trailing blank, or a complete phrase followed by one blank), the position,
// a blank, the player's link, then the rest.
QELM_STRING roster_move_text(const char* verb, const PLAYER& player, const char* rest);
// " to AAA <team link>" style pieces: the level abbreviation, a blank and the team's link
// without nickname, after the lead-in.
void append_level_and_team(QELM_STRING& text, const char* lead_in, TEAM& team);
// "Received SS <markup> (signed FA).\n" and the like, into the team's mail texts.
void add_mail_line(QELM_STRING& mail, const char* head, const PLAYER& player, const char* ending);
// A player history line of kind 0 ("[G]").
void add_player_history(PLAYER& player, const char* text);

// Marks of the player's roster block that the moves set and clear.
uint8_t& rehab_marker(PLAYER& player);
uint8_t& departure_effects_mark(PLAYER& player);
// May be on the playoff roster; may become so as an injury replacement.
uint8_t& playoff_eligible(PLAYER& player);
uint8_t& replacement_eligible(PLAYER& player);
// Joined through a waiver claim or a signing with a major contract; counts like a 40-man place.
uint8_t& newly_claimed(PLAYER& player);
// His irrevocable waivers ran out unclaimed: he stays out of the 40-man rebuild.
uint8_t& claim_pending(PLAYER& player);
