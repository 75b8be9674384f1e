#include "standin_coach_mail.h"

namespace {

int32_t offer_mails[COACH_OFFER_MAIL_KINDS] = {};
int32_t opponent_reports = 0;
int32_t scouting_reports = 0;
int32_t owner_goal_mails = 0;

} // namespace

void compose_coach_offer_mail(TEAM*, COACH*, int32_t kind, int32_t) {
    if (kind >= 0 && kind < COACH_OFFER_MAIL_KINDS) ++offer_mails[kind];
}

void compose_opponent_report_mail(COACH*, const SERIES_START&) {
    ++opponent_reports;
}

void compose_scouting_report_mail(PLAYER*, COACH*, SCOUTING_REPORT*) {
    ++scouting_reports;
}

int32_t coach_offer_mail_count(int32_t kind) {
    return kind >= 0 && kind < COACH_OFFER_MAIL_KINDS ? offer_mails[kind] : 0;
}

int32_t opponent_report_mail_count() {
    return opponent_reports;
}

int32_t scouting_report_mail_count() {
    return scouting_reports;
}

void compose_owner_goals_mail(TEAM*, COACH*, bool) {
    ++owner_goal_mails;
}

int32_t owner_goals_mail_count() {
    return owner_goal_mails;
}
