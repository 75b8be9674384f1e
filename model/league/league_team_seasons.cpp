// The best and worst team seasons of a league's history, from the teams' yearly history entries.
#include "database.h"
#include "league.h"
#include "team.h"
#include "team_history.h"
#include "team_season_row.h"

void free_team_season_row(void* row) {
    delete static_cast<TEAM_SEASON_ROW*>(row);
}

int32_t compare_team_season_rows(const void* first, const void* second, int32_t reverse) {
    const double a = static_cast<const TEAM_SEASON_ROW*>(first)->value;
    const double b = static_cast<const TEAM_SEASON_ROW*>(second)->value;
    if (a == b) return 0;
    return (a > b) == (reverse == 0) ? -1 : 1;
}

double team_season_value(const TEAM_HISTORY& entry, int32_t code) {
    const TEAM_STANDING& standing = entry.standing;
    const BATTING_STATS& batting = entry.batting;
    const PITCHING_STATS& pitching = entry.pitching;
    switch (code) {
    case 401:
        return standing.w;
    case 402:
        return standing.l;
    case 403:
        return standing.w + standing.l > 0 ? double(standing.w) / (standing.w + standing.l) : 0;
    case 404:
        return entry.finances.attendance;
    case 501:
        return batting.avg;
    case 502:
        return batting.obp;
    case 503:
        return batting.slg;
    case 504:
        return batting.ab;
    case 505:
        return batting.r;
    case 506:
        return batting.h;
    case 507:
        return batting.d;
    case 508:
        return batting.t;
    case 509:
        return batting.hr;
    case 510:
        return batting.bb;
    case 511:
        return batting.k;
    case 512:
        return batting.sb;
    case 601:
        return pitching.era;
    case 602:
        return pitching.ip;
    case 603:
        return pitching.ha;
    case 604:
        return pitching.r;
    case 605:
        return pitching.er;
    case 606:
        return pitching.bb;
    case 607:
        return pitching.k;
    case 608:
        return pitching.bb9;
    case 609:
        return pitching.h9;
    case 610:
        return pitching.k9;
    case 611:
        return pitching.whip;
    case 612:
        return pitching.s;
    default:
        return 0;
    }
}

bool team_season_smaller_is_better(int32_t code) {
    return code == 402 || code == 511 || code == 601 || (code >= 603 && code <= 606) || code == 608 ||
           code == 609 || code == 611;
}

void LEAGUE::build_team_season_records(PTRARRAY* best, PTRARRAY* worst, int32_t code, int32_t sub_league) {
    if (!current_database) return;
    for (const TEAM* team : records_of<TEAM>(current_database->teams)) {
        if (team->deleted) continue;
        for (const auto& entry : team->history) {
            if (!entry || entry->league_id != league_id || entry->sub_league_id != sub_league) continue;
            const double value = team_season_value(*entry, code);
            // A season without the counted thing (no shutouts, no attendance kept) is no record.
            if (value == 0) continue;
            auto* row = new TEAM_SEASON_ROW{team->team_id, entry->year, value};
            best->add(row);
            worst->add(row);
        }
    }
    const bool smaller_better = team_season_smaller_is_better(code);
    best->sort(compare_team_season_rows, smaller_better ? 1 : 0);
    worst->sort(compare_team_season_rows, smaller_better ? 0 : 1);
}
