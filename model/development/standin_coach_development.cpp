#include "standin_coach_development.h"

void develop_coach(DEVELOP_PERSON&) {}
