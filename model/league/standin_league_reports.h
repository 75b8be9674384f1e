#pragma once
// Stand-in for the league's HTML reports that the day advance asks for, until the reports work
// brings them.
#include <cstdint>

// Writes the league's preseason prediction report and fills its clubs' predicted_g, _w, _l and
// _pct; `automatic` is 1 when the season's opening asks for it. Nothing until the reports exist.
void create_league_preseason_prediction_report(int32_t league_id, int32_t automatic);
