#pragma once
// Stand-in for the coaches' mails until the mail composers exist: a coach's answer to an offer,
// a scouting director's report on the next opponent and a finished scouting report are counted
// by kind; nothing is sent.
#include <cstdint>

class COACH;
class PLAYER;
class SCOUTING_REPORT;
class TEAM;
struct SERIES_START;

// The coach's answers to an offering team (`kind` of compose_coach_offer_mail).
enum COACH_OFFER_MAIL : int32_t {
    COACH_MAIL_SIGNED_WITH_YOU = 0,
    COACH_MAIL_MORE_MONEY = 1,
    COACH_MAIL_SIGNED_ELSEWHERE = 2,
    COACH_MAIL_BETTER_OFFER = 3,
    COACH_MAIL_FAVOURITE_LOST = 4,
    COACH_MAIL_FAVOURITE_FOR_NOW = 5,
    COACH_OFFER_MAIL_KINDS = 6,
};

void compose_coach_offer_mail(TEAM* offering_team, COACH* coach, int32_t kind, int32_t job_team_id);
void compose_opponent_report_mail(COACH* scouting_director, const SERIES_START& series);
void compose_scouting_report_mail(PLAYER* player, COACH* scout, SCOUTING_REPORT* report);
// The owner's goal review to a human manager: at the mid-season review or after a full update.
void compose_owner_goals_mail(TEAM* team, COACH* owner, bool mid_season);

// The mails counted so far by this program run; an unknown kind counts 0.
int32_t coach_offer_mail_count(int32_t kind);
int32_t opponent_report_mail_count();
int32_t scouting_report_mail_count();
int32_t owner_goals_mail_count();
