#include "names_database.h"

#include <climits>
#include <cstdlib>
#include <cstring>

#include "data_file.h"
#include "database_data_folder.h"
#include "folder.h"
#include "person_name.h"
#include "progress_dialog.h"
#include "random.h"
#include "record_file.h"
#include "text_file.h"
#include "trace_log.h"

namespace {

// Longest line of a name file that is read; the rest of a longer line is dropped.
constexpr size_t NAME_LINE_LIMIT = 255;

int32_t text_to_int(const char* text) {
    long long value = std::strtoll(text, nullptr, 10);
    if (value > INT32_MAX) return INT32_MAX;
    if (value < INT32_MIN) return INT32_MIN;
    return int32_t(value);
}

int16_t clamp_weight(int32_t value) {
    if (value < NAME_MIN_WEIGHT) return NAME_MIN_WEIGHT;
    if (value > NAME_MAX_WEIGHT) return NAME_MAX_WEIGHT;
    return int16_t(value);
}

bool in_lists_range(int32_t ethnicity) {
    return ethnicity >= 0 && ethnicity < NAME_ETHNICITIES;
}

// Every line of a text file, each cut to NAME_LINE_LIMIT bytes; false when it cannot be opened.
bool read_all_lines(const FOLDER& folder, const char* file_name, std::vector<std::string>& lines) {
    TEXT_FILE file;
    if (!folder.open_text_file_into(file_name, TEXT_FILE_READ, file)) return false;
    std::string line;
    while (file.read_whole_line(line)) {
        if (line.size() > NAME_LINE_LIMIT) line.resize(NAME_LINE_LIMIT);
        lines.push_back(line);
    }
    file.close();
    return true;
}

void free_person_name(void* item) {
    delete static_cast<PERSON_NAME*>(item);
}

} // namespace

// ---- PERSON_NAME ----------------------------------------------------------------------------

bool PERSON_NAME::get_from_data_device(DATA_DEVICE& device) {
    bool ok = text.get_from_data_device(device);
    ok = device.read_int(id) && ok;
    ok = device.read_int(ethnicity) && ok;
    ok = device.read_short(weight) && ok;
    ok = device.read_byte(is_nick_name) && ok;
    ok = device.read_byte(unlisted) && ok;
    ok = device.read_byte(is_first_name) && ok;
    if (text.is_empty()) text = is_first_name ? "Jim" : "Smith";
    return ok;
}

bool PERSON_NAME::put_to_data_device(DATA_DEVICE& device) {
    if (text.is_empty()) text = is_first_name ? "Jim" : "Smith";
    bool ok = text.put_to_data_device(device);
    ok = ok && device.write_int(id);
    ok = ok && device.write_int(ethnicity);
    ok = ok && device.write_short(weight);
    ok = ok && device.write_byte(is_nick_name);
    ok = ok && device.write_byte(unlisted);
    ok = ok && device.write_byte(is_first_name);
    return ok;
}

// ---- Files ----------------------------------------------------------------------------------

bool find_name_file(const FOLDER* custom_database_folder, const char* file_name, FOLDER& found) {
    return find_database_data_file(custom_database_folder, file_name, found);
}

int32_t split_name_line(const char* line, std::string* fields, int32_t max_fields) {
    if (!line || max_fields <= 0) return 0;
    int32_t count = 1;
    fields[0].clear();
    bool quoted = false;
    for (const char* at = line; *at; ++at) {
        if (*at == TEXT_ESCAPE_MARK) quoted = !quoted;
        if (*at == ',' && !quoted) {
            if (count == max_fields) break;
            fields[count++].clear();
            continue;
        }
        fields[count - 1].push_back(*at);
    }
    return count;
}

// ---- NAMES_DATABASE -------------------------------------------------------------------------

NAMES_DATABASE::NAMES_DATABASE() : all_names(1000, 10000, free_person_name) {}

NAMES_DATABASE::~NAMES_DATABASE() = default;

PERSON_NAME* NAMES_DATABASE::get_name(int32_t id) const {
    if (id < 1 || id > all_names.length) return nullptr;
    return all_names.get_as<PERSON_NAME>(id - 1);
}

void NAMES_DATABASE::clear_names() {
    trace_log("Closing name objects", "clear_names");
    for (int32_t i = 0; i < NAME_ETHNICITIES; ++i) {
        first_names[i].clear();
        last_names[i].clear();
        first_name_sums[i] = 0;
        last_name_sums[i] = 0;
    }
    all_names.clear();
    index.clear();
    index_stale = false;
    placeholder_first_id = -1;
    placeholder_last_id = -1;
}

