// The WORLD record as "world.dat" stores it: one walk over its fields serves the writer (always
// the newest layout) and the reader (every stored layout, each field present from the version
// that brought it, the dropped fields of old layouts read and thrown away).
#include <cstring>

#include "association.h"
#include "data_versions.h"
#include "database.h"
#include "field_walk.h"
#include "folder.h"
#include "geography.h"
#include "league.h"
#include "person_name.h"
#include "rating_scale.h"
#include "scheduled_game.h"
#include "school_weather.h"
#include "secret_text.h"
#include "trace_log.h"
#include "world.h"

namespace {

constexpr const char* load_label = "load_world";
// Games of version 12 and 13 kept the password key scrambled with this fixed key.
constexpr const char* legacy_world_key = "PrVxQmNcTzWb";
constexpr int32_t reserved_world_ints = 12;
constexpr int32_t repaired_nation_data_version = 43;
constexpr int32_t beard_pairs_per_beard = 5;
constexpr int32_t beard_pair_size = 4 + 2;
// The smallest stored forms a count must leave room for.
constexpr int64_t smallest_nested_record = 4;
constexpr int64_t rescheduled_note_size = 4 + 4 + 1 + 2 * 3;

// The versions that brought (or last carried) a field; "from" fields are present from that
// version on, "until" fields up to and including it.
enum : int32_t {
    until_v4 = 4,
    from_v5 = 5,
    from_v6 = 6,
    from_v7 = 7,
    from_v8 = 8,
    from_v9 = 9,
    from_v10 = 10,
    until_v11 = 11,
    from_v14 = 14,
    from_v16 = 16,
    from_v17 = 17,
    until_v17 = 17,
    from_v18 = 18,
    from_v19 = 19,
    from_v20 = 20,
    from_v21 = 21,
    from_v24 = 24,
    until_v24 = 24,
    until_v25 = 25,
    from_v26 = 26,
    from_v28 = 28,
    from_v29 = 29,
    from_v30 = 30,
    from_v31 = 31,
    from_v32 = 32,
    from_v33 = 33,
    from_v35 = 35,
    from_v36 = 36,
    until_v36 = 36,
    from_v38 = 38,
    from_v39 = 39,
    from_v40 = 40,
    until_v42 = 42,
    from_v41 = 41,
    from_v42 = 42,
    from_v45 = 45,
    from_v46 = 46,
    from_v47 = 47,
    from_v49 = 49,
    from_v52 = 52,
    from_v58 = 58,
    from_v61 = 61,
    from_v62 = 62,
    from_v63 = 63,
    from_v64 = 64,
    from_v65 = 65,
    from_v67 = 67,
    from_v68 = 68,
    until_v68 = 68,
    from_v69 = 69,
    from_v71 = 71,
    from_v72 = 72,
    from_v73 = 73,
    from_v74 = 74,
    from_v75 = 75,
    from_v80 = 80,
    from_v81 = 81,
};

// A field of old layouts only: read and dropped, never written.
bool old_only(const FIELD_WALK& w, int32_t until) {
    return w.reading && w.version <= until;
}

bool drop_texts(FIELD_WALK& w, int32_t count) {
    for (int32_t i = 0; i < count; ++i) {
        QELM_STRING dropped;
        if (!w.client(dropped)) return false;
    }
    return true;
}

// A text stored Base64-encoded.
bool walk_base64(FIELD_WALK& w, QELM_STRING& text) {
    if (!w.reading) {
        QELM_STRING encoded(text);
        encoded.base64_encode_text();
        return w.client(encoded);
    }
    if (!w.client(text)) return false;
    return text.is_empty() || text.base64_decode_text() || w.fail();
}

// A 32-bit setting stored as a byte; a signed one widens with its sign.
bool walk_low_byte(FIELD_WALK& w, int32_t& value, bool is_signed) {
    uint8_t byte = uint8_t(value);
    if (!w.u8(byte)) return false;
    if (w.reading) value = is_signed ? int32_t(int8_t(byte)) : int32_t(byte);
    return true;
}

// The short date form of the two spare dates: 16-bit year, month byte, day byte.
bool walk_short_date(FIELD_WALK& w, CALENDAR_DATE& date) {
    int16_t year = date.year;
    uint8_t month = date.month, day = date.day;
    if (!w.i16(year) || !w.u8(month) || !w.u8(day)) return false;
    if (w.reading) {
        date.clear();
        date.year = year;
        date.month = month;
        date.day = day;
    }
    return true;
}

// An owned list of records, each reading and writing itself; on reading the list is emptied
// first and a record that fails ends the walk.
template <typename RECORD>
bool walk_owned_list(FIELD_WALK& w, PTRARRAY& list, int64_t smallest) {
    int32_t count = 0;
    for (int32_t i = 0; i < list.length; ++i)
        if (list.get(i)) ++count;
    if (!w.count(count, smallest)) return false;
    if (!w.reading) {
        for (int32_t i = 0; i < list.length; ++i)
            if (auto* record = list.get_as<RECORD>(i); record && !record->put_to_data_device(w.device))
                return false;
        return true;
    }
    list.free_all();
    for (int32_t i = 0; i < count; ++i) {
        auto* record = new RECORD;
        if (!record->get_from_data_device(w.device) || !list.add(record)) {
            delete record;
            return w.fail();
        }
    }
    return true;
}

// The folders of a game's own pictures and database files; unset ones are stored empty.
bool walk_custom_folders(FIELD_WALK& w, DATABASE* database) {
    FOLDER* dummy[5] = {};
    FOLDER** folders[5] = {&dummy[0], &dummy[1], &dummy[2], &dummy[3], &dummy[4]};
    if (database) {
        folders[0] = &database->custom_database_folder;
        folders[1] = &database->custom_jerseys_folder;
        folders[2] = &database->custom_ballcaps_folder;
        folders[3] = &database->custom_logos_folder;
        folders[4] = &database->custom_photos_folder;
    }
    for (FOLDER** folder : folders) {
        QELM_STRING path(*folder ? (*folder)->path : "");
        if (!w.client(path)) return false;
        if (!w.reading || !database) continue;
        delete *folder;
        *folder = nullptr;
        if (path.is_empty()) continue;
        // A folder that is gone on this machine stays unset rather than pointing nowhere.
        auto* found = new FOLDER;
        if (found->set_existing_path(path.c_str()))
            *folder = found;
        else
            delete found;
    }
    return true;
}

} // namespace

