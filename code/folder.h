#pragma once
// FOLDER is a folder path of up to 2048 bytes that starts from a folder macro ("$APP",
// "$MYUSERDATA", "$SAVEDGAMES" ...). On Linux the macros map onto XDG folders; the mapping
// lives in folder_macros.cpp.
//
// Paths hold the file system's own bytes ("/" between parts; "\" is accepted on input and turned
// into "/"). Single names handed in by the program are 8-bit Latin-1 and are stored on disk as
// UTF-8; names read back from a listing come as Latin-1 when every character fits, else as the
// disk bytes. Reading (file_exists, fopen for reading, open_data_file mode 0, enter without
// creating) falls back to a case-blind match when a name does not exist with its exact case,
// since the installation data names differ in case.
#include <cstdint>
#include <cstdio>
#include <string>

#include "data_device.h"

class DATA_FILE;
class TEXT_FILE;
class QELM_STRING;
class CALENDAR_DATE;
struct FOLDER_ENTRY;
class FOLDER_SEARCH;

constexpr int32_t FOLDER_PATH_SIZE = 2048;
// The stored form: one marker byte and the 2048 path bytes.
constexpr int32_t FOLDER_RECORD_SIZE = 1 + FOLDER_PATH_SIZE;
// Marker of a path stored in macro form, resolved again on reading.
constexpr uint8_t FOLDER_RECORD_MACRO_FORM = 255;
constexpr int32_t FOLDER_NAME_SIZE = 256;

// Name filters shared by find_first, delete_files_matching and the other folder walks.
enum FOLDER_FILTER_MODE : int32_t {
    FOLDER_FILTER_ENDS = 0,
    FOLDER_FILTER_ENDS_NOCASE = 1,
    FOLDER_FILTER_BEGINS = 2,
    FOLDER_FILTER_BEGINS_NOCASE = 3,
    FOLDER_FILTER_CONTAINS = 4,
    FOLDER_FILTER_CONTAINS_NOCASE = 5,
    FOLDER_FILTER_EQUALS = 6,
    FOLDER_FILTER_EQUALS_NOCASE = 7,
};

class FOLDER : public DATA_DEVICE_CLIENT {
public:
    char path[FOLDER_PATH_SIZE];

    FOLDER(); // starts at "$APP"
    FOLDER(const char* macro_path);

    // Resolves a macro path; false (and "$APP") for an unknown macro or a text without one.
    // "$HERE" stands for `base`.
    // A text starting with ".." continues from the current path (or `base`), one starting
    // with "/" is an absolute path; the folders need not exist.
    bool set(const char* macro_path, const FOLDER* base = nullptr);
    // Appends a sub-folder that exists, or creates it when asked; false keeps the path.
    bool enter(const char* name, bool create = false);
    void go_up();

    // The path joined with `name` (or the path alone), in a static buffer.
    const char* file_path(const char* name = nullptr) const;
    bool file_exists(const char* name) const;
    bool delete_file(const char* name) const;

    DATA_FILE* open_data_file(const char* name, int32_t mode, int32_t byte_order = 0,
                              bool gzip = false) const;
    FILE* fopen(const char* name, const char* mode) const;

    bool get_from_data_device(DATA_DEVICE& device) override;
    bool put_to_data_device(DATA_DEVICE& device) override;

    // set() that also creates every missing folder of the resolved path; false when the macro
    // is unknown or a folder cannot be made.
    bool set(const char* macro_path, bool create);
    // Takes an absolute path only when it names an existing directory; else unchanged.
    bool set_existing_path(const char* absolute_path);
    // The root of drive `index` (see get_logical_drive_name); false for a bad index.
    bool set_to_drive(int32_t index);
    // Sets $BASE to `base` and defines the per-user macros $USERAPP, $USERDATA, $USERPREFS,
    // $USERSAVES, $SYSAPP, $SYSDATA and $SYSPREFS from it (the application name is kept but
    // does not change the folders on Linux).
    static void set_base_path(const FOLDER& base, const char* application_name);

    // go_up that reports: false (path unchanged) at the root or when the parent is missing.
    bool go_to_parent();
    bool folder_exists(const char* name) const;
    // Renames a file or folder into `target` under `new_name`; an existing target is kept and
    // the move fails, as a rename on the original system does.
    bool move_file(const char* name, const FOLDER& target, const char* new_name) const;
    // Copies a file, replacing the target and keeping the modification time.
    bool copy_file_to(const char* name, const FOLDER& target, const char* new_name) const;
    bool file_modification_time(const char* name, int64_t* seconds) const;

    // Modes 0 read, 1 create or empty, 2 append; null when the file cannot be opened.
    TEXT_FILE* open_text_file(const char* name, int32_t mode) const;
    bool open_text_file_into(const char* name, int32_t mode, TEXT_FILE& file) const;

