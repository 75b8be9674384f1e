#include "standin_face_pictures.h"

void prepare_player_face(PLAYER&) {}

void generate_face_picture(PLAYER&) {}

void choose_team_colors_from_nickname(TEAM&) {}
