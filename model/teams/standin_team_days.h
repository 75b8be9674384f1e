#pragma once
// Stand-in for a club's own steps of the day that later work fills: the day's budget step of
// team economics, the rehab-return news, and the day's texts and team-file mark that the team
// screens and the remote managers' files use. Each does nothing until its owner fills it.
class TEAM;

void team_daily_budget_step(TEAM& team);
void team_announce_rehab_returns(TEAM& team);
// The first two of the club's per-day texts (`first` true) or the other four.
void team_clear_daily_texts(TEAM& team, bool first);
void team_clear_team_file_applied(TEAM& team);
// The club's game results of the last season are cleared when spring training begins.
void team_clear_game_records(TEAM& team);