PERSON_NAME* NAMES_DATABASE::append_name(PERSON_NAME* name) {
    if (!all_names.add(name)) {
        delete name;
        return nullptr;
    }
    name->id = all_names.length;
    if (!index_stale) index[name->text.c_str()].push_back(name);
    return name;
}

void NAMES_DATABASE::add_to_lists(PERSON_NAME* name) {
    if (!in_lists_range(name->ethnicity) || name->is_nick_name || name->unlisted) return;
    if (name->is_first_name) {
        first_names[name->ethnicity].add(name);
        first_name_sums[name->ethnicity] += name->weight;
    } else {
        last_names[name->ethnicity].add(name);
        last_name_sums[name->ethnicity] += name->weight;
    }
}

void NAMES_DATABASE::rebuild_ethnicity_lists() {
    for (int32_t i = 0; i < NAME_ETHNICITIES; ++i) {
        first_names[i].clear();
        last_names[i].clear();
        first_name_sums[i] = 0;
        last_name_sums[i] = 0;
    }
    for (int32_t i = 0; i < all_names.length; ++i)
        add_to_lists(all_names.get_as<PERSON_NAME>(i));
}

void NAMES_DATABASE::rebuild_index() {
    index.clear();
    index_stale = true;
}

void NAMES_DATABASE::ensure_index() const {
    std::lock_guard<std::mutex> hold(index_lock);
    if (!index_stale) return;
    index.reserve(size_t(all_names.length));
    for (int32_t i = 0; i < all_names.length; ++i) {
        PERSON_NAME* name = all_names.get_as<PERSON_NAME>(i);
        if (name) index[name->text.c_str()].push_back(name);
    }
    index_stale = false;
}

void NAMES_DATABASE::set_name_text(PERSON_NAME* name, const char* text) {
    if (!name) return;
    ensure_index();
    auto old = index.find(name->text.c_str());
    if (old != index.end()) {
        std::vector<PERSON_NAME*>& list = old->second;
        for (size_t i = 0; i < list.size(); ++i)
            if (list[i] == name) {
                list.erase(list.begin() + long(i));
                break;
            }
        if (list.empty()) index.erase(old);
    }
    name->text = text;
    std::vector<PERSON_NAME*>& list = index[name->text.c_str()];
    // Keep the id order the scans rely on.
    auto at = list.begin();
    while (at != list.end() && (*at)->id < name->id)
        ++at;
    list.insert(at, name);
}

PERSON_NAME* NAMES_DATABASE::find_name(const char* text, bool from_end, int32_t ethnicity) const {
    if (!text) return nullptr;
    ensure_index();
    auto found = index.find(text);
    if (found == index.end()) return nullptr;
    const std::vector<PERSON_NAME*>& list = found->second;
    if (from_end) {
        for (auto at = list.rbegin(); at != list.rend(); ++at)
            if (ethnicity == -1 || (*at)->ethnicity == ethnicity) return *at;
    } else {
        for (PERSON_NAME* name : list)
            if (ethnicity == -1 || name->ethnicity == ethnicity) return name;
    }
    return nullptr;
}

PERSON_NAME* NAMES_DATABASE::add_first_name(const char* text) {
    if (!text) return nullptr;
    PERSON_NAME* name = new PERSON_NAME;
    name->text = text;
    name->is_first_name = 1;
    name = append_name(name);
    if (name) add_to_lists(name);
    return name;
}

PERSON_NAME* NAMES_DATABASE::add_last_name(const char* text) {
    if (!text) return nullptr;
    PERSON_NAME* name = new PERSON_NAME;
    name->text = text;
    name = append_name(name);
    if (name) add_to_lists(name);
    return name;
}

PERSON_NAME* NAMES_DATABASE::add_nick_name(const char* text) {
    if (!text) return nullptr;
    PERSON_NAME* name = new PERSON_NAME;
    name->text = text;
    name->is_nick_name = 1;
    return append_name(name);
}

PERSON_NAME* NAMES_DATABASE::pick_random_nickname() const {
    std::vector<PERSON_NAME*> nicknames;
    for (int32_t i = 0; i < all_names.length; ++i) {
        PERSON_NAME* name = all_names.get_as<PERSON_NAME>(i);
        if (name && name->is_nick_name && !name->unlisted) nicknames.push_back(name);
    }
    if (int32_t(nicknames.size()) <= NAME_MIN_NICKNAMES) return nullptr;
    return nicknames[size_t(random_1_to_n(int32_t(nicknames.size())) - 1)];
}

