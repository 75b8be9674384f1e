#pragma once
// The names database: every person's first, last and nick name is a reference into one shared
// list of PERSON_NAME records. New fictional persons draw their names from it by ethnicity,
// with the weights as odds; imports and editors find a text or add one. The database owns it
// and forwards its own calls here; the person loops stay with the database.
#include <cstdint>
#include <mutex>
#include <string>
#include <unordered_map>
#include <vector>

#include "data_device.h"
#include "ptrarray.h"
#include "qelm_string.h"

class FOLDER;
class CALENDAR_DATE;
class TEXT_FILE;

// Ethnicities (language ids) that have their own first- and last-name lists.
constexpr int32_t NAME_ETHNICITIES = 40;
// A drawn first name with an id above this is taken as damaged and replaced by a new "Jim".
constexpr int32_t NAME_MAX_VALID_ID = 20000000;
constexpr int32_t NAMES_FILE_DATA_VERSION = 2;
// The import keeps weights within this range; the loader does too.
constexpr int16_t NAME_MIN_WEIGHT = 1;
constexpr int16_t NAME_MAX_WEIGHT = 10000;
// With this many usable nicknames or fewer, nobody gets one.
constexpr int32_t NAME_MIN_NICKNAMES = 10;

class PERSON_NAME : public DATA_DEVICE_CLIENT {
public:
    QELM_STRING text;
    int32_t ethnicity = 0; // 0..39 puts the name in that ethnicity's lists
    int32_t id = 0;        // 1-based position in the database's list of all names
    int16_t weight = 1;    // relative odds of being drawn
    uint8_t is_first_name = 0;
    uint8_t is_nick_name = 0;
    uint8_t template_mark = 0; // added by a world template; not stored
    uint8_t unlisted = 0;      // not found again by an import: a valid reference, never drawn

    // The text, or the shared empty text.
    const char* get_text() const { return text.c_str(); }

    // Record: text, id, ethnicity, weight (16-bit), nickname flag, unlisted flag, first-name
    // flag. An empty text reads and writes as "Jim" (first names) or "Smith" (last names).
    bool get_from_data_device(DATA_DEVICE& device) override;
    bool put_to_data_device(DATA_DEVICE& device) override;
};

// A person's three name ids with the records they resolve to.
struct PERSON_NAME_REFS {
    int32_t first_name_id = 0;
    int32_t last_name_id = 0;
    int32_t nick_name_id = 0;
    PERSON_NAME* first_name = nullptr;
    PERSON_NAME* last_name = nullptr;
    PERSON_NAME* nick_name = nullptr;
};

class NAMES_DATABASE {
public:
    // Every name in id order (owning).
    PTRARRAY all_names;
    // Per ethnicity: the names of that kind that are neither nicknames nor unlisted (not
    // owning), and the sums of their weights.
    PTRARRAY first_names[NAME_ETHNICITIES];
    PTRARRAY last_names[NAME_ETHNICITIES];
    int32_t first_name_sums[NAME_ETHNICITIES] = {};
    int32_t last_name_sums[NAME_ETHNICITIES] = {};
    // Cached ids of the placeholder first name "Jim" and last name "Unknown"; -1 until used.
    int32_t placeholder_first_id = -1;
    int32_t placeholder_last_id = -1;
    // The database's custom database folder, searched before $MYCUSTDATA/database; may be null.
    const FOLDER* custom_database_folder = nullptr;

    NAMES_DATABASE();
    ~NAMES_DATABASE();
    NAMES_DATABASE(const NAMES_DATABASE&) = delete;
    NAMES_DATABASE& operator=(const NAMES_DATABASE&) = delete;

    int32_t count() const { return all_names.length; }
    // The name with that 1-based id, or null.
    PERSON_NAME* get_name(int32_t id) const;

    // Deletes every name, empties all lists and sets the sums to 0.
    void clear_names();
    // Fills an empty database from "first_names.txt", "names.txt" and "nick_names.txt", then
    // reads "ethnicities.txt" into `ethnicities` (a list of PERSON_ETHNICITY, when given).
    // False only when a file that exists cannot be opened.
    bool load_name_files(PTRARRAY* ethnicities);
    // Merges the three name files into the names there are: names not found again become
    // unlisted, ids never change. False only when a file that exists cannot be opened.
    bool import_name_files();
    // Empties `ethnicities` and fills it from "ethnicities.txt"; false when it is missing or
    // cannot be opened.
    bool load_ethnicities(PTRARRAY& ethnicities);

