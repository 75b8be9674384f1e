#pragma once
// Stand-in for the injury mails until the mail composers exist: the mail of a serious diagnosis
// or setback and the "Injury Diagnosis" and "Suffers Setback" mails to a human club are asked
// for here, and nothing is sent.
class PLAYER;
class TEAM;

void send_injury_diagnosis_mail(const PLAYER& player, bool to_human_club);
void send_injury_setback_mail(const PLAYER& player, bool to_human_club);
// The mail of an important or interrupting injury away from the field, with its news text and
// how it happened.
void send_off_field_injury_mail(const PLAYER& player, const TEAM& team, const char* news, const char* how);