void WORLD::copy_rating_scales() {
    rating_display_scales.actual = settings.actual_ratings_scale;
    rating_display_scales.potential = settings.potential_ratings_scale;
    rating_display_scales.other = settings.other_ratings_scale;
    rating_scale_cut_off = settings.ratings_above_maximum == 0;
}

bool WORLD::walk_version_table(FIELD_WALK& w) {
    // Files of the oldest layouts have no table: everything they hold is of version 1.
    if (w.reading)
        for (int32_t i = 1; i < WORLD_VERSION_TABLE_SIZE; ++i)
            if (world_version_table[i].value) *world_version_table[i].value = 1;
    if (!w.has(from_v5)) return true;
    for (int32_t i = 1; i < WORLD_VERSION_TABLE_SIZE; ++i) {
        const DATA_VERSION_ENTRY& entry = world_version_table[i];
        int32_t value = entry.value ? *entry.value : entry.current;
        if (!w.i32(value)) return false;
        if (w.reading && entry.value) *entry.value = value;
    }
    return w.zeros(reserved_world_ints * 4);
}

bool WORLD::walk_passwords(FIELD_WALK& w) {
    // The key: plain in the oldest files, scrambled with the fixed key in two versions, Base64 since.
    if (!w.has(from_v14)) {
        if (!w.client(password_key)) return false;
        if (w.version > until_v11 && !password_key.is_empty())
            password_key.assign(
                UTILITY_FUNCTIONS::get_decrypted_string(password_key.c_str(), legacy_world_key));
    } else if (!walk_base64(w, password_key)) {
        return false;
    }
    // The commissioner password: a salted hash, or in older games the scrambled form, which
    // still checks and is hashed on the next write.
    if (!(w.has(from_v69) ? walk_base64(w, commissioner_password) : w.client(commissioner_password)))
        return false;
    if (w.reading && !commissioner_password.is_empty() &&
        commissioner_password.equals(UTILITY_FUNCTIONS::get_encrypted_string("", password_key.c_str())))
        commissioner_password.assign("");
    return true;
}

