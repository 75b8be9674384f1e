// The players of a game: one owning list where id N sits at index N-1 (deleted players keep
// their slots until a new player takes one), the list of active players, the two files
// players.dat and retired.dat, and the history file each player may have.
#include <cstring>

#include "data_file.h"
#include "data_versions.h"
#include "database.h"
#include "database_stores.h"
#include "folder.h"
#include "geography.h"
#include "message_boxes.h"
#include "names_database.h"
#include "nation.h"
#include "person_name.h"
#include "player.h"
#include "profiler.h"
#include "progress_dialog.h"
#include "scouting_report.h"
#include "standin_player_services.h"
#include "standin_scouting_operations.h"
#include "team.h"
#include "trace_log.h"
#include "txt_file_cache.h"
#include "world.h"

namespace {

constexpr const char* load_label = "load_players";
// The smallest stored player is far larger; one byte per record keeps the count honest.
constexpr int32_t smallest_player_bytes = 1;
// Lost records are filled with blank players up to the highest id read; an id beyond this is
// damage, not a gap to fill.
constexpr int32_t highest_player_id = 1 << 24;
// Nor is a file that would be mostly blanks: deleted players keep their records, so gaps come
// only from lost records, and more missing ids than this beyond twice the records read means the
// ids themselves are damaged.
constexpr int32_t gap_allowance = 1000;

int32_t compare_player_ids(const void* first, const void* second, int32_t reverse) {
    const int32_t a = static_cast<const PLAYER*>(first)->id;
    const int32_t b = static_cast<const PLAYER*>(second)->id;
    const int32_t order = a < b ? -1 : (a > b ? 1 : 0);
    return reverse ? -order : order;
}

void forget_history_file(int32_t player_id) {
    if (txt_file_cache) txt_file_cache->discard_player_history(player_id);
    const FOLDER* folder = get_txt_file_folder(TXT_FILE_PLAYER_HISTORY);
    char name[64];
    if (folder && make_txt_file_name(TXT_FILE_PLAYER_HISTORY, player_id, 0, name, sizeof name) &&
        folder->file_exists(name))
        folder->delete_file(name); // a file that stays is harmless: the next owner appends to it
}

void release_face(DATABASE& database, PLAYER& player) {
    if (!player.face) return;
    if (current_database)
        player.reset_face_and_picture(database.get_folder(DB_FOLDER_PROFILE_PICTURES),
                                      database.get_folder(DB_FOLDER_PERSON_PICTURES), false);
    player.delete_face();
}

// An appearance class drawn from the nation's five shares (4 when the nation is unknown).
int32_t nation_ethnicity_class(const WORLD* world, int32_t nation_id) {
    NATION* nation = world && world->geography ? world->geography->find_nation(nation_id) : nullptr;
    if (!nation) return pick_ethnicity_class(nullptr);
    int16_t shares[PERSON_ETHNICITY_CLASSES] = {};
    for (int32_t k = 0; k < PERSON_ETHNICITY_CLASSES; ++k)
        shares[k] = int16_t(nation->get_ethnicity_weight(k));
    return pick_ethnicity_class(shares);
}

bool read_players(DATA_FILE& file, int32_t count, PTRARRAY& list, bool retired_file) {
    // The count has been checked against the bytes left.
    if (int64_t(list.get_length()) + count > INT32_MAX || !list.reserve(list.get_length() + count))
        return false;
    for (int32_t i = 0; i < count; ++i) {
        auto* player = new PLAYER;
        if (!player->get_from_data_device(file)) {
            // A record that does not read whole means the rest of the file is lost as well.
            delete player;
            trace_log("Could not load record!", load_label);
            return false;
        }
        if (player->id < 1 || player->id > highest_player_id) {
            trace_log("Could not load record! Invalid player id.", load_label);
            delete player;
            return false;
        }
        if (retired_file) {
            player->contract_offers.free_all();
            player->best_contract_offer_id = 0;
        }
        if (!list.add(player)) {
            delete player;
            return false;
        }
    }
    return true;
}

} // namespace

void free_player_record(void* item) {
    delete static_cast<PLAYER*>(item);
}

PLAYER* DATABASE::get_player(int32_t id) const {
    return id >= 1 ? players.get_as<PLAYER>(id - 1) : nullptr;
}

void DATABASE::clear_players() {
    trace_log("Closing player objects", "clear_players");
    active_players.free_all();
    save_split_active.free_all();
    save_split_retired.free_all();
    shortlist.clear();
    players.free_all();
}

