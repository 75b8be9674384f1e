// Stand-in bodies: no mail is composed yet.
#include "standin_injury_mail.h"

void send_injury_diagnosis_mail(const PLAYER&, bool) {}
void send_injury_setback_mail(const PLAYER&, bool) {}
void send_off_field_injury_mail(const PLAYER&, const TEAM&, const char*, const char*) {}