    // Starts a listing; null when the folder cannot be read. Without `include_hidden` hidden
    // entries are left out; without `filter_folders` every sub-folder passes whatever its name.
    // End it with folder_find_close.
    FOLDER_SEARCH* find_first(const char* filter, bool include_hidden, int32_t mode,
                              bool filter_folders) const;
    // Adds the files (or with `folders` only the sub-folders) that pass the pattern to a
    // malloc'ed array the caller frees with free(); without `append` the array is emptied first.
    // The array grows to `initial_room` entries, then by `growth_step`.
    bool list_entries(bool folders, bool include_hidden, bool append, FOLDER_ENTRY** entries, int32_t* count,
                      const char* pattern, int32_t mode, int32_t initial_room = 100,
                      int32_t growth_step = 50) const;

    // The resolved path (FOLDER_PATH_SIZE bytes).
    void copy_path(char* out) const;
    // The path written with the longest folder macro that holds it, for stored records and
    // settings; an absolute path when none does.
    void get_macro_path(char* out, int32_t out_size = FOLDER_PATH_SIZE) const;
    // The path of `other` from this folder: "" for the same folder, "$HERE/a/b/" below it,
    // "../../c/" elsewhere. False when the text does not fit.
    bool relative_path_to(const FOLDER& other, char* out, int32_t out_size = FOLDER_PATH_SIZE) const;
    static bool relative_path_to(const FOLDER& from, const FOLDER& to, char* out,
                                 int32_t out_size = FOLDER_PATH_SIZE);
    // Path comparison without regard to case.
    bool same_path(const FOLDER& other) const;
    bool differs(const FOLDER& other) const { return !same_path(other); }
};

// One entry of a folder listing.
struct FOLDER_ENTRY {
    char folder[FOLDER_PATH_SIZE]; // the listed folder's path
    char name[FOLDER_NAME_SIZE];
    uint8_t is_folder;
    uint8_t hidden;      // a name beginning with "."
    uint32_t attributes; // FOLDER_ATTRIBUTE_* bits
    int64_t size;
    int64_t modified; // seconds since 1970
};

enum FOLDER_ATTRIBUTE : uint32_t {
    FOLDER_ATTRIBUTE_READ_ONLY = 0x01,
    FOLDER_ATTRIBUTE_HIDDEN = 0x02,
    FOLDER_ATTRIBUTE_DIRECTORY = 0x10,
    FOLDER_ATTRIBUTE_NORMAL = 0x80,
    FOLDER_ATTRIBUTE_LINK = 0x400,
};

// The next entry that passes the search's filters; false at the end.
bool folder_find_next(FOLDER_SEARCH* search, FOLDER_ENTRY* entry);
void folder_find_close(FOLDER_SEARCH* search);
// The filter test of the listings; an empty or null filter passes every name, an unknown mode
// none.
bool name_passes_filter(const char* name, const char* filter, int32_t mode);
// "%.1lf %s" with "G", "M", "k" or "b", in a static buffer.
const char* get_entry_size_text(const FOLDER_ENTRY* entry);

// ---- Folder macros ----

// One definition of the global macro list.
struct FOLDER_MACRO {
    char* name;
    FOLDER* folder;
};
// Defines or replaces a macro used by FOLDER::set.
void set_folder_macro(const char* name, const FOLDER& folder);
void free_folder_macro(FOLDER_MACRO* entry);
// Forgets every definition and the default roots, so they are found again from the
// environment (start-up and tests).
void reset_folder_macros();
// Removes the private temporary folder behind "$TEMP"; the next use makes a new one.
void remove_temp_folder();
// Makes the private temporary folder now; false with the reason when it cannot be made (the
// program then must not start: "$TEMP" has nowhere safe to point).
bool temporary_folder_ready(std::string& reason);
// The cache root ($ZANTHE_ROOT/cache, else $XDG_CACHE_HOME/zanthe), made when missing.
bool goto_cache_folder(FOLDER& folder);
// Whether the installation data was found; `looked_in` says where it was looked for.
bool installation_data_found(std::string& looked_in);

// ---- Pointing folders ----

