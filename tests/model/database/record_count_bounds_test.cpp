// Every count a record reader takes from a file is checked against the bytes left before the
// reader tries a single entry: a count near 2^31 followed by 100,000 entries is refused at the
// count. The entries a reader tried are seen through the device's position (each entry it tries
// consumes its bytes) or through the records the loader made, never through the time it took.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "coach.h"
#include "collection_file.h"
#include "data_device.h"
#include "data_file.h"
#include "data_versions.h"
#include "database.h"
#include "database_stores.h"
#include "game_fixture.h"
#include "geo_places.h"
#include "geography.h"
#include "names_database.h"
#include "nation.h"
#include "people_test_support.h"
#include "player.h"
#include "player_records.h"
#include "record_file.h"
#include "saved_games.h"
#include "scouting_report.h"
#include "team_history.h"
#include "world.h"
#include "world_geography_file.h"

using namespace people_test;

namespace {

constexpr int32_t HUGE_COUNT = 0x7ffffff0;
constexpr int32_t BOGUS_ENTRIES = 100000;

std::string le32(int32_t value) {
    std::string out(4, '\0');
    for (int i = 0; i < 4; ++i)
        out[size_t(i)] = char((uint32_t(value) >> (8 * i)) & 0xFF);
    return out;
}

// A stored record with one list of entries: the bytes before the list's count, the bytes of one
// entry (the n-th, so that entries can differ), and the reader of the whole record.
struct LIST_CASE {
    const char* name;
    std::string before;
    std::function<std::string(int32_t)> entry;
    std::function<bool(DATA_DEVICE&)> read;
};

// The offset where two stored forms first differ: the count of the list that one of them has an
// entry in (0 against 1, little-endian, so its first byte).
size_t first_difference(const std::string& a, const std::string& b) {
    size_t at = 0;
    while (at < a.size() && at < b.size() && a[at] == b[at])
        ++at;
    return at;
}

// A case from a record written twice, without and with one entry in the list; `same` makes
// the two alike where their constructors draw.
template <typename RECORD>
LIST_CASE list_case(const char* name, const std::function<void(RECORD&)>& add_one,
                    const std::function<void(RECORD&)>& same = nullptr) {
    RECORD empty, one;
    if (same) {
        same(empty);
        same(one);
    }
    add_one(one);
    const std::string without = written(empty), with = written(one);
    const size_t count_at = first_difference(without, with);
    const std::string entry = with.substr(count_at + 4, with.size() - without.size());
    return {name, without.substr(0, count_at), [entry](int32_t) { return entry; },
            [](DATA_DEVICE& device) {
                RECORD record;
                return record.get_from_data_device(device);
            }};
}

template <typename ENTRY, typename LIST>
LIST_CASE player_list(const char* name, LIST PLAYER::*list) {
    return list_case<PLAYER>(name, [list](PLAYER& player) { (player.*list).add(new ENTRY()); });
}

std::vector<LIST_CASE> list_cases() {
    std::vector<LIST_CASE> cases = {
        player_list<PLAYER_GAME_ACHIEVEMENT>("game achievements", &PLAYER::game_achievements),
        player_list<PLAYER_SALARY_HISTORY>("salary history", &PLAYER::salary_history),
        player_list<SCOUTING_REPORT>("scouting reports", &PLAYER::scouting_reports),
        player_list<COMPRESSED_SCOUTING_REPORT>("scouting history", &PLAYER::scouting_history),
        player_list<REAL_FIELDING_RATINGS>("real fielding ratings", &PLAYER::real_fielding_ratings),
        player_list<PLAYER_EVENT>("events", &PLAYER::events),
        player_list<BASIC_BATTING_STATS>("real career batting", &PLAYER::real_career_batting),
        player_list<BASIC_PITCHING_STATS>("real career pitching", &PLAYER::real_career_pitching),
        player_list<BASIC_FIELDING_STATS>("real career fielding", &PLAYER::real_career_fielding),
        player_list<BASIC_BATTING_STATS>("career batting", &PLAYER::career_batting),
        player_list<BASIC_BATTING_STATS>("game batting", &PLAYER::game_batting),
        player_list<SHORT_BATTING_STATS>("at-bat batting", &PLAYER::at_bat_batting),
        player_list<INDIVIDUAL_BATTING_STATS>("individual batting", &PLAYER::individual_career_batting),
        player_list<BASIC_PITCHING_STATS>("career pitching", &PLAYER::career_pitching),
        player_list<BASIC_PITCHING_STATS>("game pitching", &PLAYER::game_pitching),
        player_list<BASIC_FIELDING_STATS>("career fielding", &PLAYER::career_fielding),
        player_list<PLAYER_AWARD>("awards", &PLAYER::awards),
        player_list<PLAYER_STREAK>("streaks", &PLAYER::streaks),
        player_list<PLAYER_LEAGUE_LEADER>("league leaders", &PLAYER::leaders),
        player_list<BASIC_BATTING_STATS>("adjusted batting", &PLAYER::real_adjusted_career_batting),
        player_list<BASIC_PITCHING_STATS>("adjusted pitching", &PLAYER::real_adjusted_career_pitching),
        player_list<BASIC_FIELDING_STATS>("adjusted fielding", &PLAYER::real_adjusted_career_fielding),
        player_list<PLAYER_STRATEGY>("strategies", &PLAYER::strategies),
        list_case<CONTINENT>("ethnic weights of a place",
                             [](CONTINENT& place) { place.set_ethnicity_weight(1, 500); }),
        list_case<NATION>("hidden players of a nation", [](NATION& nation) { nation.add_hidden_player(7); }),
        list_case<REGION>("states of a region", [](REGION& region) { region.states.add(nullptr); }),
        list_case<COACH>("tasks of a coach",
                         [](COACH& coach) { coach.task_queue.push_back(std::make_unique<COACH_TASK>()); }),
        list_case<COACH>("career of a coach",
                         [](COACH& coach) { coach.career.push_back(std::make_unique<TEAM_HISTORY>()); }),
        list_case<COACH>(
            "offers to a coach",
            [](COACH& coach) { coach.contract_offers.push_back(std::make_unique<COACH_CONTRACT>()); }),
        list_case<COACH>(
            "goals of an owner",
            [](COACH& coach) { coach.owner_goals.push_back(std::make_unique<OWNER_GOAL>()); },
            [](COACH& coach) {
                std::fill(std::begin(coach.personal_seeds), std::end(coach.personal_seeds), 1);
            }),
    };
    // A coach's record in a team file from another user: its task queue.
    COACH travelling;
    MEMORY_DEVICE team_file;
    travelling.write_team_file_record(team_file);
    const std::string before(reinterpret_cast<const char*>(team_file.data()), 52);
    const std::string one_task = written(*std::make_unique<COACH_TASK>());
    cases.push_back({"tasks in a team file", before, [one_task](int32_t) { return one_task; },
                     [](DATA_DEVICE& device) {
                         COACH coach;
                         return coach.read_team_file_record(device);
                     }});
    // Languages differ from entry to entry, as in a damaged file they would.
    LIST_CASE languages = list_case<CONTINENT>("languages of a place",
                                               [](CONTINENT& place) { place.add_language_share(1, 50); });
    languages.entry = [](int32_t n) { return le32(n) + le32(1 + n % 100); };
    cases.push_back(languages);
    // The place lists of the world's geography block, each behind its data version.
    CONTINENT continent;
    continent.name = "Somewhere";
    const std::string one_continent = written(continent);
    cases.push_back({"continents of the world", le32(2), [one_continent](int32_t) { return one_continent; },
                     [](DATA_DEVICE& device) {
                         WORLD world(nullptr);
                         return read_world_geography_block(world, device);
                     }});
    PERSON_NAME name;
    name.text = "Ann";
    const std::string one_name = written(name);
    cases.push_back({"names", "", [one_name](int32_t) { return one_name; },
                     [](DATA_DEVICE& device) {
                         NAMES_DATABASE names;
                         // The count is the caller's here: it comes from the file's header.
                         int32_t count = 0;
                         return device.read_int(count) && names.read_name_records(device, count);
                     }});
    return cases;
}

// How many entries the reader went through: the bytes it consumed past the count, in entries.
int64_t entries_tried(const LIST_CASE& c, int32_t count, int32_t entries, bool* whole) {
    std::string bytes = c.before + le32(count);
    const size_t first = bytes.size();
    for (int32_t i = 0; i < entries; ++i)
        bytes += c.entry(i);
    MEMORY_DEVICE device(bytes.data(), int32_t(bytes.size()));
    *whole = c.read(device);
    const int64_t consumed = int64_t(device.tell()) - int64_t(first);
    return consumed <= 0 ? 0 : consumed / int64_t(c.entry(0).size());
}

} // namespace

