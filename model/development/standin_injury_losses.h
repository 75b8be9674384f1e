#pragma once
// Stand-in for the development steps an injury away from the field sets off: the rating loss of
// a long injury and the loss of running speed after a leg injury. They change nothing until the
// development work fills them.
class PLAYER;

void develop_injury_rating_loss(PLAYER& player);
void develop_speed_loss(PLAYER& player);
