#pragma once
// Who may be named to a club's playoff roster: at roster expansion, every player then on a
// club's roster of a league with playoff rosters.
class LEAGUE;

// Marks every rostered player of every team of the league eligible for the playoff roster,
// when the league uses playoff rosters; otherwise nothing changes.
void league_set_up_playoff_rosters(LEAGUE& league);
