#pragma once
// Stand-in for the face-picture generator's per-player steps that the database's picture
// generation calls: preparing a player's face data and drawing his face picture. A null hook
// does nothing.
class PLAYER;

struct FACE_PICTURE_SERVICES {
    void (*prepare_player_face)(PLAYER& player) = nullptr;
    void (*generate_face_picture)(PLAYER& player) = nullptr;
};

FACE_PICTURE_SERVICES& face_picture_services();
void standin_reset_face_picture_services();
