// Stand-in body: no mail is composed yet.
#include "standin_contract_mail.h"

void send_star_contract_rumour_mail(const PLAYER&, int32_t, int32_t, const CONTRACT_OFFER&) {}