bool DATABASE::load_players() {
    start_performance_timer("load_players");
    clear_players();
    trace_log("Loading players", load_label);
    auto finish = [this](DATA_FILE** a, DATA_FILE** b, bool result) {
        close_data_file(a);
        close_data_file(b);
        stop_performance_timer("load_players");
        return result;
    };
    DATA_FILE* active_file = nullptr;
    DATA_FILE* retired_file = nullptr;
    int32_t count = 0;
    if (open_store_file(*this, "players.dat", load_label, &player_data_version, smallest_player_bytes,
                        &active_file, &count) != STORE_OPEN_OK)
        return finish(&active_file, &retired_file, false);
    if (!read_players(*active_file, count, players, false)) return finish(&active_file, &retired_file, false);
    step_progress_dialog();

    int32_t retired_count = 0;
    STORE_OPEN retired = open_store_file(*this, "retired.dat", load_label, &player_data_version,
                                         smallest_player_bytes, &retired_file, &retired_count);
    if (retired != STORE_OPEN_OK && retired != STORE_OPEN_MISSING)
        return finish(&active_file, &retired_file, false);
    if (retired == STORE_OPEN_OK && !read_players(*retired_file, retired_count, players, true))
        return finish(&active_file, &retired_file, false);

    players.sort(compare_player_ids);
    if (players.get_length() > 0) {
        const int64_t highest = players.get_as<PLAYER>(players.get_length() - 1)->id;
        if (highest > 2 * int64_t(players.get_length()) + gap_allowance) {
            trace_log("Player ids run far beyond the records read: the file is damaged", load_label);
            return finish(&active_file, &retired_file, false);
        }
    }
    fill_player_id_gaps();

    // The world file does not hold the leagues yet: a world that knows none has not read them,
    // and its players keep the league ids they were saved with (as the teams do).
    const bool world_knows_leagues = world && world->leagues.get_length() > 0;
    int32_t deleted = 0, retired_players = 0;
    for (int32_t i = 0; i < players.get_length(); ++i) {
        PLAYER* player = players.get_as<PLAYER>(i);
        if (player->deleted)
            ++deleted;
        else if (player->retired)
            ++retired_players;
        check_person_links(*this, *player, "player ID", world_knows_leagues);
        if (!player->retired && !player->deleted) active_players.add(player);
    }
    char line[96];
    std::snprintf(line, sizeof line, "Total number of players: %d", int(players.get_length()));
    trace_log(line, load_label);
    std::snprintf(line, sizeof line, "Number of deleted players: %d", int(deleted));
    trace_log(line, load_label);
    std::snprintf(line, sizeof line, "Number of retired, not-deleted players: %d", int(retired_players));
    trace_log(line, load_label);
    for (int32_t i = 0; i < players.get_length(); ++i) {
        PLAYER* player = players.get_as<PLAYER>(i);
        player->take_stored_stats_parts();
        player->compute_ratings_summary(nullptr, nullptr, false, false);
        if (!player->retired && !player->deleted) player->update_expectation();
        if (player->ethnicity == 0 && current_database)
            player->ethnicity = nation_ethnicity_class(world, player->nation_id);
    }
    return finish(&active_file, &retired_file, true);
}

void DATABASE::fill_player_id_gaps() {
    for (int32_t n = 1; n <= players.get_length(); ++n) {
        const PLAYER* player = players.get_as<PLAYER>(n - 1);
        if (!player || player->id <= n) continue;
        // Records lost from the file get blank players, so that id = index + 1 holds again.
        for (int32_t missing = n; missing < player->id; ++missing) {
            auto* blank = new PLAYER;
            blank->id = missing;
            if (blank->face) blank->face->owner_id = missing;
            players.add(blank);
        }
        n = player->id;
        players.sort(compare_player_ids);
    }
}

void DATABASE::split_players_for_saving() {
    save_split_active.free_all();
    save_split_retired.free_all();
    for (int32_t i = 0; i < players.get_length(); ++i) {
        PLAYER* player = players.get_as<PLAYER>(i);
        if (player && player->retired)
            save_split_retired.add(player);
        else
            save_split_active.add(player);
    }
}

