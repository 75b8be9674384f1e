// The catalogue reader: TEXT_FILE holds CAT elements, a CAT holds OBJ elements, an OBJ holds TXT,
// COND, MUTEX1 and MUTEX2. A problem is shown in the error box, kept in the engine's problem list
// and skipped: the element read so far stays, the rest of its attributes are passed over.
#include <strings.h>
#include <unordered_map>

#include <climits>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "folder.h"
#include "message_boxes.h"
#include "text_engine.h"
#include "text_parser.h"
#include "xml_parser.h"

namespace {

bool is(const char* name, const char* wanted) {
    return name && strcasecmp(name, wanted) == 0;
}

// Leading digits as the C library's atol reads them, held to 32 bits.
int32_t read_integer(const char* value) {
    long long n = std::strtoll(value ? value : "", nullptr, 10);
    if (n > INT32_MAX) n = INT32_MAX;
    if (n < INT32_MIN) n = INT32_MIN;
    return int32_t(n);
}

// A number as atof reads it; text that reads as no finite number ("inf", "nan") counts as 0.
double read_real(const char* value) {
    const double n = std::atof(value ? value : "");
    return std::isfinite(n) ? n : 0;
}

class TEXT_PARSER : public XML_PARSER {
public:
    explicit TEXT_PARSER(TEXT_ENGINE& engine) : engine(engine) {}

    void start_tag(const char* name, const char** attributes) override;
    void end_tag(const char* name) override;
    void character_data(const char* text, int32_t length) override;
    void parse_error(const char* message, const char* context, int32_t line) override;

private:
    TEXT_ENGINE& engine;
    TEXT_CATEGORY* category = nullptr;
    TEXT_OBJECT* object = nullptr;
    TEXT_CONDITION* last_condition = nullptr;
    bool collecting = false;
    std::string buffer;
    // Every wording read so far by its id, the first of an id kept, so that an exclusion finds
    // its target without a walk over the whole catalogue.
    std::unordered_map<int32_t, TEXT_OBJECT*> objects_by_id;