bool WORLD::walk_settings_head(FIELD_WALK& w) {
    WORLD_SETTINGS& s = settings;
    if (w.has(from_v65) && !walk_custom_folders(w, owner)) return false;
    if (!w.each_byte(use_scouts, s.use_coaches) || !w.f64(s.batter_dev_speed) ||
        !w.f64(s.batter_aging_speed) || !w.f64(s.pitcher_dev_speed) || !w.f64(s.pitcher_aging_speed) ||
        !w.f64(financial_coefficient))
        return false;
    if (old_only(w, until_v25) && !w.zeros(1)) return false;
    if (!w.u8(s.injuries) ||
        !w.each_int(s.injury_frequency, s.trading_preference, s.trading_difficulty, s.reserved))
        return false;
    if (old_only(w, until_v17) && (!drop_texts(w, 3) || !w.zeros(8))) return false;
    if (!w.u8(s.development_off)) return false;
    if (old_only(w, until_v17) && !drop_texts(w, 1)) return false;
    if (!w.u8(online_league_mode)) return false;
    WORLD_ONLINE_IDENTITY& o = online_identity;
    if (w.has(from_v36) && (!w.u8(service_registered) || !walk_base64(w, o.credentials[0]))) return false;
    if (w.has(from_v38) && !walk_base64(w, o.credentials[1])) return false;
    if (w.has(from_v39) && !w.i32(service_league_id)) return false;
    if (old_only(w, until_v42) && w.version >= from_v40 && !w.zeros(4)) return false;
    if (w.has(from_v41) && (!w.client(o.service_file_name) || !w.client(o.service_file_address)))
        return false;
    if (!w.i32(s.fatigue)) return false;
    if (!w.reading) copy_rating_scales();
    if (!w.each_byte(s.actual_ratings_scale, s.potential_ratings_scale, s.fixed_scale)) return false;
    if (w.reading) s.fixed_scale = 2;
    if (!w.each_byte(s.box_scores_kept, s.game_logs_kept, s.auto_save, s.import_flag)) return false;
    if (old_only(w, until_v17) && !drop_texts(w, 1)) return false;
    if (!w.each_byte(s.personality, s.delete_never_majors) || !w.i32(current_manager_index) ||
        !w.each_byte(s.traditional_lineups, s.overall_rating_display))
        return false;
    for (int32_t& weight : stats_weights)
        if (!walk_low_byte(w, weight, false)) return false;
    int16_t* t = s.playing_time_thresholds;
    if (!w.each_short(t[1], t[0], t[3], t[2]) || !w.u8(s.historical_option) || !w.u8(s.morale) ||
        !walk_low_byte(w, keep_career_splits, false) || !walk_low_byte(w, keep_career_fielding, false) ||
        !walk_low_byte(w, keep_career_postseason, false))
        return false;
    for (int32_t* picture : {&s.player_pictures, &s.picture_creation, &s.picture_update, &s.coach_pictures})
        if (!walk_low_byte(w, *picture, false)) return false;
    if (!w.bytes(s.data_dumps, 7)) return false;
    if (old_only(w, until_v4) && !w.zeros(9)) return false;
    if (!w.u8(s.other_ratings_scale) || !w.u8(s.acting_as_notice_shown)) return false;
    if (old_only(w, until_v17) && !drop_texts(w, 1)) return false;
    if (!w.each_byte(s.news_logs_kept, s.injury_logs_kept, s.transaction_logs_kept,
                     s.ratings_above_maximum) ||
        !walk_low_byte(w, s.picture_colour_mode, true))
        return false;
    // The rating displays of the whole program follow the loaded game's scales.
    if (w.reading) copy_rating_scales();
    if (w.has(from_v61)) {
        if (!walk_low_byte(w, s.picture_background_mode, true)) return false;
        if (s.picture_background_mode != 1 && s.picture_background_mode != 2) s.picture_background_mode = 2;
    }
    if (w.has(from_v8) && !w.u32(backup_state)) return false;
    if (w.has(from_v24) && (!walk_short_date(w, backup_game_date) || !walk_short_date(w, backup_made_at)))
        return false;
    if (!w.each_byte(s.overall_by_all_players, s.setup_flag, s.talent_change_randomness,
                     s.top_prospects_dynamic))
        return false;
    if (s.talent_change_randomness == 0) s.talent_change_randomness = 100;
    if (w.has(from_v6) && (!w.bytes(s.batch_steps, 9) || !w.each_int(s.batch_counts[0], s.batch_counts[1]) ||
                           !w.i32(s.after_import_mode)))
        return false;
    if (w.has(from_v7) && !w.each_byte(s.suspensions, drug_suspensions)) return false;
    if (w.reading && !w.has(from_v9)) s.replays_kept = 3;
    if (w.has(from_v9) && !w.u8(s.replays_kept)) return false;
    if (w.has(from_v10) && !w.i16(s.scouting_accuracy)) return false;
    if (old_only(w, until_v4) && !w.zeros(13)) return false;
    int16_t no_beard = int16_t(no_beard_share);
    if (!w.i16(no_beard)) return false;
    if (w.reading) {
        no_beard_share = no_beard < 0 ? 0 : no_beard;
        beard_option = no_beard_share < 100;
    }
    // The face kit keeps no beard list of its own yet: none is written, and stored frequencies
    // have no beard to go to.
    int32_t beards = 0;
    if (!w.count(beards, int64_t(beard_pairs_per_beard) * beard_pair_size)) return false;
    return w.zeros(beards * beard_pairs_per_beard * beard_pair_size);
}