PERSON_NAME* NAMES_DATABASE::draw_name(int32_t ethnicity, bool first) const {
    const PTRARRAY* list = nullptr;
    int32_t sum = 0;
    if (in_lists_range(ethnicity)) {
        list = first ? &first_names[ethnicity] : &last_names[ethnicity];
        sum = first ? first_name_sums[ethnicity] : last_name_sums[ethnicity];
    }
    if (list && list->length > 0) {
        int64_t target = random_1_to_n(sum);
        int64_t running = 0;
        for (int32_t i = 0; i < list->length; ++i) {
            PERSON_NAME* name = list->get_as<PERSON_NAME>(i);
            int64_t before = running;
            running += name->weight;
            if (before < target && running >= target) return name;
        }
        return nullptr;
    }
    std::vector<PERSON_NAME*> usable;
    for (int32_t i = 0; i < all_names.length; ++i) {
        PERSON_NAME* name = all_names.get_as<PERSON_NAME>(i);
        if (name && !name->is_nick_name && !name->unlisted && (name->is_first_name != 0) == first)
            usable.push_back(name);
    }
    if (usable.empty()) return nullptr;
    return usable[size_t(random_1_to_n(int32_t(usable.size())) - 1)];
}

PERSON_NAME* NAMES_DATABASE::draw_first_name(int32_t ethnicity) const {
    return draw_name(ethnicity, true);
}

PERSON_NAME* NAMES_DATABASE::draw_last_name(int32_t ethnicity) const {
    return draw_name(ethnicity, false);
}

void NAMES_DATABASE::choose_person_names(PERSON_NAME_REFS& person, int32_t first_ethnicity,
                                         int32_t last_ethnicity) {
    PERSON_NAME* first = draw_first_name(first_ethnicity);
    if (!first || first->id == 0 || first->id > NAME_MAX_VALID_ID) first = add_first_name("Jim");
    PERSON_NAME* last = draw_last_name(last_ethnicity);
    if (!last) last = add_last_name("Unknown");
    person.first_name = first;
    person.first_name_id = first ? first->id : 0;
    person.last_name = last;
    person.last_name_id = last ? last->id : 0;
}

void NAMES_DATABASE::link_person_names(PERSON_NAME_REFS& person) {
    person.first_name = get_name(person.first_name_id);
    person.last_name = get_name(person.last_name_id);
    person.nick_name = get_name(person.nick_name_id);
    if (person.nick_name && person.nick_name->text == "NULL") {
        person.nick_name = nullptr;
        person.nick_name_id = 0;
    }
    if (!person.first_name) {
        person.first_name = find_name("Jim", false, -1);
        if (!person.first_name) person.first_name = add_first_name("Jim");
    }
    if (!person.last_name) {
        person.last_name = find_name("Unknown", false, -1);
        if (!person.last_name) person.last_name = add_last_name("Unknown");
    }
    if (person.first_name && person.first_name->text.is_empty()) set_name_text(person.first_name, "Jim");
    if (person.last_name && person.last_name->text.is_empty()) set_name_text(person.last_name, "Smith");
}

void NAMES_DATABASE::set_placeholder_names(PERSON_NAME_REFS& person) {
    PERSON_NAME* first = get_name(placeholder_first_id);
    if (!first) {
        first = find_name("Jim", false, -1);
        if (!first) first = add_first_name("Jim");
        placeholder_first_id = first ? first->id : -1;
    }
    PERSON_NAME* last = get_name(placeholder_last_id);
    if (!last) {
        last = find_name("Unknown", false, -1);
        if (!last) last = add_last_name("Unknown");
        placeholder_last_id = last ? last->id : -1;
    }
    person.first_name = first;
    person.first_name_id = first ? first->id : 0;
    person.last_name = last;
    person.last_name_id = last ? last->id : 0;
}

// ---- Name files -----------------------------------------------------------------------------

