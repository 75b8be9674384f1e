#pragma once
// A small saved game for the database tests: a world and two collections of fixture records
// installed in the rows of "names.dat" and "teams.dat", so that a save writes several files and a
// mix of two saves can be seen. Every record and the world carry a generation number that one
// save writes into all of them.
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "collection_file.h"
#include "data_device.h"
#include "database.h"
#include "database_files.h"
#include "message_boxes.h"
#include "ptrarray.h"
#include "qelm_string.h"

namespace game_fixture {

struct FIXTURE_RECORD : DATA_DEVICE_CLIENT {
    int32_t id = 0;
    int32_t generation = 0;
    QELM_STRING payload;
    bool get_from_data_device(DATA_DEVICE& device) override;
    bool put_to_data_device(DATA_DEVICE& device) override;
};

// The two fixture collections of the current database (one game at a time in these tests).
PTRARRAY& first_list();
PTRARRAY& second_list();

// Installs the fixture collections for as long as it lives.
class INSTALLED_COLLECTIONS {
public:
    INSTALLED_COLLECTIONS();
    ~INSTALLED_COLLECTIONS();
};

// Fills the collections with `records` records each of `generation` and sets the world date from
// it (1 January 2020 plus `generation` days).
void fill_game(DATABASE& database, int32_t generation, int32_t records = 20, int32_t payload_bytes = 40);
// Makes a new game folder with a first save of generation 1; the database stays loaded.
bool create_game(DATABASE& database, int32_t generation = 1, int32_t records = 20);

// The generation every file of the loaded game agrees on, or -1 when they differ (a mix).
int32_t loaded_generation(const DATABASE& database);

// The generation of the games in progress of a game folder: the game date that the header of its
// "games_in_progress.dat" carries, as fill_game sets it; -1 when the file is missing or damaged.
int32_t games_in_progress_generation(const FOLDER& game);

// The bytes of every ".dat" file of a folder by name.
std::map<std::string, std::string> dat_files(const FOLDER& folder);
// A record file's bytes without the local time of writing (header bytes 86 to 109 after the
// order byte), the one field every save changes.
std::string without_write_time(std::string bytes);
// The bytes of "world.dat" without the world's id, which carries the moment the world was made
// and so differs between two games made alike.
std::string without_world_id(std::string world);

// Answers boxes from a script and records what was asked; the default answer once it runs out.
// The innermost one answers while it lives.
class SCRIPTED_BOXES {
public:
    explicit SCRIPTED_BOXES(std::vector<int32_t> answers = {});
    ~SCRIPTED_BOXES();
    std::vector<std::string> titles;
    std::vector<std::string> texts;
    std::vector<std::string> help_topics;
    bool asked(const char* help_topic) const;
    bool shown_text(const char* text) const;

private:
    std::vector<int32_t> answers;
    SCRIPTED_BOXES* previous;
    static int32_t answer(const char* title, const char* text, int32_t kind, const char* second_text,
                          const char* help_topic);
};

} // namespace game_fixture
