// The coaches of a game: "coaches.dat", with the repairs that keep a coach and the teams that
// employ him in agreement once the file is read.
#include "coach.h"
#include "data_file.h"
#include "data_versions.h"
#include "database.h"
#include "database_stores.h"
#include "standin_team_staff.h"
#include "team.h"
#include "trace_log.h"
#include "world.h"

namespace {

constexpr const char* load_label = "load_coaches";
// The coach's own fields in the oldest layout, without his person or any list entry: a count
// the file cannot hold at this size is damage, refused before anything is made.
constexpr int32_t smallest_coach_bytes = 298;

bool team_is_gone(const DATABASE& database, int32_t team_id) {
    const TEAM* team = database.get_team(team_id);
    return !team || team->deleted;
}

// What is settled as each coach is read: his links, the standing task only a team gives, and a
// free agent who still holds a job.
void settle_read_coach(DATABASE& database, COACH& coach, bool check_leagues) {
    check_person_links(database, coach, "coach ID", check_leagues);
    if (coach.team_id == 0) {
        coach.standing_task.type = 0;
        coach.standing_task.data = 0;
        coach.standing_task.busy = 0;
    }
    if (coach.free_agent && coach.team_id != 0) {
        if (TEAM* team = database.get_team(coach.team_id))
            team_pay_out_released_contract(*team, coach, false);
        coach.leave_team();
    }
}

// Offers from teams that are gone are dropped; a coach of a deleted team leaves it.
void settle_loaded_coach(DATABASE& database, COACH& coach) {
    auto& offers = coach.contract_offers;
    for (size_t i = 0; i < offers.size();) {
        if (team_is_gone(database, offers[i]->team_id)) {
            offers.erase(offers.begin() + ptrdiff_t(i));
        } else {
            ++i;
        }
    }
    TEAM* team = database.get_team(coach.team_id);
    if (team && team->deleted) {
        team_pay_out_released_contract(*team, coach, false);
        coach.leave_team();
    }
}

// The staff slots of every team agree with the coaches they name.
void settle_team_staff(DATABASE& database) {
    for (int32_t t = 0; t < database.teams.get_length(); ++t) {
        TEAM* team = database.teams.get_as<TEAM>(t);
        if (!team) continue;
        for (int32_t* slot : team_staff_slots(*team)) {
            COACH* coach = database.get_coach(*slot);
            if (!coach) continue;
            if (coach->free_agent || team->deleted) {
                team_pay_out_released_contract(*team, *coach, true);
                continue;
            }
            coach->team_id = team->team_id;
            coach->league_id = team->league_id;
            coach->organization_id = team->parent_team_id ? team->parent_team_id : team->team_id;
        }
    }
}

} // namespace

void DATABASE::clear_coaches() {
    trace_log("Closing coach objects", "clear_coaches");
    coaches.free_all();
}

bool DATABASE::load_coaches() {
    clear_coaches();
    trace_log("Loading coaches", load_label);
    DATA_FILE* file = nullptr;
    int32_t count = 0;
    if (open_store_file(*this, "coaches.dat", load_label, &coach_data_version, smallest_coach_bytes, &file,
                        &count) != STORE_OPEN_OK)
        return false;
    // The count has been checked against the bytes left.
    bool ok = coaches.reserve(count);
    const bool check_leagues = world && world->leagues.get_length() > 0;
    for (int32_t i = 0; ok && i < count; ++i) {
        auto* coach = new COACH;
        if (!coach->get_from_data_device(*file) || !coaches.add(coach)) {
            delete coach;
            trace_log("Could not load record!", load_label);
            ok = false;
            break;
        }
        settle_read_coach(*this, *coach, check_leagues);
    }
    close_data_file(&file);
    if (!ok) {
        clear_coaches();
        return false;
    }
    for (int32_t i = 0; i < coaches.get_length(); ++i)
        if (COACH* coach = coaches.get_as<COACH>(i)) settle_loaded_coach(*this, *coach);
    settle_team_staff(*this);
    return true;
}

bool DATABASE::save_coaches() {
    DATA_FILE* file = open_record_file_for_writing("coaches.dat");
    if (!file) return false;
    coach_data_version = CURRENT_COACH_VERSION;
    bool ok = write_record_file_header(*file, "coaches.dat", CURRENT_COACH_VERSION, coaches.get_length());
    for (int32_t i = 0; ok && i < coaches.get_length(); ++i) {
        auto* coach = coaches.get_as<COACH>(i);
        ok = coach && coach->put_to_data_device(*file);
    }
    if (!ok) file->failure = 1;
    return finish_record_file(&file) && ok;
}
