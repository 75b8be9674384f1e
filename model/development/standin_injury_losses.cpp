// Stand-in bodies: the player keeps his ratings.
#include "standin_injury_losses.h"

void develop_injury_rating_loss(PLAYER&) {}
void develop_speed_loss(PLAYER&) {}