bool WORLD::walk_geography(FIELD_WALK& w) {
    if (w.has(from_v35)) {
        if (!w.i32(ethnicity_data_version)) return false;
        if (!walk_owned_list<PERSON_ETHNICITY>(w, ethnicities, smallest_nested_record)) return false;
    }
    if (!w.reading) return write_geography_block(w.device);
    close_geography();
    return read_geography_block(w.device);
}

bool WORLD::walk_leagues(FIELD_WALK& w) {
    if (w.reading) {
        clear_league_cache();
        if (owner) owner->lowest_league_id = owner->highest_league_id = -1;
    }
    if (!walk_owned_list<LEAGUE>(w, leagues, smallest_nested_record)) return false;
    if (!w.reading) return true;
    clear_league_cache();
    for (int32_t i = 0; i < leagues.length; ++i) {
        const LEAGUE* league = leagues.get_as<LEAGUE>(i);
        if (!league || !owner) continue;
        if (owner->lowest_league_id < 0 || league->league_id < owner->lowest_league_id)
            owner->lowest_league_id = league->league_id;
        if (league->league_id > owner->highest_league_id) owner->highest_league_id = league->league_id;
    }
    check_league_references(*this);
    return true;
}

bool WORLD::walk_schedule(FIELD_WALK& w) {
    if (!walk_owned_list<SCHEDULED_GAME>(w, schedule, smallest_nested_record)) return false;
    if (!w.reading) return true;
    for (int32_t i = 0; i < schedule.length; ++i) {
        auto* game = schedule.get_as<SCHEDULED_GAME>(i);
        if (!game) continue;
        // A game without both teams cannot be played or shown.
        if (game->home_team == 0 || game->away_team == 0) game->deleted = 1;
        if (game->deleted) continue;
        for (int32_t k = 0; k < leagues.length; ++k)
            if (const auto* league = leagues.get_as<LEAGUE>(k);
                league && league->league_id == game->league_id) {
                if (league->inactive) game->deleted = 1;
                break;
            }
    }
    return true;
}

