#pragma once
// Stand-in for the services of later subsystems that the day advance calls once a day: the
// picture, report, dump and upload services and the human manager's reminders. Each does
// nothing until its subsystem lands and fills it.
#include <cstdint>

class DATABASE;
class HUMAN_MANAGER;

// Pictures: the baseball-card pictures of the year's players are marked for renewal.
void mark_baseball_card_pictures(int32_t year);
// Reports: the season almanac of the year is built and moved into the almanac.
void archive_season_reports(int32_t year);
// Dumps: kind 0 monthly, 1 yearly, of the month and year that ended; nothing when the world's
// dump settings are off.
void run_automatic_database_dump(DATABASE& database, int32_t kind, int32_t month, int32_t year);
// Uploads: the league-file upload engine starts over at a date never reached before.
void reset_upload_engine();
// Human managers: the reminders due today are announced.
void announce_due_reminders(HUMAN_MANAGER& manager);
// The database's trade marks of the last two months are cleared.
void clear_trade_marks(DATABASE& database);