bool NAMES_DATABASE::read_name_file(const char* file_name, bool first, bool import) {
    FOLDER folder;
    if (!find_name_file(custom_database_folder, file_name, folder)) return true;
    std::vector<std::string> lines;
    if (!read_all_lines(folder, file_name, lines)) return false;

    const int32_t step = import ? (first ? 500 : 1000) : (first ? 2500 : 1000);
    const char* message = import
                              ? (first ? "Importing First Names Database" : "Importing Last Names Database")
                              : (first ? "Loading First Names Database" : "Loading Last Names Database");
    const char* replacement = first ? "Jim" : "Smith";
    open_progress_dialog("Please wait...", message, int32_t(lines.size()) / step, false, 0);

    int32_t parsed = 0;
    const size_t half = lines.size() / 2;
    for (size_t row = 0; row < lines.size(); ++row) {
        const std::string& line = lines[row];
        if (line.empty() || (import && !first && line.size() < 2)) continue;
        std::string fields[3];
        int32_t field_count = split_name_line(line.c_str(), fields, 3);
        // The loader skips a line without a name and takes the defaults for missing fields;
        // the import wants all three fields and names an empty one like a number.
        if (!import && fields[0].empty()) continue;
        if (import && field_count < 3) continue;
        int32_t weight = field_count > 1 ? text_to_int(fields[1].c_str()) : 1;
        int32_t ethnicity = field_count > 2 ? text_to_int(fields[2].c_str()) : 0;
        const char* text =
            fields[0].empty() || text_to_int(fields[0].c_str()) != 0 ? replacement : fields[0].c_str();

        PERSON_NAME* name = nullptr;
        if (import) name = find_name(fields[0].c_str(), row >= half, ethnicity);
        if (name) {
            name->unlisted = 0;
            if (name->text != text) set_name_text(name, text);
        } else {
            name = new PERSON_NAME;
            name->text = text;
            name = append_name(name);
            if (!name) continue;
        }
        name->weight = clamp_weight(weight);
        name->ethnicity = ethnicity;
        name->is_first_name = first ? 1 : 0;
        if (!import) add_to_lists(name);
        if (++parsed % step == 0) step_progress_dialog();
    }
    close_progress_dialog();
    return true;
}

bool NAMES_DATABASE::read_nick_name_file(bool import) {
    FOLDER folder;
    if (!find_name_file(custom_database_folder, "nick_names.txt", folder)) return true;
    std::vector<std::string> lines;
    if (!read_all_lines(folder, "nick_names.txt", lines)) return false;
    for (const std::string& line : lines) {
        if (line.empty()) continue;
        PERSON_NAME* name = import ? find_name(line.c_str(), true, -1) : nullptr;
        if (name) {
            name->unlisted = 0;
            name->is_nick_name = 1;
            name->weight = 1;
        } else {
            add_nick_name(line.c_str());
        }
    }
    return true;
}

bool NAMES_DATABASE::load_name_files(PTRARRAY* ethnicities) {
    clear_names();
    bool ok = read_name_file("first_names.txt", true, false);
    ok = read_name_file("names.txt", false, false) && ok;
    ok = read_nick_name_file(false) && ok;
    for (int32_t i = 0; i < all_names.length; ++i)
        all_names.get_as<PERSON_NAME>(i)->id = i + 1;
    if (ethnicities) load_ethnicities(*ethnicities);
    return ok;
}

bool NAMES_DATABASE::import_name_files() {
    for (int32_t i = 0; i < all_names.length; ++i)
        all_names.get_as<PERSON_NAME>(i)->unlisted = 1;
    for (int32_t i = 0; i < NAME_ETHNICITIES; ++i) {
        first_names[i].clear();
        last_names[i].clear();
        first_name_sums[i] = 0;
        last_name_sums[i] = 0;
    }
    bool ok = read_name_file("first_names.txt", true, true);
    ok = read_name_file("names.txt", false, true) && ok;
    ok = read_nick_name_file(true) && ok;
    for (int32_t i = 0; i < all_names.length; ++i)
        all_names.get_as<PERSON_NAME>(i)->id = i + 1;
    rebuild_ethnicity_lists();
    return ok;
}

bool NAMES_DATABASE::load_ethnicities(PTRARRAY& ethnicities) {
    FOLDER folder;
    if (!find_name_file(custom_database_folder, "ethnicities.txt", folder)) return false;
    std::vector<std::string> lines;
    if (!read_all_lines(folder, "ethnicities.txt", lines)) return false;
    for (int32_t i = 0; i < ethnicities.length; ++i)
        delete ethnicities.get_as<PERSON_ETHNICITY>(i);
    ethnicities.length = 0;
    for (const std::string& line : lines) {
        if (line.empty() || line[0] == '/') continue;
        std::string fields[2 + PERSON_ETHNICITY_CLASSES];
        int32_t count = split_name_line(line.c_str(), fields, 2 + PERSON_ETHNICITY_CLASSES);
        PERSON_ETHNICITY* record = new PERSON_ETHNICITY;
        record->origin_id = text_to_int(fields[0].c_str());
        for (int32_t k = 0; k < PERSON_ETHNICITY_CLASSES; ++k)
            record->shares[k] = count > 2 + k ? int16_t(text_to_int(fields[2 + k].c_str())) : 0;
        if (!ethnicities.add(record)) delete record;
    }
    return true;
}