bool WORLD::walk_online_block(FIELD_WALK& w) {
    WORLD_SETTINGS& s = settings;
    WORLD_ONLINE_IDENTITY& o = online_identity;
    if (w.has(from_v16) && !w.client(batch_date)) return false;
    if (w.has(from_v17) && !w.u8(s.batch_steps[9])) return false;
    if (old_only(w, until_v24) && w.version >= from_v18) {
        const int32_t groups = w.version >= from_v21 ? 2 : 1;
        for (int32_t g = 0; g < groups; ++g)
            if (!drop_texts(w, 6) || !w.zeros(8 + 2)) return false;
        if (!drop_texts(w, 1)) return false;
    }
    if (w.has(from_v19) && !w.i32(current_league_id)) return false;
    if (w.has(from_v20) && !w.u8(s.overall_by_evaluation)) return false;
    if (w.has(from_v26) && (!w.u8(s.html_download) || !walk_low_byte(w, s.ftp_mode, true))) return false;
    if (w.has(from_v28) && !w.u8(new_game)) return false;
    if (w.has(from_v35) && !w.i32(school_data_version)) return false;
    if (w.has(from_v29)) {
        if (w.reading && !geography) geography = new GEOGRAPHY;
        static PTRARRAY no_schools;
        PTRARRAY& list = geography ? geography->schools : no_schools;
        if (!walk_owned_list<SCHOOL>(w, list, smallest_nested_record)) return false;
    }
    if (w.has(from_v30) && !w.u8(s.hidden_injury_rating)) return false;
    if (w.has(from_v36) && !w.client(o.league_name)) return false;
    if (w.has(from_v31)) {
        if (!w.client(o.league_logo) || !w.client(o.league_link)) return false;
        if (old_only(w, until_v36) && !drop_texts(w, 1)) return false;
    }
    uint8_t potential_below = allow_potential_below_current ? 1 : 0;
    if (w.has(from_v45) && !w.u8(potential_below)) return false;
    allow_potential_below_current = potential_below != 0;
    if (w.has(from_v42) && (!w.each_short(o.league_format, o.players_kind) ||
                            !w.client(o.league_export_deadlines) || !w.client(o.league_description) ||
                            !w.each_short(o.simulations_per_week, o.game_days_per_simulation)))
        return false;
    return !w.has(from_v46) || w.u8(o.openforgmrequests);
}

// The ongoing stories belong to the storylines, which keep none yet: the store is written empty,
// and a file that holds stories cannot be read without losing them.
bool WORLD::walk_ongoing_stories(FIELD_WALK& w) {
    if (!w.has(from_v32)) return true;
    int32_t counter = 0;
    if (w.has(from_v49) && !w.i32(counter)) return false;
    int32_t stories = 0;
    if (!w.i32(ongoing_story_data_version) || !w.i32(stories)) return false;
    if (stories != 0) {
        trace_log("The world file holds ongoing stories, which this program cannot keep", load_label);
        return w.fail();
    }
    return true;
}

