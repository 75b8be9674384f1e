// Scouting reports: a team scout's reports belong to his organisation's list inside its top team;
// reports of scouts without a team and of the league-wide service (scout -1) sit in one scouting
// set per scout, stored in scouting.dat.
#include <memory>

#include "data_file.h"
#include "database.h"
#include "database_stores.h"
#include "memory_info.h"
#include "scouting_report.h"
#include "team.h"
#include "trace_log.h"

namespace {

// The smallest stored set: author, vacant byte and a report count.
constexpr int32_t smallest_set_bytes = 9;

// Puts the report in the place of the first stale one (deleting that) or appends it.
void place_report(PTRARRAY& list, SCOUTING_REPORT* report) {
    for (int32_t i = 0; i < list.get_length(); ++i) {
        auto* old = list.get_as<SCOUTING_REPORT>(i);
        if (old && old->deleted) {
            delete old;
            list.items[i] = report;
            return;
        }
    }
    list.add(report);
}

} // namespace

void free_scouting_set_record(void* item) {
    delete static_cast<SCOUTING_SET*>(item);
}

bool DATABASE::add_scouting_report(SCOUTING_REPORT* report) {
    if (!report) return false;
    bool has_team = false;
    TEAM* organization = get_scout_organization(report->scout_id, &has_team);
    if (has_team) {
        // A parent id that names no team leaves the report with the caller.
        if (!organization) return false;
        auto& list = organization->scouting_reports;
        for (auto& slot : list)
            if (slot && slot->deleted) {
                slot.reset(report);
                return true;
            }
        list.emplace_back(report);
        return true;
    }
    SCOUTING_SET* free_set = nullptr;
    for (int32_t i = 0; i < scouting_sets.get_length(); ++i) {
        auto* set = scouting_sets.get_as<SCOUTING_SET>(i);
        if (!set) continue;
        if (set->vacant) {
            if (!free_set) free_set = set;
            continue;
        }
        if (set->author_id == report->scout_id) {
            place_report(set->reports, report);
            return true;
        }
    }
    if (free_set) {
        free_set->clear();
        free_set->vacant = 0;
        free_set->author_id = report->scout_id;
        free_set->reports.add(report);
        return true;
    }
    auto* set = new SCOUTING_SET(report->scout_id);
    set->reports.add(report);
    scouting_sets.add(set);
    return true;
}

SCOUTING_REPORT* DATABASE::find_scouting_report(int32_t player_id, int32_t scout_id) const {
    bool has_team = false;
    TEAM* organization = get_scout_organization(scout_id, &has_team);
    if (has_team) {
        if (!organization) return nullptr;
        for (const auto& report : organization->scouting_reports)
            if (report && !report->deleted && report->player_id == player_id) return report.get();
        return nullptr;
    }
    if (scout_id != -1) return nullptr;
    for (int32_t i = 0; i < scouting_sets.get_length(); ++i) {
        auto* set = scouting_sets.get_as<SCOUTING_SET>(i);
        if (!set || set->vacant || set->author_id != -1) continue;
        for (int32_t j = set->reports.get_length() - 1; j >= 0; --j) {
            auto* report = set->reports.get_as<SCOUTING_REPORT>(j);
            if (report && report->player_id == player_id && report->scout_id == -1 && !report->deleted)
                return report;
        }
    }
    return nullptr;
}

void DATABASE::delete_scouting_reports_on_player(int32_t player_id) {
    for (int32_t i = 0; i < teams.get_length(); ++i) {
        TEAM* team = teams.get_as<TEAM>(i);
        if (!team || team->deleted || team->allstar_team) continue;
        std::erase_if(team->scouting_reports, [player_id](const std::unique_ptr<SCOUTING_REPORT>& report) {
            return report && report->player_id == player_id;
        });
    }
    for (int32_t i = 0; i < scouting_sets.get_length(); ++i) {
        auto* set = scouting_sets.get_as<SCOUTING_SET>(i);
        if (!set) continue;
        for (int32_t j = set->reports.get_length() - 1; j >= 0; --j) {
            auto* report = set->reports.get_as<SCOUTING_REPORT>(j);
            if (report && report->player_id == player_id) set->reports.remove_at(j);
        }
    }
}

void DATABASE::clear_scouting_sets() {
    trace_log("Closing scouting set objects", "clear_scouting_sets");
    scouting_sets.free_all();
}

bool DATABASE::load_scouting_sets() {
    clear_scouting_sets();
    const char* label = "load_scouting_sets";
    trace_log("Loading scouting_sets", label);
    DATA_FILE* file = nullptr;
    int32_t count = 0;
    STORE_OPEN opened = open_store_file(*this, "scouting.dat", label, &scouting_data_version,
                                        smallest_set_bytes, &file, &count);
    if (opened == STORE_OPEN_MISSING) return true;
    if (opened != STORE_OPEN_OK) return false;
    if (memory_trace_enabled) {
        trace_log("Size of scouted ratings struct=108", "load scouting set");
        trace_log("Size of rating report object=172", "load scouting set");
    }
    bool ok = true;
    for (int32_t i = 0; ok && i < count; ++i) {
        auto* set = new SCOUTING_SET;
        if (!set->get_from_data_device(*file)) {
            trace_log("Could not load record!", label);
            delete set;
            ok = false;
        } else if (set->vacant || set->author_id == 0 || set->reports.get_length() == 0 ||
                   !scouting_sets.add(set)) {
            delete set;
        }
    }
    close_data_file(&file);
    return ok;
}

bool DATABASE::save_scouting_sets() {
    DATA_FILE* file = open_record_file_for_writing("scouting.dat");
    if (!file) return false;
    scouting_data_version = CURRENT_SCOUTING_VERSION;
    int32_t in_use = 0;
    bool ok = true;
    for (int32_t i = 0; i < scouting_sets.get_length(); ++i) {
        auto* set = scouting_sets.get_as<SCOUTING_SET>(i);
        if (!set)
            ok = false;
        else if (!set->vacant)
            ++in_use;
    }
    ok = ok && write_record_file_header(*file, "scouting.dat", CURRENT_SCOUTING_VERSION, in_use);
    for (int32_t i = 0; ok && i < scouting_sets.get_length(); ++i) {
        auto* set = scouting_sets.get_as<SCOUTING_SET>(i);
        if (!set->vacant) ok = set->put_to_data_device(*file);
    }
    if (!ok) file->failure = 1;
    return finish_record_file(&file) && ok;
}
