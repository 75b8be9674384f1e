#pragma once
// Stand-in for the face-picture generator's per-player steps that the database's picture
// generation calls (preparing a player's face data and drawing his face picture) and its choice
// of a team's colours from words of the nickname. Until the generator replaces their bodies they
// change nothing.
class PLAYER;
class TEAM;

void prepare_player_face(PLAYER& player);
void generate_face_picture(PLAYER& player);
void choose_team_colors_from_nickname(TEAM& team);