bool copy_folder_path(const FOLDER& source, FOLDER& target);
// An absolute path that must exist; a relative one is looked for below $APP, then $MYAPP.
bool goto_absolute_path(const char* path, FOLDER& folder);
// An absolute (or relative, as above) path, created when missing and asked to.
bool goto_absolute_path(const char* path, FOLDER& folder, bool create);
bool goto_absolute_path(FOLDER& folder, const char* path, bool create);
bool goto_saved_games_folder(FOLDER& folder);
// True when the saved-games folder holds the game folder (".lg" appended when missing). A
// name with a separator or a ".." part names no game.
bool saved_game_exists(const char* name);
// True when a "*.lg" folder of the saved-games folder holds "world.dat".
bool saved_games_folder_has_league();
// Enters a relative path piece by piece without creating: leading separators and "./" are
// skipped, ".." goes up. False for null or a failing piece (pieces entered so far stay).
bool enter_relative_path(FOLDER& folder, const char* relative);
bool folder_enter_relative_path(FOLDER& folder, const char* relative);
// Moves the folder along the reference's folder part and splits off name and extension.
bool resolve_file_reference(const char* reference, FOLDER& folder, QELM_STRING& name, QELM_STRING& extension);
// Writes, closes and deletes "test.test" in the macro's folder; on failure appends the
// explanation to `message`.
bool test_folder_writable(const char* macro, QELM_STRING& message);

// Drives: "/" and the home folder.
int32_t get_logical_drive_count();
const char* get_logical_drive_name(int32_t index);

// ---- Path texts ----

// The part after the last "/" or "\" (the whole text when there is none; null for null).
const char* path_file_part(const char* path);
const char* path_file_name(const char* path);
const char* file_name_part(const char* path);
// The text up to and including the last "/" or "\" ("" when none), in a static buffer.
const char* path_directory_part(const char* path);
// The file name without its folder part and without everything from its last ".".
void file_base_name(QELM_STRING& out, const char* path);
// The text after the last "." ("" when none).
void get_file_extension(const char* name, QELM_STRING& out);
// Replaces " ' / \ : * ? < > | & , CR LF TAB (and blanks when asked) by "_", in place.
void make_valid_file_name(char* text, bool blanks);
// Replaces inner folder names by "..." until the path fits `max_length`, in a static buffer.
const char* shorten_path_for_display(const char* path, int32_t max_length);
const char* shorten_path_text(const char* path, int32_t max_length);
bool is_picture_file_name(const char* name); // longer than 4, .png .jpg .jpeg .gif .pcx .bmp
bool is_image_file_name(const char* name);
// Appends a web path segment with "/" and tidies separators (see the definition).
void join_web_path(QELM_STRING& text, const char* segment, bool trailing_slash);
// A program name (Latin-1) in its disk form (UTF-8); unchanged when it is plain ASCII or
// already UTF-8. False when it does not fit.
bool text_to_disk_name(const char* text, char* out, int32_t out_size);
// A disk name in program form: Latin-1 when every character fits, else the bytes unchanged.
bool disk_name_to_text(const char* name, char* out, int32_t out_size);

// ---- Files of a folder ----

// Deletes the plain files that pass the filter (all with a null or empty filter); true when
// every deletion worked.
bool delete_files_matching(const FOLDER& folder, const char* filter, int32_t mode);
// Changes the extension `old_extension` (with its dot, any case) of the passing files to
// `new_extension`; an existing target is deleted first when `overwrite`, else that file is
// skipped. False at the first failing rename, and for an empty extension.
bool rename_files_extension(const char* old_extension, const FOLDER& folder, const char* new_extension,
                            const char* filter, int32_t mode, bool overwrite);
bool get_file_size(const FOLDER& folder, const char* name, int64_t* bytes);
bool get_file_modification_time(const char* name, const FOLDER& folder, int64_t* seconds);
bool get_file_time(const char* name, const FOLDER& folder, int64_t* seconds);
// The modification time as a local date; false (date cleared) for an empty name or a missing
// file.
bool get_file_date(const char* name, const FOLDER& folder, CALENDAR_DATE& date);

// Opens a plain data file, retrying up to 5 times 400 ms apart; on final failure traces
// "open_data_file_savely - could not open file '<folder>/<name>'" and, unless silent, shows
// it in an error box.
DATA_FILE* open_data_file_savely(const FOLDER& folder, const char* name, int32_t mode, bool silent);
// Pause between the tries, in milliseconds (tests shorten it).
extern int32_t open_data_file_savely_retry_ms;
// Called between the tries so that a window stays responsive; null by default.
extern void (*folder_wait_pump)();

// ---- Year-versioned files ----

// Best file "<name>_<year>.<ext>", then "_<from>-<to>" holding the year, then "<name>.<ext>",
// then the latest older year; `name` becomes the chosen file name.
bool find_year_versioned_file(const FOLDER& folder, QELM_STRING& name, const char* extension, int32_t year);
// Scores 34 exact year, 32 range from the year, 30 range around it, 10 untagged, 1 older year.
bool find_file_for_year(const FOLDER& folder, QELM_STRING& name, int32_t year, const char* extension);
// Scores 50 exact, 40 range from the year, 30 range around it, 20 untagged, 10 older.
bool find_picture_file_for_year(QELM_STRING& base, const FOLDER& folder, int16_t year, bool away,
                                bool exact_only, const char* must_contain, const char* must_not_contain);
