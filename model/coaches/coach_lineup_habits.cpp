// A manager's habits with a batting order. They come from his style and his stored random values,
// which are fixed when he is made, so a manager keeps his habits for his whole career.
#include "coach.h"

bool COACH::moves_lineup_up() const {
    switch (management_style) {
    case 2:
        return true;
    case 4:
        return personal_seeds[4] % 7 <= 1;
    case 5:
        return personal_seeds[4] % 7 <= 3;
    default:
        return false;
    }
}

bool COACH::bats_pitcher_eighth() const {
    if (management_style == 2) return personal_seeds[3] % 4 < 2;
    return (management_style == 4 || management_style == 5) && personal_seeds[4] % 7 == 1;
}
