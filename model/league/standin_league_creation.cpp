#include "standin_league_creation.h"

LEAGUE_CREATION_SETTINGS get_creation_settings(const LEAGUE&) {
    return {};
}