// The lower-cased name after `previous` among the files that end with the extension and begin
// with the prefix (both ignoring case), sorted by bytes; "" when none.
void find_schedule_file(QELM_STRING& out, const FOLDER& folder, const char* prefix, const char* extension,
                        const char* previous);

// ---- Trees ----

enum COPY_TREE_RESULT : int32_t {
    COPY_TREE_OK = 0,
    COPY_TREE_FAILED = 1,  // the source could not be read or the target not made
    COPY_TREE_PARTIAL = 2, // some entries failed (each traced under "copy_tree")
    COPY_TREE_CANCELLED = 3,
};
// Copies every file and sub-folder of `source` into `target` (created when missing). Without
// `overwrite` existing target files are kept; with `show_progress` the progress hook gets
// "Copying folder '<name>'..." per folder and may cancel. Symbolic links are not followed:
// they are skipped and traced.
int32_t copy_tree(const FOLDER& source, const FOLDER& target, bool overwrite, bool show_progress);
// Progress and cancel hook of the tree walks; returns false when the user cancelled.
using FOLDER_PROGRESS_HOOK = bool (*)(const char* text);
void set_folder_progress_hook(FOLDER_PROGRESS_HOOK hook);

struct DELETE_TREE_COUNTS {
    int32_t files_deleted;
    int32_t files_failed;
    int32_t folders_failed;
};
// Deletes the sub-folder `name` of `folder` with everything in it, without following links;
// true when the folder is gone.
bool delete_tree(const FOLDER& folder, const char* name, DELETE_TREE_COUNTS* counts);
// delete_tree with a summary box "Deleted N files." titled "Success" or "Attention".
bool delete_tree_with_summary(const char* name, const FOLDER& folder, bool quiet);
bool delete_subfolder(bool silent, bool reserved, const FOLDER& folder, const char* name);
// Shows the summary boxes of the tree walks; the default writes to the trace log and the
// info box.
using FOLDER_MESSAGE_HOOK = void (*)(const char* title, const char* text);
void set_folder_message_hook(FOLDER_MESSAGE_HOOK hook);

// ---- Programs ----

// Starts the program with the command line split into arguments (blanks separate, double
// quotes group; no shell) and waits for it; 0, or -1 when it could not be started.
int32_t run_program(const char* program, const char* command_line);

// Opens a document, folder or address with the desktop's opener (shell_open_program, "xdg-open")
// as one argument, backslashes turned into slashes; true when the opener reported success.
bool open_in_shell(const char* address);
bool shell_open_file(const char* path);
bool open_folder_in_shell(const FOLDER& folder);
// open_in_shell for addresses that come from outside (network replies): only http, https and
// mailto addresses are opened.
bool open_web_address(const char* address);
extern const char* shell_open_program;

// ---- Default path dump ----

// Asks for the folder dump: the next FOLDER::set writes every folder macro and its path to the
// "Default Path Trace" channel (the font system asks once it has started).
void request_default_path_dump();
void dump_default_paths();

// ---- Text buffer ----

// The program's global text buffer that read_text_file_to_buffer fills.
QELM_STRING& global_text_buffer();
bool read_text_file_to_buffer(const FOLDER& folder, const char* name);
bool write_text_file(const FOLDER& folder, const char* name, const char* text);

// ---- Folder shortcuts and favourites ----

// A folder with a label for the file chooser's favourites menu.
class NAMED_FOLDER {
public:
    FOLDER folder;
    char* label = nullptr; // never null after construction
    uint8_t shortcut = 0;
    uint8_t separator = 0; // a separator above it in the menu

    NAMED_FOLDER();
    NAMED_FOLDER(const FOLDER& folder, const char* label);
    NAMED_FOLDER(const NAMED_FOLDER& other);
    NAMED_FOLDER& operator=(const NAMED_FOLDER& other);
    ~NAMED_FOLDER();
};

// Puts the standard shortcuts ("Data Folder", "Program Folder", "Saved Games" ...) at the head
// of the favourites list, replacing earlier shortcuts; folders that do not exist are left out.
void build_folder_shortcuts();
// The loaded game's folder for the "League ..." shortcuts; null when no game is loaded.
void set_shortcut_game_folder(const FOLDER* game_folder);
void add_favorite_folder(const FOLDER& folder, const char* label);
int32_t favorite_folder_count();
const NAMED_FOLDER* get_favorite_folder(int32_t index);
void clear_favorites_list();