    // "names.dat" in the game folder. A world whose data version is below 5 stored a plain
    // count instead of the record-file header; the header's data version goes to
    // `names_data_version` when given.
    bool load_names(const FOLDER& game_folder, int32_t world_data_version,
                    int32_t* names_data_version = nullptr);
    bool save_names(const FOLDER& game_folder, const CALENDAR_DATE* current_date);

    // The first name whose text equals `text` byte for byte, scanning from the front or from
    // the back, and, unless `ethnicity` is -1, whose ethnicity equals it. Names of any kind.
    PERSON_NAME* find_name(const char* text, bool from_end, int32_t ethnicity) const;
    // New names of ethnicity 0 and weight 1; the first and last names join the ethnicity-0 list
    // of their kind. Null for a null text.
    PERSON_NAME* add_first_name(const char* text);
    PERSON_NAME* add_last_name(const char* text);
    PERSON_NAME* add_nick_name(const char* text);

    // One of the usable nicknames, uniformly; null with NAME_MIN_NICKNAMES or fewer.
    PERSON_NAME* pick_random_nickname() const;
    // A name drawn from an ethnicity's list by weight, or uniformly from every usable name of
    // the kind when the ethnicity has no list; null when there is none at all.
    PERSON_NAME* draw_first_name(int32_t ethnicity) const;
    PERSON_NAME* draw_last_name(int32_t ethnicity) const;
    // A first and a last name for a person; a "Jim" or "Unknown" is added when none can be
    // drawn. The nickname is not touched.
    void choose_person_names(PERSON_NAME_REFS& person, int32_t first_ethnicity, int32_t last_ethnicity);
    // Resolves a person's three ids (the ids themselves stay as they are): a nickname "NULL"
    // is dropped, a missing first or last name becomes "Jim" or "Unknown".
    void link_person_names(PERSON_NAME_REFS& person);
    // Gives the person the first name "Jim" and the last name "Unknown".
    void set_placeholder_names(PERSON_NAME_REFS& person);

    // Rebuilds the 80 lists and sums from the list of all names.
    void rebuild_ethnicity_lists();
    // Changes a name's text (the look-up index follows).
    void set_name_text(PERSON_NAME* name, const char* text);

    // The records of "names.dat" without the file around them. False, with the names read so far
    // kept, for a count the bytes left cannot hold and at the first record that does not read.
    bool read_name_records(DATA_DEVICE& device, int32_t count);
    bool write_name_records(DATA_DEVICE& device);

private:
    // Names by text, each vector in id order, for find_name over tens of thousands of names. It is
    // built at the first look-up after a load: opening a game looks up no name by its text, and
    // building it would be a good part of the opening.
    mutable std::unordered_map<std::string, std::vector<PERSON_NAME*>> index;
    mutable bool index_stale = false;
    mutable std::mutex index_lock;
    void ensure_index() const;

    PERSON_NAME* append_name(PERSON_NAME* name);
    void add_to_lists(PERSON_NAME* name);
    void rebuild_index();
    PERSON_NAME* draw_name(int32_t ethnicity, bool first) const;
    bool read_name_file(const char* file_name, bool first, bool import);
    bool read_nick_name_file(bool import);
};

// The folder that holds a name file: the custom database folder when it has the file, else the
// user's or the installation's "database" folder (database_data_folder.h). False when none does.
bool find_name_file(const FOLDER* custom_database_folder, const char* file_name, FOLDER& found);

// Splits a line of a name file at its commas into up to `max_fields` fields; a byte of value 1
// toggles a state in which commas do not split (so an escape run stays in its field).
int32_t split_name_line(const char* line, std::string* fields, int32_t max_fields);

// An appearance class 1..5: a target 1..1000 walks the five per-mille shares; 4 when no class
// reaches it or there are no shares.
int32_t pick_ethnicity_class(const int16_t* shares);
// The shares of the ethnicity record with that id in `ethnicities` (PERSON_ETHNICITY), or for
// the id -1 the nation's own shares.
int32_t pick_ethnicity_class(const PTRARRAY& ethnicities, int32_t ethnicity_id, const int16_t* nation_shares);
