#include "standin_player_checks.h"

PLAYER_CHECK_SERVICES& player_check_services() {
    static PLAYER_CHECK_SERVICES services;
    return services;
}

void standin_reset_player_check_services() {
    player_check_services() = PLAYER_CHECK_SERVICES();
}
