#pragma once
// Stand-in for the face-picture generator's per-player steps that the database's picture
// generation calls (preparing a player's face data and drawing his face picture) and its choice
// of a team's colours from words of the nickname. A null hook does nothing.
class PLAYER;
class TEAM;

struct FACE_PICTURE_SERVICES {
    void (*prepare_player_face)(PLAYER& player) = nullptr;
    void (*generate_face_picture)(PLAYER& player) = nullptr;
    void (*choose_team_colors_from_nickname)(TEAM& team) = nullptr;
};

FACE_PICTURE_SERVICES& face_picture_services();
void standin_reset_face_picture_services();
