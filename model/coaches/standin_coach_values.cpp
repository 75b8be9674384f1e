#include "standin_coach_values.h"

void compute_coach_job_values(COACH&) {}
