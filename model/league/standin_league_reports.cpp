#include "standin_league_reports.h"

void create_league_preseason_prediction_report(int32_t, int32_t) {}