TEST(RecordCountBounds, a_count_the_bytes_cannot_hold_is_refused_before_any_entry_is_tried) {
    VERSION_GUARD guard;
    set_current_data_versions();
    for (const LIST_CASE& c : list_cases()) {
        SCOPED_TRACE(c.name);
        ASSERT_FALSE(c.entry(0).empty());
        bool whole = true;
        EXPECT_EQ(entries_tried(c, HUGE_COUNT, BOGUS_ENTRIES, &whole), 0);
        EXPECT_FALSE(whole);
        // One entry more than there are bytes for fails too; the count that fits is read, so the
        // bound is the bytes and not a guess.
        const int32_t fits = 40;
        entries_tried(c, fits + 1, fits, &whole);
        EXPECT_FALSE(whole);
        EXPECT_EQ(entries_tried(c, fits, fits, &whole), fits);
    }
}

namespace {

int32_t g_records_made = 0;

DATA_DEVICE_CLIENT* make_counted_record() {
    ++g_records_made;
    return new game_fixture::FIXTURE_RECORD;
}

} // namespace

TEST(RecordCountBounds, record_files_with_a_count_near_two_to_the_31_load_nothing) {
    VERSION_GUARD guard;
    gs_dat_file_mode = ODFM_AUTO_SAVE;
    create_saved_games_list();
    DATABASE database("count_bounds.lg");
    ASSERT_TRUE(database.create_folder_tree());
    world_data_version = CURRENT_WORLD_DATA_VERSION;
    // A fixture record is three int32s with an empty payload: 12 bytes.
    const std::string bogus_entry = le32(1) + le32(1) + le32(0);
    auto write_file = [&](const char* file_name, int32_t version) {
        MEMORY_DEVICE header;
        ASSERT_TRUE(write_dat_file_header(&header, file_name, version, HUGE_COUNT, nullptr));
        std::string bytes(1, '\0'); // the order byte
        bytes.append(reinterpret_cast<const char*>(header.data()), size_t(header.get_size()));
        for (int32_t i = 0; i < BOGUS_ENTRIES; ++i)
            bytes += bogus_entry;
        FILE* file = database.game_folder->fopen(file_name, "wb");
        ASSERT_NE(file, nullptr);
        ASSERT_EQ(std::fwrite(bytes.data(), 1, bytes.size(), file), bytes.size());
        std::fclose(file);
    };

    // The loader of the plain collection files: it makes no record at all.
    int32_t version = 3;
    const COLLECTION_FILE kind = {"teams.dat", "load_teams", "Loading teams",    &version,
                                  3,           false,        make_counted_record};
    write_file("teams.dat", 3);
    PTRARRAY list(100, 100, [](void* item) { delete static_cast<game_fixture::FIXTURE_RECORD*>(item); });
    g_records_made = 0;
    EXPECT_FALSE(load_collection_file(database, kind, list));
    EXPECT_EQ(g_records_made, 0);
    EXPECT_EQ(list.get_length(), 0);

    // The stores refuse the file at its header, before a record is read.
    for (const char* name : {"players.dat", "human_managers.dat", "scouting.dat", "offers.dat", "trades.dat",
                             "messages.dat", "coaches.dat"}) {
        SCOPED_TRACE(name);
        const RECORD_FILE_KIND* stored = find_record_file_kind(name);
        ASSERT_NE(stored, nullptr);
        write_file(name, stored->current);
        DATA_FILE* file = nullptr;
        int32_t count = -1;
        EXPECT_EQ(open_store_file(database, name, "bounds", nullptr, 12, &file, &count),
                  STORE_OPEN_BAD_HEADER);
        EXPECT_EQ(file, nullptr);
        database.game_folder->delete_file(name);
    }
    // So does the names file (its records take 17 bytes at least).
    write_file("names.dat", NAMES_FILE_DATA_VERSION);
    EXPECT_FALSE(database.load_names());
    EXPECT_EQ(game_names_database().count(), 0);
    database.game_folder->delete_file("names.dat");
    delete_saved_games_list();
}