// ---- names.dat ------------------------------------------------------------------------------

bool NAMES_DATABASE::read_name_records(DATA_DEVICE& device, int32_t count) {
    // Every record takes at least 17 bytes: a count the bytes left cannot hold is damage.
    if (!device.count_fits(count, 17)) {
        device.failure = 1;
        return false;
    }
    bool ok = true;
    const int32_t kept_allocation = qelm_string_min_allocation;
    qelm_string_min_allocation = 0;
    // The count fits the bytes left (above), so room for it may be taken at once.
    all_names.reserve(all_names.length + (count > 0 ? count : 0));
    for (int32_t i = 0; ok && i < count; ++i) {
        PERSON_NAME* name = new PERSON_NAME;
        // A name cut short is no name: persons would link to its made-up text.
        if (!name->get_from_data_device(device) || !all_names.add(name)) {
            device.failure = 1;
            delete name;
            ok = false;
            break;
        }
        add_to_lists(name);
    }
    qelm_string_min_allocation = kept_allocation < 0 ? 0 : kept_allocation;
    rebuild_index();
    return ok;
}

bool NAMES_DATABASE::write_name_records(DATA_DEVICE& device) {
    for (int32_t i = 0; i < all_names.length; ++i) {
        PERSON_NAME* name = all_names.get_as<PERSON_NAME>(i);
        if (!name) return false;
        if (!name->put_to_data_device(device)) device.failure = 1;
    }
    return true;
}

bool NAMES_DATABASE::load_names(const FOLDER& game_folder, int32_t world_data_version,
                                int32_t* names_data_version) {
    for (int32_t i = 0; i < NAME_ETHNICITIES; ++i) {
        first_name_sums[i] = 0;
        last_name_sums[i] = 0;
    }
    clear_names();
    trace_log("Loading names", "load_names");
    DATA_FILE* file = game_folder.open_data_file("names.dat", DATA_FILE_READ, DATA_FILE_ORDER_HEADER);
    if (!file) return false;
    if (file->length() == 0) {
        trace_log("Could not load file. It exists but does not contain any data (file size = 0 bytes).",
                  "load_names");
        close_data_file(&file);
        return false;
    }
    int32_t count = 0;
    if (world_data_version >= 5) {
        int32_t version = -1;
        int16_t format = 0;
        if (!read_dat_file_header(file, "names.dat", &version, &count, &format) ||
            !data_version_is_readable(version, NAMES_FILE_DATA_VERSION, "load_names", "names.dat")) {
            close_data_file(&file);
            return false;
        }
        if (names_data_version) *names_data_version = version;
    } else if (!file->read_int(count)) {
        close_data_file(&file);
        return false;
    }
    // A file that ends before its records is damaged, and fails like any other record file so
    // that the opening restores the game: loading the names that are there would let the next
    // save drop the others for good.
    bool ok = read_name_records(*file, count);
    if (!ok) {
        trace_log("Could not load file!", "load_names", "names.dat");
        clear_names();
    }
    close_data_file(&file);
    return ok;
}

bool NAMES_DATABASE::save_names(const FOLDER& game_folder, const CALENDAR_DATE* current_date) {
    DATA_FILE* file = game_folder.open_data_file("names.dat", DATA_FILE_WRITE, DATA_FILE_ORDER_HEADER);
    if (!file) return false;
    if (!write_dat_file_header(file, "names.dat", NAMES_FILE_DATA_VERSION, all_names.length, current_date)) {
        close_data_file(&file);
        return false;
    }
    bool ok = write_name_records(*file);
    // A file that did not reach the disk whole is a failed save, not a success.
    return close_data_file(&file) && ok;
}

// ---- Ethnic appearance ----------------------------------------------------------------------

int32_t pick_ethnicity_class(const int16_t* shares) {
    if (!shares) return 4;
    int32_t target = random_1_to_n(1000);
    int32_t running = 0;
    for (int32_t k = 0; k < PERSON_ETHNICITY_CLASSES; ++k) {
        running += shares[k];
        if (running >= target) return k + 1;
    }
    return 4;
}

int32_t pick_ethnicity_class(const PTRARRAY& ethnicities, int32_t ethnicity_id,
                             const int16_t* nation_shares) {
    if (ethnicity_id == -1) return pick_ethnicity_class(nation_shares);
    for (int32_t i = 0; i < ethnicities.length; ++i) {
        const PERSON_ETHNICITY* record = ethnicities.get_as<PERSON_ETHNICITY>(i);
        if (record && record->origin_id == ethnicity_id) return pick_ethnicity_class(record->shares);
    }
    return 4;
}