bool DATABASE::save_players() {
    if (!game_folder) return false;
    start_performance_timer("save_players");
    if (save_split_active.get_length() == 0 && save_split_retired.get_length() == 0)
        split_players_for_saving();
    DATA_FILE* active_file = open_record_file_for_writing("players.dat");
    DATA_FILE* retired_file = active_file ? open_record_file_for_writing("retired.dat") : nullptr;
    bool ok = active_file && retired_file;
    player_data_version = CURRENT_PLAYER_VERSION;
    auto write_list = [this](DATA_FILE& file, const char* name, const PTRARRAY& list) {
        if (!write_record_file_header(file, name, CURRENT_PLAYER_VERSION, list.get_length())) return false;
        for (int32_t i = 0; i < list.get_length(); ++i) {
            auto* player = list.get_as<PLAYER>(i);
            if (!player || !player->put_to_data_device(file)) return false;
        }
        return true;
    };
    if (ok) ok = write_list(*active_file, "players.dat", save_split_active);
    if (ok) ok = write_list(*retired_file, "retired.dat", save_split_retired);
    if (!ok && active_file) active_file->failure = 1;
    if (!ok && retired_file) retired_file->failure = 1;
    bool closed = active_file ? finish_record_file(&active_file) : false;
    closed = (retired_file ? finish_record_file(&retired_file) : false) && closed;
    save_split_active.free_all();
    save_split_retired.free_all();
    stop_performance_timer("save_players");
    return ok && closed;
}

void DATABASE::add_player(PLAYER* player) {
    if (!player) return;
    if (!player->retired && !player->deleted) active_players.add(player);
    for (int32_t i = players.get_length() - 1; i >= 0; --i) {
        PLAYER* old = players.get_as<PLAYER>(i);
        if (!old || !old->deleted) continue;
        release_face(*this, *old);
        remove_active_player(old);
        delete old;
        if (this != new_game_database) forget_history_file(i + 1);
        players.items[i] = player;
        player->id = i + 1;
        if (player->face) player->face->owner_id = player->id;
        return;
    }
    players.add(player);
    player->id = players.get_length();
    if (player->face) player->face->owner_id = player->id;
}

void DATABASE::delete_player(PLAYER* player) {
    if (!player) return;
    if (!player->no_history) forget_history_file(player->id);
    player->deleted = 1;
    release_face(*this, *player);
    // The offers are marked before the player's lists let go of them.
    for (int32_t i = 0; i < player->contract_offers.get_length(); ++i)
        if (auto* offer = player->contract_offers.get_as<CONTRACT_OFFER>(i)) offer_deleted(*offer) = 1;
    player->contract_offers.free_all();
    player->best_contract_offer_id = 0;
    delete_scouting_reports_on_player(player->id);
    player->free_records();
    remove_active_player(player);
}

void DATABASE::remove_active_player(PLAYER* player) {
    for (int32_t i = active_players.get_length() - 1; i >= 0; --i)
        if (active_players.get(i) == player) active_players.remove_at(i);
}