bool WORLD::walk_tail(FIELD_WALK& w) {
    WORLD_SETTINGS& s = settings;
    if (w.has(from_v33) && !w.i32(report_upload_method)) return false;
    // Games of one version stored the built-in nation data wrongly; it is put right once read.
    if (w.reading && w.version == repaired_nation_data_version && geography)
        repair_world_data_version_43(*geography);
    if (w.has(from_v45) && !walk_base64(w, world_id)) return false;
    if (w.has(from_v47) && !w.u8(s.delayed_diagnosis)) return false;
    if (w.has(from_v52) && !walk_owned_list<ASSOCIATION>(w, associations, ASSOCIATION::smallest_stored_size))
        return false;
    if (w.has(from_v58) && !w.i32(s.suspension_frequency)) return false;
    if (w.has(from_v62) && !w.u8(s.preseason_predictions)) return false;
    if (w.has(from_v63) && (!w.u8(s.broadcast_active) || !w.i32(s.broadcast_interval) ||
                            !w.each_byte(s.broadcast_box_scores, s.broadcast_game_logs)))
        return false;
    if (w.has(from_v64) && !w.client(s.broadcast_folder)) return false;
    if (w.has(from_v67) && (!w.each_int(s.report_history, s.scouting_updates) || !w.u8(s.retired_reports)))
        return false;
    if (w.has(from_v68) && !w.client(spare_date)) return false;
    if (w.has(from_v71) && !w.u8(s.draft_eligible_development_off)) return false;
    uint8_t relative = ratings_relative_to_league ? 1 : 0;
    if (w.reading) relative = 0;
    if (w.has(from_v72) && !w.u8(relative)) return false;
    ratings_relative_to_league = relative != 0;
    uint8_t nicknames = show_nicknames ? 1 : 0;
    if (w.reading) nicknames = 1;
    if (w.has(from_v73) && !w.u8(nicknames)) return false;
    show_nicknames = nicknames != 0;
    if (w.has(from_v74) && !w.i32(currency)) return false;
    if (w.has(from_v75)) {
        int32_t count = rescheduled_games.length;
        if (!w.count(count, rescheduled_note_size)) return false;
        if (w.reading) rescheduled_games.free_all();
        for (int32_t i = 0; i < count; ++i) {
            RESCHEDULED_GAME* note =
                w.reading ? new RESCHEDULED_GAME : rescheduled_games.get_as<RESCHEDULED_GAME>(i);
            if (!note) return w.fail();
            bool ok = w.each_int(note->game_id, note->league_id) && w.u8(note->past_first_inning) &&
                      w.each_short(note->day, note->month, note->year);
            if (w.reading && (!ok || !rescheduled_games.add(note))) {
                delete note;
                return w.fail();
            }
            if (!ok) return false;
        }
    }
    if (w.reading) s.owner_goals = 1;
    if (w.has(from_v80) && !w.u8(s.owner_goals)) return false;
    if (w.reading) s.potential_rating_display = s.overall_rating_display;
    return !w.has(from_v81) || w.u8(s.potential_rating_display);
}

bool WORLD::walk_record(FIELD_WALK& w) {
    if (!walk_version_table(w) || !walk_passwords(w) || !walk_settings_head(w) || !walk_geography(w) ||
        !walk_leagues(w) || !walk_schedule(w) || !walk_league_events(w) || !walk_online_block(w) ||
        !walk_ongoing_stories(w))
        return false;
    if (w.reading) normalize_evaluation_weights();
    return walk_tail(w);
}

bool WORLD::put_to_data_device(DATA_DEVICE& device) {
    set_current_data_versions();
    harden_commissioner_password();
    if (!current_date.put_to_data_device(device) || !device.write_int(start_year) ||
        !device.write_int(world_data_version))
        return false;
    FIELD_WALK walk(device, false, CURRENT_WORLD_DATA_VERSION);
    return walk_record(walk);
}

bool WORLD::get_from_data_device(DATA_DEVICE& device) {
    world_being_read = this;
    if (!current_date.get_from_data_device(device)) return false;
    furthest_date = current_date;
    if (!device.read_int(start_year) || !device.read_int(world_data_version)) return false;
    // Very old layouts are converted by saving the game again right after loading it.
    if (world_data_version <= LAST_HEADERLESS_WORLD_VERSION) data_conversion_flag = 1;
    FIELD_WALK walk(device, true, world_data_version);
    if (!walk_record(walk)) return false;
    world_being_read = nullptr;
    return true;
}