    void report(const char* message);
    void read_category(const char** attributes);
    void read_object(const char** attributes);
    void read_condition(const char** attributes);
    void read_exclusion(const char** attributes, bool second);
    TEXT_OBJECT* find_object(int32_t id) const;
};

void TEXT_PARSER::report(const char* message) {
    TEXT_LOAD_PROBLEM problem;
    problem.message = message;
    problem.category_id = category ? category->id : 0;
    problem.text_id = object ? object->id : 0;
    problem.line = current_line();
    engine.problems.push_back(problem);
    error_msgbox(message);
}

void TEXT_PARSER::parse_error(const char* message, const char* context, int32_t line) {
    constexpr size_t most_detail = 255;
    char head[300];
    std::snprintf(head, sizeof head, "%s at line %d:", message ? message : "", int(line));
    std::string detail = head;
    detail += "\n";
    detail += context ? context : "";
    if (detail.size() > most_detail) detail.resize(most_detail);
    TEXT_LOAD_PROBLEM problem;
    problem.message = "XML parsing error: " + std::string(head);
    problem.category_id = category ? category->id : 0;
    problem.text_id = object ? object->id : 0;
    problem.line = line;
    engine.problems.push_back(problem);
    error_msgbox("XML parsing error", detail.c_str());
}

void TEXT_PARSER::read_category(const char** attributes) {
    category = new TEXT_CATEGORY;
    engine.categories.push_back(category);
    object = nullptr;
    for (const char** a = attributes; a && a[0]; a += 2) {
        if (is(a[0], "id"))
            category->set_id(read_integer(a[1]));
        else if (is(a[0], "gid"))
            category->group_id = read_integer(a[1]);
        else {
            report("TEXT_PARSER::start_tag() - unknown argument in TEXT_CATEGORY");
            break;
        }
    }
}

void TEXT_PARSER::read_object(const char** attributes) {
    if (!category) return;
    object = new TEXT_OBJECT;
    object->category_id = category->id;
    category->text_objects.push_back(object);
    last_condition = nullptr;
    for (const char** a = attributes; a && a[0]; a += 2) {
        if (is(a[0], "id")) {
            object->id = read_integer(a[1]);
        } else if (is(a[0], "text")) {
            object->text = unescape_catalogue_text(a[1]);
            object->has_text = true;
        } else if (is(a[0], "usage_chance_for_game")) {
            const double chance = read_real(a[1]);
            object->usage_chance = std::strcmp(a[1], "0") == 0 || chance <= 0 ? -1 : chance;
        } else if (is(a[0], "only_once_per_x1")) {
            object->once_per_half_inning = read_integer(a[1]) == 1 ? 1 : 0;
        } else if (is(a[0], "only_once_per_x2")) {
            object->once_per_game = read_integer(a[1]) == 1 ? 1 : 0;
        } else if (!is(a[0], "usage_chance")) {
            report("TEXT_PARSER::start_tag() - unknown argument in OBJ");
            break;
        }
    }
    objects_by_id.try_emplace(object->id, object);
}

void TEXT_PARSER::read_condition(const char** attributes) {
    object->conditions.push_back(TEXT_CONDITION{});
    last_condition = &object->conditions.back();
    for (const char** a = attributes; a && a[0]; a += 2) {
        if (is(a[0], "id"))
            last_condition->code = read_integer(a[1]);
        else if (is(a[0], "value"))
            last_condition->value = read_real(a[1]);
        else {
            report("TEXT_PARSER::start_tag() - unknown argument in COND");
            break;
        }
    }
}

TEXT_OBJECT* TEXT_PARSER::find_object(int32_t id) const {
    const auto found = objects_by_id.find(id);
    return found == objects_by_id.end() ? nullptr : found->second;
}

void TEXT_PARSER::read_exclusion(const char** attributes, bool second) {
    (second ? object->has_exclusions_2 : object->has_exclusions_1) = true;
    for (const char** a = attributes; a && a[0]; a += 2) {
        if (is(a[0], "dont_use_id")) {
            TEXT_OBJECT* other = find_object(read_integer(a[1]));
            if (!other) {
                report(second ? "TEXT_PARSER::start_tag() - unknown dont_use_id in MUTEX2"
                              : "TEXT_PARSER::start_tag() - unknown dont_use_id in MUTEX1");
                break;
            }
            (second ? object->exclusions_2 : object->exclusions_1).push_back(other);
        } else if (is(a[0], "value")) {
            // Changes the condition read last; before any condition it has nothing to change.
            if (last_condition) last_condition->value = read_real(a[1]);
        } else {
            report("TEXT_PARSER::start_tag() - unknown argument in COND");
            break;
        }
    }
}

void TEXT_PARSER::start_tag(const char* name, const char** attributes) {
    collecting = false;
    if (is(name, "TEXT_FILE")) {
        for (const char** a = attributes; a && a[0]; a += 2)
            if (is(a[0], "fileversion")) engine.version.assign(a[1]);
    } else if (is(name, "CAT")) {
        read_category(attributes);
    } else if (is(name, "OBJ")) {
        read_object(attributes);
    } else if (is(name, "TXT")) {
        collecting = true;
        buffer.clear();
    } else if (is(name, "COND") && object) {
        read_condition(attributes);
    } else if ((is(name, "MUTEX1") || is(name, "MUTEX2")) && object) {
        read_exclusion(attributes, is(name, "MUTEX2"));
    } else {
        // Conditions and exclusions outside a wording have nothing to belong to.
        report("TEXT_PARSER::start_tag() - unknown tag");
    }
}

void TEXT_PARSER::end_tag(const char* name) {
    if (is(name, "TXT")) {
        if (!buffer.empty() && object) {
            object->text = unescape_catalogue_text(buffer.c_str());
            object->has_text = true;
        }
        buffer.clear();
        collecting = false;
    } else if (is(name, "OBJ")) {
        object = nullptr;
        last_condition = nullptr;
    } else if (is(name, "CAT")) {
        category = nullptr;
        object = nullptr;
    }
}

void TEXT_PARSER::character_data(const char* text, int32_t length) {
    if (collecting && text && length > 0) buffer.append(text, size_t(length));
}

} // namespace

bool parse_text_catalogue(TEXT_ENGINE& engine, const FOLDER* folder, const char* name, const char* text,
                          int32_t length) {
    engine.version.assign("");
    engine.problems.clear();
    engine.delete_categories();
    TEXT_PARSER parser(engine);
    if (folder) return parser.parse_file(*folder, name);
    return parser.parse_text(text, length);
}