PLAYER* DATABASE::clone_player(const PLAYER* source) {
    if (!source) return nullptr;
    auto* clone = new PLAYER;
    clone->first_name = source->first_name;
    clone->last_name = source->last_name;
    clone->nick_name = source->nick_name;
    clone->first_name_id = source->first_name_id;
    clone->last_name_id = source->last_name_id;
    clone->nick_name_id = source->nick_name_id;
    clone->gender = source->gender;
    clone->date_of_birth = source->date_of_birth;
    clone->age = source->age;
    clone->city_of_birth_id = source->city_of_birth_id;
    clone->nation_id = source->nation_id;
    clone->second_nation_id = source->second_nation_id;
    clone->language_ids[0] = source->language_ids[0];
    clone->language_ids[1] = source->language_ids[1];
    clone->bats = source->bats;
    clone->throws = source->throws;
    clone->height = source->height;
    clone->weight = source->weight;
    clone->person_type = source->person_type;
    clone->ethnicity = source->ethnicity;
    std::memcpy(&clone->personality_greed, &source->personality_greed,
                size_t(&source->personality_extra_7 - &source->personality_greed) + 1);
    clone->batting_ratings_overall = source->batting_ratings_overall;
    clone->batting_ratings_vsr = source->batting_ratings_vsr;
    clone->batting_ratings_vsl = source->batting_ratings_vsl;
    clone->batting_ratings_talent = source->batting_ratings_talent;
    clone->true_batting_ratings_overall = source->true_batting_ratings_overall;
    clone->true_batting_ratings_vsr = source->true_batting_ratings_vsr;
    clone->true_batting_ratings_vsl = source->true_batting_ratings_vsl;
    clone->true_batting_ratings_talent = source->true_batting_ratings_talent;
    clone->initial_batting_ratings_talent = source->initial_batting_ratings_talent;
    clone->true_batting_ratings_misc = source->true_batting_ratings_misc;
    clone->batting_ratings_misc = source->batting_ratings_misc;
    clone->pitching_ratings_overall = source->pitching_ratings_overall;
    clone->pitching_ratings_vsr = source->pitching_ratings_vsr;
    clone->pitching_ratings_vsl = source->pitching_ratings_vsl;
    clone->pitching_ratings_talent = source->pitching_ratings_talent;
    clone->true_pitching_ratings_overall = source->true_pitching_ratings_overall;
    clone->true_pitching_ratings_vsr = source->true_pitching_ratings_vsr;
    clone->true_pitching_ratings_vsl = source->true_pitching_ratings_vsl;
    clone->true_pitching_ratings_talent = source->true_pitching_ratings_talent;
    clone->initial_pitching_ratings_talent = source->initial_pitching_ratings_talent;
    std::memcpy(clone->pitching_ratings_pitches, source->pitching_ratings_pitches, PITCH_COUNT);
    std::memcpy(clone->pitching_ratings_pitches_talent, source->pitching_ratings_pitches_talent, PITCH_COUNT);
    std::memcpy(clone->true_pitching_ratings_pitches, source->true_pitching_ratings_pitches, PITCH_COUNT);
    std::memcpy(clone->true_pitching_ratings_pitches_talent, source->true_pitching_ratings_pitches_talent,
                PITCH_COUNT);
    std::memcpy(clone->initial_pitching_ratings_pitches_talent,
                source->initial_pitching_ratings_pitches_talent, PITCH_COUNT);
    clone->true_pitching_ratings_misc = source->true_pitching_ratings_misc;
    clone->pitching_ratings_misc = source->pitching_ratings_misc;
    clone->fielding_ratings = source->fielding_ratings;
    clone->true_fielding_ratings = source->true_fielding_ratings;
    std::memcpy(clone->fielding_experience, source->fielding_experience, sizeof clone->fielding_experience);
    clone->displayed_running_ratings = source->displayed_running_ratings;
    clone->running_ratings = source->running_ratings;
    clone->position = source->position;
    clone->role = source->role;
    clone->injury_is_injured = source->injury_is_injured;
    clone->injury_dtd_injury = source->injury_dtd_injury;
    clone->injury_career_ending = source->injury_career_ending;
    clone->injury_left = source->injury_left;
    clone->injury_id = source->injury_id;
    std::memcpy(clone->fatigue_pitches, source->fatigue_pitches, sizeof clone->fatigue_pitches);
    clone->fatigue_points = source->fatigue_points;
    clone->college = source->college;
    clone->historical_id = source->historical_id;
    clone->historical_team_id = source->historical_team_id;
    clone->free_agent = 1;
    add_player(clone);
    clone->compute_ratings_summary(nullptr, nullptr, false, false);

    if (SCOUTING_REPORT* report = find_scouting_report(clone->id, -1)) {
        refresh_scouting_report(*report);
    } else {
        auto* fresh = new SCOUTING_REPORT;
        fresh->player_id = clone->id;
        fresh->scout_id = -1;
        if (add_scouting_report(fresh)) {
            generate_scouting_report(*fresh);
        } else {
            delete fresh;
        }
    }
    return clone;
}

PLAYER* DATABASE::find_player_by_historical_id(const char* text) const {
    for (int32_t i = 0; i < players.get_length(); ++i) {
        PLAYER* player = players.get_as<PLAYER>(i);
        if (!player || player->deleted) continue;
        const char* own = player->historical_id.c_str();
        const bool has_own = player->historical_id.length() > 0;
        if (!text ? !has_own : (has_own && std::strcmp(own, text) == 0)) return player;
    }
    return nullptr;
}

PLAYER* DATABASE::find_player_by_projection_id(int32_t value) const {
    for (int32_t i = 0; i < players.get_length(); ++i) {
        PLAYER* player = players.get_as<PLAYER>(i);
        if (player && !player->deleted && player->projection_id == value) return player;
    }
    return nullptr;
}

PLAYER* DATABASE::find_player_by_name(const char* text) const {
    if (!text) return nullptr;
    for (int32_t i = players.get_length() - 1; i >= 0; --i) {
        PLAYER* player = players.get_as<PLAYER>(i);
        if (player && !player->deleted && std::strcmp(player->get_name(false), text) == 0) return player;
    }
    return nullptr;
}

void DATABASE::report_invalid_id(const char* kind, int32_t record_id, const char* field, int32_t value) {
    char text[256];
    std::snprintf(text, sizeof text, "Error, %s #%d has invalid %s #%d. Set %s to zero to prevent crashes.",
                  kind, int(record_id), field, int(value), field);
    trace_log(text, "Invalid ID");
}
