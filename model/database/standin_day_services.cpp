// Least bodies of the daily services of later subsystems (see the header).
#include "standin_day_services.h"

void mark_baseball_card_pictures(int32_t) {}
void archive_season_reports(int32_t) {}
void run_automatic_database_dump(DATABASE&, int32_t, int32_t, int32_t) {}
void reset_upload_engine() {}
void announce_due_reminders(HUMAN_MANAGER&) {}
void clear_trade_marks(DATABASE&) {}
