#include "text_engine.h"

#include <algorithm>

#include "database.h"
#include "folder.h"
#include "message_boxes.h"
#include "standin_debug_info.h"
#include "text_parser.h"
#include "trace_log.h"

TEXT_ENGINE* text_engine = nullptr;

namespace {

constexpr const char* catalogue_name = "english.xml";
constexpr const char* load_label = "load_database";

// The user's text folder first (a catalogue he edits there wins), then the installation's.
bool find_default_text_folder(FOLDER& found) {
    for (const char* base : {"$MYCUSTDATA", "$APP"}) {
        FOLDER folder;
        if (folder.set(base) && folder.enter("text", false) && folder.file_exists(catalogue_name)) {
            found = folder;
            return true;
        }
    }
    return false;
}

bool find_game_text_folder(const DATABASE* database, FOLDER& found) {
    if (!database || !database->game_folder) return false;
    FOLDER folder = *database->game_folder;
    if (!folder.enter("text", false) || !folder.file_exists(catalogue_name)) return false;
    found = folder;
    return true;
}

} // namespace

TEXT_ENGINE& get_text_engine() {
    if (!text_engine) text_engine = new TEXT_ENGINE;
    return *text_engine;
}

void delete_text_engine() {
    if (text_engine && storyline_trace_mode) {
        trace_log("text_engine->write_debug_info() started", "shutdown");
        FOLDER folder;
        if (folder.set("$MYCUSTDATA") && folder.enter("debug", true)) text_engine->write_debug_info(folder);
    }
    delete text_engine;
    text_engine = nullptr;
}

TEXT_ENGINE::~TEXT_ENGINE() {
    delete_categories();
}

void TEXT_ENGINE::delete_categories() {
    for (TEXT_CATEGORY* category : categories)
        delete category;
    categories.clear();
}

bool TEXT_ENGINE::finish_load(bool parsed) {
    if (!parsed) {
        loaded = 0;
        game_specific = 0;
        return false;
    }
    loaded = 1;
    prepare_categories();
    return true;
}

bool TEXT_ENGINE::load_file(const FOLDER& folder, const char* name) {
    const bool parsed = parse_text_catalogue(*this, &folder, name, nullptr, 0);
    if (!parsed && problems.empty()) {
        TEXT_LOAD_PROBLEM problem;
        problem.message = "could not read the catalogue file";
        problems.push_back(problem);
    }
    return finish_load(parsed);
}

bool TEXT_ENGINE::load_text(const char* text, int32_t length) {
    return finish_load(parse_text_catalogue(*this, nullptr, nullptr, text, length));
}

bool TEXT_ENGINE::my_load_text_file(const DATABASE* database) {
    game_specific = 0;
    FOLDER folder;
    if (find_game_text_folder(database, folder)) {
        game_specific = 1;
        const bool ok = load_file(folder, catalogue_name);
        return ok;
    }
    if (!find_default_text_folder(folder)) {
        error_msgbox("TEXT_ENGINE::my_load_text_file() - Folder doesn't exist!");
        game_specific = 0;
        loaded = 0;
        return false;
    }
    return load_file(folder, catalogue_name);
}

TEXT_CATEGORY* TEXT_ENGINE::find_category(int32_t category_id) const {
    for (TEXT_CATEGORY* category : categories)
        if (category->id == category_id) return category;
    return nullptr;
}

QELM_STRING TEXT_ENGINE::get_category_text(int32_t category_id, const void* s1, int32_t k1, const void* s2,
                                           int32_t k2, const void* s3, int32_t k3, const void* s4, int32_t k4,
                                           const void* s5, int32_t k5, const void* s6, int32_t k6,
                                           int32_t index) {
    subjects.set(0, s1, k1);
    subjects.set(1, s2, k2);
    subjects.set(2, s3, k3);
    subjects.set(3, s4, k4);
    subjects.set(4, s5, k5);
    subjects.set(5, s6, k6);
    // Slots 7 to 10 would otherwise keep pointers to whatever a storyline last cast.
    for (int32_t slot = TEXT_CALLER_SLOTS; slot < TEXT_SUBJECT_SLOTS; ++slot)
        subjects.slots[slot] = TEXT_SUBJECT{};
    TEXT_CATEGORY* category = find_category(category_id);
    if (!category) {
        ++text_run_counters.categories_not_found;
        return QELM_STRING("#Error: category not found");
    }
    // A nested call (a token asking for another category) rebinds the shared table; the outer
    // text reads the nested call's subjects from then on, as the catalogue expects.
    std::string result;
    category->get_text(subjects, result, index);
    return QELM_STRING(result.c_str());
}

void TEXT_ENGINE::prepare_categories() {
    for (TEXT_CATEGORY* category : categories) {
        category->prepare_for_game();
        category->order_texts();
    }
}

void TEXT_ENGINE::clear_half_inning_marks() {
    for (TEXT_CATEGORY* category : categories)
        for (TEXT_OBJECT* object : category->text_objects)
            object->used_this_half_inning = 0;
}

bool load_text_engine_for_database(DATABASE& database) {
    TEXT_ENGINE& engine = get_text_engine();
    const char* folder_name = database.folder_name.c_str();
    FOLDER folder;
    bool loaded_own = false;
    if (find_game_text_folder(&database, folder)) {
        loaded_own = engine.my_load_text_file(&database);
        trace_log(loaded_own ? "Specific text file for database found and loaded"
                             : "Error, could not load specific text file for database",
                  load_label, folder_name);
    }
    if (!loaded_own && (!engine.loaded || engine.game_specific)) {
        if (!engine.my_load_text_file(nullptr)) {
            error_msgbox("load_database - Error, could not load default text file");
            return false;
        }
    }
    return true;
}
